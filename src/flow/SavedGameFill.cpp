// The current game as a saved-game record.
#include <cmath>
#include <ctime>

#include "ai/Difficulty.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "options/Opts.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "players/ProgramVersion.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Statistics.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

constexpr int kBytesPerMegabyte = 1024 * 1024;
// Colour counts the diagnostics line names in short.
constexpr double kTrueColours = 66000;
constexpr double kHighColours = 65536;
constexpr int kPercent = 100;

// bid % kAloneBid strips the alone part, and a bid of kAloneBid or more gets "A" appended. A game
// without bidding writes only the suit letter, while a bid game writes tricks then suit. The hint
// form shortens Misere to "M" instead of "Mis".
std::string CallText(const clsTrickcard& tc, const clsScorecard& sc, int bid, bool hint) {
  const int code = bid % kAloneBid;
  std::string text;
  if (code == kBidPass)
    text = "P";
  else if (code == kBidNone || code == kBidChoosing)
    text = "-";
  else if (code == kBidMisere)
    text = hint ? "M" : "Mis";
  else if (code == kBidOpenMisere)
    text = "OM";
  else if (!sc.IsBid())
    text = GetSuitLetter(tc.SuitFromBidValue(code));
  else
    text = std::to_string(tc.TricksFromBidValue(code)) + GetSuitLetter(tc.SuitFromBidValue(code));
  return bid >= kAloneBid ? text + "A" : text;
}

// The text between " (Bid " and ")" of a seat's block.
std::string BidText(const Core& core, Seat seat) {
  const clsTrickcard& tc = *core.trickcard;
  const clsScorecard& sc = *core.scorecard;
  const clsPlayer& pl = *core.player;
  std::string text = CallText(tc, sc, tc.GetBid(seat), false);
  // "+" marks the seat after the dealer and "*" marks the high bidder. For example, that seat
  // holding the contract with text "7S" is written "+7S*". Only South gets the saved hint
  // appended.
  if (seat == pl.NextPlayer(pl.GetDealer())) text = "+" + text;
  if (seat == tc.GetHighBidder()) text += "*";
  const int hint = core.engine->m_iHintBidToSave;
  if (seat == kSouth && hint != kBidNone) text += ", h:" + CallText(tc, sc, hint, true);
  return text;
}

// Team games name the two sides. Otherwise South comes first, then each existing seat of West,
// North and East in turn, as "A versus B, and C".
std::string PlayersLine(const Core& core) {
  const clsPlayer& pl = *core.player;
  std::string line = DifficultyName(core.table->m_iDifficulty) + " ";
  if (core.scorecard->m_flgIsTeams)
    return line + pl.GetName(kSideNorthSouth) + " versus " + pl.GetName(kSideWestEast) + ".";
  line += pl.GetName(kSouth);
  bool first = true;
  for (Seat seat : {kWest, kNorth, kEast}) {
    if (!pl.DoesPlayerExist(seat)) continue;
    line += (first ? " versus " : ", and ") + pl.GetName(seat);
    first = false;
  }
  return line + ".";
}

// Local date and time in the locale's format; "" when the text does not fit the buffer and
// strftime returns 0.
std::string SavedAt() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  return std::strftime(text, sizeof text, "%x %X", &local) ? text : "";
}

// An absent seat records only present = false. Dealt cards are read from the last slot down, so
// the record lists them in reverse slot order, with empty slots skipped.
SavedSeat SeatOf(const Core& core, Seat seat) {
  SavedSeat saved;
  saved.present = core.player->DoesPlayerExist(seat);
  if (!saved.present) return saved;
  saved.name = core.player->GetName(seat);
  saved.bidText = BidText(core, seat);
  for (int slot = clsHand::kMaxCardsInHand - 1; slot >= 0; --slot) {
    const Card card = core.hand->GetCardDealt(seat, slot);
    if (card != kNoCard) saved.dealt.push_back(card);
  }
  return saved;
}

bool DealtHandsEmpty(const clsHand& hand) {
  for (Seat seat = kSouth; seat < kSeatCount; ++seat)
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
      if (hand.GetCardDealt(seat, slot) != kNoCard) return false;
  return true;
}

// The version, preset and deal number are written in every state. Before any play (NewPass or
// NewHand), no tricks are written. Rounds before the current one, up to kMaxSavedRounds, are
// written as finished tricks.
void FillPlayHistory(const Core& core, SavedGame& game) {
  const clsPlayfield& pf = *core.playfield;
  const GameState state = core.engine->m_GameState;
  game.programVersion = ProgramVersion();
  game.presetName = core.opts->m_strCachedPresetName;
  game.dealNumber = core.deck->GetDealNumber();
  if (state == GameState::NewPass || state == GameState::NewHand) return;
  const int round = pf.GetRound();
  for (int r = 1; r < round && r <= kMaxSavedRounds; ++r) {
    SavedTrick trick;
    trick.round = r;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) trick.cards[seat] = pf.GetHistory(r, seat);
    trick.leader = pf.GetLeader(r);
    trick.winner = pf.GetWinner(r);
    game.tricks.push_back(trick);
  }
  // A trick on the table, unless what lies there is the last trick's (told
  // by South's card; a South who sits the hand out has none to tell by).
  const Card southCard = pf.GetCard(kSouth);
  // If South's card on the table equals South's card in the last recorded round, the table still
  // shows that finished trick, so it is not saved a second time.
  const bool lastTrickShown = round > 1 && southCard != kNoCard && pf.GetHistory(round - 1, kSouth) == southCard;
  if (pf.PlayedCards() > 0 && round >= 1 && round <= kMaxSavedRounds && !lastTrickShown) {
    SavedTrick trick;
    trick.round = round;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) trick.cards[seat] = pf.GetCard(seat);
    trick.leader = pf.TrickLeader();
    game.trickInProgress = trick;
  }
}

