// Saved games on the disk, and the commands that save and load them.
#include <filesystem>
#include <system_error>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/SafeReplace.h"

namespace fh {
namespace {

constexpr const char* kDefaultExtension = ".txt";

}  // namespace

// ".txt" is added only when no '.' appears anywhere in the path. So "games/hand" becomes
// "games/hand.txt", but "my.games/hand" is kept as is. A read-only file is refused before anything
// is written. The status prompt is cleared whether or not the write succeeds.
std::string SaveGameFile(Core& core, const std::string& path) {
  namespace fs = std::filesystem;
  const std::string file = path.find('.') == std::string::npos ? path + kDefaultExtension : path;
  if (IsReadOnly(file)) return "Sorry, " + file + " is read-only so we are unable to save your game!";
  std::error_code ec;
  const fs::path folder = fs::path(file).parent_path();
  // The parent folder is created when missing; an error from that step is kept only in ec.
  if (!folder.empty()) fs::create_directories(folder, ec);
  core.table->SetStatusPrompt("Saving game state...");
  const std::string error = ReplaceFileSafely(file, WriteSavedGame(FillSavedGame(core, file)));
  core.table->SetStatusPrompt("");
  return error;
}

std::string LoadGameFile(Core& core, const std::string& path) {
  core.table->SetStatusPrompt("Please wait while the game state is restored...");
  const SavedGameReading reading = ReadSavedGameFile(path);
  // A file that cannot be read returns the reader's error, and no restore is tried.
  const std::string error = reading.game ? RestoreSavedGame(core, *reading.game) : reading.error;
  core.table->SetStatusPrompt("");
  return error;
}

bool SaveGame(Core& core, const std::string& path) {
  // An empty path asks for a file to save to. Cancelling the chooser gives an empty name, so
  // nothing is saved and no message is shown.
  const std::string file = path.empty() ? core.host.ChooseFile(true, kSavedGameFilter) : path;
  if (file.empty()) return false;
  const std::string error = SaveGameFile(core, file);
  if (!error.empty()) {
    core.engine->ShowMessage(error);
    return false;
  }
  // The success message is shown only when the file was chosen in the dialog. A path given by the
  // caller saves silently.
  if (path.empty()) core.engine->ShowMessage("Table hands and play history successfully saved to " + file + ".");
  return true;
}

bool LoadGame(Core& core, const std::string& path) {
  // Like SaveGame, but the chooser asks for a file to open. Any failure is shown with the file's
  // name.
  const std::string file = path.empty() ? core.host.ChooseFile(false, kSavedGameFilter) : path;
  if (file.empty()) return false;
  const std::string error = LoadGameFile(core, file);
  if (error.empty()) return true;
  core.engine->ShowMessage("Unable to load the saved game " + file + ": " + error);
  return false;
}

}  // namespace fh
