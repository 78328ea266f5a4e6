// Choosing the card to lead to a new trick: one long list of lead rules in
// priority order. Some rules hide a suit or a card for the rules after them;
// ChoosePlay unhides everything when it is done.
#include "ai/AIDetail.h"
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/Deck.h"

namespace fh {

using namespace ai;

namespace {


void HideOne(const AIGame& game, int seat, int card) {
  for (int slot = 0; slot < kHandSlots; ++slot)
    if (game.hand->GetCard(seat, slot) == card) {
      game.hand->HideCard(seat, slot);
      return;
    }
}

}  // namespace

int clsAIEuchre::PickLeadCard(int seat) {
  if (seat < 0 || seat > 3 || SuitCards(m_game, seat, kAnySuit) == 0) return kNoCard;
  clsAIShared& sh = *m_game.aiShared;
  const int skill = sh.GetSkill(sh.GetPers(seat));
  const bool misere = m_game.trickcard->IsMisere();
  // A. The beginner.
  if (skill == 0) return misere ? sh.PickLowRank(seat, kAnySuit) : sh.PickHighRank(seat, kAnySuit);
  if (misere) {
    const int card = LeadMisere(seat);
    if (card != kNoCard) return card;
  }
  return LeadRules(seat, skill);
}

int clsAIEuchre::LeadMisere(int seat) {
  clsAIShared& sh = *m_game.aiShared;
  clsTrickcard& tc = *m_game.trickcard;
  const int maker = tc.GetMaker();
  const bool defender = seat != maker;
  int target = kNone;
  HideGuard guard(m_game);

  if (defender && maker >= 0 && tc.GetBid(maker) == 490) {
    // Against Open Misere: the suit the maker least likes to hold.
    const int hated = sh.HatedSuit(maker);
    if (hated >= 0 && SuitCards(m_game, seat, hated) > 0 &&
        ERank(m_game, sh.PickHighRank(maker, hated)) >= ERank(m_game, sh.PickLowRank(seat, hated)))
      target = hated;
  }
  if (defender && target == kNone) {
    float bestMean = 99.0f;
    for (int s = 0; s < 4; ++s) {
      if (SuitCards(m_game, seat, s) == 0) continue;
      if (SuitCards(m_game, maker, s) == 0 && m_game.playfield->GetRound() > 2) continue;
      const float mean = sh.SuitMean(seat, s);
      if (mean < bestMean) {
        bestMean = mean;
        target = s;
      }
    }
  }
  if (!defender) {
    target = sh.PreferredSuit(seat);
    bool lowElsewhere = false;
    for (int s = 0; s < 4; ++s)
      if (s != target && sh.BelowRankCount(seat, s, kTen) > 0) lowElsewhere = true;
    if (SuitCards(m_game, seat, target) >= 6 && lowElsewhere) {
      guard.HideSuit(seat, target);
      target = sh.PreferredSuit(seat);
    }
    const int low = sh.PickLowRank(seat, target);
    if (low != kNoCard && ERank(m_game, low) <= m_game.deck->LowRankInDeck() + 1) return low;
  }
  if (target != kNone) {
    const int low = sh.PickLowRank(seat, target);
    if (low != kNoCard && ERank(m_game, low) < kKing) return low;
  }
  guard.Restore();
  return sh.PickLowRank(seat, kAnySuit);
}

int clsAIEuchre::LeadRules(int seat, int skill) {
  clsAIShared& sh = *m_game.aiShared;
  clsHand& hand = *m_game.hand;
  clsPlayfield& trick = *m_game.playfield;
  clsTrickcard& tc = *m_game.trickcard;
  const int t = Trump(m_game);
  const bool suitContract = IsSuitContract(m_game);
  const bool nt = t == kNoTrump && !tc.IsMisere();
  const bool teams = IsTeams(m_game);
  const bool tutorial = TutorialRunning(m_game);
  int partner = teams ? m_game.player->GetPartner(seat) : kNone;
  if (partner >= 0 && m_game.player->IsNotPlaying(partner)) partner = kNone;
  const int maker = tc.GetMaker();
  const bool partnerMaker = partner >= 0 && partner == maker;
  const bool ourContract = seat == maker || partnerMaker;
  const bool anyAlone = tc.GetGoAlone() != kNone;
  const bool seatAlone = tc.GetGoAlone() == seat;
  const int n = t == kNone ? 0 : SuitCards(m_game, seat, t);
  const int pn = (partner >= 0 && t != kNone) ? SuitCards(m_game, partner, t) : 0;
  std::vector<int> opponents;
  for (int s = 0; s < 4; ++s)
    if (s != seat && s != partner && !m_game.player->IsNotPlaying(s)) opponents.push_back(s);
  int on = 0;
  if (t != kNone)
    for (int o : opponents) on += SuitCards(m_game, o, t);
  const int need = TricksNeeded(seat, false);
  const int round = trick.GetRound();
  const int tricksLeft = trick.GetRoundsLeft();
  const int cards = SuitCards(m_game, seat, kAnySuit);
  int aces = 0;
  for (int s = 0; s < 4; ++s)
    if (hand.HasCard(seat, s, kAce)) ++aces;

  const auto top = [&](int s) { return sh.PickHighRank(seat, s); };
  const auto low = [&](int s) { return sh.PickLowRank(seat, s); };
  const auto uh = [&](int c) { return sh.HighestNotPlayed(c); };
  const auto rounds = [&](int s) { return trick.SuitRounds(s); };
  const auto held = [&](int s) { return SuitCards(m_game, seat, s); };
  const auto holds = [&](int s, int r) { return hand.HasCard(seat, s, r); };
  const auto played = [&](int card) { return trick.WhoPlayedCard(card) != kNone; };
  const auto sideVoids = [&] {
    int v = 0;
    for (int s = 0; s < 4; ++s)
      if (s != t && held(s) == 0) ++v;
    return v;
  };
  // The trump ranked just below `card` (there is no rank 9 among trumps).
  const auto holdsNextLowerTrump = [&](int card) {
    int r = ERank(m_game, card) - 1;
    if (r == kJack) --r;
    return hand.HasCardValue(seat, CardOfRank(m_game, r, t));
  };
  const int leftBower = suitContract ? MakeCard(kJack, (t + 2) % 4) : kNoCard;
  const int rightBower = suitContract ? MakeCard(kJack, t) : kNoCard;

  // C. Running a long suit.
  if (suitContract) {
    const int s = sh.SuitToRun(seat);
    if (s != kNone) {
      const int ts = top(s);
      if (!uh(ts)) return ts;  // "(run long suit missing highest, flush it out now):"
      if (n == 0) return ts;   // "(run long suit, out of trump):"
      const int tt = top(t);
      if (uh(tt)) return n >= 6 - 2 * rounds(t) ? tt : low(t);
      return holdsNextLowerTrump(tt) ? tt : low(t);
    }
  }

  // D. Saving trumps for a long suit.
  if (suitContract && n >= 1 && n <= 4 - rounds(t) && cards >= 3) {
    const int d = sh.LongestSuitDealt(seat);
    if (d >= 0 && d != t && hand.SuitCountDealt(seat, d) >= 4 && uh(top(d)) && need < tricksLeft - 1 &&
        sh.LongestSuit(seat) != t) {
      hand.HideSuit(seat, t);
      if (rounds(t) > 0) return top(d);  // "(save trump to run "
      hand.HideSuit(seat, d);
      int shortest = kNone;
      for (int s = 0; s < 4; ++s)
        if (held(s) > 0 && (shortest == kNone || held(s) <= held(shortest))) shortest = s;
      if (shortest != kNone) return low(shortest);  // "(lead other suit loser):"
      hand.UnHideAllCards(seat);
    }
  }

  // E. "(signal echo pard's low NT lead from round 1):"
  if (skill == 2 && nt && partnerMaker && round > 1) {
    const int first = trick.GetHistory(1, partner);
    if (first != kNoCard && ERank(m_game, first) <= kSeven) {
      const int s = ESuit(m_game, first);
      if (rounds(s) == 1 && low(s) != kNoCard) return low(s);
    }
  }

  // F. No Trump early leads from the longest suit.
  if (nt && ourContract && round < 3) {
    // The suits looked at and passed over; the next try reads the hand as
    // if they were gone.
    CardSet passedOver = 0;
    for (int tries = 0; tries < 4; ++tries) {
      const clsHand::SeatSummary rest = SeatWithout(m_game, seat, passedOver);
      const int s = LongestDealtOf(m_game, seat, rest);
      if (s == kNone) break;
      if (held(s) == 1) {
        const int c = rest.high;
        return IsJoker(c) ? top(s) : c;
      }
      if (rounds(s) > 0) return top(s);  // "(NT early leads: keep leading):"
      const int ts = top(s);
      if (ERank(m_game, ts) >= kKing && held(s) >= 4) {
        const auto kept = [&](int r) { return holds(s, r) || played(MakeCard(r, s)); };
        if (kept(kAce) && kept(kKing)) return ts;  // "(NT early leads: AK in longest and strongest):"
        const int honours = (holds(s, kQueen) ? 1 : 0) + (holds(s, kKing) ? 1 : 0) + (holds(s, kAce) ? 1 : 0);
        if (honours != 2) return low(s);  // "(NT early leads: lowest in longest and strongest):"
        if (holds(s, kAce) && holds(s, kQueen) && held(s) > 5) return ts;  // "(... AQxxx ...):"
      }
      passedOver |= SuitSetOf(rest, s);  // "(NT early leads: AQx, pick another suit to lead):"
    }
    const int longest = sh.LongestSuit(seat);  // "(pard maker, show our long suit):"
    if (longest >= 0 && held(longest) >= 5) return uh(top(longest)) ? top(longest) : low(longest);
  }

  // G. "(not maker, lead HighestNotPlayed while we can):"
  bool opponentsOutOfTrump = teams && !opponents.empty() && suitContract;
  for (int o : opponents)
    if (trick.SuitTrumped(t, o) == 0) opponentsOutOfTrump = false;
  if (seat != maker && !tutorial && (nt || opponentsOutOfTrump)) {
    for (int s = 0; s < 4; ++s) {
      if (s == t) continue;
      const int ts = top(s);
      if (ts != kNoCard && uh(ts)) return ts;
    }
  }

  // H. "(pard void suit to trump):"
  if (suitContract && teams && partner >= 0 && round >= 3 && pn > 0) {
    const int v = sh.ShortestSuit(partner);
    if (v >= 0 && SuitCards(m_game, partner, v) == 0 && rounds(v) == 0) {
      const int c = low(v);
      if (c != kNoCard && ERank(m_game, c) != kAce && !holds(v, kAce)) return c;
    }
  }

  // I. "(draw trump to cash last high non-trump):"
  if (suitContract && cards == 2 && n >= 1) {
    const int tt = top(t);
    const int other = (low(kAnySuit) == tt) ? top(kAnySuit) : low(kAnySuit);
    if (uh(tt) && other != kNoCard && other != tt && uh(other)) return tt;
  }

  // J. "(prefer x-trump):"
  if (suitContract && teams && !anyAlone && n == 1 && pn == 1 && cards > 1 && aces == 0 && ourContract)
    hand.HideSuit(seat, t);

  // K. No Trump without the joker.
  if (nt && aces >= 3 && hand.CountJokers(seat) == 0) {
    bool jokerOut = false;
    for (int joker : {kLowJoker, kHighJoker}) {
      const int who = hand.WhoHasCardValue(joker);
      if (who >= 0 && who != seat) jokerOut = true;
    }
    if (jokerOut) {
      for (int s = 0; s < 4; ++s) {
        const int ts = top(s);
        if (ts == kNoCard) continue;
        if (ERank(m_game, ts) == kAce && holds(s, kKing) && (held(s) >= 5 || holds(s, kQueen))) return ts;
        if (uh(ts) && held(s) >= 4 - rounds(s)) return ts;
        HideOne(m_game, seat, ts);
      }
      const int d = sh.LongestSuitDealt(seat);
      if (d >= 0) hand.HideSuit(seat, d);
      const int c = sh.PickMedRank(seat, kAnySuit);  // "(NT w/o joker and has covers, dont lead Aces):"
      if (c != kNoCard) return c;
    }
  }

  // L. Signals from partner.
  if (teams && suitContract && partner >= 0) {
    if (pn > 0 && !seatAlone) {
      const int v = sh.ShortestSuit(partner);
      if (v >= 0 && SuitCards(m_game, partner, v) == 0 && held(v) > 0 && (rounds(v) == 1 || rounds(v) == 2) &&
          !trick.SuitTrumpedByThem(v, seat)) {
        for (int r = 1; r < round; ++r)
          if (trick.GetHistory(r, partner) == MakeCard(kKing, v) && trick.GetWinner(r) != partner)
            return low(v);  // "(pard lost King to Ace, lead low to likely void):"
      }
    }
    if (pn == 1 && uh(sh.PickHighRank(partner, t)) && n > 1 && !uh(top(t)) && on > 0 && ourContract) {
      const int lt = low(t);
      if (sh.PickClosestWinner(partner, t, lt) != kNoCard) return lt;  // "(lead low trump into pard's):"
      hand.HideSuit(seat, t);
    }
    if (seat == maker && round > 2 && trick.GetLeader(round - 1) == partner && rounds(t) == 1 &&
        IsTrump(m_game, trick.GetHistory(round - 2, partner))) {
      const int c = low(ESuit(m_game, trick.GetHistory(round - 1, partner)));
      if (c != kNoCard) return c;  // "(echo pard's poss. preferred lead):"
    }
    if (skill == 2 && round >= 3 && trick.GetLeader(round - 2) == seat && trick.GetLeader(round - 1) == partner) {
      const int last = trick.GetHistory(round - 1, partner);
      if (last != kNoCard && ERank(m_game, last) <= kJack) {
        const int s = ESuit(m_game, last);
        if (rounds(s) < 3 && low(s) != kNoCard) return low(s);  // "(signal echo pard's suit):"
      }
    }
  }

  // M. Trump leads.
  if (suitContract) {
    const int tt = top(t);
    const bool worth = cards == 2 || (cards == 3 && sh.LongSuitCount(seat) == 2) || seat == maker ||
                       (tt != kNoCard && holdsNextLowerTrump(tt)) || partnerMaker;
    if (tt != kNoCard && uh(tt) && worth && on > 0 && !(n < 2 && rounds(t) == 1 && pn > 0)) {
      bool sideAce = false;
      for (int s = 0; s < 4; ++s)
        if (s != t && holds(s, kAce)) sideAce = true;
      if (!partnerMaker && n == 2 && cards > 2 && rounds(t) == 0 && !tutorial) return sideAce ? tt : low(t);
      if (partnerMaker) return tt;
      if (need < round - 1 && n == 2 && holds(t, kAce) && hand.HasCardValue(seat, rightBower)) {
        HideOne(m_game, seat, tt);  // "(save AJ trump for others to lead):"
      } else if (n >= 3 && hand.HasCardValue(seat, leftBower)) {
        return tt;  // "(3 trump w/both bowers, draw trump):"
      } else if (TricksInOtherSuits(seat, t) == 0 && cards - n >= 2) {
        hand.HideSuit(seat, t);  // "(don't pull trump with no offsuit winners):"
      } else if (cards <= 3 || tutorial) {
        return tt;  // "(highest trump):"
      }
    }
    // "(2 trump short+Ace/King):"
    bool anyKing = false;
    for (int s = 0; s < 4; ++s)
      if (holds(s, kKing)) anyKing = true;
    if (cards == 4 && n == 2 && sideVoids() == 2 && aces > 0 && anyKing && rounds(t) == 0) {
      hand.HideSuit(seat, t);
      const int c = top(kAnySuit);
      if (c != kNoCard) return c;
    }
    const int candidate = top(t);
    if (candidate == leftBower && candidate != kNoCard && !uh(candidate) && cards > 1 && ourContract) {
      if (partnerMaker || holds(t, kAce)) return candidate;  // "(lead weak bower ...):"
      if (n <= 2) HideOne(m_game, seat, candidate);          // "(dont lead away from weak bower):"
    }
    if (sh.IsOnlySuitLeft(seat, t)) return uh(top(t)) ? top(t) : low(t);
  }

  // N. Aces and sure side winners.
  if (!ourContract && !(sideVoids() > 0 && rounds(t) == 0 && round < 4)) {
    for (int s = 0; s < 4; ++s)
      if (s != t && rounds(s) == 0 && holds(s, kAce)) return MakeCard(kAce, s);  // "(lead Ace while we can):"
  }
  if (suitContract && n > 0 && n == hand.AllSuitCount(t) && (n >= 2 || tricksLeft == 2) && !tutorial)
    hand.HideSuit(seat, t);  // "(others out of trump):"
  if (suitContract && !teams && seat == maker && n >= 3 && JokersInDeck(m_game) > 0 && hand.CountJokers(seat) == 0 &&
      hand.HasCardValue(seat, rightBower)) {
    bool otherHoldsJoker = false;
    for (int joker : {kLowJoker, kHighJoker})
      if (hand.WhoHasCardValue(joker) >= 0) otherHoldsJoker = true;
    if (otherHoldsJoker && top(t) != kNoCard) return top(t);  // "(force joker out):"
  }

  // O. Partner's contract.
  if (suitContract && partnerMaker) {
    if (round > 1 && trick.GetLeader(round - 1) == partner && IsTrump(m_game, trick.GetHistory(round - 1, partner)) &&
        on > 0 && low(t) != kNoCard)
      return low(t);                                      // "(echo trump back to pard):"
    if (n == 1 && rounds(t) > 0) hand.HideSuit(seat, t);  // "(dont lead 2nd rnd trump):"
    if (rounds(t) == 0 && on > 0 && !IsForcedDealerContract() && low(t) != kNoCard)
      return low(t);  // "(1st low trump for pard maker):"
  }

  // P. Drawing trumps early.
  if (suitContract) {
    if (rounds(t) == 1 && sideVoids() < 2 && (partnerMaker || (cards < 6 && n > 2)) && low(t) != kNoCard)
      return low(t);  // "(lead trump before Aces):"
    if (seat == maker && round <= 2 && n >= 2 && aces >= 2 && top(t) != kNoCard)
      return (n > 3 && partner < 0) ? top(t) : sh.PickMedRank(seat, t);  // "(lead trump early to pard):"
    if (teams && partnerMaker && rounds(t) == 0 && n >= 2 && !IsForcedDealerContract() && low(t) != kNoCard)
      return low(t);
    bool kingsAndTrumps = ourContract && n > 1;
    bool anySideKing = false;
    int sideAces = 0;
    for (int s = 0; s < 4; ++s) {
      if (s == t) continue;
      if (holds(s, kAce)) ++sideAces;
      if (held(s) > 0 && !(held(s) == 1 && holds(s, kKing))) kingsAndTrumps = false;
      if (holds(s, kKing)) anySideKing = true;
    }
    if (kingsAndTrumps && anySideKing) {
      if (sideAces > 0) {
        hand.HideSuit(seat, t);  // "(lead Ace before King and low trump):"
        const int c = top(kAnySuit);
        if (c != kNoCard) return c;
      } else if (low(t) != kNoCard) {
        return low(t);  // "(lead low trump before King):"
      }
    }
  }

  // Q. Running suits, Aces and defaults.
  if (suitContract)
    for (int s = 0; s < 4; ++s)
      if (s != t && rounds(s) == 0 && holds(s, kAce) && holds(s, kQueen) && !holds(s, kKing) &&
          !(n == 0 && tricksLeft < 4))
        hand.HideSuit(seat, s);  // finesse holdings wait
  const bool noTrumpsOut = suitContract && hand.AllSuitCount(t) == 0;
  const bool ntOrOut = nt || noTrumpsOut;
  if (ntOrOut && (aces >= 2 || hand.CountJokers(seat) > 0)) {
    const int d = sh.LongestSuitDealt(seat);
    if (d >= 0 && hand.SuitCountDealt(seat, d) >= 4 && held(d) > 0) return top(d);  // "(NT with Ace/joker, ...):"
  }
  if (ourContract)
    for (int s = 0; s < 4; ++s) {
      const int ts = top(s);
      if (rounds(s) < 3 && ts != kNoCard && ERank(m_game, ts) < kAce && uh(ts))
        return ts;  // "(lead guar sidesuit before Aces):"
    }
  if (aces == 1 && (rounds(t) > 0 || seat != maker || nt)) {
    for (int s = 0; s < 4; ++s)
      if (rounds(s) == 0 && held(s) == 1 && holds(s, kAce)) return MakeCard(kAce, s);  // "(lead singleton Ace ...):"
    if (suitContract)
      for (int s = 0; s < 4; ++s)
        if (s != t && rounds(s) == 0 && held(s) == 2 && holds(s, kAce)) return MakeCard(kAce, s);
    for (int s = 0; s < 4; ++s) {
      if (!holds(s, kAce)) continue;
      if (suitContract && (s == t || rounds(s) > 0 || held(s) > 2)) continue;
      if (nt && hand.SuitCountNoTrump(seat, s) >= 4 && !holds(s, kKing) && cards > held(s))
        return sh.PickMedRank(seat, s);  // "(lead loser w/o King to later run):"
      return MakeCard(kAce, s);          // "(lead 1st round Ace while we can):"
    }
    if (suitContract)
      for (int s = 0; s < 4; ++s)
        if (s != t && holds(s, kAce) && held(s) < 3) return MakeCard(kAce, s);  // "(lead 2nd round Ace ...):"
  }
  if (ntOrOut) {
    for (int s = 0; s < 4; ++s) {
      const int ts = top(s);
      if (rounds(s) > 0 && ts != kNoCard && ERank(m_game, ts) >= kKing && uh(ts))
        return ts;  // "(NT, lead guar Ace or King):"
    }
    for (int s = 0; s < 4; ++s) {
      const int ts = top(s);
      if (rounds(s) > 1 && ts != kNoCard && uh(ts)) return ts;  // "(NT, lead 3rd+ round):"
    }
  }
  if (ntOrOut || (suitContract && on == 0)) {
    for (int s = 0; s < 4; ++s) {
      const int ts = top(s);
      if (ts != kNoCard && uh(ts)) return ts;  // "(NT, lead HighestNotPlayed):"
    }
  }
  if (teams && suitContract && !anyAlone && !tutorial && n > 0 && ourContract) {
    const int shortest = sh.ShortestSuit(seat);
    const int d = sh.LongestSuitDealt(seat);
    if (shortest >= 0 && rounds(shortest) == 0 && d >= 0 && d != t && (rounds(d) > 0 || held(d) >= 3) &&
        ERank(m_game, top(d)) != kAce)
      return top(d);  // "(lead long suit for x-trump):"
  }
  if (teams && suitContract && !tutorial && !seatAlone && partner >= 0 && pn > 0)
    for (int s = 0; s < 4; ++s)
      if (s != t && trick.SuitTrumped(s, partner) > 0 && held(s) > 0) return low(s);  // "(lead for pard to trump):"
  if (!anyAlone && ourContract && suitContract && ((n > 2 && on > 0 && !tutorial) || (tutorial && on == 0)) &&
      top(t) != kNoCard) {
    if (n > 3 && partner < 0) return top(t);               // "(lead lots of trump to draw):"
    return uh(top(t)) ? top(t) : sh.PickMedRank(seat, t);  // "(lead top trump to draw):"
  }
  if (ourContract && suitContract && on > 0 && top(t) != kNoCard && uh(top(t)) && (aces >= 2 || pn == 0)) return top(t);
  if (round >= 2 && partner >= 0 && trick.GetLeader(round - 1) == partner) {
    const int s = ESuit(m_game, trick.GetHistory(round - 1, partner));
    if (s >= 0 && s != t && rounds(s) == 1 && held(s) > 0) return top(s);  // "(return requested suit lead by partner)"
  }
  if (teams && !tutorial && !seatAlone && partner >= 0) {
    for (int s = 0; s < 4; ++s) {
      if (s == t || held(s) == 0) continue;
      const int ts = top(s);
      if (ERank(m_game, ts) == kKing || !uh(sh.PickHighRank(partner, s))) continue;
      if (!trick.SuitTrumpedByThem(s, seat) || rounds(t) > 1) return ts;  // "(lead to pard's HighestNotPlayed):"
      if (nt) return ts;                                                  // "(NT, lead suit they showed void):"
      hand.HideSuit(seat, s);                                             // "(avoid leading suit trumped):"
    }
  }
  if (suitContract && !tutorial && n >= 2 && (n > 2 || partnerMaker || !hand.HasCardValue(seat, leftBower)) &&
      (ourContract || (!anyAlone && round >= 2))) {
    if (n == 2 && cards > 2 && rounds(t) == 0) {
      hand.HideSuit(seat, t);
      int suitsHeld = 0, only = kNone;
      for (int s = 0; s < 4; ++s)
        if (held(s) > 0) {
          ++suitsHeld;
          only = s;
        }
      if (suitsHeld == 1 && ERank(m_game, top(only)) == kAce) {
        hand.UnHideAllCards(seat);
        return low(t);  // "(only winners left, prevent x-trump by leading):"
      }
      return PickDumpLow(seat);  // "(make opps guess what to discard):"
    }
    if ((n >= on || (on > 0 && ourContract)) && low(t) != kNoCard)
      return low(t);  // "(no good, lead low trump to draw):"
  }
  if (nt && tricksLeft <= 3 && !tutorial) {
    if (hand.HasCardValue(seat, kHighJoker)) return kHighJoker;
    if (hand.HasCardValue(seat, kLowJoker)) return kLowJoker;
  }
  if (nt && !OnMakerSide(seat) && maker >= 0)
    for (int s = 0; s < 4; ++s)
      if (SuitCards(m_game, maker, s) == 0 && held(s) > 0) return top(s);  // "(lead NT maker's void suit):"

  // Defaults.
  if (partner >= 0)
    for (int r = 1; r < round; ++r) {
      if (trick.GetLeader(r) != partner) continue;
      const int s = ESuit(m_game, trick.GetHistory(r, partner));
      if (s >= 0 && s != t && held(s) > 0) return low(s);  // "(defaulting to pard's possible preferred lead):"
    }
  for (int s = 0; s < 4; ++s) {
    if (holds(s, kKing) && !holds(s, kQueen) && !played(MakeCard(kAce, s))) HideOne(m_game, seat, MakeCard(kKing, s));
    if (holds(s, kQueen) && !holds(s, kJack) && !holds(s, kTen) && !played(MakeCard(kAce, s)) &&
        !played(MakeCard(kKing, s)))
      HideOne(m_game, seat, MakeCard(kQueen, s));
  }
  if (suitContract && held(t) > 0 && round >= 3 && hand.AllSuitCount(t) >= 4)
    return top(t);  // "(defaulting to trump):"
  if (!tutorial)
    for (int s = 0; s < 4; ++s)
      if (s != t && rounds(s) >= 1 && held(s) > 0) return low(s);  // "(leading 2nd round suit and pray):"
  if (t != kNone) hand.HideSuit(seat, t);
  const int c = top(kAnySuit);
  if (c != kNoCard) return c;  // "(defaulting to highest non trump):"
  hand.UnHideAllCards(seat);
  return top(kAnySuit);  // "(only trump left):"
}

}  // namespace fh
