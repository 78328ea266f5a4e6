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

// The live cards of the suit, from the top, that the seat holds in a row.
SuitBits SeatTopRun(const Position& position, Seat seat, Suit suit) {
  const SuitBits live = position.SuitLive(suit);
  return Above(live, live & ~position.SuitHand(seat, suit));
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

// A count of sure tricks and the cards it rests on.
struct SureTricks {
  int tricks = 0;
  RestingCards restsOn{};
};

// The tricks a seat on lead can cash one after another: its top run of
// trumps, then in each other suit its top run while every opponent who still
// holds a trump still follows. Longer runs only add tricks, so the count
// rests on the runs alone.
SureTricks QuickTricks(const Position& position, Seat leader) {
  SureTricks sure;
  const Suit trump = position.Trump();
  // A joker led in No Trump may have to name a suit: it then draws no
  // trumps, and under the not-led rule it may not be led at all.
  const bool declaring = trump == kNoTrump && position.Jokers().declare;
  const bool jokersLead = !(declaring && position.Jokers().notLedOnly);
  const SuitBits trumpRun = jokersLead ? SeatTopRun(position, leader, trump) : 0;
  const int trumpTricks = BitCount(trumpRun);
  sure.restsOn[trump] = trumpRun;
  int tricks = trumpTricks;
  std::array<Seat, kSeatCount> ruffers{};
  const int ruffing = Ruffers(position, leader, declaring ? 0 : trumpTricks, ruffers);
  for (Suit suit = 0; suit < kPlainSuits; ++suit) {
    if (suit == trump) continue;
    const SuitBits run = SeatTopRun(position, leader, suit);
    int safe = BitCount(run);
    for (int i = 0; i < ruffing; ++i) safe = std::min(safe, BitCount(position.SuitHand(ruffers[i], suit)));
    if (safe > 0) sure.restsOn[suit] = run;
    tricks += safe;
  }
  sure.tricks = std::min(tricks, BitCount(position.Hand(leader)));
  return sure;
}

// The leader's quick tricks, or a partner's when the leader can reach it:
// the leader leads a suit whose top card the partner holds, and no opponent
// can ruff that first round.
SureTricks SideQuickTricks(const Position& position) {
  const Seat leader = position.ToPlay();
  SureTricks quick = QuickTricks(position, leader);
  std::array<Seat, kSeatCount> ruffers{};
  const int ruffing = Ruffers(position, leader, 0, ruffers);
  for (Seat partner = 0; partner < kSeatCount; ++partner) {
    if (partner == leader || !position.Plays(partner) || position.OnMakerSide(partner) != position.OnMakerSide(leader))
      continue;
    // A suit the leader holds whose top card is the partner's, and that no
    // opponent can ruff.
    Suit entry = kNone;
    for (Suit suit = 0; suit < kPlainSuits && entry == kNone; ++suit) {
      if (!position.SuitHand(leader, suit) || !SeatTopRun(position, partner, suit)) continue;
      bool reached = true;
      if (suit != position.Trump())
        for (int i = 0; i < ruffing; ++i) reached = reached && position.SuitHand(ruffers[i], suit) != 0;
      if (reached) entry = suit;
    }
    if (entry == kNone) continue;
    SureTricks partners = QuickTricks(position, partner);
    if (partners.tricks <= quick.tricks) continue;
    // The entry rests on the partner's top card of its suit.
    const SuitBits live = position.SuitLive(entry);
    partners.restsOn[entry] |= SuitBits{1} << TopBit(live);
    quick = partners;
  }
  return quick;
}

}  // namespace

CardSet CardsOf(const Position& position, const RestingCards& cards) {
  CardSet set = 0;
  for (Suit suit = 0; suit < kSuitsWithNoTrump; ++suit)
    for (SuitBits bits = cards[suit]; bits; bits &= bits - 1)
      set |= CardBit(position.Order().Cards(suit).cards[std::countr_zero(bits)]);
  return set;
}

TrickBounds BoundsAtLead(const Position& position) {
  const int left = position.TricksLeft();
  TrickBounds bounds{0, left};
  // The top run of trumps: each card of it wins a trick, but the cards one
  // seat holds fall together when that seat cannot follow. A longer run
  // only raises the count, so it rests on the run.
  const Suit trump = position.Trump();
  const SuitBits run = SideTopRun(position, trump);
  if (run) {
    int longest = 0;
    for (Seat seat = 0; seat < kSeatCount; ++seat)
      longest = std::max(longest, BitCount(run & position.SuitHand(seat, trump)));
    const Seat top = position.HolderOf(position.Order().Cards(trump).cards[TopBit(run)]);
    if (position.OnMakerSide(top)) {
      bounds.lower = longest;
      bounds.lowerRestsOn[trump] = run;
    } else {
      bounds.upper = left - longest;
      bounds.upperRestsOn[trump] = run;
    }
  }
  if (!position.IsMisere()) {
    const SureTricks quick = SideQuickTricks(position);
    if (position.OnMakerSide(position.ToPlay())) {
      if (quick.tricks > bounds.lower) {
        bounds.lower = quick.tricks;
        bounds.lowerRestsOn = quick.restsOn;
      }
    } else if (left - quick.tricks < bounds.upper) {
      bounds.upper = left - quick.tricks;
      bounds.upperRestsOn = quick.restsOn;
    }
  }
  return bounds;
}

}  // namespace fh::analysis
