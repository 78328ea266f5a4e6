#pragma once
// The folders the program works in.
//
// The installation folder holds the program's own data (in a build tree, the
// build folder). When it is not writable, or when the program is installed
// for the whole system, per-user files (saved games, the startup log, skins,
// plug-ins, faces) go to the per-user data folder, and the file search looks
// there before the program's own assets.
#include <filesystem>

namespace fh {

struct Paths {
  std::filesystem::path installFolder;
  std::filesystem::path userDataFolder;
  // An installed program never writes into its installation, even where the
  // user could (root, or a prefix in the user's home).
  bool installedSystemWide = false;
  // The user's desktop and home folders: a bug report goes onto the desktop,
  // or into the home folder when there is no desktop.
  std::filesystem::path desktopFolder;
  std::filesystem::path homeFolder;

  // Where per-user files are written: the installation folder when the user
  // may write there, otherwise the per-user data folder.
  std::filesystem::path WritableFolder() const;
  // The shared "Common Files" folder beside the program's data.
  std::filesystem::path CommonFilesFolder() const;

  // Whether the user may write into the installation folder. Probing
  // creates a file, and the folders are asked for all the time, so the
  // answer is kept for as long as the folder stays the same.
  bool InstallFolderWritable() const;
  // How many times a folder was probed.
  int WritabilityProbes() const { return m_probes; }

 private:
  mutable std::filesystem::path m_probedFolder;
  mutable bool m_probedWritable = false;
  mutable int m_probes = 0;
};

}  // namespace fh
