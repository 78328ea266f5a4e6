// Which trump to play, which card to throw away, and the count of sure
// tricks that drives concessions.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "ai/AIDetail.h"
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"

namespace fh {

using namespace ai;

namespace {

// The highest effective rank of a suit among the cards on the table and the
// counted slots of the other playing seats (as HighestNotPlayed reads
// them); -1 when there is none.
int HighestRankElsewhere(const AIGame& game, int seat, int suit) {
  int highest = -1;
  for (int other = 0; other < kSeatCount; ++other) {
    const int card = game.playfield->GetCard(other);
    if (card != kNoCard && ESuit(game, card) == suit) highest = std::max(highest, ERank(game, card));
    if (other == seat || game.player->IsNotPlaying(other)) continue;
    const std::uint32_t ranks = SeatOf(game, other).countedRanks[suit];
    if (ranks != 0) highest = std::max(highest, 31 - std::countl_zero(ranks));
  }
  return highest;
}

}  // namespace

int clsAIEuchre::PickTrumpCard(int seat) {
  if (seat < 0 || seat > 3) return kNoCard;
  clsAIShared& sh = *m_game.aiShared;
  clsHand& hand = *m_game.hand;
  clsPlayfield& trick = *m_game.playfield;
  clsTrickcard& tc = *m_game.trickcard;
  const int t = Trump(m_game);
  const int n = t == kNone ? 0 : SuitCards(m_game, seat, t);
  // 1. "(no trumps!):"
  if (n == 0 || !IsSuitContract(m_game)) return PickDumpLow(seat);

  const int led = trick.m_iSuitLed;
  const int high = trick.HighCard();
  const int played = trick.PlayedCards();
  const bool teams = IsTeams(m_game);
  int partner = teams ? m_game.player->GetPartner(seat) : kNone;
  if (partner >= 0 && m_game.player->IsNotPlaying(partner)) partner = kNone;
  const bool partnerWinning = partner >= 0 && played > 0 && trick.TrickWinner() == partner;
  const int left = m_game.player->NextPlayer(seat);
  const int maker = tc.GetMaker();
  const bool tutorial = TutorialRunning(m_game);
  const int position = played + 1 + ((tc.IsMisere() && tc.GetGoAlone() != kNone) ? 1 : 0);
  const int tricksLeft = trick.GetRoundsLeft();
  const auto top = [&] { return sh.PickHighRank(seat, t); };
  const auto uh = [&](int c) { return sh.HighestNotPlayed(c); };
  const auto finish = [&](int card) {
    hand.UnHideAllCards(seat);
    return card;
  };

  // 2. "(cant win, dumping):"
  const int winner = sh.PickClosestWinner(seat, led, high);
  if (winner == kNoCard) return PickDumpLow(seat);
  const bool partnerCanBeat = partner >= 0 && sh.PickClosestWinner(partner, led, high) != kNoCard;

  // 3. First round of trumps, third to play on our own contract.
  if (trick.SuitRounds(t) == 0 && played == 2 && led == t && teams && OnMakerSide(seat) && !tutorial) {
    const int tt = top();
    if (ERank(m_game, tt) - ERank(m_game, high) <= 1 && partnerWinning) return PickDumpLow(seat);
    return finish(tt);
  }
  // 4. Last to play: just enough to win.
  if (position == 4) return finish(winner);
  // 5. Third to play with three trumps left.
  if (position == 3 && SuitCards(m_game, seat, kAnySuit) == 3 && n == 3) {
    int second = kNoCard;
    for (int slot = 0; slot < kHandSlots; ++slot) {
      const int c = hand.GetCard(seat, slot);
      if (c == kNoCard || c == top()) continue;
      if (second == kNoCard || ERank(m_game, c) > ERank(m_game, second)) second = c;
    }
    if (second != kNoCard && !(IsTrump(m_game, high) && ERank(m_game, high) > ERank(m_game, second)))
      return finish(second);
    return finish(winner);
  }
  // 6. "(overtrump Ace/bower):"
  const bool rb = hand.HasCardValue(seat, MakeCard(kJack, t));
  const bool lb = hand.HasCardValue(seat, MakeCard(kJack, (t + 2) % 4));
  if ((rb || lb) && led == t && ERank(m_game, high) >= kAce && !partnerWinning) return finish(top());
  // 7. Second to play with a partner still to come.
  const int makerNeed = TricksNeeded(seat, false);
  if (position == 2 && teams && partnerCanBeat && tc.GetGoAlone() != seat) {
    if (trick.SuitRounds(led) == 0 && uh(high))
      return finish(sh.PickLowRank(seat, t));  // "(2nd, led Ace 1st, trump low):"
    if (makerNeed == tricksLeft && !tutorial && trick.SuitRounds(led) > 0)
      return finish(top());                                                              // "(2nd high, must take all):"
    if (n == 1 && trick.SuitRounds(led) > 0 && seat != maker) return PickDumpLow(seat);  // "(2nd low, let pard try):"
  }
  // 8. Holding the highest trump.
  const int highestTrump = top();
  if (uh(highestTrump) && SuitCards(m_game, seat, kAnySuit) >= 2) {
    if (n == hand.AllSuitCount(t)) return finish(winner);  // "(everyone out of trump):"
    if (!uh(winner) && n >= 2 && led != t) {
      // "(hide high, risk low):"
      for (int slot = 0; slot < kHandSlots; ++slot)
        if (hand.GetCard(seat, slot) == highestTrump) hand.HideCard(seat, slot);
    }
  }
  // 9.
  if (position == 2 && teams && seat != maker && trick.SuitRounds(led) > 0 && partnerCanBeat) return PickDumpLow(seat);
  // 10. Third to play with partner winning.
  if (position == 3 && teams && partnerWinning) {
    if (sh.PickClosestWinner(left, led, high) == kNoCard) return PickDumpLow(seat);  // "(3rd, let pard try):"
    if (sh.PickClosestWinner(left, led, highestTrump) != kNoCard) {
      if (n == 1 && SuitCards(m_game, left, t) >= 2)
        return finish(highestTrump);  // "(3rd, 4th can go over and lead, ...):"
      return PickDumpLow(seat);       // "(3rd, 4th can overtrump, let pard try):"
    }
  }
  // 11. "(4th must follow, pick closest):"
  if (position == 3 && n > 1 && led != t && SuitCards(m_game, left, led) > 0) {
    const int c = sh.PickClosestWinner(seat, led, high);
    if (c != kNoCard) return finish(c);
  }
  // 12. "(have highest to lead, take now):"
  if (position == 2 && led != t && n == 1 && uh(sh.PickHighRank(seat, t))) {
    if (teams && partnerCanBeat) return PickDumpLow(seat);
    if (uh(sh.PickHighRank(seat, kAnySuit))) return finish(sh.PickHighRank(seat, t));
  }
  // 13. First round of a plain suit, second to play.
  if (position == 2 && led != t && trick.SuitRounds(led) == 0) {
    if (teams && OnMakerSide(seat) && partner >= 0 && IsTrump(m_game, sh.PickClosestWinner(partner, led, high)))
      return PickDumpLow(seat);                           // "(1st round, pard might take, dump):"
    const int c = sh.PickClosestWinner(seat, led, high);  // "(1st round, risk trumping low):"
    return c != kNoCard ? finish(c) : PickDumpLow(seat);
  }
  // 14. Both bowers and the joker.
  if (rb && lb && (hand.CountJokers(seat) > 0 || JokersInDeck(m_game) == 0) && top() != kNoCard) return finish(top());
  // 15. Three or more trumps on a trump lead, holding the top trump.
  const int topTrump = CardOfRank(m_game, kRightBowerRank + JokersInDeck(m_game), t);
  if (n >= 3 && led == t && hand.HasCardValue(seat, topTrump)) {
    if (position == 2) {
      const int c = sh.PickClosestWinner(seat, led, high);  // "(2nd dont risk highest, just overtrump):"
      if (c != kNoCard) return finish(c);
    }
    return finish(top());  // "(have 3 trump+led, use bower):"
  }
  // 16. Default: "(risk trumping low):"
  const int c = sh.PickClosestWinner(seat, led, high);
  if (c == kNoCard) return PickDumpLow(seat);
  if (position == 3 && trick.GetRound() > 1 && !partnerWinning) {
    const int leftTrumps = SuitCards(m_game, left, t);
    const bool leftCanTrump = leftTrumps > 0 && (led == t || SuitCards(m_game, left, led) == 0);
    if (leftCanTrump && IsTrump(m_game, sh.PickClosestWinner(left, led, c))) {
      const int pc = partner >= 0 ? trick.GetCard(partner) : kNoCard;
      if (trick.SuitRounds(led) == 0 && pc != kNoCard && ERank(m_game, pc) == kAce && !IsTrump(m_game, pc))
        return PickDumpLow(seat);
      return finish(sh.PickHighRank(seat, t));  // "(4th can, must trump high):"
    }
  }
  return finish(c);
}

int clsAIEuchre::PickDumpLow(int seat) {
  if (seat < 0 || seat > 3) return kNoCard;
  clsAIShared& sh = *m_game.aiShared;
  clsHand& hand = *m_game.hand;
  clsPlayfield& trick = *m_game.playfield;
  const int t = Trump(m_game);
  const bool suitContract = IsSuitContract(m_game);
  const int led = trick.m_iSuitLed;
  const int played = trick.PlayedCards();
  const int skill = sh.GetSkill(sh.GetPers(seat));
  // Counts over the whole hand, taken before anything is hidden.
  const int n0 = t == kNone ? 0 : SuitCards(m_game, seat, t);
  const int cards0 = SuitCards(m_game, seat, kAnySuit);
  const auto held = [&](int s) { return SuitCards(m_game, seat, s); };
  const auto rounds = [&](int s) { return trick.SuitRounds(s); };
  const auto holds = [&](int s, int r) { return hand.HasCard(seat, s, r); };
  const auto run = [&](int c) { return sh.PickHighestInRun(seat, c); };
  const auto isAce = [&](int c) { return c != kNoCard && !IsJoker(c) && ERank(m_game, c) == kAce; };
  const auto finish = [&](int card) {
    hand.UnHideAllCards(seat);
    return card;
  };
  const auto hideCard = [&](int card) {
    for (int slot = 0; slot < kHandSlots; ++slot)
      if (hand.GetCard(seat, slot) == card) hand.HideCard(seat, slot);
  };

  // 1. Keep the jokers.
  if (hand.CountJokers(seat) > 0 && (n0 >= 2 || t == kNoTrump)) {
    hideCard(kLowJoker);
    hideCard(kHighJoker);
  }
  // 2. "(must follow suit):"
  if (played > 0 && led != kNone && held(led) > 0) return finish(run(sh.PickLowRank(seat, led)));

  if (skill >= 1) {
    // 3. "(dump suit led twice):"
    const int lowest = sh.PickLowRank(seat, kAnySuit);
    const int start = (lowest != kNoCard && ESuit(m_game, lowest) <= 3) ? ESuit(m_game, lowest) : 0;
    for (int i = 0; i < 4; ++i) {
      const int s = (start + i) % 4;
      if (s == t || rounds(s) < 2 || held(s) == 0) continue;
      const int c = sh.PickLowRank(seat, s);
      if (!sh.HighestNotPlayed(c)) return finish(c);
    }
    // 4. "(dont dump Kx):" and "(dont dump Ax):"
    int aces = 0;
    for (int s = 0; s < 4; ++s)
      if (holds(s, kAce)) ++aces;
    for (int s = 0; s < 4; ++s) {
      if (s == t || rounds(s) > 0 || held(s) != 2) continue;
      const int r = ERank(m_game, sh.PickHighRank(seat, s));
      if ((r == kKing || (r == kAce && played == 0)) && n0 + aces + held(s) < cards0) hand.HideSuit(seat, s);
    }
  }
  // 5. "(dont dump unled Ace):" and "(dont dump long suit w/AQ in NT):"
  if (played > 0)
    for (int s = 0; s < 4; ++s) {
      if (s == t || rounds(s) > 0 || !holds(s, kAce)) continue;
      if (t == kNoTrump) {
        int second = kNoCard;
        for (int slot = 0; slot < kHandSlots; ++slot) {
          const int c = hand.GetCard(seat, slot);
          if (c == kNoCard || ESuit(m_game, c) != s || ERank(m_game, c) == kAce) continue;
          if (second == kNoCard || ERank(m_game, c) > ERank(m_game, second)) second = c;
        }
        if (held(s) + 1 < cards0 && second != kNoCard &&
            (ERank(m_game, second) == kQueen || ERank(m_game, second) == kKing)) {
          hand.HideSuit(seat, s);
          continue;
        }
      }
      if (n0 + 1 < cards0) hideCard(MakeCard(kAce, s));
    }
  if (suitContract) {
    // 6. "(dump unled singleton):" then "(dump led singleton):"
    if (n0 > 0)
      for (int ledTimes = 0; ledTimes <= 1; ++ledTimes)
        for (int s = 0; s < 4; ++s) {
          if (s == t || held(s) != 1 || rounds(s) != ledTimes) continue;
          const int c = sh.PickHighRank(seat, s);
          if (!isAce(c)) return finish(c);
        }
    // 7. "(dump suit they trumped):"
    for (int s = 0; s < 4; ++s) {
      if (s == t || held(s) == 0 || !trick.SuitTrumpedByThem(s, seat)) continue;
      const int c = run(sh.PickLowRank(seat, s));
      if (!isAce(c)) return finish(c);
    }
  }

  // 8. The lowest plain card, protecting guards and sure winners.
  const bool onlyTrumps = t != kNone && n0 == cards0;
  const auto hideTrumps = [&] {
    if (t != kNone && !onlyTrumps) hand.HideSuit(seat, t);
  };
  hideTrumps();
  int c = run(sh.PickLowRank(seat, kAnySuit));
  if (c != kNoCard && !IsTrump(m_game, c)) {
    const int s = ESuit(m_game, c);
    if (held(s) == 2 && holds(s, kKing) && ERank(m_game, sh.PickHighRank(seat, s)) == kKing) {
      hand.HideSuit(seat, s);  // "(dont dump from Kx):"
      const int next = sh.PickLowRank(seat, kAnySuit);
      if (next != kNoCard) c = run(next);  // otherwise "(dump Kx before trump):"
    } else if (held(s) == 3 && holds(s, kQueen) && cards0 > held(s)) {
      hand.HideSuit(seat, s);  // "(dont dump from Qxx):"
      const int next = sh.PickLowRank(seat, kAnySuit);
      if (next != kNoCard && !sh.HighestNotPlayed(next) && !IsTrump(m_game, next)) c = next;
    }
  }
  if (c != kNoCard && isAce(c) && rounds(ESuit(m_game, c)) <= 1) {
    hand.UnHideAllCards(seat);
    hideTrumps();
    const int lowest = sh.PickLowRank(seat, kAnySuit);
    if (lowest != kNoCard && !IsTrump(m_game, lowest)) c = lowest;
  }
  if (c == kNoCard) {
    hand.UnHideAllCards(seat);
    return finish(run(sh.PickLowRank(seat, t)));  // "(must dump trump):"
  }
  if (m_game.trickcard->IsMisere() && m_game.trickcard->GetGoAlone() == seat) {
    for (int s = 0; s < 4; ++s)
      if (held(s) > 0 && trick.SuitTrumpedByThem(s, seat))
        return finish(sh.PickLowRank(seat, s));  // "(dump alone's shown void suit):"
  }
  if (sh.HighestNotPlayed(c) && !IsTrump(m_game, c)) {
    bool allAces = true;
    for (int s = 0; s < 4; ++s)
      if (s != t && held(s) > 0 && !isAce(sh.PickLowRank(seat, s))) allAces = false;
    if (allAces) {
      int best = kNone;
      for (int s = 0; s < 4; ++s)
        if (s != t && held(s) > 0 && (best == kNone || trick.SuitCardsPlayed(s) >= trick.SuitCardsPlayed(best)))
          best = s;
      if (best != kNone) return finish(sh.PickLowRank(seat, best));  // "(pick best Ace):"
    } else if (n0 + 1 < cards0) {
      const int s = ESuit(m_game, c);
      const bool honour = holds(s, kKing) || holds(s, kAce);
      const bool allOfSuit = held(s) == hand.AllSuitCount(s);
      const bool others = cards0 > held(s) + n0;
      if (honour && allOfSuit && others) {
        hand.HideSuit(seat, s);  // "(dump long before K/A):"
        const int next = sh.PickLowRank(seat, kAnySuit);
        c = (next != kNoCard && ERank(m_game, next) < kKing) ? run(next) : sh.PickLowRank(seat, s);
      } else {
        hideCard(c);  // "(save guaranteed):"
        const int next = sh.PickLowRank(seat, kAnySuit);
        if (next != kNoCard) c = run(next);
      }
    }
  }
  if (c == kNoCard) {
    hand.UnHideAllCards(seat);
    c = sh.PickLowRank(seat, kAnySuit);
  }
  return finish(c);
}

int clsAIEuchre::GuaranteedWinCards(int seat, bool concede) {
  if (seat < 0 || seat > 3) return 0;
  clsAIShared& sh = *m_game.aiShared;
  clsHand& hand = *m_game.hand;
  clsPlayfield& trick = *m_game.playfield;
  const int t = Trump(m_game);
  const bool nt = t == kNoTrump;
  hand.UnHideAllCards(seat);
  const int n = t == kNone ? 0 : SuitCards(m_game, seat, t);
  const int allTrumps = t == kNone ? 0 : hand.AllSuitCount(t);
  const bool holdsAllTrumps = n == allTrumps;
  const int high = trick.HighCard();

  // 1. Trumps.
  int count = 0;
  if (holdsAllTrumps) {
    count = n;
    if (trick.GetCard(seat) == kNoCard && IsTrump(m_game, high) && n > 0 &&
        ERank(m_game, sh.PickLowRank(seat, t)) < ERank(m_game, high))
      --count;
  } else {
    count = n - (allTrumps - n);
    // The seat's trumps above every trump left in the other hands and on
    // the table win for sure.
    count += std::popcount(RanksAbove(SeatOf(m_game, seat).ranks[t], HighestRankElsewhere(m_game, seat, t)));
    // The length and the top trumps overlap: never more sure trump tricks
    // than trumps held.
    count = std::min(count, n);
  }

  // 2. and 3. Side suits for the leader.
  const bool leader = trick.TrickLeader() == seat;
  const int cards = SuitCards(m_game, seat, kAnySuit);
  bool counted[4] = {false, false, false, false};
  if (leader && (holdsAllTrumps || nt)) {
    for (int s = 0; s < 4; ++s) {
      if (s == t) continue;
      const int mine = SuitCards(m_game, seat, s);
      if (mine > 0 && mine == hand.AllSuitCount(s) && mine + n == cards) {
        count += mine;
        counted[s] = true;
      }
    }
  }
  const bool allJokers = hand.CountJokers(seat) == JokersInDeck(m_game);
  if (leader && allJokers && (allTrumps == 0 || holdsAllTrumps || nt)) {
    for (int s = 0; s < 4; ++s) {
      if (s == t || counted[s]) continue;
      const int mine = SuitCards(m_game, seat, s);
      if (mine == 0) continue;
      if (mine == hand.AllSuitCount(s)) {
        count += mine;
        continue;
      }
      int top = sh.PickHighRank(seat, s);
      if (!sh.HighestNotPlayed(top)) continue;
      ++count;
      for (int r = ERank(m_game, top) - 1; r >= 0 && hand.HasCardValue(seat, MakeCard(r, s)); --r) ++count;
    }
  }

  // 4. A concession also counts the partner's trumps and sure cards.
  const int partner = IsTeams(m_game) ? m_game.player->GetPartner(seat) : kNone;
  if (concede && partner >= 0 && !m_game.player->IsNotPlaying(partner)) {
    const int pn = t == kNone ? 0 : SuitCards(m_game, partner, t);
    if (!(holdsAllTrumps || nt || n + pn == allTrumps)) return count;
    if (pn > n) count += pn - n;
    bool allHigh = true;
    for (int side : {seat, partner})
      for (int slot = 0; slot < kHandSlots && allHigh; ++slot) {
        const int c = hand.GetCard(side, slot);
        if (c == kNoCard) continue;
        for (int opp = 0; opp < 4 && allHigh; ++opp) {
          if (opp == seat || opp == partner || m_game.player->IsNotPlaying(opp)) continue;
          const int theirs = sh.PickHighRank(opp, ESuit(m_game, c));
          if (theirs != kNoCard && ERank(m_game, theirs) > ERank(m_game, c)) allHigh = false;
        }
      }
    if (allHigh) count += cards;
  }
  return count;
}

}  // namespace fh
