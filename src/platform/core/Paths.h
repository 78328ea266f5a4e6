#pragma once
// The folders the program works in.
//
// The installation folder holds the program's own data (in a build tree, the
// build folder). When it is not writable, per-user files (saved games, the
// startup log, skins, plug-ins, faces) go to the per-user data folder, and the
// file search looks there before the program's own assets.
#include <filesystem>

namespace fh {

struct Paths {
  std::filesystem::path installFolder;
  std::filesystem::path userDataFolder;

  // Where per-user files are written: the installation folder when the user
  // may write there, otherwise the per-user data folder.
  std::filesystem::path WritableFolder() const;
  // The shared "Common Files" folder beside the program's data.
  std::filesystem::path CommonFilesFolder() const;
};

}  // namespace fh
