// One trick: each seat's turn, the reaction to the trick, gathering it to the
// winner, and the offer to concede the rest of the hand.
#include <string>

#include "ai/AIEuchre.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
// Sums the cards left in all four hands; when it reaches zero, the turn loop stops.
int CardsInHands(const clsHand& hand) {
  int cards = 0;
  for (int seat = 0; seat < 4; ++seat) cards += hand.CountCards(seat);
  return cards;
}
}  // namespace

// Plays one trick from the given leader and returns the winner's seat, or 0 when the hand was
// interrupted.
int clsEngine::NewTrick(int leader) {
  clsHand& hand = *m_core.hand;
  clsPlayer& pl = *m_core.player;
  clsPlayfield& pf = *m_core.playfield;
  clsTable& table = *m_core.table;
  clsTrickcard& tc = *m_core.trickcard;
  // 1.
  table.SetStatusPrompt("");
  table.m_strReportError.clear();
  m_GameState = GameState::NewTrick;
  StopHinting();
  tc.m_iJokerSuit = tc.m_iTrumpsuit;
  if (!InPlayout()) table.RefreshView();
  // 2.
  int inPlay = 0;
  for (int seat = 0; seat < 4; ++seat)
    if (!pl.IsNotPlaying(seat)) ++inPlay;
  // The concession offer is armed once per hand, on its first trick.
  if (pf.GetRound() == 1) {
    m_flgConcedeThisHand = flgConcedeTricks || flgConcedePoints;
    m_flgConcessionOffered = false;
  }
  // 3.
  pf.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
  pf.m_iSuitLed = kNone;
  m_flgUndoPlay = false;
  pl.m_iPosTaunting = kNone;
  // An out-of-range leader falls back to seat 0.
  if (leader < 0 || leader > 3) leader = 0;
  pf.SetLeader(leader);
  // 4. The turns.
  int seat = leader;
  // Turns in a row that put no card on the trick; a full round of them means
  // nobody can play and the trick ends as it stands.
  int idleTurns = 0;
  do {
    PumpEvents();
    if (pl.IsNotPlaying(seat)) {
      seat = (seat + 1) % 4;
      continue;
    }
    // During a replay, the card this seat played in the recorded round is forced. If that card is
    // no longer in the hand, the replay ends and the turn is played normally.
    if (m_flgReplayToRound) {
      const int card = pf.GetHistory(pf.GetRound(), seat);
      const int slot = card >= 0 ? hand.Card2Index(seat, card) : kNone;
      if (slot < 0 || hand.GetCard(seat, slot) != card) {
        EndReplayToRound();
      } else {
        m_posForcePlay = seat;
        m_iForcePlayCard = slot;
      }
    }
    const int cardsBefore = pf.PlayedCards();
    const int reopened = PlayCard(seat);
    // Skipped seats jump straight to the loop test and leave the count unchanged. A turn counts as
    // idle only if it added no card and reopened nothing, so four idle turns in a row end the
    // loop.
    idleTurns = pf.PlayedCards() == cardsBefore && reopened == kNone ? idleTurns + 1 : 0;
    seat = (seat + 1) % 4;
    // South took back a card: the reopened trick goes on after South.
    if (reopened != kNone) {
      // After a take-back, play resumes at seat 1 and the reopened trick's leader is used for
      // gathering.
      seat = 1;
      leader = reopened;
    }
    if (HandInterrupted()) return 0;
    table.ShowTurnIndicator(seat);
  } while (pf.PlayedCards() < inPlay && CardsInHands(hand) > 0 && idleTurns < 4);

  // 5.
  if (pf.GetRound() == 1 && hand.GetCardPopup() != kNone) {
    hand.SetCardPopup(-1);
    table.m_flgLowerCardsPending = false;
    if (!InPlayout()) table.RefreshView();
  }
  // Taken before the reaction, so the sound or taunt uses up part of the pause.
  const long pauseStart = m_core.host.TickCount();
  // 6.
  const int winner = pf.TrickWinner();
  if (winner < 0 || winner > 3)
    ShowMessage(
        "Ooops!  No one appears to have won this trick!  Something is wrong!  Please use the Report a bug option "
        "under the Help menu to send this hand to Corvanta to correct!");
  // 7. One of the computer players reacts to the trick.
  if (!InPlayout() && winner >= 0 && winner <= 3) {
    bool anyComputer = false;
    for (int s = 1; s < 4; ++s) anyComputer = anyComputer || !pl.IsNotPlaying(s);
    if (anyComputer) {
      int reacting;
      // Draws seats 0..3 until it gets a computer seat that is playing; the anyComputer check
      // means one exists.
      do reacting = m_core.deck->RandomBetween(0, 3, 0);
      while (reacting == 0 || pl.IsNotPlaying(reacting));
      const int taunt = pl.CalcHappyAndTaunt(reacting, pf, *m_core.trickcard, *m_core.deck);
      if (taunt != kNone) {
        pl.m_iPosTaunting = reacting;
        m_core.host.ShowTaunt(taunt, reacting);
      } else if (m_flgHappy[0] || (m_core.scorecard->m_flgIsTeams && m_flgHappy[2])) {
        m_core.host.PlaySoundEvent(11);
      } else if (m_flgHappy[1] || m_flgHappy[2] || m_flgHappy[3]) {
        m_core.host.PlaySoundEvent(12);
      }
    }
  }
  // 8. A moment to see the trick before it is gathered.
  if (!m_flgPlayoutGame) Pause(pauseStart, m_flgPlayout ? m_sngDelaySecs / 3.0 : m_sngDelaySecs * 0.75);
  // 9.
  if (winner >= 0 && winner <= 3) {
    const int round = pf.GetRound();
    // A failed take is reported but the trick is still gathered and credited.
    if (!pf.TrickTaken(leader, winner))
      ShowMessage("Hand has reached " + std::to_string(round) +
                  " rounds incorrectly.  If you get this error more than once, you should report "
                  "it to the author.  Will attempt to continue play.");
    if (!m_flgPlayoutGame) table.RefreshView();
    pl.m_iPosTaunting = kNone;
    table.ShowTurnIndicator(winner);
    if (!InPlayout()) m_core.host.AnimateTrickToWinner(winner);
    tc.AddTaken(winner);
  }
  pf.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
  if (!InPlayout()) table.RefreshView();
  // 10.
  if (winner >= 0 && winner <= 3) OfferConcession(winner);
  return winner;
}

