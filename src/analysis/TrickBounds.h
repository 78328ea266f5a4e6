#pragma once
// Bounds on the tricks the maker's side wins from the start of a trick,
// found without searching, and the cards each bound rests on.
#include <array>

#include "analysis/Position.h"

namespace fh::analysis {

// Per suit, the top live cards (ladder bits) whose holders a bound rests
// on: it holds for every position of the same suit lengths in which those
// cards lie in the same hands.
using RestingCards = std::array<Position::SuitBits, kSuitsWithNoTrump>;

struct TrickBounds {
  int lower = 0;
  int upper = 0;
  RestingCards lowerRestsOn{};
  RestingCards upperRestsOn{};
};

// - The highest live trumps (in No Trump and Misere the jokers) win every
//   trick they fall in: a side holding the top run wins at least as many
//   tricks as one of its seats holds cards of that run.
// - Outside Misere the leader cashes the top run of trumps it holds and,
//   when the other side is then out of trumps, its top cards in each suit.
TrickBounds BoundsAtLead(const Position& position);

// The cards themselves.
CardSet CardsOf(const Position& position, const RestingCards& cards);

}  // namespace fh::analysis
