/*
 * Turns a filter key into a file dialog plan and records the player's choice afterwards. Plan
 * looks the key up in a fixed table of kinds (filters, start folder, default name, title word). It
 * then settles the folder and name in order: the caller's default name, this run's saved-game
 * choice for saved games, the kind's start folder and name, and finally any folder and name
 * remembered in the settings store. Remember writes those settings and, for text files, the run's
 * saved-game folder and name that Plan uses next.
 */
#include "platform/core/FileChooser.h"

#include <system_error>

#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace fs = std::filesystem;

namespace {

enum class StartFolder { SavedGames, SaveGameRoot, Skins, CommonSkins, Program, Sounds, Plugins };

struct FileKind {
  const char* key;
  std::vector<std::string> filters;
  StartFolder folder;
  // Proposed when the caller names no file.
  const char* defaultName;
  // The kind of file as the dialog's title names it.
  const char* what;
};

// Shared by the "*.GIF" and "*.JPG" kinds, so both offer every image filter.
const std::vector<std::string>& ImageFilters() {
  static const std::vector<std::string> filters = {"Custom BMP Image (*.bmp)", "Custom JPG Image (*.jpg)",
                                                   "Custom GIF Image (*.gif)", "All Image Files (*.*)"};
  return filters;
}

const std::vector<FileKind>& FileKinds() {
  static const std::vector<FileKind> kinds = {
      {kSavedGameFilter, {"Five Hundred Saved Games (*.txt)", "All Files (*.*)"}, StartFolder::SavedGames,
       "MyHand.txt", "table hands"},
      {"*.THM", {"Expanded Skin (*.thm)"}, StartFolder::Skins, "MySkin.thm", "skin"},
      {"*.ZIP", {"Compressed Skin (*.zip)"}, StartFolder::CommonSkins, "", "skin"},
      {"*.GIF", ImageFilters(), StartFolder::Program, "", "custom Image"},
      {"*.JPG", ImageFilters(), StartFolder::Program, "", "custom happy Image"},
      {"*.WAV", {"Wave Sounds (*.wav)"}, StartFolder::Sounds, "", "wave sound"},
      {"*.WAV;*.OGG", {"Sounds (*.wav;*.ogg)"}, StartFolder::Sounds, "", "wave or OGG sound"},
      {"*.MID", {"MIDI Music (*.mid)"}, StartFolder::Plugins, "", "MIDI music in directory"},
      {"*.MID;*.OGG", {"MIDI/OGG Music (*.mid;*.ogg)"}, StartFolder::Plugins, "", "MIDI or OGG music in directory"},
      {kChatHistoryFilter, {"Chat History (*.txt)"}, StartFolder::SaveGameRoot, "ChatHistory.txt", "chat history"},
  };
  return kinds;
}

// A key of no known kind shows itself as the filter.
FileKind KindOf(const std::string& filterKey) {
  // Keys match without regard to case, so "*.txt" finds the saved-games kind; the first match in
  // table order wins.
  for (const FileKind& kind : FileKinds())
    if (EqualsNoCase(kind.key, filterKey)) return kind;
  // For example, "*.PNG" gives the single filter "*.PNG", the SaveGame folder, no default name and
  // the title word "file".
  return {"", {filterKey}, StartFolder::SaveGameRoot, "", "file"};
}

bool IsFolder(const fs::path& folder) {
  std::error_code ec;
  // An empty path counts as no folder, and an error while checking counts as false.
  return !folder.empty() && fs::is_directory(folder, ec);
}

// The program's own sounds and pictures are read from where it is installed;
// the files the player makes go where the player may write.
fs::path StartFolderOf(StartFolder which, const Paths& folders) {
  const fs::path saveGames = folders.WritableFolder() / "SaveGame";
  switch (which) {
    case StartFolder::SavedGames:
      // Saved games open in the "Five Hundred" subfolder of SaveGame when it exists, and in
      // SaveGame itself otherwise.
      return IsFolder(saveGames / "Five Hundred") ? saveGames / "Five Hundred" : saveGames;
    case StartFolder::SaveGameRoot:
      return saveGames;
    case StartFolder::Skins:
      return folders.WritableFolder() / "Skins";
    case StartFolder::CommonSkins:
      return folders.CommonFilesFolder() / "Skins";
    case StartFolder::Program:
      return folders.installFolder;
    case StartFolder::Sounds:
      return folders.installFolder / "Sounds";
    case StartFolder::Plugins:
      return folders.CommonFilesFolder() / "Plugins";
  }
  // Reached only for a value outside the listed enumerators.
  return saveGames;
}

bool IsTextFileName(const std::string& name) { return ToLower(name).ends_with(".txt"); }

}  // namespace

FileDialogRequest FileChooser::Plan(bool forSaving, const std::string& filterKey, const std::string& defaultName,
                                    const Paths& folders, const SettingsStore& settings) const {
  const FileKind kind = KindOf(filterKey);
  FileDialogRequest request;
  request.forSaving = forSaving;
  // For example, saving with "*.THM" gives "Save skin to", and loading with "*.WAV" gives "Load
  // wave sound from".
  request.title = (forSaving ? "Save " : "Load ") + std::string(kind.what) + (forSaving ? " to" : " from");
  request.filters = kind.filters;

  const fs::path given(defaultName);
  fs::path folder = given.parent_path();
  std::string name = given.filename().string();
  // For saved games, a text file chosen earlier in this run replaces the folder and name taken
  // from the caller.
  if (EqualsNoCase(filterKey, kSavedGameFilter)) {
    if (!m_savedGameFolder.empty()) folder = m_savedGameFolder;
    if (!m_savedGameName.empty()) name = m_savedGameName;
  }
  if (folder.empty()) folder = StartFolderOf(kind.folder, folders);
  if (name.empty()) name = kind.defaultName;

  // A remembered folder is used only while it still is a folder. The name computed above is passed
  // as the default to the remembered-name lookup.
  const fs::path remembered = settings.GetSetting(kRememberedPathsSection, filterKey);
  request.folder = IsFolder(remembered) ? remembered : folder;
  request.fileName = settings.GetSetting(kRememberedPathsSection, kRememberedNamePrefix + filterKey, name);
  return request;
}

void FileChooser::Remember(const std::string& filterKey, const std::string& chosen, SettingsStore& settings) {
  const fs::path path(chosen);
  const std::string name = path.filename().string();
  // The folder goes under the key itself and the name under the prefixed key, which is where Plan
  // reads them.
  settings.SaveSetting(kRememberedPathsSection, filterKey, path.parent_path().string());
  settings.SaveSetting(kRememberedPathsSection, kRememberedNamePrefix + filterKey, name);
  // Any ".txt" name, whatever the key (chat histories included), becomes this run's saved-game
  // default.
  if (IsTextFileName(name)) {
    m_savedGameFolder = path.parent_path();
    m_savedGameName = name;
  }
}

}  // namespace fh
