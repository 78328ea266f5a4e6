#pragma once
// Bounds on the tricks the maker's side wins from the start of a trick,
// found without searching.
#include "analysis/Position.h"

namespace fh::analysis {

struct TrickBounds {
  int lower = 0;
  int upper = 0;
};

// - The highest live trumps (in No Trump and Misere the jokers) win every
//   trick they fall in: a side holding the top run wins at least as many
//   tricks as one of its seats holds cards of that run.
// - Outside Misere the leader cashes the top run of trumps it holds and,
//   when the other side is then out of trumps, its top cards in each suit.
TrickBounds BoundsAtLead(const Position& position);
// The live cards whose holders those bounds rest on: in each suit the cards
// from the top down to the first one the other side holds.
CardSet BoundsRestOn(const Position& position);

}  // namespace fh::analysis
