#pragma once
// The profile operations: switching to another player, deleting a
// player's profile and resetting the current player's statistics. Refusals
// and questions go to the player through the host's message boxes.
#include <string>

namespace fh {

class Core;

// Makes `newName` (as typed; cleaned here) the current player: the game in
// progress is saved as the old player's automatic saved game, the new
// player's identity is loaded and, outside start-up, saved. A refused name
// is explained and changes nothing: false.
bool ChangeName(Core& core, const std::string& oldName, const std::string& newName);

// The profile chooser's choice confirmed: ChangeName from the current
// player, and when the player changed, the new player's automatic saved
// game (when there is one) is restored with the default personalities.
bool ChangeProfile(Core& core, const std::string& newName);

// Deletes another player's profile, its statistics and its automatic saved
// game once the player agrees; the current player is refused. True when
// deleted.
bool DeleteProfile(Core& core, const std::string& name);

// Clears the current player's statistics once the player agrees; true when
// cleared.
bool ResetStatistics(Core& core);

}  // namespace fh
