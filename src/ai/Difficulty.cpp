// Difficulty levels and the seating of computer players.
#include "ai/Difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {

// Personality numbers of the default characters.
constexpr int kMavis = 0, kOdile = 1, kBettina = 2, kYvette = 3, kHugo = 4, kFenna = 5, kRusty = 6, kJingles = 7;

bool InStartup(const Core& core) { return core.engine->m_GameState == GameState::Startup; }

bool IsSkinSelected(Core& core) {
  const std::string skin = core.host.Settings().GetSetting("Skin", "Current", "<none>");
  return !skin.empty() && skin != "<none>" && skin != "<default>";
}

// A fifth of the game-end score: the size of a level's handicap.
int HandicapSize(const Core& core) { return static_cast<int>(std::lround(core.scorecard->m_iGameEndScore / 5.0)); }

// What one level seats and asks.
struct LevelChoice {
  std::array<int, 4> pers{kNone, kNone, kNone, kNone};  // by seat; South unused
  int coach = kNone;
  int handicap = 0;
};

LevelChoice ChooseLevel(Core& core, int level) {
  const clsPlayer& players = *core.player;
  const bool fourPlayerTeams = core.scorecard->m_flgIsTeams && players.GetNumPlaying() == 4;
  const bool twoPlayers = players.GetNumPlaying() == 2;
  const int h = HandicapSize(core);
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
    case 4:
      c.pers = {kNone, kJingles, kRusty, kFenna};
      c.coach = kRusty;
      c.handicap = h;
      break;
    default: {
      // Three different characters, the coach as before.
      clsDeck& deck = *core.deck;
      const int west = deck.RandomBetween(0, 7, clsDeck::kGeneral);
      int north = deck.RandomBetween(0, 6, clsDeck::kGeneral);
      if (north >= west) ++north;
      int east = deck.RandomBetween(0, 5, clsDeck::kGeneral);
      for (int taken : {std::min(west, north), std::max(west, north)})
        if (east >= taken) ++east;
      c.pers = {kNone, west, north, east};
      c.coach = core.table->m_iHelpStyle;
      break;
    }
  }
  return c;
}

std::string Question(const Core& core, int level, const std::string& names) {
  const std::string h = std::to_string(HandicapSize(core));
  const std::string strategies =
      "Players will bid defensively, finesse, and other strategies that may confuse a recreational player. ";
  std::string text = "Change to " + names;
  switch (level) {
    case 0:
      text += " for the easiest level of difficulty?  Others will be handicapped " + h +
              " points to make it a little easier! Proceed to the Beginner level?";
      break;
    case 1:
      text += " for an easy (Novice) level of difficulty?";
      break;
    case 2:
      text += " for an average (Apprentice) level of difficulty?";
      break;
    case 3:
      text += " for a challenging level of difficulty?  " + strategies + "Proceed to the Challenger level?";
      break;
    default:
      text += " for the hardest difficulty? " + strategies + "Handicapped by " + h + " for extra challenge! ";
      break;
  }
  if (core.player->GetNumPlaying() == 2) {
    text = ReplaceAll(text, "opponents", "opponent");
    text = ReplaceAll(text, "players", "player");
  }
  return text;
}

// "A, B, and C" for the playing seats West, North and East; "A and B" when
// three play.
std::string NamesOfPlayingSeats(Core& core, const std::array<std::string, 4>& names) {
  std::vector<std::string> shown;
  for (int seat : {kWest, kNorth, kEast})
    if (!core.player->IsNotPlaying(seat)) shown.push_back(names[seat]);
  std::string list;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) list += i + 1 == shown.size() ? ", and " : ", ";
    list += shown[i];
  }
  if (core.player->GetNumPlaying() == 3) list = ReplaceAll(list, ", and ", " and ");
  return list;
}

// The personality playing a seat for the level's sake: the seat's own, or
// the one it had before a human or nobody took it.
int SeatPersonality(const Core& core, int seat) {
  const int style = core.player->GetStyle(seat);
  if (style >= 0 && style < clsBot::kPersonalities) return style;
  return core.player->GetOldStyle(seat);
}

}  // namespace

std::string DifficultyName(int level) {
  static constexpr std::array<const char*, 5> kNames{"Beginner", "Novice", "Apprentice", "Challenger", "Master"};
  return level >= 0 && level <= 4 ? kNames[static_cast<size_t>(level)] : "";
}

