#pragma once
// The cut spread: while the human is offered the cut, the deck's card backs
// lie in an arc above South's cards, laid out one at a time as the flow
// paces them.
#include <QPoint>
#include <QSize>
#include <vector>

namespace fh {

struct CutSpreadInput {
  int viewWidth = 0;
  QSize card;             // the card picture size
  int southCardsTop = 0;  // the top of South's cards
  float drawScale = 1.0f;
  int cards = 0;          // card backs in the whole spread
  int overlap = 0;        // the distance between neighbouring backs
};

// The top left corner of each card back of the spread, left to right: the
// spread is centred across the view and each back's bottom edge lies on an
// arc that rises 100 pixels in the middle above a line 30 pixels (scaled)
// above South's cards.
std::vector<QPoint> CutSpreadPositions(const CutSpreadInput& in);

}  // namespace fh
