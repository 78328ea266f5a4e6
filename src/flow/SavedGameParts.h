#pragma once
// Pieces of a saved-game record that its check and its restore both read.
#include <string>
#include <vector>

#include "cards/Vocabulary.h"

namespace fh {

// The calls of a bid history ("7S,P,P,P,"), in order.
std::vector<std::string> RecordedCalls(const std::string& bids);
// The history holds a call for every seat visited, from the dealer's left.
Seat CallerOf(Seat dealer, std::size_t call);

// The record of a kitty exchange ("South discarded 6D,5D,4H.").
struct Discards {
  Seat seat = kNone;
  std::vector<Card> cards;
  // The cards as the passed-cards buffer holds them ("6D,5D,4H").
  std::string text;
};
Discards DiscardsOf(const std::string& passedCards2);

// The seat or side a score label stands for ("Us" North-South, "Them"
// West-East, "S", "W", "N", "E" the seats); kNone for another label.
int ScoreHolder(const std::string& label);

}  // namespace fh