// The score before the hand is always written. The hand counts as finished when the round has
// passed kMaxSavedRounds and either a new trick is due or the dealt hands are empty. Game over
// with empty hands marks the game as finished; otherwise only the hand is.
void FillScores(const Core& core, SavedGame& game) {
  const clsScorecard& sc = *core.scorecard;
  const GameState state = core.engine->m_GameState;
  const bool dealtEmpty = DealtHandsEmpty(*core.hand);
  game.handNumber = sc.GetHandNumInGame();
  game.scoreBefore = Trim(sc.GetOldScore1() + ", " + sc.GetOldScore2());
  const bool finished = core.playfield->GetRound() == kMaxSavedRounds + 1 && (state == GameState::NewTrick || dealtEmpty);
  if (!finished) return;
  game.after = state == GameState::GameOver && dealtEmpty ? SavedScoreAfter::Game : SavedScoreAfter::Hand;
  for (int line = 0; line <= 4; ++line) game.resultLines.push_back(sc.GetScoreText(line));
  game.scoreAfter = sc.GetGameScoreText1() + ", " + sc.GetGameScoreText2();
}

std::string Diagnostics(Core& core) {
  const SettingsStore& store = core.host.Settings();
  const std::string profile = core.player->GetMyOfflineName();
  const int wins = ReadStatistic(store, profile + "-Wins");
  const int losses = ReadStatistic(store, profile + "-Losses");
  // Wins as a rounded percent of games. 3 wins and 1 loss give 75. With no wins the result is 0,
  // which also avoids dividing by zero when no games are recorded.
  const int percent = wins > 0 ? static_cast<int>(std::lround(kPercent * wins / static_cast<double>(wins + losses))) : 0;
  const double colours = std::pow(2.0, core.host.ScreenColorDepth());
  // The colour count is 2 to the power of the depth. A depth of 24 gives 16777216, which is above
  // kTrueColours, so "Tr". A depth of 16 gives exactly 65536, so "65". A depth of 8 gives "256".
  const std::string depth = colours > kTrueColours ? "Tr" : colours == kHighColours ? "65" : std::to_string(static_cast<long>(colours));
  return std::to_string(percent) + "%,Linux " +
         std::to_string(core.host.Memory().totalPhysical / kBytesPerMegabyte) + "M," + depth;
}

// During a super rebid, no options are written. Paths containing "online" or "custom" get only the
// game and scoring options. Every other path gets the full options string, the BotsEnd setting as
// True or False, and the diagnostics line.
void FillOptions(Core& core, const std::string& path, SavedGame& game) {
  clsOpts& opts = *core.opts;
  if (core.engine->m_flgSuperRebid) return;
  if (path.find("online") != std::string::npos || path.find("custom") != std::string::npos) {
    game.optionsForm = SavedOptionsForm::CustomOnline;
    game.options = opts.GetOptsString(opts.GetGameOpts() + "," + opts.GetScoringOpts(), false);
    return;
  }
  const std::string botsEnd =
      core.host.Settings().GetSetting("Network", core.player->GetMyOfflineName() + "-BotsEnd", "0");
  game.optionsForm = SavedOptionsForm::Saved;
  game.options = opts.GetOptsString("", true) + "BotsEnd:" + (botsEnd != "0" ? "True" : "False") + ",";
  game.diagnostics = Diagnostics(core);
}

}  // namespace

SavedGame FillSavedGame(Core& core, const std::string& path) {
  clsHand& hand = *core.hand;
  const clsEngine& engine = *core.engine;
  SavedGame game;
  game.release = ProgramVersion();
  game.savedAt = SavedAt();
  game.players = PlayersLine(core);
  for (Seat seat : {kWest, kNorth, kEast}) hand.UnHideAllCards(seat);
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) game.seats[seat] = SeatOf(core, seat);
  // Empty kitty slots are skipped, so the record's kitty holds only real cards.
  for (int slot = 0; slot < hand.GetKittySize(); ++slot)
    if (hand.GetKittyCard(slot) != kNoCard) game.kitty.push_back(hand.GetKittyCard(slot));
  game.bids = core.trickcard->GetBidHistory();
  game.passedCards = engine.m_strPassedCards;
  game.passedCards2 = engine.m_strPassedCards2;
  game.dealer = core.player->GetDealer();
  FillPlayHistory(core, game);
  FillScores(core, game);
  FillOptions(core, path, game);
  return game;
}

}  // namespace fh