void clsEngine::OfferConcession(int winner) {
  clsHand& hand = *m_core.hand;
  clsPlayer& pl = *m_core.player;
  clsScorecard& sc = *m_core.scorecard;
  clsTrickcard& tc = *m_core.trickcard;
  const int round = m_core.playfield->GetRound();
  // The offer is made at most once per hand, only up to round 10, never in a playout or the
  // tutorial, and only while South holds two or more cards.
  if (!m_flgConcedeThisHand || m_flgConcessionOffered || InPlayout() || round > 10) return;
  if (m_iTutorialStep != 0 || hand.CountCards(0) <= 1) return;

  enum class Offer { None, Claim, MisereLost };
  Offer offer = Offer::None;
  const int maker = tc.GetMaker();
  const int sure = m_core.ai->GuaranteedWinCards(winner, true);
  // The needed count grows smaller as rounds pass: at round 8 the winner needs 3 guaranteed cards,
  // at round 10 it needs 1.
  if (sure >= 11 - round) {
    if (hand.CountCards(winner) >= 2) offer = Offer::Claim;
  } else if (tc.IsMisere() && maker >= 0 && tc.GetTaken(maker) > 0) {
    if (!sc.IsAmerican()) {
      offer = Offer::MisereLost;
    } else if (sc.m_iNegGameEndScore != kNone) {
      // A failed Nullo is conceded only when it ends the game.
      const int points = tc.GetBid(maker) == kBidOpenMisere ? sc.GetPointsforOpenMisere() : sc.GetPointsForMisere();
      // For example, a score of -300, 250 points and a game end of -500 give -550, which is at or
      // below -500, so the offer is made.
      if (sc.GetScore(maker) - points <= sc.m_iNegGameEndScore) offer = Offer::MisereLost;
    }
  }
  if (offer == Offer::None) return;

  const bool teams = sc.m_flgIsTeams;
  std::string text;
  if (offer == Offer::Claim) {
    const bool ours = winner == 0 || (teams && winner == 2);
    if (ours)
      text = "Since you are guaranteed all the remaining tricks by leading high, would you like to claim the rest?";
    else if (teams)
      text = "Since " + pl.GetName(winner) + " and " + pl.GetName((winner + 2) % 4) +
             " are guaranteed all the remaining tricks by leading high, would you like to concede the rest of the "
             "tricks?";
    else
      text = "Since " + pl.GetName(winner) +
             " is guaranteed all the remaining tricks by leading high, would you like to concede the rest of the "
             "tricks?";
  } else if (sc.IsAmerican()) {
    text = "Since " + pl.GetName(maker) + " has taken a trick and cannot make their Nullo contract (putting them below " +
           std::to_string(sc.m_iNegGameEndScore) + "), they concede the game.";
  } else {
    text = "Since " + pl.GetName(maker) + " has taken a trick and cannot make their " + sc.GetMisereName() +
           " contract, they concede the rest of the hand.";
  }
  if (round == 10) {
    text = ReplaceAll(text, "all the remaining tricks", "the final trick");
    text = ReplaceAll(text, "the rest of the tricks", "the final trick");
  }
  // Every "have" becomes "has" when there are no teams.
  if (!teams) text = ReplaceAll(text, "have", "has");

  // Everybody's cards face up for the question.
  const bool wasViewing = hand.m_flgViewCards;
  hand.m_flgViewCards = true;
  m_core.table->RefreshView();
  if (offer == Offer::MisereLost) {
    if (!sc.IsAmerican()) m_core.host.PlaySoundEvent(13);
    ShowMessage(text);
    // The maker's cards are set aside, which ends the hand.
    tc.SetTaken(maker, 1);
    hand.HideSuit(maker, kAnySuit);
  } else if (Confirm(text, true)) {
    // An accepted claim or concession plays out the rest of the hand through the playout path.
    m_flgPlayout = true;
    m_core.table->SetStatbarText("The rest of the hand has been conceded...");
  }
  hand.m_flgViewCards = wasViewing;
  m_core.table->RefreshView();
  // The offer counts as made even when it is declined.
  m_flgConcessionOffered = true;
}

}  // namespace fh
