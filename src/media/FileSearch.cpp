/*
 * Resolves relative resource names to files by trying folders in a fixed order, matching names
 * without regard to case and taking the first regular file found. BuildSearchFolders sets that
 * order, and FindFile adds a per-game saved-games lookup and a fallback for missing .wav files.
 * FindOnce gives face names and bare names a shorter folder list. FindFacePicture searches the
 * custom, skin, plugin and shared face folders, one picture extension at a time. The plugin names
 * are read once and kept in m_plugins.
 */
#include "media/FileSearch.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// Replaces the first occurrence of `part` (case ignored); false when absent.
bool ReplaceFirstNoCase(std::string& text, const std::string& part, const std::string& with) {
  // The match is found in lower-cased copies but replaced in the original, so the rest of the text
  // keeps its case.
  const size_t at = ToLower(text).find(ToLower(part));
  if (at == std::string::npos) return false;
  text.replace(at, part.size(), with);
  return true;
}

// The existing regular file `relative` below `folder`, names matched without
// regard to case; empty when there is none.
fs::path FindBelow(const fs::path& folder, const std::vector<std::string>& parts) {
  if (folder.empty() || parts.empty()) return {};
  fs::path relative;
  for (const std::string& part : parts) relative /= part;
  // A folder that matches the name counts as no match, because only a regular file is accepted.
  const fs::path found = FindNoCase(folder, relative);
  std::error_code ec;
  if (found.empty() || !fs::is_regular_file(found, ec)) return {};
  return found;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // equivalent answers false when a path is missing, so the weakly canonical forms, which need no
  // existing file, are compared next.
  if (fs::equivalent(a, b, ec)) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

std::vector<std::string> SortedNames(std::vector<std::string> names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });
  return names;
}

}  // namespace

std::vector<std::string> SplitRelativeName(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&] {
    // Empty parts from doubled separators and "." parts are dropped, so "a//./b" gives a and b.
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  };
  for (char c : path) {
    if (c == '\\' || c == '/')
      flush();
    else
      part += c;
  }
  flush();
  // Any ".." empties the whole result, which callers take as nothing found, so a name cannot climb
  // out of the folder it is searched under.
  for (const std::string& p : parts)
    if (p == "..") return {};
  return parts;
}

std::vector<fs::path> BuildSearchFolders(const SearchRoots& roots) {
  std::vector<fs::path> folders;
  // The writable folder is skipped when it is the install folder, so the same folder is not
  // searched twice.
  if (!roots.parent.empty() && !SameFolder(roots.parent, roots.program))
    folders.push_back(roots.parent);
  folders.push_back(roots.common / "Skins");
  folders.push_back(roots.skinFolder);
  // Plugin folders come before the install folder, so a plugin's copy of a file wins over the
  // installed one.
  for (const std::string& plugin : roots.plugins) folders.push_back(roots.common / "Plugins" / plugin);
  folders.push_back(roots.program);
  folders.push_back(roots.common);
  return folders;
}

FileSearch::FileSearch(Host& host) : m_host(host) {}

fs::path FileSearch::ProgramFolder() const { return m_host.Folders().installFolder; }

fs::path FileSearch::ParentFolder() const { return m_host.Folders().WritableFolder(); }

fs::path FileSearch::CommonFolder() const { return m_host.Folders().CommonFilesFolder(); }

fs::path FileSearch::SkinsRoot() const { return CommonFolder() / "Skins"; }

fs::path FileSearch::PluginsRoot() const { return CommonFolder() / "Plugins"; }

std::string FileSearch::CurrentSkin() const {
  const std::string name = m_host.Settings().GetSetting("Skin", "Current", "<none>");
  // The placeholders, and any name that is no plain file name, mean no skin; GetSkinFolder then
  // answers the skins root itself.
  if (name == "<none>" || name == "<default>" || !IsPlainFileName(name)) return "";
  return name;
}

fs::path FileSearch::GetSkinFolder() const {
  const std::string skin = CurrentSkin();
  return skin.empty() ? SkinsRoot() : SkinsRoot() / skin;
}

std::vector<std::string> FileSearch::PluginFolderNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(PluginsRoot(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec)) names.push_back(it->path().filename().string());
  return SortedNames(std::move(names));
}

std::string FileSearch::GetInstalledPlugins(bool music) const {
  std::string list;
  for (const std::string& name : PluginFolderNames())
    if ((name.find("Music -") != std::string::npos) == music) list += name + ",";
  return list;
}

std::string FileSearch::GetInstalledSkins() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(SkinsRoot(), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    // Skins are the .zip files in the skins root, listed without extension.
    if (it->is_regular_file(ec) && EqualsNoCase(file.extension().string(), ".zip"))
      names.push_back(file.stem().string());
  }
  std::string list;
  for (const std::string& name : SortedNames(std::move(names))) list += name + ",";
  return list;
}

std::string FileSearch::GetAllPlayerPlugins() const {
  std::string list;
  std::error_code ec;
  for (const std::string& name : PluginFolderNames()) {
    const fs::path folder = PluginsRoot() / name;
    // Only plugin folders that hold a Pers.txt are listed, by full path.
    if (fs::is_regular_file(folder / "Pers.txt", ec)) list += folder.string() + ",";
  }
  return list;
}

