#pragma once
// Changing the difficulty level at the table, and the seating of computer
// players that the levels and the player changes share. What a level seats
// and how hard the seated players are is decided in ai/Difficulty.h.
#include <string>

#include "ai/Difficulty.h"

namespace fh {

class Core;

// Seats the opponents of a level, picks its coach and sets its handicap;
// level -1 seats three different random characters without a handicap and
// keeps the coach. With `prompt` the player is asked first (not for -1);
// returns false when the player declined.
bool setDifficulty(Core& core, int level, bool prompt);

// Recomputes the table's difficulty level (clsTable::m_iDifficulty) from the
// seated personalities and the handicap.
void calcDifficulty(Core& core);

// The game counts as just started: over, or South's score still where a new
// game puts it and no second trick begun.
bool JustStarted(const Core& core);

// Puts a computer player into a seat. Outside start-up and the tutorial the
// current hand is bid again; a game that just started has its score reset.
void SetAIPlayer(Core& core, int seat, const std::string& name);
// The same for three seats at once; then the level is recomputed and the
// personalities saved (outside start-up).
void setAIPlayers(Core& core, const std::string& west, const std::string& east, const std::string& north);

}  // namespace fh
