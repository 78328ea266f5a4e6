#pragma once
// The player's game options kept from one run to the next. The saved game
// will carry them; until it does they are kept in the settings store,
// section "Game Options", under the player's name followed by "-Opts":
// the game and scoring keys and the name of the preset last chosen.
#include <string>

namespace fh {

class Core;

// The settings store key of the player's game options.
std::string StoredOptionsKey(const std::string& playerName);
// Stores the current game options of the player at South.
void StoreGameOptions(Core& core);
// Applies the player's stored game options, if any.
void ApplyStoredGameOptions(Core& core);

}  // namespace fh
