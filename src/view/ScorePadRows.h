#pragma once
// The rows of the score pad (and of the trick card): which seat each line
// names and how far below the pad's top it stands. The pads draw their
// lines there and a click on the score pad finds the seat by them.
#include <string>
#include <utility>
#include <vector>

namespace fh {

class Core;

// (seat, line top) pairs from the top: partners one below the other in a
// team game (South, North, West, East), else the seats in play in order.
std::vector<std::pair<int, int>> ScorePadRows(const Core& core, float drawScale);

// The seat of the lowest row whose top is not below `yInPad` (pixels below
// the pad's top); above the first row, the first row's seat. kNone when the
// pad has no rows.
int ScorePadSeatAt(const Core& core, float drawScale, int yInPad);

// The score pad popup's first item: "Show Details for <the seat's player>".
std::string ScorePadDetailsCaption(const Core& core, int seat);

}  // namespace fh
