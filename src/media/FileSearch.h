#pragma once
// Where skins and plug-ins live, and the search for a picture or sound by its
// relative name ("\Images\BrassFrame.gif") through the applied skin, the
// installed plug-ins and the program's own folders, so that a skin or a
// plug-in replaces any file by shipping one of the same name.
//
// Plain C++: no window is needed, and the rest of the program may search
// files without the Qt layer.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fh {

class Host;

// The folders a search visits, in order. `parent` stands for the folder
// beside the program (the per-user data folder when the program's own folder
// is not writable); it is left out when it is the program folder itself,
// which is searched later anyway, so that a skin still replaces the
// program's own files.
struct SearchRoots {
  std::filesystem::path program;
  std::filesystem::path parent;
  std::filesystem::path common;  // "Common Files"
  std::filesystem::path skinFolder;
  std::vector<std::string> plugins;  // installed plug-ins that are not music
};
std::vector<std::filesystem::path> BuildSearchFolders(const SearchRoots& roots);

// The parts of a relative name written with "\" or "/"; empty when a part is
// ".." (a name never climbs out of the folder it is searched in).
std::vector<std::string> SplitRelativeName(const std::string& path);

class FileSearch {
 public:
  explicit FileSearch(Host& host);

  std::filesystem::path ProgramFolder() const;
  // The folder that stands beside the program and holds "Common Files".
  std::filesystem::path ParentFolder() const;
  std::filesystem::path CommonFolder() const;
  std::filesystem::path SkinsRoot() const;
  std::filesystem::path PluginsRoot() const;

  // The applied skin's name, or "" when none is applied (the stored value is
  // "<none>", "<default>", missing, or not a plain name).
  std::string CurrentSkin() const;
  // The expanded folder of the applied skin, or the skins root without one.
  std::filesystem::path GetSkinFolder() const;

  std::vector<std::filesystem::path> SearchFolders();
  // The same as text: each folder with a trailing separator, joined by ",".
  std::string GetSearchFolders();

  // The full name of an existing file, or "". Names are matched without
  // regard to case.
  std::string FindFile(const std::string& path);
  // The face picture of a character: "<name>.gif", ".jpg" or ".bmp" (only
  // the name itself when it holds a "."), looked for in the custom faces,
  // the applied skin's faces, the plug-ins' faces, the program's faces, the
  // common faces, the skins' shared faces and the online faces, in this
  // order. The name may start with a sub-folder such as "Happy\". "" when
  // none is found.
  std::string FindFacePicture(const std::string& name);
  // Where the faces a user gives a personality are kept.
  std::filesystem::path CustomFacesFolder() const;

  // The path asked for by the last search (for failure messages).
  const std::string& LastSearchedPath() const { return m_lastSearched; }

  // Comma-terminated folder names of the installed plug-ins: the music
  // plug-ins ("Music -" in the name) or the others.
  std::string GetInstalledPlugins(bool music) const;
  // Names of the packages in the skins root without ".zip", comma-terminated.
  std::string GetInstalledSkins() const;
  // Comma-terminated full names of the plug-in folders that hold "Pers.txt".
  std::string GetAllPlayerPlugins() const;
  // The installed plug-ins changed: the next search lists them again.
  void ForgetInstalledPlugins() { m_plugins.clear(); }

  // Asked when a ".wav" is found nowhere; gives a replacement or "".
  std::function<std::string(const std::string&)> soundFallback;

 private:
  std::string FindOnce(const std::string& path);
  std::vector<std::string> PluginFolderNames() const;

  Host& m_host;
  std::vector<std::string> m_plugins;  // kept for the run once found
  std::string m_lastSearched;
};

}  // namespace fh
