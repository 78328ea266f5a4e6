// Restoring the game from a saved-game record. The record's options are
// applied first (they hold the rules it is checked under); a record that
// fails its check puts the options back and leaves the game as it was.
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGameParts.h"
#include "flow/SavedGames.h"
#include "options/Opts.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// A replay to a round runs up to this round: every recorded trick.
constexpr int kReplayEveryRound = clsPlayfield::kHistoryRounds;

void ApplyOptions(Core& core, const SavedGame& game) {
  clsOpts& opts = *core.opts;
  switch (game.optionsForm) {
    case SavedOptionsForm::None:
      return;
    case SavedOptionsForm::Saved:
      opts.ResetOptions("");
      opts.SetOptsString(game.options);
      return;
    case SavedOptionsForm::CustomOnline:
      opts.SetOptsString(game.options);
      return;
  }
}

void RestoreScores(Core& core, const std::string& text) {
  std::string error;
  const auto entries = ParseScoreEntries(text, error);
  if (!entries) return;
  for (const ScoreEntry& entry : *entries) core.scorecard->SetScoreHidden(ScoreHolder(entry.label), entry.points);
}

void RestoreHands(Core& core, const SavedGame& game) {
  clsHand& hand = *core.hand;
  // The hands are sorted as dealt: before any trump is named.
  core.trickcard->SetTrumpsuit(kNone);
  hand.ClearCards();
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    const std::vector<Card>& dealt = game.seats[seat].dealt;
    for (size_t slot = 0; slot < dealt.size(); ++slot) hand.SetCardDealt(seat, static_cast<int>(slot), dealt[slot]);
  }
  for (size_t slot = 0; slot < game.kitty.size(); ++slot) hand.SetKittyCard(static_cast<int>(slot), game.kitty[slot]);
  hand.SortHands();
  hand.SaveDealtHands();
}

void RestoreAuctionAndExchange(Core& core, const SavedGame& game) {
  clsEngine& engine = *core.engine;
  clsHand& hand = *core.hand;
  core.trickcard->ResetBidHistory();
  core.trickcard->SetBidHistory(game.bids);
  hand.ResetPassCards();
  const Discards discards = DiscardsOf(game.passedCards2);
  if (discards.seat != kNone) hand.SetCardsPassedBufferString(discards.seat, discards.text);
  engine.m_strPassedCards = GetSeatName(core.player->GetDealer()) + " dealt.";
  engine.m_strPassedCards2 = game.passedCards2;
}

void RestorePlayHistory(Core& core, const SavedGame& game) {
  clsPlayfield& pf = *core.playfield;
  // No card of the hand that ran before stays on the table: the hand loop
  // would give it back to a hand that is restored already.
  pf.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
  pf.ClearHand();
  auto record = [&pf](const SavedTrick& trick) {
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) pf.SetHistory(trick.round, seat, trick.cards[seat]);
  };
  for (const SavedTrick& trick : game.tricks) record(trick);
  if (game.trickInProgress) record(*game.trickInProgress);
}

// The hand loop takes the restored hand from here: a finished game starts
// a new one, a scored hand deals the next (or, asked to play it again, is
// bid again with the same cards), a hand in progress is played again with
// the recorded calls, discards and cards at full speed.
void RaiseFlags(Core& core, const SavedGame& game, bool playAgain) {
  clsEngine& engine = *core.engine;
  clsPlayer& pl = *core.player;
  engine.m_flgNewGame = engine.m_flgRedealHand = engine.m_flgReplayHand = false;
  if (playAgain) {
    engine.m_flgSuperRebid = engine.m_flgRebidHand = true;
    return;
  }
  if (game.after == SavedScoreAfter::Game) {
    pl.SetDealer(pl.NextPlayer(kWest));
    core.scorecard->ResetScore();
    engine.m_flgNewGame = true;
    return;
  }
  if (game.after == SavedScoreAfter::Hand) {
    engine.m_flgRedealHand = true;
    return;
  }
  engine.m_flgSuperRebid = true;
  engine.m_flgRebidHand = true;
  if (game.bids.empty()) return;
  engine.m_flgWasPlayout = engine.m_flgPlayout;
  engine.m_flgWasPlayoutGame = engine.m_flgPlayoutGame;
  engine.m_flgReplayToRound = true;
  engine.m_iRoundToPlayTo = kReplayEveryRound;
  engine.m_flgPlayout = engine.m_flgPlayoutGame = true;
}

}  // namespace

std::string RestoreSavedGame(Core& core, const SavedGame& record) {
  clsOpts& opts = *core.opts;
  clsPlayer& pl = *core.player;
  // A record that does not say who dealt was dealt by the current dealer.
  SavedGame game = record;
  if (!game.hasScores && !game.hasPlayHistory) game.dealer = pl.GetDealer();
  const std::string optionsBefore = opts.GetOptsString("", false);
  // Applying options may ask for a new hand (a new level seats new players);
  // a refused record must leave those requests as they were too.
  clsEngine& engine = *core.engine;
  const bool rebidBefore = engine.m_flgRebidHand, newGameBefore = engine.m_flgNewGame;
  ApplyOptions(core, game);
  const std::string error = CheckSavedGame(core, game);
  if (!error.empty()) {
    if (game.optionsForm != SavedOptionsForm::None) {
      opts.ResetOptions("");
      opts.SetOptsString(optionsBefore);
      engine.m_flgRebidHand = rebidBefore;
      engine.m_flgNewGame = newGameBefore;
    }
    return error;
  }
  pl.SetDealer(game.dealer);
  if (game.hasPlayHistory) {
    opts.m_strCachedPresetName = game.presetName;
    core.deck->SetDealNumber(static_cast<std::int32_t>(game.dealNumber));
  }
  pl.SetNotPlayingFlags();
  RestoreHands(core, game);
  RestoreAuctionAndExchange(core, game);
  RestorePlayHistory(core, game);
  // Playing a scored hand again starts from the scores before it.
  const bool playAgain = engine.m_flgSuperRebid && game.after == SavedScoreAfter::Hand;
  if (game.hasScores) {
    const bool after = game.after == SavedScoreAfter::Hand && !playAgain;
    RestoreScores(core, after ? game.scoreAfter : game.scoreBefore);
    core.scorecard->SetHandNumInGame(game.handNumber);
  }
  RaiseFlags(core, game, playAgain);
  return "";
}

}  // namespace fh
