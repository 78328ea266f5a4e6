#pragma once
// Difficulty levels: each level seats a fixed trio of computer opponents,
// picks the coach and sets a score handicap; the level shown at the table is
// worked out from whoever is seated.
#include <array>
#include <string>

#include "cards/Vocabulary.h"

namespace fh {

class PersonalityTable;
class clsDeck;
class clsPlayer;
class clsScorecard;

constexpr int kLevelRandom = -1;
constexpr int kLevelBeginner = 0;
constexpr int kLevelApprentice = 2;
constexpr int kLevelMaster = 4;
// Above Master: the Master's trio played by the fair computer player.
constexpr int kLevelChampion = 5;

// "Beginner", "Novice", "Apprentice", "Challenger", "Master", "Champion"; ""
// otherwise.
std::string DifficultyName(int level);

// A fifth of the game-end score: the size of a level's handicap.
int HandicapSize(const clsScorecard& scorecard);

// What one level seats: a personality per seat (South unused), the coach
// and the handicap.
struct LevelChoice {
  std::array<int, kSeatCount> pers{kNone, kNone, kNone, kNone};
  int coach = kNone;
  int handicap = 0;
};

// The choice of a level (the Champion level seats as Master does); level -1 draws three different characters from the
// deck's general generator and keeps `coach`, without a handicap.
LevelChoice ChooseLevel(int level, const clsPlayer& players, const clsScorecard& scorecard, clsDeck& deck,
                        int coach);

// The difficulty level 0..4 of the seated personalities and the handicap.
int DifficultyLevel(const clsPlayer& players, const PersonalityTable& personalities, const clsScorecard& scorecard);

}  // namespace fh
