#pragma once
// The table window's place on the screen, kept in the settings section
// "Size" as pixels: "Left", "Top", "Width", "Height" and "Maximized".
#include <QWidget>

#include "platform/core/SettingsStore.h"

namespace fh {

struct WindowPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool maximized = true;
};

// Reads the stored placement. A number that does not convert (or does not
// fit 16 bits) keeps the value of `previous`.
WindowPlacement ReadWindowPlacement(const SettingsStore& settings, const WindowPlacement& previous);

// What to do with a stored placement on a screen of the given size.
struct PlacementDecision {
  bool maximize = true;
  bool moveAndSize = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
PlacementDecision DecidePlacement(const WindowPlacement& stored, int screenWidth, int screenHeight);

// Restores the window from the settings store; returns the placement read, to
// be passed as `previous` next time.
WindowPlacement RestoreWindowPlacement(QWidget& window, const SettingsStore& settings,
                                       const WindowPlacement& previous = {});
// Saves the window's place: its geometry in the normal state, only
// "Maximized" when maximised, nothing when minimised.
void SaveWindowPlacement(const QWidget& window, SettingsStore& settings);

}  // namespace fh
