// Bidding: scoring the suits, estimating tricks and choosing the bid.
#include <algorithm>
#include <bit>
#include <cmath>

#include "ai/AIDetail.h"
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/Deck.h"

namespace fh {

using namespace ai;

namespace {

// The lowest bid value of a contract (six Spades).
constexpr int kLowestContractBid = 40;

// Pass, kNone and any value under 40 count as no contract here, and the two Misere codes are
// excluded whatever their values, so only suit and No Trump calls pass the test.
bool IsContractBid(int bid) { return bid >= kLowestContractBid && bid != kBidMisere && bid != kBidOpenMisere; }

}  // namespace

// Both ends are inclusive and the order does not matter: RandomBetween(0, 4) and RandomBetween(4,
// 0) both pick from 0 to 4. Each call advances m_rng, so it shifts every later random draw.
int clsAIEuchre::RandomBetween(int a, int b) {
  std::uniform_int_distribution<int> pick(std::min(a, b), std::max(a, b));
  return pick(m_rng);
}

// Scores `suit` as a trump suit for `seat`: the higher the score, the better. A bad seat, or No
// Trump (suit 4), scores 0. Jokers, each card held, the hand's shape, the seat's place beside the
// dealer, skill noise and earlier bids all add to or take from the score.
int clsAIEuchre::SuitPoints(int seat, int suit, int /*upcard*/) {
  if (seat < 0 || suit < 0 || suit > 3) return 0;
  clsHand& hand = *m_game.hand;
  clsTrickcard& tc = *m_game.trickcard;
  // The other suit of the same colour, by the bonus table's order: Diamonds 0 and Hearts 2, Clubs
  // 1 and Spades 3. Its Jack is the left bower.
  const int colour = (suit + 2) % 4;
  const bool lb = hand.HasCard(seat, colour, kJack);
  const bool rb = hand.HasCard(seat, suit, kJack);
  const bool holdsSuitAce = hand.HasCard(seat, suit, kAce);
  int cnt = CountedSuit(m_game, seat, suit);
  int aces = 0, voids = 0, sideVoids = 0;
  for (int s = 0; s < 4; ++s) {
    if (hand.HasCard(seat, s, kAce)) ++aces;
    if (CountedSuit(m_game, seat, s) == 0) {
      ++voids;
      if (s != suit) ++sideVoids;
    }
  }

  int t = 0;
  // A joker counts as one more trump. The low joker is worth 5 points, the high joker 7, and
  // holding both gives 12.
  if (hand.HasCardValue(seat, kLowJoker)) {
    t = 5;
    ++cnt;
  }
  if (hand.HasCardValue(seat, kHighJoker)) {
    t += 7;
    ++cnt;
  }
  static constexpr int kSuitBonus[4] = {2, 1, 3, 0};  // Diamonds, Clubs, Hearts, Spades
  t += kSuitBonus[suit];
  // While no trump is set yet, the left bower still counts toward the length of this suit.
  if (tc.m_iTrumpsuit == kNone && lb) ++cnt;

  const int strongTop =
      (hand.HasCard(seat, suit, kKing) ? 1 : 0) + (holdsSuitAce ? 1 : 0) + (lb ? 1 : 0) + (rb ? 1 : 0);
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const int card = hand.GetCard(seat, slot);
    if (card == kNoCard || IsJoker(card)) continue;
    // Cards are numbered 13 to a suit, so the quotient is the suit and the remainder is the rank.
    const int cs = card / 13, cr = card % 13;
    // Right bower: 3 points, with bonuses for length, the left bower and aces. A bare right bower
    // (cnt 1) loses one.
    if (cs == suit && cr == kJack) {
      t += 3;
      if (cnt >= 2 && lb) ++t;
      if (cnt + (lb ? 1 : 0) >= 4) ++t;
      if (holdsSuitAce || cnt >= 2) t += aces;
      if (cnt == 1) --t;
    } else if (cs == colour && cr == kJack) {
      if (!holdsSuitAce) {
        t += cnt < 2 ? 2 : aces + 3;
      } else {
        t += JokersInDeck(m_game) == 0 ? 3 : 2;
        t += aces;
        if (cnt < 2) --t;
        if (cnt >= 2) t += voids;
      }
    } else if (cs == suit) {
      t += cr == kAce ? 2 : 1;
    } else if (cr == kAce) {
      t += (hand.HasCard(seat, suit, kKing) && hand.HasCard(seat, suit, kQueen)) ? 2 : 1;
      if (strongTop >= 3) t += 2;
    }
  }

