// One hand: the deal, the auction and the kitty exchange, the card play and
// the scoring, with the restarts the practice commands ask for.
#include "ai/AIShared.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/HandScore.h"
#include "flow/PlayerNames.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Statistics.h"
#include "rules/Trickcard.h"

namespace fh {

void clsEngine::RecomputeSeats() {
  clsPlayer& pl = *m_core.player;
  pl.SetNotPlayingFlags();
  // Without partnerships North sits out.
  if (!m_core.scorecard->m_flgIsTeams && !pl.IsNotPlaying(2)) {
    pl.SetNotPlaying(2, true);
    if (pl.GetDealer() == 2) pl.SetDealer(pl.NextPlayer(2));
  }
}

void clsEngine::RaiseAutoPlayout() {
  if (!m_flgAutoPlayout) return;
  m_flgPlayout = true;
  m_flgPlayoutGame = true;
}

void clsEngine::NewHand() {
  clsHand& hand = *m_core.hand;
  clsPlayer& pl = *m_core.player;
  clsTrickcard& tc = *m_core.trickcard;
  // 1.
  hand.m_iHighLight = kNone;
  m_GameState = GameState::NewHand;
  if (!m_flgInsideVbIde) {
    hand.m_flgViewCards = false;
    hand.m_flgViewPartnersCards = false;
  }
  // 3. The deal moves on, except when the same cards are played again.
  if (!m_flgSuperRebid) pl.SetDealer(pl.NextPlayer(pl.GetDealer()));

  enum class Step { Deal, Auction, Exchange, Play };
  Step step = Step::Deal;
  for (;;) {
    switch (step) {
      case Step::Deal: {
        // R.1
        StopHinting();
        tc.SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
        m_core.aiShared->m_strHintCards.clear();
        m_iHintBidToSave = kBidNone;
        m_GameState = GameState::NewHand;
        m_flgRedealHand = m_flgRebidHand = m_flgReplayHand = m_flgUndoPlay = false;
        pl.m_iPosTaunting = kNone;
        RecomputeSeats();
        tc.SetGoAlone(kNone);
        // R.3
        ShowBidGrid(false);
        if (!m_flgSuperRebid) hand.ClearCards();
        m_core.table->ShowTurnIndicator(pl.GetDealer());
        m_core.table->m_strReportError.clear();
        // R.4
        if (!m_flgReplayToRound) {
          hand.ResetPassCards();
          m_strPassedCards.clear();
          m_strPassedCards2.clear();
        }
        // R.5
        tc.SetAllTaken(0, 0, 0, 0);
        if (!m_flgReplayToRound) {
          tc.ResetBidHistory();
          m_core.table->RefreshView();
        }
        // R.6
        NewBidBlind();
        // R.7
        if (m_flgNewGame) return;
        if (m_flgRedealHand) continue;
        // 8.
        step = (m_flgReplayHand && !m_flgRebidHand) ? Step::Play : Step::Auction;
        break;
      }
      case Step::Auction:
        // A replayed hand keeps its auction and repeats only the exchange.
        if (m_flgReplayHand) {
          step = Step::Exchange;
          break;
        }
        NewBid();
        if (m_flgNewGame) return;
        if (m_flgRedealHand)
          step = Step::Deal;
        else if (m_flgRebidHand)
          step = Step::Auction;
        else
          step = m_flgReplayHand ? Step::Play : Step::Exchange;
        break;
      case Step::Exchange:
        NewPass();
        if (m_flgNewGame) return;
        if (m_flgRedealHand)
          step = Step::Deal;
        else if (m_flgRebidHand)
          step = Step::Auction;
        else if (m_flgReplayHand)
          step = Step::Exchange;  // the exchange starts again from the dealt cards
        else
          step = Step::Play;
        break;
      case Step::Play:
        StopHinting();
        NewPlay();
        if (m_flgNewGame) return;
        if (m_flgRedealHand) {
          step = Step::Deal;
        } else if (m_flgRebidHand) {
          step = Step::Auction;
        } else if (m_flgReplayHand) {
          step = Step::Play;
        } else {
          RecomputeSeats();
          tc.SetGoAlone(kNone);
          return;
        }
        break;
    }
  }
}

void clsEngine::NewBidBlind() {
  clsHand& hand = *m_core.hand;
  // 1.
  m_flgRebidHand = false;
  if (!m_flgReplayToRound) hand.ResetPassCards();
  if (!m_flgSuperRebid) {
    // 3.
    if (m_flgNewGame || m_flgRedealHand) return;
    // 5.
    RecomputeSeats();
    // 6.
    if (!m_flgPlayoutGame) m_core.table->SetStatbarText("Shuffling and dealing cards...");
    // Seed 0: the deal generator goes on with its sequence.
    ShuffleAndDeal(0);
    // The deal ends a playout; the computer keeps playing every seat when
    // asked to play whole games.
    RaiseAutoPlayout();
    m_core.trickcard->SetTrumpsuit(kNone);
    hand.SortHands();
    // 7.
    if (m_core.scorecard->IsFarmersHand()) {
      CheckForRedealHands();
      if (m_flgRedealHand) return;
    }
    hand.SaveDealtHands();
  }
  // 8.
  m_flgSuperRebid = false;
  if (m_iTutorialStep != 0 && !RunTutorialOpening(m_core)) m_flgNewGame = true;
}

void clsEngine::NewPlay() {
  clsHand& hand = *m_core.hand;
  clsPlayer& pl = *m_core.player;
  clsTrickcard& tc = *m_core.trickcard;
  clsPlayfield& pf = *m_core.playfield;
  clsScorecard& sc = *m_core.scorecard;
  // 1.
  m_GameState = GameState::NewHand;
  m_flgReplayHand = false;
  // 2. A Misere maker plays alone.
  const int maker = tc.GetMaker();
  if (tc.IsMisere() && sc.m_flgIsTeams && maker >= 0) pl.SetNotPlaying((maker + 2) % 4, true);
  // 3.
  tc.SetAllTaken(0, 0, 0, 0);
  pf.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
  if (!InPlayout()) m_core.table->RefreshView();
  // 4. The high bidder leads the first trick.
  int leader = tc.GetHighBidder();
  if (leader < 0 || !sc.IsBid()) leader = pl.NextPlayer(pl.GetDealer());
  pf.ClearHand(m_flgReplayToRound);
  pf.SetLeader(leader);
  pf.m_iSuitLed = kNone;
  m_flgUndoPlay = false;
  // 5.
  if (sc.GetHandNumInGame() == 1) {
    sc.ResetScoreHistory();
    sc.SetEndScoreHistory();
    sc.SetMaxHandsPlayed(1);
  }
  // 6. Tricks while the maker holds cards (and no more than ten of them).
  while (hand.CountCards(tc.GetMaker()) > 0 && pf.GetRound() <= 10) {
    if (m_flgReplayToRound && hand.CountCards(0) == 1) EndReplayToRound();
    leader = NewTrick(leader);
    if (m_flgRebidHand || m_flgRedealHand || m_flgReplayHand) {
      ReturnPlayedCards();
      return;
    }
    if (m_flgNewGame) return;
  }
  // 7.
  hand.m_iHighLight = kNone;
  TutorialLastTrick(m_core);
  EndOfHand();
}

void clsEngine::ReturnPlayedCards() {
  const clsPlayfield::CardsBack back = m_core.playfield->ReturnPlayedCards();
  // A card that finds its hand full asks for a new deal rather than being lost.
  if (back == clsPlayfield::CardsBack::HandFull) m_flgRedealHand = true;
  if (back == clsPlayfield::CardsBack::NoneLeft) m_core.hand->RestoreCards();
}

void clsEngine::EndOfHand() {
  clsHand& hand = *m_core.hand;
  clsScorecard& sc = *m_core.scorecard;
  const clsPlayer& pl = *m_core.player;
  SettingsStore& store = m_core.host.Settings();
  // 1. and 2. The hand and the human's results of it count under his
  // profile's name, on disk before the next hand begins.
  const std::string profile = Trim(pl.GetMyOfflineName());
  if (!profile.empty()) {
    CountStatistic(store, profile + "-Hands");
    for (const std::string& suffix : sc.HandStatistics()) CountStatistic(store, profile + suffix);
    store.Flush();
  }
  const int sound = sc.ScoreHand(PlayerNames(pl));
  if (!m_flgPlayoutGame) m_core.host.PlaySoundEvent(sound);
  m_core.table->RefreshView();
  sc.SetEndScoreHistory();
  // 3. Everybody's cards are shown for a look back at the hand while the
  // score window is open.
  const bool wasViewing = hand.m_flgViewCards;
  if (!m_flgPlayoutGame) {
    m_core.table->SetStatbarText("The hand is complete.  Viewing all cards for analysis.");
    ReturnPlayedCards();
    hand.m_flgViewCards = true;
    m_core.table->RefreshView();
    if (!m_flgReplayToRound) ShowHandScore(m_core);
    TutorialHandScored(m_core);
    if (m_flgReplayToRound) return;
  }
  // 4.
  hand.m_flgViewCards = wasViewing;
  m_core.player->m_iPosTaunting = kNone;
  if (!m_flgPlayoutGame) m_core.table->RefreshView();
  hand.ClearCards();
  if (!InPlayout()) m_core.table->RefreshView();
}

}  // namespace fh
