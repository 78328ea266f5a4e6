#pragma once
// Difficulty levels: each level seats a fixed trio of computer opponents,
// picks the coach and sets a score handicap; the level shown at the table
// (clsTable::m_iDifficulty) is recomputed from whoever is seated.
//
// Also the seating of computer players that the levels and the player
// changes share.
#include <string>

namespace fh {

class Core;

constexpr int kLevelRandom = -1;
constexpr int kLevelBeginner = 0;
constexpr int kLevelMaster = 4;

// "Beginner", "Novice", "Apprentice", "Challenger", "Master"; "" otherwise.
std::string DifficultyName(int level);

// Seats the opponents of a level, picks its coach and sets its handicap;
// level -1 seats three different random characters without a handicap and
// keeps the coach. With `prompt` the player is asked first (not for -1);
// returns false when the player declined.
bool setDifficulty(Core& core, int level, bool prompt);

// Recomputes the table's difficulty level from the seated personalities and
// the handicap.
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