std::vector<fs::path> FileSearch::SearchFolders() {
  // Filled only while empty, so plugins installed after the first search are not searched.
  if (m_plugins.empty()) {
    for (const std::string& name : Split(GetInstalledPlugins(false), ','))
      if (!name.empty()) m_plugins.push_back(name);
  }
  SearchRoots roots;
  roots.program = ProgramFolder();
  roots.parent = ParentFolder();
  roots.common = CommonFolder();
  roots.skinFolder = GetSkinFolder();
  roots.plugins = m_plugins;
  return BuildSearchFolders(roots);
}

std::string FileSearch::GetSearchFolders() {
  std::string text;
  for (const fs::path& folder : SearchFolders()) {
    if (!text.empty()) text += ",";
    // Appending an empty part gives each folder a trailing separator.
    text += (folder / "").string();
  }
  return text;
}

std::string FileSearch::FindFile(const std::string& path) {
  // Set before any check, so a rejected name is still recorded.
  m_lastSearched = path;
  // No file name holds a NUL; the system would cut the name there and find
  // another file than the one asked for.
  if (path.empty() || path.find('\0') != std::string::npos) return "";
  // Saved games live in a folder of their own per game.
  std::string perGame = path;
  // "SaveGame\Game1.sav" is first tried as "SaveGame\Five Hundred\Game1.sav"; when that is not
  // found, the name as given is searched.
  if (ContainsNoCase(ReplaceAll(path, "/", "\\"), "SaveGame\\") &&
      ReplaceFirstNoCase(perGame, "savegame", "SaveGame\\Five Hundred")) {
    const std::string found = FindOnce(perGame);
    if (!found.empty()) return found;
  }
  std::string found = FindOnce(path);
  // Only a .wav name that found nothing goes to soundFallback, and only when one is set.
  if (found.empty() && soundFallback && EqualsNoCase(fs::path(path).extension().string(), ".wav"))
    found = soundFallback(path);
  return found;
}

std::string FileSearch::FindOnce(const std::string& path) {
  std::error_code ec;
  const fs::path given(path);
  // An absolute path is checked as it stands, without the search folders.
  if (given.is_absolute()) return fs::is_regular_file(given, ec) ? path : "";

  const std::string text = ReplaceAll(path, "/", "\\");
  const std::vector<std::string> parts = SplitRelativeName(text);
  if (parts.empty()) return "";

  const bool facesName = ContainsNoCase(text, "\\Faces");
  // A bare name has neither an extension nor a folder, like "Ann"; such names and those with
  // "\Faces" are looked up only in the writable folder, the skins root and the online faces.
  const bool bareName = text.find('.') == std::string::npos && text.find('\\') == std::string::npos;
  if (facesName || bareName) {
    fs::path found = FindBelow(ParentFolder(), parts);
    if (found.empty()) found = FindBelow(SkinsRoot(), parts);
    if (found.empty()) {
      std::string online = text;
      // "Skin\Faces\Bob.gif" is sought as "Skin\Bob.gif" below the online faces.
      ReplaceFirstNoCase(online, "\\Faces", "");
      found = FindBelow(ProgramFolder() / "Faces" / "Online", SplitRelativeName(online));
    }
    return found.string();
  }

  for (const fs::path& folder : SearchFolders()) {
    const fs::path found = FindBelow(folder, parts);
    if (!found.empty()) return found.string();
  }
  return "";
}

fs::path FileSearch::CustomFacesFolder() const { return ParentFolder() / "Faces" / "Custom"; }

std::string FileSearch::FindFacePicture(const std::string& name) {
  const std::string text = ReplaceAll(name, "/", "\\");
  const std::vector<std::string> parts = SplitRelativeName(text);
  if (parts.empty()) return "";
  std::vector<fs::path> folders{CustomFacesFolder()};
  // The custom faces come first, so a user's face for a name is found before any face shipped with
  // the program.
  if (!SameFolder(ParentFolder(), ProgramFolder())) folders.push_back(ProgramFolder() / "Faces" / "Custom");
  if (!CurrentSkin().empty()) folders.push_back(GetSkinFolder() / "Faces");
  for (const std::string& plugin : PluginFolderNames()) folders.push_back(PluginsRoot() / plugin / "Faces");
  folders.push_back(ProgramFolder() / "Faces");
  folders.push_back(CommonFolder() / "Faces");
  folders.push_back(SkinsRoot() / "Faces");
  folders.push_back(ProgramFolder() / "Faces" / "Online");

  std::vector<std::string> candidates;
  // Each extension is tried in every folder before the next one, so a .gif in any folder is found
  // before a .jpg in the custom folder.
  if (parts.back().find('.') != std::string::npos)
    candidates.push_back(parts.back());
  else
    for (const char* extension : {".gif", ".jpg", ".bmp"}) candidates.push_back(parts.back() + extension);
  for (const std::string& candidate : candidates) {
    // Leading parts stay as sub-folders, so "Happy\Ann" looks for "Happy\Ann.gif" below each
    // folder.
    std::vector<std::string> relative(parts.begin(), parts.end() - 1);
    relative.push_back(candidate);
    for (const fs::path& folder : folders) {
      const fs::path found = FindBelow(folder, relative);
      if (!found.empty()) return found.string();
    }
  }
  return "";
}

}  // namespace fh
