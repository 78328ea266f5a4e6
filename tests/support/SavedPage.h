#pragma once
// The game as its saved page, for tests that compare where two games stand.
// The moment of writing and the kitty exchange's record (which a load writes
// afresh) are left out.
#include <string>

#include "flow/Core.h"
#include "flow/SavedGames.h"
#include "records/SavedGame.h"

namespace fh::test {

inline std::string SavedPageOf(Core& core) {
  SavedGame game = FillSavedGame(core, "game.txt");
  game.savedAt.clear();
  game.passedCards.clear();
  return WriteSavedGame(game);
}

}  // namespace fh::test
