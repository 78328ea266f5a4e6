// Dealing the unseen cards so that each deal fits what the seat has seen.
#include "ai/DealSampler.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "analysis/ContractOrder.h"

namespace fh {

namespace {

using analysis::ContractOrder;

constexpr CardSet kJokers = CardBit(kLowJoker) | CardBit(kHighJoker);
// A scatter can run into a corner (the last cards left only for seats void
// in them); it starts again so many times before the voids are taken as
// impossible.
constexpr int kScatterTries = 20;
// Deals drawn for one that also fits the bids; after that a deal that fits
// only the hand sizes and voids is taken (the bids are a guide, not a rule).
constexpr int kBidTries = 40;
// A bid of six shows at least one card of the suit, each trick above it
// one more, up to three.
constexpr int kFewestShownForSix = 1;
constexpr int kMostShown = 3;
constexpr int kSixTricks = 6;

int CountOf(CardSet cards) { return std::popcount(cards); }

// The suit led to a trick under its joker rule, and the suit each card
// played to it belongs to.
Suit JokerSuitOf(const FairTrick& trick, Suit trump) {
  const bool jokerLed = !trick.plays.empty() && trick.plays.front().card >= kLowJoker;
  return jokerLed && trick.declared != kNone ? trick.declared : trump;
}

}  // namespace

DealSampler::DealSampler(const FairView& view) {
  std::vector<const FairTrick*> tricks;
  for (const FairTrick& trick : view.completed) tricks.push_back(&trick);
  tricks.push_back(&view.current);
  CardSet played = 0;
  for (const FairTrick* trick : tricks)
    for (const FairPlay& play : trick->plays) {
      m_played[play.seat] |= CardBit(play.card);
      played |= CardBit(play.card);
    }

  const bool exposedMaker = view.exposed != 0 && view.maker != view.seat && view.maker != kNone;
  m_known.hands[view.seat] = view.hand;
  if (exposedMaker) m_known.hands[view.maker] = view.exposed;
  m_known.outOfPlay = view.discards;
  m_unseen = view.deck & ~(view.hand | view.kitty | view.discards | played | (exposedMaker ? view.exposed : 0));

  int seated = 0;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    const bool known = seat == view.seat || (exposedMaker && seat == view.maker);
    if (view.sittingOut[seat] || known) continue;
    m_room[seat] = std::max(0, view.handSize - CountOf(m_played[seat]));
    seated += m_room[seat];
  }
  m_room[kOut] = CountOf(m_unseen) - seated;

  // A seat that did not follow the suit led holds none of it; in Misere a
  // seat that could not follow and did not play a joker holds none either.
  if (view.maker != kNone) {
    const Suit trump = view.contract.trump;
    const ContractOrder order(trump);
    const bool misere = view.contract.kind == analysis::ContractKind::kMisere ||
                        view.contract.kind == analysis::ContractKind::kOpenMisere;
    for (const FairTrick* trick : tricks) {
      if (trick->plays.empty()) continue;
      const Suit jokerSuit = JokerSuitOf(*trick, order.SuitOf(kHighJoker));
      const Suit led = order.SuitOf(trick->plays.front().card, jokerSuit);
      for (const FairPlay& play : trick->plays) {
        if (order.SuitOf(play.card, jokerSuit) == led) continue;
        m_barred[play.seat] |= order.SuitCards(led);
        if (misere && play.card < kLowJoker) m_barred[play.seat] |= kJokers;
      }
    }
  }

  for (const FairCall& call : view.calls) {
    const bool known = call.seat == view.seat || (exposedMaker && call.seat == view.maker);
    if (known || call.suit < 0 || call.suit >= kPlainSuits) continue;
    const int least = std::clamp(call.tricks - kSixTricks + kFewestShownForSix, kFewestShownForSix, kMostShown);
    m_suitsShown.push_back({call.seat, ContractOrder(call.suit).SuitCards(call.suit), least});
  }
}

bool DealSampler::FitsBids(const SampledDeal& deal) const {
  return std::all_of(m_suitsShown.begin(), m_suitsShown.end(), [&](const SuitShown& shown) {
    return CountOf((deal.hands[shown.seat] | m_played[shown.seat]) & shown.suitCards) >= shown.least;
  });
}

bool DealSampler::Scatter(std::mt19937& rng, SampledDeal& deal) const {
  std::vector<Card> cards;
  for (CardSet rest = m_unseen; rest; rest &= rest - 1) cards.push_back(std::countr_zero(rest));
  auto holdersOf = [&](Card card) {
    int count = 0;
    for (int holder = 0; holder < kHolders; ++holder)
      if (m_room[holder] > 0 && !(m_barred[holder] & CardBit(card))) ++count;
    return count;
  };
  for (int attempt = 0; attempt < kScatterTries; ++attempt) {
    // The cards fewest seats may hold go first, in a fresh order each time.
    std::shuffle(cards.begin(), cards.end(), rng);
    std::stable_sort(cards.begin(), cards.end(), [&](Card a, Card b) { return holdersOf(a) < holdersOf(b); });
    deal = m_known;
    std::array<int, kHolders> room = m_room;
    bool placed = true;
    for (Card card : cards) {
      int total = 0;
      for (int holder = 0; holder < kHolders; ++holder)
        if (!(m_barred[holder] & CardBit(card))) total += room[holder];
      if (total == 0) {
        placed = false;
        break;
      }
      // Each holder by the room it has left, which keeps the deal even.
      int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
      int holder = 0;
      for (;; ++holder) {
        if (m_barred[holder] & CardBit(card)) continue;
        if (pick < room[holder]) break;
        pick -= room[holder];
      }
      --room[holder];
      if (holder == kOut)
        deal.outOfPlay |= CardBit(card);
      else
        deal.hands[holder] |= CardBit(card);
    }
    if (placed) return true;
  }
  return false;
}

bool DealSampler::Draw(std::mt19937& rng, SampledDeal& deal) const {
  if (m_room[kOut] < 0) return false;
  bool found = false;
  SampledDeal candidate;
  for (int attempt = 0; attempt < kBidTries; ++attempt) {
    if (!Scatter(rng, candidate)) break;
    deal = candidate;
    found = true;
    if (FitsBids(candidate)) return true;
  }
  return found;
}

}  // namespace fh
