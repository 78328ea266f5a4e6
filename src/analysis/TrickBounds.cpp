#include "analysis/TrickBounds.h"

#include <algorithm>
#include <bit>

namespace fh::analysis {
namespace {

// The seat holding each live card of a suit, from the top down, while the
// run stays with one side: how many of them each seat holds.
struct TopRun {
  std::array<int, kSeatCount> held{};
  bool makerSide = false;
  int Longest() const { return *std::max_element(held.begin(), held.end()); }
};

Seat Holder(const Position& position, Card card) {
  for (Seat seat = 0; seat < kSeatCount; ++seat)
    if (position.Hand(seat) & CardBit(card)) return seat;
  return kNone;
}

TopRun SideTopRun(const Position& position, Suit suit) {
  TopRun run;
  const CardSet live = position.Remaining();
  const ContractOrder::Ladder& ladder = position.Order().Cards(suit);
  bool started = false;
  for (int i = ladder.size - 1; i >= 0; --i) {
    const Card card = ladder.cards[i];
    if (!(live & CardBit(card))) continue;
    const Seat holder = Holder(position, card);
    if (!started) {
      run.makerSide = position.OnMakerSide(holder);
      started = true;
    } else if (position.OnMakerSide(holder) != run.makerSide) {
      break;
    }
    ++run.held[holder];
  }
  return run;
}

// How many live cards of the suit, from the top, the seat holds in a row.
int SeatTopRun(const Position& position, Seat seat, Suit suit) {
  const CardSet live = position.Remaining();
  const ContractOrder::Ladder& ladder = position.Order().Cards(suit);
  int run = 0;
  for (int i = ladder.size - 1; i >= 0; --i) {
    const CardSet bit = CardBit(ladder.cards[i]);
    if (!(live & bit)) continue;
    if (!(position.Hand(seat) & bit)) break;
    ++run;
  }
  return run;
}

// The opponents of a seat who hold more than `drawn` trumps.
int Ruffers(const Position& position, Seat seat, int drawn, std::array<CardSet, kSeatCount>& ruffers) {
  const CardSet trumps = position.Order().SuitCards(position.Trump());
  int count = 0;
  for (Seat other = 0; other < kSeatCount; ++other)
    if (position.OnMakerSide(other) != position.OnMakerSide(seat) &&
        std::popcount(position.Hand(other) & trumps) > drawn)
      ruffers[count++] = position.Hand(other);
  return count;
}

// The tricks a seat on lead can cash one after another: its top run of
// trumps, then in each other suit its top run while every opponent who still
// holds a trump still follows.
int QuickTricks(const Position& position, Seat leader) {
  const ContractOrder& order = position.Order();
  const Suit trump = position.Trump();
  // A joker led in No Trump may have to name a suit: it then draws no
  // trumps, and under the not-led rule it may not be led at all.
  const bool declaring = trump == kNoTrump && position.Jokers().declare;
  const bool jokersLead = !(declaring && position.Jokers().notLedOnly);
  const int trumpTricks = jokersLead ? SeatTopRun(position, leader, trump) : 0;
  int tricks = trumpTricks;
  std::array<CardSet, kSeatCount> ruffers{};
  const int ruffing = Ruffers(position, leader, declaring ? 0 : trumpTricks, ruffers);
  for (Suit suit = 0; suit < kPlainSuits; ++suit) {
    if (suit == trump) continue;
    int safe = SeatTopRun(position, leader, suit);
    for (int i = 0; i < ruffing; ++i) safe = std::min(safe, std::popcount(ruffers[i] & order.SuitCards(suit)));
    tricks += safe;
  }
  return std::min(tricks, std::popcount(position.Hand(leader)));
}

// The leader's quick tricks, or a partner's when the leader can reach it:
// the leader leads a suit whose top card the partner holds, and no opponent
// can ruff that first round.
int SideQuickTricks(const Position& position) {
  const Seat leader = position.ToPlay();
  const ContractOrder& order = position.Order();
  int quick = QuickTricks(position, leader);
  std::array<CardSet, kSeatCount> ruffers{};
  const int ruffing = Ruffers(position, leader, 0, ruffers);
  for (Seat partner = 0; partner < kSeatCount; ++partner) {
    if (partner == leader || !position.Plays(partner) || position.OnMakerSide(partner) != position.OnMakerSide(leader))
      continue;
    bool reached = false;
    for (Suit suit = 0; suit < kPlainSuits && !reached; ++suit) {
      const CardSet cards = order.SuitCards(suit);
      if (!(position.Hand(leader) & cards) || SeatTopRun(position, partner, suit) == 0) continue;
      reached = true;
      if (suit == position.Trump()) continue;
      for (int i = 0; i < ruffing; ++i) reached = reached && (ruffers[i] & cards) != 0;
    }
    if (reached) quick = std::max(quick, QuickTricks(position, partner));
  }
  return quick;
}

}  // namespace

TrickBounds BoundsAtLead(const Position& position) {
  const int left = position.TricksLeft();
  TrickBounds bounds{0, left};
  const TopRun run = SideTopRun(position, position.Trump());
  if (run.makerSide)
    bounds.lower = run.Longest();
  else
    bounds.upper = left - run.Longest();
  if (!position.IsMisere()) {
    const int quick = SideQuickTricks(position);
    if (position.OnMakerSide(position.ToPlay()))
      bounds.lower = std::max(bounds.lower, quick);
    else
      bounds.upper = std::min(bounds.upper, left - quick);
  }
  return bounds;
}

}  // namespace fh::analysis