  // z keeps the card-only score, before shape, position and auction adjustments. It is used below
  // to judge support for a partner's suit.
  const int z = t;
  if (sideVoids >= 2 && cnt >= sideVoids + 1) t += sideVoids;
  // One more point when the dealer sits next after this seat.
  if (m_game.player->GetDealer() == m_game.player->NextPlayer(seat)) ++t;
  if (cnt <= 2 && !lb && !rb) --t;
  // Non-trump aces count once more here, on top of their worth in the loop above.
  t += aces - (holdsSuitAce ? 1 : 0);

  const int skill = m_game.aiShared->GetSkill(m_game.aiShared->GetPers(seat));
  // At skill 0 the score moves by -2 to +2 at random.
  if (skill == 0) t += RandomBetween(0, 4) - 2;

  const bool teams = IsTeams(m_game);
  const bool tutorial = TutorialRunning(m_game);
  const int left = (seat + 1) % 4, partner = (seat + 2) % 4, right = (seat + 3) % 4;
  const bool partnerHigh = teams && tc.GetHighBidder() == partner;
  // An opponent's earlier bid in the suit costs 2 points, and one in its same-colour suit costs 1.
  // A partner's earlier bid adds points in a team game, except during the tutorial. Outside teams
  // the seat opposite counts as an opponent.
  if (tc.WasSuitBidPreviously(left, suit)) t -= 2;
  if (tc.WasSuitBidPreviously(partner, suit)) {
    if (!teams)
      t -= 2;
    else if (!tutorial)
      t += 2 + ((partnerHigh && (cnt > 2 || z > 5)) ? 4 : 0);
  }
  if (tc.WasSuitBidPreviously(right, suit)) t -= 2;

  if (tc.WasSuitBidPreviously(left, colour)) t -= 1;
  if (tc.WasSuitBidPreviously(partner, colour)) {
    if (!teams)
      t -= 1;
    else if (!tutorial)
      t += 1 + ((partnerHigh && (lb || rb)) ? 2 : 0);
  }
  if (tc.WasSuitBidPreviously(right, colour)) t -= 1;

  // A long suit with at most one short side suit, from a seat that has not bid yet: 5 trumps add
  // 4, 6 trumps add 6.
  if (cnt >= 4 && m_game.aiShared->ShortSuitCount(seat) <= 1 && !tc.WasSuitBidPreviously(seat, kAnySuit))
    t += 2 * cnt - 6;
  return cnt <= 2 ? t - 2 : t;
}

// Counts likely No Trump tricks. It returns 0 when No Trump is not allowed. Each suit counts its
// top cards from the Ace down, then the total is adjusted for length, jokers, Kings and short
// suits.
int clsAIEuchre::EstimateNoTrumpTricks(int seat) {
  if (seat < 0 || !m_game.scorecard->IsNoTrumpOk()) return 0;
  clsHand& hand = *m_game.hand;
  clsAIShared& sh = *m_game.aiShared;
  const int low = m_game.deck->LowRankInDeck();
  int aces = 0;
  for (int s = 0; s < 4; ++s)
    if (hand.HasCard(seat, s, kAce)) ++aces;

  int t = 0;
  for (int s = 0; s < 4; ++s) {
    const int cnt = CountedSuit(m_game, seat, s);
    // A gap at Jack or lower is skipped, but one above Jack ends the suit. For example, A K Q 9 8
    // counts 5 tricks. A missing Ace still counts one trick when the King is held, the suit has
    // two or more cards and the hand holds an Ace elsewhere.
    for (int r = kAce; r >= low; --r) {
      if (hand.HasCard(seat, s, r)) {
        ++t;
        continue;
      }
      if (r <= kJack) continue;  // a low gap does not stop the run
      if (r == kAce && aces > 0 && cnt >= 2 && hand.HasCard(seat, s, kKing)) ++t;
      if (r == kKing && aces > 0 && cnt >= 4 && hand.HasCard(seat, s, kQueen)) ++t;
      break;
    }
  }

  if (IsTeams(m_game) && sh.ShortSuitCount(seat) == 0) {
    const int partner = m_game.player->GetPartner(seat);
    if (partner >= 0 && m_game.trickcard->WasSuitBidPreviously(partner, sh.ShortestSuit(seat))) ++t;
  }
  const int longest = sh.LongestSuit(seat);
  const int length = CountedSuit(m_game, seat, longest);
  // A long suit headed by the Ace without the Queen earns half its remaining length. For example,
  // six cards with A K and a second Ace give (6 - 1 - 1) / 2 = 2.
  if (length >= 5 && aces >= 2 && hand.HasCard(seat, longest, kAce) && !hand.HasCard(seat, longest, kQueen))
    t += (length - (hand.HasCard(seat, longest, kKing) ? 1 : 0) - 1) / 2;

  const int jokersHeld = hand.CountJokers(seat);
  // A joker the seat lacks can beat a No Trump winner, so the estimate drops. It is then kept at
  // or above 0.
  if (JokersInDeck(m_game) > jokersHeld) {
    if (t > 9 || aces < 4) --t;
    if (t > 4) {
      if (aces < 4) --t;
      if (aces < 2) --t;
    }
    t = std::max(t, 0);
  }
  if (jokersHeld > 0) {
    ++t;
    if (aces > 2) ++t;
  }
  int kings = 0;
  for (int s = 0; s < 4; ++s)
    if (hand.HasCard(seat, s, kKing)) ++kings;
  if (kings == 4) t += 2;
  if (sh.SuitCountsInRange(seat, 0, 1) >= 2) t -= 2;
  return t;
}

