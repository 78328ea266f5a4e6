#pragma once
// The file chooser behind every save-as and open command. A filter key names
// the kind of file ("*.TXT" saved games, "*.ZIP" skin packages, "*.GIF" and
// "*.JPG" face pictures, "*.WAV", "*.WAV;*.OGG" sounds, "*.MID",
// "*.MID;*.OGG" music, "*CHAT.TXT" chat histories, "*.THM" expanded skins);
// it gives the dialog's filters, title, default folder and default name. The
// folder and name of the last file chosen are remembered per key in the
// settings store, and the dialog opens there the next time.
#include <filesystem>
#include <string>
#include <vector>

namespace fh {

struct Paths;
class SettingsStore;

// What a file dialog shows.
struct FileDialogRequest {
  std::string title;
  // Each "Text (patterns)", patterns separated by ";"; "*.*" is any file.
  std::vector<std::string> filters;
  std::filesystem::path folder;
  std::string fileName;
  bool forSaving = false;
};

// Settings-store section of the remembered folders and names: the key itself
// holds the folder, the key after this prefix the file name.
inline constexpr const char* kRememberedPathsSection = "Paths";
inline constexpr const char* kRememberedNamePrefix = "-File";

inline constexpr const char* kSavedGameFilter = "*.TXT";
inline constexpr const char* kChatHistoryFilter = "*CHAT.TXT";

class FileChooser {
 public:
  // The dialog for a kind of file. `defaultName` (which may carry a folder)
  // is proposed when no name is remembered; without one, the kind's own
  // default name is.
  FileDialogRequest Plan(bool forSaving, const std::string& filterKey, const std::string& defaultName,
                         const Paths& folders, const SettingsStore& settings) const;
  // Remembers the folder and name of a chosen file for its kind. A text file
  // becomes the saved-game default for the rest of the run.
  void Remember(const std::string& filterKey, const std::string& chosen, SettingsStore& settings);

 private:
  std::filesystem::path m_savedGameFolder;
  std::string m_savedGameName;
};

}  // namespace fh
