/*
 * Switches, deletes and resets offline player profiles, kept in the host settings, along with each
 * player's automatic saved game. ChangeName saves the game in progress under the old player's name
 * before loading the new profile, and ChangeProfile then loads the new player's saved game when
 * one exists. Deletion refuses the active player and asks first; deletion and statistics reset
 * both flush the settings after removing the profile's keys.
 */
#include "flow/Profiles.h"

#include <filesystem>
#include <system_error>

#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "players/Profiles.h"

namespace fh {

namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  // Filesystem errors count as not existing, and an empty path is never checked.
  return !path.empty() && std::filesystem::exists(path, ec);
}

bool ReadOnly(const std::filesystem::path& path) {
  std::error_code ec;
  const auto perms = std::filesystem::status(path, ec).permissions();
  // Read-only means the owner write bit is clear; a status error counts as writable.
  return !ec && (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// The automatic saved game of a player.
std::filesystem::path SavedGameOf(Core& core, const std::string& name) {
  const std::filesystem::path folder = core.host.Folders().WritableFolder();
  // Without a writable folder the path is empty, and callers treat that as no saved game.
  if (folder.empty()) return {};
  return FileNamedIn(folder / "SaveGame" / "Five Hundred", name, ".txt");
}

bool AtStartup(const clsEngine& engine) {
  // Both startup states count, so renaming before a game is under way saves nothing.
  return engine.m_GameState == GameState::Startup || engine.m_GameState == GameState::StartupDone;
}

}  // namespace

bool ChangeName(Core& core, const std::string& oldName, const std::string& newName) {
  clsPlayer& pl = *core.player;
  clsEngine& engine = *core.engine;
  // The game in progress belongs to the old player.
  pl.SetMyOfflineName(oldName);
  const std::string name = CleanProfileName(newName);
  // The cleaned name is checked against the settings, with the old name as well, and any refusal
  // stops the change before anything is saved.
  const std::string refusal = ProfileNameRefusal(core.host.Settings(), oldName, name);
  if (!refusal.empty()) {
    engine.ShowMessage(refusal);
    return false;
  }
  // The old player's game is saved only when a game is under way and an autosave file is set, and
  // it goes to the file named after the old player.
  if (!AtStartup(engine) && !pl.m_strAutoSaveFn.empty()) {
    const std::filesystem::path path = SavedGameOf(core, oldName);
    // A saved game the player protected from writing stays as it is.
    if (!path.empty() && !(Exists(path) && ReadOnly(path))) {
      pl.m_strAutoSaveFn = path.string();
      SaveAutoSavedGame(core);
    }
  }
  pl.SetMyOfflineName(name);
  pl.LoadProfileInfo(name);
  // At startup the new profile is loaded but not saved back, and the view is not refreshed.
  if (engine.m_GameState == GameState::Startup) return true;
  pl.SaveProfileInfo();
  core.table->RefreshView();
  return true;
}

bool ChangeProfile(Core& core, const std::string& newName) {
  clsPlayer& pl = *core.player;
  const std::string oldName = pl.GetMyOfflineName();
  if (!ChangeName(core, oldName, newName)) return false;
  // ChangeName can succeed while keeping the old name, when the cleaned new name equals it;
  // nothing is reloaded then.
  if (pl.GetMyOfflineName() == oldName) return true;
  // Naming the new player pointed the automatic saved game at his.
  if (!Exists(AutoSavePath(core))) return true;
  // Personalities go back to their defaults before the new player's saved game is loaded.
  core.bot->ResetPersonalities(false, clsBot::kAllPersonalities);
  LoadAutoSavedGame(core);
  return true;
}

bool DeleteProfile(Core& core, const std::string& name) {
  clsEngine& engine = *core.engine;
  // Names are compared trimmed and without regard to case, so " ann" matches "Ann".
  if (EqualsNoCase(Trim(name), Trim(core.player->GetMyOfflineName()))) {
    engine.ShowMessage(
        "Sorry, you cannot delete the current, active player.  If you want to delete this player, first create "
        "and/or switch to another player name and then come back and try again.");
    return false;
  }
  const std::string question = "Do you really want to delete " + name + "'s player/profile?\r\n" +
                               "This will permamently delete all statistics for this player!";
  // Only an explicit Yes goes on; No and Cancel both return false.
  if (engine.ShowMessage(question, kButtonsYesNoCancel) != kAnswerYes) return false;
  DeleteProfileKeys(core.host.Settings(), name);
  const std::filesystem::path saved = SavedGameOf(core, Trim(name));
  std::error_code ec;
  // A failed removal is ignored, and the settings are flushed anyway.
  if (Exists(saved)) std::filesystem::remove(saved, ec);
  core.host.Settings().Flush();
  return true;
}

// Uses the same key removal as DeleteProfile, but keeps the active player and the saved game file.
bool ResetStatistics(Core& core) {
  const std::string name = Trim(core.player->GetMyOfflineName());
  if (!core.engine->Confirm("Do you really wish to reset all offline game statistics for " + name + "?"))
    return false;
  DeleteProfileKeys(core.host.Settings(), name);
  core.host.Settings().Flush();
  return true;
}

}  // namespace fh