bool setDifficulty(Core& core, int level, bool prompt) {
  if (level < kLevelRandom || level > kLevelMaster) return false;
  clsPlayer& players = *core.player;
  clsBot& bot = *core.bot;
  clsTable& table = *core.table;
  const std::array<std::string, 4> oldNames{"", players.GetName(kWest), players.GetName(kNorth),
                                            players.GetName(kEast)};

  const LevelChoice choice = ChooseLevel(core, level);
  std::array<std::string, 4> newNames;
  for (int seat : {kWest, kNorth, kEast}) newNames[seat] = bot.GetSkinnedName(choice.pers[seat]);

  if (prompt && level != kLevelRandom) {
    const std::string question = Question(core, level, NamesOfPlayingSeats(core, newNames));
    if (core.engine->ShowMessage(question, kButtonsYesNo, "Confirm difficulty level change") != kAnswerYes)
      return false;
  }

  // Customized names (or a skin's) stay; the levels go back to the defaults.
  bot.ResetPersonalities(IsSkinSelected(core) || bot.AreBotsCustomized(), -2);
  for (int seat : {kWest, kNorth, kEast}) bot.ResetPersonalities(true, choice.pers[seat]);
  core.scorecard->m_iHandicapPoints = choice.handicap;
  table.m_iHelpStyle = choice.coach;
  setAIPlayers(core, newNames[kWest], newNames[kEast], newNames[kNorth]);

  // A prompt that names an old opponent names the new one.
  const std::string promptText = table.GetStatusPrompt();
  for (int seat : {kWest, kNorth, kEast}) {
    const size_t at = oldNames[seat].empty() ? std::string::npos : promptText.find(oldNames[seat]);
    if (at == std::string::npos) continue;
    std::string renamed = promptText;
    renamed.replace(at, oldNames[seat].size(), players.GetName(seat));
    if (renamed != promptText) table.SetStatusPrompt(renamed);
    break;
  }

  if (JustStarted(core)) {
    core.scorecard->ResetScore();
    table.RefreshView();
  }
  calcDifficulty(core);
  if (!InStartup(core)) table.RefreshView();
  return true;
}

void calcDifficulty(Core& core) {
  const clsPlayer& players = *core.player;
  const clsBot& bot = *core.bot;
  const clsScorecard& sc = *core.scorecard;
  const bool teams = sc.m_flgIsTeams;
  const int playing = players.GetNumPlaying();

  double d = 2.25;
  for (int seat : {kWest, kNorth, kEast}) {
    // In a two-player game West's term is North's player.
    const int source = playing == 2 && seat == kWest ? kNorth : seat;
    const bool opponent = seat == kWest || seat == kEast || !teams;
    const bool counted = !players.IsNotPlaying(source) && !(seat == kNorth && playing == 4 && !teams);
    const int pers = SeatPersonality(core, source);
    if (!counted || pers < 0 || pers >= clsBot::kPersonalities) continue;
    const int skill = bot.GetSkill(pers);
    if (skill == 2) d += opponent ? (teams ? 0.75 : 0.5) : -0.5;
    if (skill == 0) d += opponent ? -0.5 : 0.75;
    if (opponent && bot.GetAggress(pers) == 2) d -= 0.25;
  }
  const int gameEnd = sc.m_iGameEndScore == 0 ? 500 : sc.m_iGameEndScore;
  d += sc.m_iHandicapPoints / (gameEnd / 5.0);

  if (d >= 2.5 && d <= 3.25) d = 3;
  else if (d >= 3.5) d = 4;
  core.table->m_iDifficulty = std::max(0, static_cast<int>(d));
}

bool JustStarted(const Core& core) {
  const GameState state = core.engine->m_GameState;
  if (state == GameState::GameOver || !core.playfield) return true;
  const int south = core.scorecard->GetScore(0);
  if (south == 0 || std::abs(south) == HandicapSize(core))
    return !(state == GameState::NewTrick && core.playfield->GetRound() > 1);
  return false;
}

void SetAIPlayer(Core& core, int seat, const std::string& name) {
  clsPlayer& players = *core.player;
  if (players.GetStyle(seat) != kStyleTakenOver) {
    players.SetPosition(seat, name);
  } else {
    const int pers = core.bot->FindPerson(name);
    if (pers < clsBot::kPersonalities && pers >= -3) players.SetOldStyle(seat, pers);
  }
  if (InStartup(core) || core.engine->m_iTutorialStep != 0) return;
  core.engine->m_flgRebidHand = true;
  if (JustStarted(core)) {
    core.scorecard->ResetScore();
    core.table->RefreshView();
  }
}

void setAIPlayers(Core& core, const std::string& west, const std::string& east, const std::string& north) {
  SetAIPlayer(core, kWest, west);
  SetAIPlayer(core, kEast, east);
  SetAIPlayer(core, kNorth, north);
  if (InStartup(core)) {
    core.table->RefreshView();
    return;
  }
  calcDifficulty(core);
  core.table->RefreshView();
  core.bot->SavePersonalities();
}

}  // namespace fh