// Estimates tricks with `suit` as trump; No Trump (4) gives the negated No Trump estimate. With
// compareNT, a No Trump estimate at least as large and above 0 is returned negated, and
// ChooseBid500 reads that sign as "play No Trump". Without compareNT, nt starts at -99, clamps to
// 0 and never wins.
int clsAIEuchre::EstimateTricks(int seat, int suit, bool compareNT) {
  if (seat < 0 || suit < 0 || suit > 4) return 0;
  if (suit == kNoTrump) return -EstimateNoTrumpTricks(seat);
  clsHand& hand = *m_game.hand;
  const bool jokerDeck = JokersInDeck(m_game) > 0;
  const bool rb = hand.HasCard(seat, suit, kJack);
  const bool lb = hand.HasCard(seat, (suit + 2) % 4, kJack);
  const bool jk = hand.CountJokers(seat) > 0;
  int nt = compareNT ? EstimateNoTrumpTricks(seat) : -99;
  // Holding any jokers adds only one to cnt, however many are held.
  int cnt = CountedSuit(m_game, seat, suit) + (jk ? 1 : 0);

  // The joker is counted once in cnt and left out of the rest: the hand is
  // read as if the jokers were gone.
  const clsHand::SeatSummary view = SeatWithout(m_game, seat, kJokers);
  const auto above = [&](int r) { return std::popcount(RanksAbove(view.ranks[suit], r)); };
  const auto below = [&](int r) { return std::popcount(RanksBelow(view.ranks[suit], r)); };
  const bool hasVoid = ShortestCount(view) == 0;
  const bool shortSide = ShortestCount(view) <= 1;

  int t = 0;
  // strong counts the two bowers and a held joker. A deck without jokers adds one, since there the
  // bowers are the top trumps.
  const int strong = (rb ? 1 : 0) + (jk ? 1 : 0) + (lb ? 1 : 0) + (jokerDeck ? 0 : 1);
  bool sideTricks = true;
  if (cnt >= 3 && strong >= 2) {
    t = above(kTen) + (jk ? 1 : 0);
    if (cnt < 4 && jokerDeck && t > 1 && !jk) --t;
    if (lb) ++t;
    if (t > 2 && below(kJack) > 1) ++t;
    // Low trumps from the Ten down count only when both bowers are held and no joker is out
    // against the seat. Otherwise the break fires at once.
    for (int r = kTen; r >= m_game.deck->LowRankInDeck(); --r) {
      if (!hand.HasCard(seat, suit, r) || !rb || !lb || !(!jokerDeck || jk)) break;
      ++t;
    }
    // Both bowers with 4 or more trumps lift t to the whole trump length. For example, cnt 5 with
    // t 3 becomes 5.
    if (cnt > 3 && rb && lb && t < cnt - 1)
      t = cnt;
    else if (t < 3 && cnt > 3 && shortSide && (jk || (!jokerDeck && rb)))
      ++t;
  } else if (cnt < 2 && !hasVoid) {
    t = 0;
    sideTricks = false;
  } else {
    t = above(kQueen) + (lb ? 1 : 0) + (rb ? 1 : 0);
    if (!hasVoid && cnt == 3 && !lb && !jk) --t;
    if (!hasVoid && !rb) --t;
    // This replaces t: a long trump suit is judged by half its cards below the Queen.
    if (LongestSuitOf(view) == suit && cnt >= 5) t = below(kQueen) / 2;
  }

  if (sideTricks && t >= 1) {
    int side = 0;
    for (int s = 0; s < 4; ++s) {
      if (s == suit) continue;
      if (hand.HasCard(seat, s, kAce)) {
        // A side suit headed by its Ace counts the unbroken run from the Ace down. A King with at
        // least one more card of its suit counts one trick.
        for (int r = kAce; r >= 0 && hand.HasCard(seat, s, r); --r) ++side;
      } else if (hand.HasCard(seat, s, kKing) && view.counted[s] >= 2) {
        ++side;
      }
    }
    if (side > 2 || (side > 1 && t < 2 && !rb && !lb)) --side;
    t = std::min(t + side, 10);
  }

  // Trumps of low average rank cannot all win: t is kept to one below the trump count.
  if (t >= cnt && MeanRankOf(view, suit) < 6.0f) t = cnt - 1;

  if (jokerDeck && t >= 1 && !jk) {
    if (!shortSide && !rb && !lb) --t;
    // Outside teams, when the opposite seat has not bid and the suit estimate comes within 2 of No
    // Trump, the No Trump estimate drops by 2.
    if (!IsTeams(m_game) && !m_game.trickcard->WasSuitBidPreviously((seat + 2) % 4, kAnySuit) && t + 2 >= nt) nt -= 2;
    if (t >= 3 && !rb && !lb) t = 2;
  }

  t = std::clamp(t, 0, 10);
  nt = std::clamp(nt, 0, 10);
  if (nt >= t && nt > 0) return -nt;
  return t;
}

