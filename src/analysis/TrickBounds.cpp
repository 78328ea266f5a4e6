#include "analysis/TrickBounds.h"

#include <algorithm>
#include <bit>

#include "analysis/Bits.h"

namespace fh::analysis {
namespace {

using SuitBits = Position::SuitBits;

// The cards of a suit held on the side of `seat` (ladder bits).
SuitBits SideCards(const Position& position, Seat seat, Suit suit) {
  SuitBits cards = 0;
  for (Seat other = 0; other < kSeatCount; ++other)
    if (position.OnMakerSide(other) == position.OnMakerSide(seat)) cards |= position.SuitHand(other, suit);
  return cards;
}

// The live cards of a suit above the highest of `stops` (all of them when
// there is none).
SuitBits Above(SuitBits live, SuitBits stops) { return stops ? live & ~((SuitBits{2} << TopBit(stops)) - 1) : live; }

// The live cards of a suit from the top down while they stay with the side
// holding the top one.
SuitBits SideTopRun(const Position& position, Suit suit) {
  const SuitBits live = position.SuitLive(suit);
  if (!live) return 0;
  const Seat top = position.HolderOf(position.Order().Cards(suit).cards[TopBit(live)]);
  return Above(live, live & ~SideCards(position, top, suit));
}

// How many live cards of the suit, from the top, the seat holds in a row.
int SeatTopRun(const Position& position, Seat seat, Suit suit) {
  const SuitBits live = position.SuitLive(suit);
  return BitCount(Above(live, live & ~position.SuitHand(seat, suit)));
}

// The opponents of a seat who hold more than `drawn` trumps.
int Ruffers(const Position& position, Seat seat, int drawn, std::array<Seat, kSeatCount>& ruffers) {
  int count = 0;
  for (Seat other = 0; other < kSeatCount; ++other)
    if (position.OnMakerSide(other) != position.OnMakerSide(seat) &&
        BitCount(position.SuitHand(other, position.Trump())) > drawn)
      ruffers[count++] = other;
  return count;
}

// The tricks a seat on lead can cash one after another: its top run of
// trumps, then in each other suit its top run while every opponent who still
// holds a trump still follows.
int QuickTricks(const Position& position, Seat leader) {
  const Suit trump = position.Trump();
  // A joker led in No Trump may have to name a suit: it then draws no
  // trumps, and under the not-led rule it may not be led at all.
  const bool declaring = trump == kNoTrump && position.Jokers().declare;
  const bool jokersLead = !(declaring && position.Jokers().notLedOnly);
  const int trumpTricks = jokersLead ? SeatTopRun(position, leader, trump) : 0;
  int tricks = trumpTricks;
  std::array<Seat, kSeatCount> ruffers{};
  const int ruffing = Ruffers(position, leader, declaring ? 0 : trumpTricks, ruffers);
  for (Suit suit = 0; suit < kPlainSuits; ++suit) {
    if (suit == trump) continue;
    int safe = SeatTopRun(position, leader, suit);
    for (int i = 0; i < ruffing; ++i) safe = std::min(safe, BitCount(position.SuitHand(ruffers[i], suit)));
    tricks += safe;
  }
  return std::min(tricks, BitCount(position.Hand(leader)));
}

// The leader's quick tricks, or a partner's when the leader can reach it:
// the leader leads a suit whose top card the partner holds, and no opponent
// can ruff that first round.
int SideQuickTricks(const Position& position) {
  const Seat leader = position.ToPlay();
  int quick = QuickTricks(position, leader);
  std::array<Seat, kSeatCount> ruffers{};
  const int ruffing = Ruffers(position, leader, 0, ruffers);
  for (Seat partner = 0; partner < kSeatCount; ++partner) {
    if (partner == leader || !position.Plays(partner) || position.OnMakerSide(partner) != position.OnMakerSide(leader))
      continue;
    bool reached = false;
    for (Suit suit = 0; suit < kPlainSuits && !reached; ++suit) {
      if (!position.SuitHand(leader, suit) || SeatTopRun(position, partner, suit) == 0) continue;
      reached = true;
      if (suit == position.Trump()) continue;
      for (int i = 0; i < ruffing; ++i) reached = reached && position.SuitHand(ruffers[i], suit) != 0;
    }
    if (reached) quick = std::max(quick, QuickTricks(position, partner));
  }
  return quick;
}

}  // namespace

// Every run above was counted from the top of a suit and stopped at the
// first card of another seat: the cards down to the first card of the other
// side decide them all.
CardSet BoundsRestOn(const Position& position) {
  CardSet tops = 0;
  for (Suit suit = 0; suit < kSuitsWithNoTrump; ++suit) {
    const SuitBits live = position.SuitLive(suit);
    const SuitBits run = SideTopRun(position, suit);
    // The run and the card that ends it.
    SuitBits cards = run;
    if (const SuitBits rest = live & ~run) cards |= SuitBits{1} << TopBit(rest);
    for (; cards; cards &= cards - 1) tops |= CardBit(position.Order().Cards(suit).cards[std::countr_zero(cards)]);
  }
  return tops;
}

TrickBounds BoundsAtLead(const Position& position) {
  const int left = position.TricksLeft();
  TrickBounds bounds{0, left};
  // The top run of trumps: each card of it wins a trick, but the cards one
  // seat holds fall together when that seat cannot follow.
  const Suit trump = position.Trump();
  const SuitBits run = SideTopRun(position, trump);
  if (run) {
    int longest = 0;
    for (Seat seat = 0; seat < kSeatCount; ++seat)
      longest = std::max(longest, BitCount(run & position.SuitHand(seat, trump)));
    const Seat top = position.HolderOf(position.Order().Cards(trump).cards[TopBit(run)]);
    if (position.OnMakerSide(top))
      bounds.lower = longest;
    else
      bounds.upper = left - longest;
  }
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
