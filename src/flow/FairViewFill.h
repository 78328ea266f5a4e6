#pragma once
// Fills what one seat may know of the hand on the table (ai/FairView.h):
// its own cards, the kitty and discards when it took the kitty, the auction,
// the contract and the cards played. Nothing of another seat's hand goes in
// but the cards it played (and the maker's hand in Open Misere, which every
// seat sees).
#include "ai/FairView.h"

namespace fh {

class Core;

FairView FairViewOf(const Core& core, Seat seat);

}  // namespace fh
