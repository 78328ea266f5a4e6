#pragma once
// The table's view switches: parts of the table shown or hidden and drawing
// effects on or off. Each has its menu caption, the flag it flips and what
// the window redoes after the flip.
#include <array>

namespace fh {

class frmView;

enum class SwitchRedo {
  Nothing,
  Repaint,
  // The faces, hands and panels are placed again.
  Relayout,
  // The window's resize steps run again (the scale or the status bar).
  Resize,
  // As Resize, and the paint-speed measure starts afresh (drawing costs change).
  ResizeAndRetime,
};

struct ViewSwitch {
  const char* caption;
  bool& (*flag)(frmView& view);
  SwitchRedo redo;
};

// The switches of the View menu after the prompt and the indicator, in menu
// order; a separator goes before the entry kViewDrawingSwitchesFrom.
extern const std::array<ViewSwitch, 11> kViewMenuSwitches;
constexpr int kViewDrawingSwitchesFrom = 5;

// "Dim invalid cards" as South's popup shows it.
extern const ViewSwitch kSouthDimInvalid;

}  // namespace fh
