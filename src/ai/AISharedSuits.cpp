// Judging suits: a suit worth running, how good a suit is to lead or keep.
#include <cmath>

#include "ai/AIDetail.h"
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"

namespace fh {

using namespace ai;

// A plain suit is worth running when the seat holds at least 5 minus its rounds played, and its
// top card is the highest left. Failing that, the seat must hold the next rank down, plus one of
// the two below it or the lead.
int clsAIShared::SuitToRun(int seat) const {
  if (seat < 0) return kNone;
  const int trump = Trump(m_game);
  clsPlayfield& trick = *m_game.playfield;
  const bool leading = m_game.phase->m_GameState == GameState::NewTrick;
  // Enough trumps must be kept: following, two are set aside; leading before any trump round, one.
  // E.g. leading with 4 trumps before trump is played gives n = 3, enough for teams, while solo
  // play needs 4.
  if (IsSuitContract(m_game)) {
    int n = CardCount(seat, trump);
    int r = 0;
    if (!leading) {
      n -= 2;
    } else {
      r = trick.SuitRounds(trump);
      if (r == 0) n -= 1;
    }
    if (n < 3 - r) return kNone;
    if (!IsTeams(m_game) && n < 4 - r) return kNone;
    // With no trumps to spare, running is refused while other hands still hold trumps.
    if (n == 0 && m_game.hand->AllSuitCount(trump) > CardCount(seat, trump)) return kNone;
  }
  for (int s = 0; s < 4; ++s) {
    if (s == trump) continue;
    if (CardCount(seat, s) < 5 - trick.SuitRounds(s)) continue;
    const int top = PickHighRank(seat, s);
    if (HighestNotPlayed(top)) return s;
    const int rank = ERank(m_game, top);
    if (rank < 1 || !m_game.hand->HasCardValue(seat, MakeCard(rank - 1, s))) continue;
    const bool holdsLower = (rank >= 2 && m_game.hand->HasCardValue(seat, MakeCard(rank - 2, s))) ||
                            (rank >= 3 && m_game.hand->HasCardValue(seat, MakeCard(rank - 3, s)));
    if (holdsLower || leading) return s;
  }
  return kNone;
}

// Higher means better to lead or keep. No Trump uses SuitPoints alone; for the Misère maker a
// danger score is built from rounds, mean rank and high cards, otherwise SuitPoints gets honour
// bonuses. Shortness and rounds already played then adjust it.
int clsAIShared::SuitDesirability(int seat, int suit) const {
  const int trump = Trump(m_game);
  if (trump == kNone) return m_game.ai->SuitPoints(seat, suit, kNoCard);
  if (seat < 0 || suit == kNone || suit == kAnySuit) return kNone;
  clsPlayfield& trick = *m_game.playfield;
  const int c = CardCount(seat, suit);
  const int m = static_cast<int>(std::lround(SuitMean(seat, suit)));
  const bool misereMaker = m_game.trickcard->IsMisere() && m_game.trickcard->GetMaker() == seat;
  const auto holds = [&](int rank) { return m_game.hand->HasCardValue(seat, MakeCard(rank, suit)); };
  const int played = trick.PlayedCards();

  int v = 0;
  if (misereMaker) {
    // A danger score: higher is safer to lead.
    v = 12 + 2 * trick.SuitRounds(suit) - 2 * m;
    if (c <= 2) {
      if (holds(kAce)) v -= 7;
      if (holds(11)) v -= 5;
      if (holds(10)) v -= 3;
      if (holds(kJack)) v -= 2;
    } else if (c <= 4) {
      if (holds(kAce)) v -= 3;
    }
    if (c <= 2 && !HighestNotPlayed(PickHighRank(seat, suit))) {
      const int winner = trick.TrickWinner();
      const bool winnerHolds = winner >= 0 && CardCount(winner, suit) > 0;
      // E.g. a singleton without the top card scores −10 when the trick winner still holds the
      // suit and −5 when not.
      v += winnerHolds ? 5 * c - 15 : 5 * c - 10;
    }
    const bool makerToLead = played == 0 && m_posDeciding == seat;
    if (c == 0 && !makerToLead) {
      v += 30;
    } else {
      bool othersHold = false;
      for (int s = 0; s < 4; ++s)
        if (s != seat && !m_game.player->IsNotPlaying(s) && CardCount(s, suit) > 0) othersHold = true;
      // Once cards are on the table and no other playing seat holds the suit, the score is set to
      // 20.
      if (played > 0 && !othersHold)
        v = 20;
      else
        v += 2 * c - 4;
      if (played == 0 && c == 1 && m < 5) v += 10;
      // Leading, a void suit cannot be led, so it is pushed far down.
      if (played == 0 && c == 0) v -= 100;
    }
  } else {
    v = m_game.ai->SuitPoints(seat, suit, kNoCard);
    if (holds(kAce)) v += 3;
    if (holds(11)) v += 2;
    if (holds(10)) v += 1;
    if (holds(kJack)) v += 1;
  }

  // Spades gain one per card over two. Any other suit, and Spades for the Misère maker, gains when
  // short, provided the seat has trumps or is the Misère maker.
  if (suit == kSpades && !misereMaker) {
    v += c - 2;
  } else if (misereMaker || (trump != kNone && CardCount(seat, trump) > 0)) {
    if (c == 0)
      v += 7;
    else if (c == 1)
      v += 4;
    else if (c == 2)
      v += 2;
  }
  if (!misereMaker) {
    const int rounds = trick.SuitRounds(suit);
    if (rounds == 1)
      v -= 2;
    else if (rounds >= 2)
      v -= 4;
  }
  return v;
}

// Ties in score go to the higher top card, and a full tie keeps the earlier suit.
int clsAIShared::PreferredSuit(int seat) const {
  int best = kNone, bestScore = 0, bestTop = 0;
  for (int s = 0; s < 4; ++s) {
    const int score = SuitDesirability(seat, s);
    const int top = ERank(m_game, PickHighRank(seat, s));
    if (best == kNone || score > bestScore || (score == bestScore && top > bestTop)) {
      best = s;
      bestScore = score;
      bestTop = top;
    }
  }
  return best;
}

// Ties keep the earlier suit.
int clsAIShared::HatedSuit(int seat) const {
  int best = kNone, bestScore = 0;
  for (int s = 0; s < 4; ++s) {
    const int score = SuitDesirability(seat, s);
    if (best == kNone || score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace fh
