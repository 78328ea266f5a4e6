#pragma once
// What a host that has a main window lets the flow do with it. The tutorial
// hides the window while its game is set up and shows it maximised on its
// first page; a host without a window (tests, the simulation tool) does not
// offer it, and the flow then goes on without.
#include "platform/core/Host.h"

namespace fh {

class MainWindowControl {
 public:
  virtual ~MainWindowControl() = default;
  virtual void HideMainWindow() = 0;
  virtual void ShowMainWindowMaximized() = 0;
};

// The host's main window, or null when it has none.
inline MainWindowControl* MainWindowOf(Host& host) { return dynamic_cast<MainWindowControl*>(&host); }

}  // namespace fh