// Counts sure winners in the suits other than `suit` and trumps, going down from each Ace. A card
// in no hand is skipped, and a card in another hand ends that suit. For example, A held, K in no
// hand, Q held, J with an opponent: 2 tricks.
int clsAIEuchre::TricksInOtherSuits(int seat, int suit) {
  if (seat < 0) return 0;
  clsHand& hand = *m_game.hand;
  const int trump = Trump(m_game);
  int tricks = 0;
  for (int s = 0; s < 4; ++s) {
    if (s == suit || s == trump) continue;
    // Sure tricks: the run from the Ace down, where cards already played
    // close the gaps.
    for (int r = kAce; r >= 0; --r) {
      const int card = MakeCard(r, s);
      // The same-colour Jack belongs to the trump suit, so it neither counts nor breaks the run.
      if (ESuit(m_game, card) != s) continue;  // the left bower is a trump
      if (hand.HasCardValue(seat, card)) {
        ++tricks;
        continue;
      }
      if (hand.WhoHasCardValue(card) != kNone) break;
    }
  }
  return tricks;
}

int clsAIEuchre::ChooseBid(int seat) {
  static const std::string kNoReason(".");
  // The bid's reason text starts as "." for every call; ChooseBid500 may replace it.
  m_strBidStrategy = kNoReason;
  if (seat < 0 || seat > 3) return kBidPass;
  m_game.aiShared->StartDecision(seat);
  // A seat that has passed keeps passing.
  if (m_game.trickcard->GetBid(seat) == kBidPass) return kBidPass;

  // The suit with the most points wins, and a tie goes to the longer suit. Because bestPoints
  // starts at 0, a suit needs positive points, or zero points with at least one card, to be
  // picked.
  int best = kNone, bestPoints = 0, bestCount = 0;
  for (int s = 0; s < 4; ++s) {
    const int points = SuitPoints(seat, s, kNoCard);
    const int count = CountedSuit(m_game, seat, s);
    if (points > bestPoints || (points == bestPoints && count > bestCount)) {
      best = s;
      bestPoints = points;
      bestCount = count;
    }
  }
  // No suit scored: judge the longest suit (and No Trump beside it).
  if (best == kNone) best = m_game.aiShared->LongestSuit(seat);
  const int bid = ChooseBid500(seat, best, bestPoints);
  m_game.hand->UnHideAllCards(seat);
  return bid;
}

