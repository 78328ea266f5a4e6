#pragma once
// The plays the solver tries at a node, best guesses first: one card of
// each group of equivalent cards (cards of one suit with no other live card
// between them play alike), ordered by what the play does to the trick.
#include <array>

#include "analysis/Position.h"

namespace fh::analysis {

struct PlayList {
  // A hand of up to thirteen cards, and two jokers naming up to four suits.
  static constexpr int kCapacity = 24;
  std::array<Play, kCapacity> plays;
  int size = 0;
};

// The plays of the seat to play, `hint` (a lead that worked before, or
// kNoCard) first.
void OrderedPlays(const Position& position, Card hint, PlayList& out);

// The cards of the seat to play that play alike with `card` (itself included).
CardSet EquivalentCards(const Position& position, Card card);

}  // namespace fh::analysis
