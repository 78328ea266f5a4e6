// Changing the difficulty level and seating computer players at the table.
#include "flow/Difficulty.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "flow/Champion.h"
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

bool InStartup(const Core& core) { return core.engine->m_GameState == GameState::Startup; }

bool IsSkinSelected(Core& core) {
  const std::string skin = core.host.Settings().GetSetting("Skin", "Current", "<none>");
  return !skin.empty() && skin != "<none>" && skin != "<default>";
}

// Levels 0 to 3 and kLevelMaster have their own wording, and any other level gets the Champion's.
// The handicap size from the scorecard appears in the Beginner, Master and Champion texts.
std::string Question(const Core& core, int level, const std::string& names) {
  const std::string h = std::to_string(HandicapSize(*core.scorecard));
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
    case kLevelMaster:
      text += " for the hardest difficulty? " + strategies + "Handicapped by " + h + " for extra challenge! ";
      break;
    default:
      text += " played by the Champion, who reckons the unseen cards from what the table has shown? " + strategies +
              "Handicapped by " + h + " for extra challenge! Proceed to the Champion level?";
      break;
  }
  // When only two play, the plural words become singular.
  if (core.player->GetNumPlaying() == 2) {
    text = ReplaceAll(text, "opponents", "opponent");
    text = ReplaceAll(text, "players", "player");
  }
  return text;
}

// "A, B, and C" for the playing seats West, North and East; "A and B" when
// three play.
std::string NamesOfPlayingSeats(Core& core, const std::array<std::string, 4>& names) {
  // Worked case: West, North and East all playing give "A, B, and C". With North out, the loop
  // gives "A, and C", which becomes "A and C" because three play.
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

}  // namespace

bool setDifficulty(Core& core, int level, bool prompt) {
  // Out-of-range levels are refused before anything changes.
  if (level < kLevelRandom || level > kLevelChampion) return false;
  clsPlayer& players = *core.player;
  clsBot& bot = *core.bot;
  clsTable& table = *core.table;
  // Slot 0 is left empty; the renaming loop below skips empty names.
  const std::array<std::string, 4> oldNames{"", players.GetName(kWest), players.GetName(kNorth),
                                            players.GetName(kEast)};

  // ChooseLevel decides each seat's personality, the handicap and the coaching style.
  const LevelChoice choice = ChooseLevel(level, players, *core.scorecard, *core.deck, table.m_iHelpStyle);
  std::array<std::string, 4> newNames;
  // The new names are worked out before asking, so the question can name the opponents who would
  // be seated.
  for (int seat : {kWest, kNorth, kEast}) newNames[seat] = bot.GetSkinnedName(choice.pers[seat]);

  if (prompt && level != kLevelRandom) {
    const std::string question = Question(core, level, NamesOfPlayingSeats(core, newNames));
    // Declining returns here, before any personality, handicap or seat changes.
    if (core.engine->ShowMessage(question, kButtonsYesNo, "Confirm difficulty level change") != kAnswerYes)
      return false;
  }

  // Customized names (or a skin's) stay; the levels go back to the defaults.
  bot.ResetPersonalities(IsSkinSelected(core) || bot.AreBotsCustomized(), clsBot::kAllPersonalities);
  for (int seat : {kWest, kNorth, kEast}) bot.ResetPersonalities(true, choice.pers[seat]);
  core.scorecard->m_iHandicapPoints = choice.handicap;
  table.m_iHelpStyle = choice.coach;
  // Arguments go in West, East, North order to match setAIPlayers' parameters.
  setAIPlayers(core, newNames[kWest], newNames[kEast], newNames[kNorth]);
  // The Champion level: the fair player takes the three seats and coaches.
  Champion& champion = core.engine->TheChampion();
  // Must follow setAIPlayers, because SetAIPlayer clears the Champion from every seat it fills.
  for (int seat : {kWest, kNorth, kEast}) champion.SetSeat(seat, level == kLevelChampion);
  champion.SetCoach(level == kLevelChampion);

  // A prompt that names an old opponent names the new one.
  const std::string promptText = table.GetStatusPrompt();
  // Only the first old name found in the prompt is replaced, and only once; the loop stops after
  // that seat.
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
  // Runs after the Champion seats are set, so a Champion table is recognised.
  calcDifficulty(core);
  if (!InStartup(core)) table.RefreshView();
  return true;
}

void calcDifficulty(Core& core) {
  const Champion& champion = core.engine->TheChampion();
  // The Champion level: the Champion at every playing seat but South's.
  bool allChampions = true, anyPlaying = false;
  // South is not checked. If no computer seat plays, the table is not treated as Champion level.
  for (int seat : {kWest, kNorth, kEast}) {
    if (core.player->IsNotPlaying(seat)) continue;
    anyPlaying = true;
    if (!champion.PlaysSeat(seat)) allChampions = false;
  }
  allChampions = allChampions && anyPlaying;
  core.table->m_iDifficulty =
      allChampions ? kLevelChampion : DifficultyLevel(*core.player, *core.bot, *core.scorecard);
}

bool JustStarted(const Core& core) {
  const GameState state = core.engine->m_GameState;
  // A finished game, or no playfield yet, counts as just started.
  if (state == GameState::GameOver || !core.playfield) return true;
  const int south = core.scorecard->GetScore(0);
  // A South score of zero, or of plus or minus the handicap size (for example -5 with a handicap
  // of 5), counts as untouched. That holds unless the state is NewTrick with the round past 1.
  if (south == 0 || std::abs(south) == HandicapSize(*core.scorecard))
    return !(state == GameState::NewTrick && core.playfield->GetRound() > 1);
  return false;
}

void SetAIPlayer(Core& core, int seat, const std::string& name) {
  clsPlayer& players = *core.player;
  // A new player in the seat plays in its own way.
  core.engine->TheChampion().SetSeat(seat, false);
  // A taken-over seat keeps its player. Only its old style changes, and only for FindPerson
  // results from -3 up to below kPersonalities; other results change nothing.
  if (players.GetStyle(seat) != kStyleTakenOver) {
    players.SetPosition(seat, name);
  } else {
    const int pers = core.bot->FindPerson(name);
    if (pers < clsBot::kPersonalities && pers >= -3) players.SetOldStyle(seat, pers);
  }
  // Start-up and tutorial steps skip the rebid and any score reset.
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
  // During start-up the seats are only redrawn, with no recomputation of the level and no save.
  if (InStartup(core)) {
    core.table->RefreshView();
    return;
  }
  calcDifficulty(core);
  core.table->RefreshView();
  core.bot->SavePersonalities();
}

}  // namespace fh