// Turns the chosen suit into a bid, pass, Misere or Open Misere. It combines the seat's own tricks
// with the partner's support, the kitty, aggression, opponents' calls, the scores, and a safety
// margin held back (hold). bestPoints is not used.
int clsAIEuchre::ChooseBid500(int seat, int best, int /*bestPoints*/) {
  clsTrickcard& tc = *m_game.trickcard;
  clsScorecard& sc = *m_game.scorecard;
  clsHand& hand = *m_game.hand;
  clsPlayer& players = *m_game.player;
  clsAIShared& sh = *m_game.aiShared;
  if (players.IsNotPlaying(seat)) return kBidPass;

  const int pers = sh.GetPers(seat);
  const int skill = sh.GetSkill(pers);
  const bool teams = IsTeams(m_game);
  const bool tutorial = TutorialRunning(m_game);
  const bool inkle = sc.IsInkle();
  const int kitty = hand.GetKittySize();
  const int jokersHeld = hand.CountJokers(seat);
  // When no game-end score is set, 500 is used.
  const int gameEnd = sc.m_iGameEndScore > 0 ? sc.m_iGameEndScore : 500;
  const int myScore = sc.GetScore(seat);
  const auto value = [&](int tricks, int suit) { return tc.CalcBidValue(tricks, suit); };
  const auto valid = [&](int bid) { return bid > 0 && tc.IsBidValid(bid); };

  // What partner and the opponents have bid.
  const int partner = teams ? players.GetPartner(seat) : kNone;
  const int pHighest = partner >= 0 ? tc.GetHighestBid(partner) : kNone;
  const int pSuit = pHighest > 0 ? tc.SuitFromBidValue(pHighest) : kNone;
  const bool pBid = IsContractBid(pHighest);
  const auto bidAnySuit = [&](int s) {
    for (int x = 0; x < 4; ++x)
      if (tc.WasSuitBidPreviously(s, x)) return true;
    return false;
  };
  const bool partnerBidSuit = partner >= 0 && bidAnySuit(partner);
  const bool partnerBidNT = partner >= 0 && tc.WasSuitBidPreviously(partner, kNoTrump);
  const bool partnerBidAny = partner >= 0 && tc.WasSuitBidPreviously(partner, kAnySuit);
  std::vector<int> opponents;
  for (int s = 0; s < 4; ++s)
    if (s != seat && s != partner && !players.IsNotPlaying(s)) opponents.push_back(s);
  int nOppBids = 0;
  if (teams)
    for (int o : opponents)
      if (IsContractBid(tc.GetHighestBid(o))) ++nOppBids;
  const int highBidder = tc.GetHighBidder();
  const bool pHigh = teams && partner >= 0 && highBidder == partner;
  // Misere is treated as seven No Trump and Open Misere as ten No Trump, so curSuit and curTricks
  // give the level that must be beaten.
  const int cur = highBidder >= 0 ? tc.GetHighestBid(highBidder) : kNone;
  int curSuit = kNone, curTricks = 0;
  if (cur == kBidMisere) {
    curSuit = kNoTrump;
    curTricks = 7;
  } else if (cur == kBidOpenMisere) {
    // Only ten Hearts or ten No Trump outbid Open Misere.
    curSuit = kNoTrump;
    curTricks = 10;
  } else if (cur > 0) {
    curSuit = tc.SuitFromBidValue(cur);
    curTricks = tc.TricksFromBidValue(cur);
  }
  const int need = gameEnd - myScore;

  // Own estimate.
  int own = EstimateTricks(seat, best, true);
  // A negative estimate means No Trump looks better. The suit is kept only when it is also the
  // current high contract's suit, held by the partner.
  if (own < 0) {
    own = -own;
    if (!(best == curSuit && pHigh)) best = kNoTrump;
  }

  int partnerAdj = 0;
  bool supported = false;
  if (teams && best == kNoTrump && partnerBidSuit && !partnerBidNT) {
    partnerAdj -= 1;
    m_strBidStrategy = " with weak NT support.";
  }
  if (pSuit == kNoTrump && pBid && !tutorial) {
    const int nt = EstimateNoTrumpTricks(seat);
    if (best != kNoTrump && bidAnySuit(seat)) {
      partnerAdj -= 1;
      m_strBidStrategy = " with weak NT support.";
    } else if (nt > 1 && own < 6) {
      own = nt;
      best = kNoTrump;
    }
  }
  // The partner's plain suit is judged as trumps. Past seven with the partner high, the seat
  // supports it. When its own suit is clearly better, it keeps that suit. Otherwise it supports
  // with sup plus jokers, trimmed for strength or a void.
  if (pSuit >= 0 && pSuit <= 3 && best != pSuit && pBid && !tutorial) {
    const int sup = EstimateTricks(seat, pSuit, false);
    if (tc.TricksFromBidValue(pHighest) >= 7 && pHigh) {
      own = sup > 4 ? sup - 1 : sup;
      best = pSuit;
      partnerAdj += 2;
      supported = true;
    } else if (sup + 2 < own) {
      const bool keep = CountedSuit(m_game, seat, best) > 3 || best == kNoTrump;
      if (!keep && EstimateNoTrumpTricks(seat) + jokersHeld < 2) {
        // This sets partnerAdj to -1 rather than taking one away from it.
        partnerAdj = -1;
        m_strBidStrategy = " to show better suit.";
      }
    } else {
      own = sup + jokersHeld;
      const bool colourJack = hand.HasCard(seat, pSuit, kJack) || hand.HasCard(seat, (pSuit + 2) % 4, kJack);
      if (colourJack && CountedSuit(m_game, seat, pSuit) > 0) ++own;
      best = pSuit;
      partnerAdj += 2;
      supported = true;
      if (own >= 5 - JokersInDeck(m_game)) --own;
      m_strBidStrategy = " since partner has bid.";
      if (own > 2 && CountedSuit(m_game, seat, pSuit) == 0) --own;
      if (own == 1 && curTricks == 6 && pHigh && inkle) return kBidPass;
    }
  }
  if (nOppBids == 2 && curTricks > 7 && pHighest <= 0) partnerAdj -= 2;
  // Pass when the partner's high contract already reaches the game-end score.
  if (cur > 0 && pHigh && value(curTricks, curSuit) >= need) return kBidPass;

  int total = 0, kittyAdj = 0, aggrAdj = 0, hold = 0, extra = 0;
  // The level to bid at is the current trick count, and never below six.
  int level = std::max(curTricks, 6);
  bool playingSafe = false;
  if (skill >= 1) {
    if (teams) {
      partnerAdj += 2;
      if (!partnerBidNT && !tutorial) {
        if (own >= 5 && !tc.WasSuitBidPreviously(partner, best) &&
            !tc.WasSuitBidPreviously(partner, OppositeColourSuit(best)))
          --partnerAdj;
        if (own >= 4 && !partnerBidAny) --partnerAdj;
      }
      if (curTricks > 7 && pHigh && !tc.WasSuitBidPreviously(seat, kAnySuit)) ++partnerAdj;
      // The partner bonus is kept within 1 to 4. It then drops to 0 when the partner's last call
      // was Misere, and to at most 2 below the seven level.
      partnerAdj = std::clamp(partnerAdj, 1, 4);
      const int partnerLast = tc.GetBid(partner);
      if (partnerLast == kBidMisere) partnerAdj = 0;
      if (partnerLast == kBidPass && partnerAdj > 1 && !partnerBidAny) --partnerAdj;
      if (partnerAdj > 2 && curTricks < 7) partnerAdj = 2;
    }
    // The kitty is worth kitty / 3 in No Trump; in a suit it is worth 1 up to three cards, or
    // kitty / 2 + 1. The worth is capped at 2. A three-card kitty is worth 1 either way.
    if (best == kNoTrump)
      kittyAdj = kitty / 3;
    else
      kittyAdj = kitty <= 3 ? 1 : kitty / 2 + 1;
    kittyAdj = std::min(kittyAdj, 2);
    if (best == kNoTrump && own > 6) --kittyAdj;
    if (!tutorial && sh.GetAggress(pers) == 0 && partnerAdj > 0 && own + partnerAdj + kittyAdj != 6) aggrAdj = -1;

    // Each opponent who bid this suit costs the tricks of their highest bid minus five, so a seven
    // costs 2.
    int compSum = 0;
    for (int o : opponents)
      if (tc.WasSuitBidPreviously(o, best) && tc.GetHighestBid(o) > 0)
        compSum += tc.TricksFromBidValue(tc.GetHighestBid(o)) - 5;
    const int comp = std::max(compSum, 0);

    total = own + partnerAdj + kittyAdj + aggrAdj - comp;
    // Exactly at level with no bower and no joker, one trick is held back.
    if (best != kNoTrump && total == level && jokersHeld == 0 && !hand.HasCard(seat, best, kJack) &&
        !hand.HasCard(seat, (best + 2) % 4, kJack)) {
      ++hold;
      --total;
    }
    // -3 stands for no bid yet; the negative-score check at 1320 reads it.
    int tentative = -3;
    // hold is what total has beyond the bid level. It is capped at 1 outside teams, 3 in the
    // tutorial, and otherwise 1 or 2. It is raised to 3 when an opponent leads above six in the
    // same suit.
    if (total >= level && !pHigh) {
      if (!valid(value(level, best)) && level < total) ++level;
      if (level < total && level == 6 && inkle) level = 7;
      tentative = value(level, best);
      hold = total - level;
      if (!teams)
        hold = std::min(hold, 1);
      else if (tutorial)
        hold = std::min(hold, 3);
      else if (own + partnerAdj + kittyAdj > 8 || (hold > 1 && jokersHeld == JokersInDeck(m_game)))
        hold = 1;
      else
        hold = std::min(hold, 2);
      const bool oppHighInBest = highBidder >= 0 && highBidder != seat && highBidder != partner && curSuit == best;
      if (oppHighInBest && level > 6) hold = 3;
    }
    if (pHigh && !supported) {
      hold = total - level - (value(level, best) < pHighest ? 1 : 0);
      hold = std::max(hold, 0);
      if (hold > 1) --hold;
      if (curSuit >= 0 && curSuit <= 3 && CountedSuit(m_game, seat, curSuit) > 2 && own < 3 &&
          sh.ShortSuitCount(seat) <= 1)
        --hold;
      if (best == curSuit && (best == kNoTrump || CountedSuit(m_game, seat, best) >= 3) && level == 6 && !tutorial &&
          (own >= 3 || inkle)) {
        hold = own <= 1 ? aggrAdj + own - 3 : aggrAdj - 1;
        if (hold < 0 && partnerAdj > 3) hold = 0;
      }
      if (hold < 0) m_strBidStrategy = " due to partner match.";
    }
    total = own + partnerAdj + kittyAdj + aggrAdj - comp - hold;

    const int leftOpp = players.NextPlayer(seat);
    // Leading the left opponent by more than four fifths of the game (400 of 500) makes the seat
    // bid one lower.
    if (myScore - sc.GetScore(leftOpp) > gameEnd * 4 / 5) {
      --total;
      m_strBidStrategy = " to play it safe because i'm winning.";
      playingSafe = true;
    }
    // When the left opponent would reach game with the current contract, total is raised by up to
    // 2 more than hold to outbid them.
    if (sc.GetScore(leftOpp) + value(level, curSuit) >= gameEnd && !pHigh && best != curSuit &&
        (own > 0 || sc.GetBidMode() == "1") && cur != kBidMisere && !(level < 7 && inkle)) {
      tentative = value(level, best);
      extra = level - total;
      if (!valid(value(level, best))) ++extra;
      if (extra - hold > 2) extra = 2;
      if (extra > 0) {
        total += extra;
        m_strBidStrategy = " to stop their win.";
      }
    }
    const int negEnd = sc.m_iNegGameEndScore;
    // When failing the tentative bid could reach the negative game-end score, the seat bids two
    // tricks lower.
    if (negEnd != kNone && negEnd >= myScore - tentative && extra < 1) {
      total -= 2;
      m_strBidStrategy = " to avoid risking game loss.";
    } else if ((cur <= 0 || pHigh) && (total >= 8 || !inkle)) {
      // Takes off 2 tricks, or else 1, when the lower bid still wins the game. For example, 420 of
      // 500 needs a bid worth at least 80.
      for (int i = 2; i >= 1; --i) {
        const int v = value(total - i, best);
        if (v > 0 && myScore + v >= gameEnd) {
          total -= i;
          m_strBidStrategy = " to win game.";
          break;
        }
      }
    }
    total = std::min(total, 10);
    const bool topJoker = hand.HasCardValue(seat, CardOfRankUnder(kRightBowerRank + JokersInDeck(m_game), best, best));
    // Totals above 8 lose tricks for an earlier push to stop the opponents, for lacking the card
    // topJoker tests, and for a silent partner.
    if (total > 8 && extra > 1) --total;
    if (total > 8 && !topJoker) --total;
    if (total >= 8 && !topJoker && !partnerBidAny) --total;
    if (total > 8 && teams && !partnerBidAny) --total;
  } else {
    kittyAdj = kitty / 3;
    total = own + kittyAdj;
  }

  // A seat that is already the high bidder raises only with two tricks to spare, and then bids two
  // lower.
  if (highBidder == seat) {
    if (total < (skill >= 1 ? level : curTricks) + 2) return kBidPass;
    total -= 2;
    m_strBidStrategy = " to get more points.";
  }
  if (skill == 2 && tc.WasSuitBidPreviously(seat, kAnySuit) && total == 5 && best >= 0 && best <= 3 &&
      CountedSuit(m_game, seat, best) >= 4 && sh.PickHighRank(seat, best) != kNoCard &&
      ERank(m_game, sh.PickHighRank(seat, best)) >= kJack && teams && sc.GetBidMode() != "1") {
    ++total;
    m_strBidStrategy = " to show suit.";
  }

  // Misere and Open Misere on a hand of low cards.
  const bool misereValid = tc.IsBidValid(kBidMisere);
  const int misereCeiling = sc.Get8SpadesOutbidsMisere() ? value(8, kSpades) : kBidMisere;
  // Misere is tried only on weak hands (own 3 or less) that can still outbid the current contract.
  // It needs a seven bid first when GetMisereAfter7 is set, and stays below eight Spades when that
  // outbids Misere.
  if (skill >= 1 && own <= 3 && misereValid && cur < misereCeiling && (curTricks >= 7 || !sc.GetMisereAfter7())) {
    const int low = m_game.deck->LowRankInDeck();
    int dangers = jokersHeld;
    bool openSafe = true;
    for (int s = 0; s < 4; ++s) {
      const int c = CountedSuit(m_game, seat, s);
      const int belowLow4 = sh.BelowRankCount(seat, s, low + 4);
      // Open Misere needs every suit to hold at least two cards below low + 4, or to have all its
      // cards there.
      if (!(belowLow4 >= 2 || belowLow4 == c)) openSafe = false;
      const int lowest = sh.PickLowRank(seat, s);
      int d = 0;
      // A suit with a card within one rank of the lowest, or no cards at all, is a danger only
      // through high cards in a short holding. Any other suit counts all its cards, or only 1 when
      // it has two or more cards including low + 2.
      if (c == 0 || ERank(m_game, lowest) <= low + 1) {
        const auto has = [&](int r) { return hand.HasCard(seat, s, r); };
        d = (has(kAce) && c < 5) + (has(kKing) && c < 4) + (has(kQueen) && c < 3) + (has(kJack) && c < 3) +
            (has(kTen) && c < 3);
        const int aboveNine = sh.AboveRankCount(seat, s, kNine);
        const int belowNine = sh.BelowRankCount(seat, s, kNine);
        if (aboveNine >= 2) {
          if (belowNine <= 2) d += aboveNine - 1;
        } else if (sh.SuitMean(seat, s) >= 7.0f && !has(kKing) && !has(kAce) && c > 1) {
          d += 1;
        }
      } else {
        openSafe = false;
        d = (c < 2 || !hand.HasCard(seat, s, low + 2)) ? c : 1;
      }
      dangers += d;
    }
    if (openSafe && dangers == 0 && tc.IsBidValid(kBidOpenMisere)) return kBidOpenMisere;
    const int allowance = kitty / 2 + (sh.GetAggress(pers) == 2 ? 1 : 0) + ((curTricks > 6 && !pHigh) ? 1 : 0);
    // Misere is chosen when the allowance covers the dangers plus one for playing safe, or when
    // the hand qualifies for Open Misere. For example, a three-card kitty with aggression 2 covers
    // 2 dangers.
    if (!(allowance < (playingSafe ? 1 : 0) + dangers && !openSafe)) return kBidMisere;
  }

  // No Trump rather than a thin suit.
  if (total == 6 && best >= 0 && best <= 3 && sc.IsNoTrumpOk() && CountedSuit(m_game, seat, best) <= 3 &&
      !(hand.HasCard(seat, best, kJack) && hand.HasCard(seat, (best + 2) % 4, kJack))) {
    const int honours = sh.AboveRankCount(seat, kAnySuit, kJack);
    if (honours > 3 || (honours > 2 && teams && pHighest <= 0)) best = kNoTrump;
  }

  int bid = kBidPass;
  total = std::min(total, 10);
  // Only six tricks or more make a bid. If that value is not a valid bid, the held-back tricks are
  // added back and the higher value is tried.
  if (total > 5) {
    const int v = value(total, best);
    if (valid(v)) {
      if (own < 3 && skill == 2 && CountedSuit(m_game, seat, best) < 3 && cur <= 0 && teams)
        m_strBidStrategy = " (need 3 trump or tricks to open).";
      else
        bid = v;
    } else {
      if (hold > 0) total += hold;
      const int raised = total <= 10 ? value(total, best) : 0;
      if (valid(raised)) bid = raised;
    }
  }

  // Screw the dealer: the dealer may not pass when nobody has bid.
  if (bid == kBidPass && players.GetDealer() == seat && !tc.GetBidHistory().empty() && cur < value(6, kSpades) &&
      sc.IsScrewDealer())
    bid = value(6, best);
  return bid;
}

}  // namespace fh
