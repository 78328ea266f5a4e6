// The automatic saved game: written at shutdown, read by the first game of
// the next run, so that a game closed in the middle of a hand goes on at the
// same trick.
#include <filesystem>
#include <system_error>

#include "flow/Core.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "players/Player.h"

namespace fh {

std::string AutoSavePath(Core& core) {
  clsPlayer& pl = *core.player;
  // Without a folder of its own the program keeps no saved game (the name
  // alone would land wherever it was started from).
  const std::filesystem::path folder = core.host.Folders().WritableFolder();
  if (folder.empty()) return "";
  if (pl.m_strAutoSaveFn.empty()) {
    pl.m_strAutoSaveFn = FileNamedIn(folder / "SaveGame" / "Five Hundred", pl.GetMyOfflineName(), ".txt").string();
  }
  return pl.m_strAutoSaveFn;
}

std::string SaveAutoSavedGame(Core& core) {
  const std::string path = AutoSavePath(core);
  if (path.empty()) return "There is no folder to keep the saved game in.";
  return SaveGameFile(core, path);
}

bool LoadAutoSavedGame(Core& core) {
  const std::string path = AutoSavePath(core);
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return false;
  if (LoadGameFile(core, path).empty()) return true;
  core.table->SetStatbarText("Savegame is corrupted, starting a new game...");
  return false;
}

}  // namespace fh
