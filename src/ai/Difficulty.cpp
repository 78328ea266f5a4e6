// Difficulty levels: what each seats and how hard the seated players are.
#include "ai/Difficulty.h"

#include <algorithm>
#include <cmath>

#include "cards/Deck.h"
#include "players/Personalities.h"
#include "players/Player.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {

// Personality numbers of the default characters.
constexpr int kMavis = 0, kOdile = 1, kBettina = 2, kYvette = 3, kHugo = 4, kFenna = 5, kRusty = 6, kJingles = 7;
// Skill levels of the personalities.
constexpr int kSkillNovice = 0, kSkillProfessional = 2;
constexpr int kAggressForceful = 2;
// The game-end score when the variation sets none.
constexpr int kDefaultGameEnd = 500;

// The personality playing a seat for the level's sake: the seat's own, or
// the one it had before a human or nobody took it.
int SeatPersonality(const clsPlayer& players, int seat) {
  const int style = players.GetStyle(seat);
  if (PersonalityTable::Valid(style)) return style;
  return players.GetOldStyle(seat);
}

}  // namespace

std::string DifficultyName(int level) {
  static constexpr std::array<const char*, 6> kNames{"Beginner",   "Novice", "Apprentice",
                                                     "Challenger", "Master", "Champion"};
  return level >= kLevelBeginner && level <= kLevelChampion ? kNames[static_cast<size_t>(level)] : "";
}

int HandicapSize(const clsScorecard& scorecard) {
  return static_cast<int>(std::lround(scorecard.m_iGameEndScore / 5.0));
}

LevelChoice ChooseLevel(int level, const clsPlayer& players, const clsScorecard& scorecard, clsDeck& deck,
                        int coach) {
  const bool fourPlayerTeams = scorecard.m_flgIsTeams && players.GetNumPlaying() == 4;
  const bool twoPlayers = players.GetNumPlaying() == 2;
  const int h = HandicapSize(scorecard);
  LevelChoice c;
  switch (level) {
    case 0:
      c.pers = {kNone, fourPlayerTeams ? kMavis : kBettina, fourPlayerTeams ? kBettina : kMavis, kOdile};
      c.coach = kHugo;
      c.handicap = -h;
      break;
    case 1:
      c.pers = {kNone, kMavis, twoPlayers ? kOdile : kBettina, kHugo};
      c.coach = kHugo;
      break;
    case 2:
      c.pers = {kNone, kYvette, kHugo, kBettina};
      c.coach = kHugo;
      break;
    case 3:
      c.pers = {kNone, kRusty, kJingles, kFenna};
      c.coach = kJingles;
      break;
    case kLevelMaster:
    case kLevelChampion:
      c.pers = {kNone, kJingles, kRusty, kFenna};
      c.coach = kRusty;
      c.handicap = h;
      break;
    default: {
      // Three different characters, the coach as before.
      const int west = deck.RandomBetween(0, 7, clsDeck::kGeneral);
      int north = deck.RandomBetween(0, 6, clsDeck::kGeneral);
      if (north >= west) ++north;
      int east = deck.RandomBetween(0, 5, clsDeck::kGeneral);
      for (int taken : {std::min(west, north), std::max(west, north)})
        if (east >= taken) ++east;
      c.pers = {kNone, west, north, east};
      c.coach = coach;
      break;
    }
  }
  return c;
}

int DifficultyLevel(const clsPlayer& players, const PersonalityTable& personalities, const clsScorecard& sc) {
  const bool teams = sc.m_flgIsTeams;
  const int playing = players.GetNumPlaying();

  double d = 2.25;
  for (int seat : {kWest, kNorth, kEast}) {
    // In a two-player game West's term is North's player.
    const int source = playing == 2 && seat == kWest ? kNorth : seat;
    const bool opponent = seat == kWest || seat == kEast || !teams;
    const bool counted = !players.IsNotPlaying(source) && !(seat == kNorth && playing == 4 && !teams);
    const int pers = SeatPersonality(players, source);
    if (!counted || !PersonalityTable::Valid(pers)) continue;
    const int skill = personalities.GetSkill(pers);
    if (skill == kSkillProfessional) d += opponent ? (teams ? 0.75 : 0.5) : -0.5;
    if (skill == kSkillNovice) d += opponent ? -0.5 : 0.75;
    if (opponent && personalities.GetAggress(pers) == kAggressForceful) d -= 0.25;
  }
  const int gameEnd = sc.m_iGameEndScore == 0 ? kDefaultGameEnd : sc.m_iGameEndScore;
  d += sc.m_iHandicapPoints / (gameEnd / 5.0);

  if (d >= 2.5 && d <= 3.25) d = 3;
  else if (d >= 3.5) d = 4;
  return std::max(0, static_cast<int>(d));
}

}  // namespace fh
