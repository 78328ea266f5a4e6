/*
 * Reads, applies and saves the table window's screen placement through the settings store.
 * Restoring reads the five values, lets DecidePlacement choose between maximising, moving and
 * sizing, or leaving the geometry, and then sets the window state. Positions are stored relative
 * to the screen's available area, so saving subtracts the same origin that restoring adds. The
 * placement that was read is returned, so the next read can fall back on it.
 */
#include "view/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "platform/core/TextUtil.h"

namespace fh {

namespace {
constexpr char kSection[] = "Size";

// A missing key reads as "0" and goes through the same checks. Text that does not convert, or a
// value outside −32768…32767 (say "40000"), keeps `previous`.
int ReadShort(const SettingsStore& settings, const char* key, int previous) {
  const std::string text = Trim(settings.GetSetting(kSection, key, "0"));
  if (!IsLongText(text)) return previous;
  const long value = ToLong(text);
  if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
    return previous;
  return static_cast<int>(value);
}
}  // namespace

WindowPlacement ReadWindowPlacement(const SettingsStore& settings, const WindowPlacement& previous) {
  WindowPlacement placement;
  placement.height = ReadShort(settings, "Height", previous.height);
  placement.width = ReadShort(settings, "Width", previous.width);
  placement.left = ReadShort(settings, "Left", previous.left);
  placement.top = ReadShort(settings, "Top", previous.top);
  // Only the exact text "True" means maximised; a missing key counts as maximised.
  placement.maximized = settings.GetSetting(kSection, "Maximized", "True") == "True";
  return placement;
}

PlacementDecision DecidePlacement(const WindowPlacement& stored, int screenWidth, int screenHeight) {
  PlacementDecision decision;
  decision.width = stored.width;
  decision.height = stored.height;
  // Never off the top or left edge, and never past the right or bottom one
  // where the window fits.
  decision.left = std::max(0, std::min(stored.left, screenWidth - stored.width));
  decision.top = std::max(0, std::min(stored.top, screenHeight - stored.height));
  // A zero or negative stored size (as in a fresh placement) or a screen at most 640 wide always
  // maximises.
  decision.maximize = stored.width <= 0 || stored.height <= 0 || stored.maximized || screenWidth <= 640;
  const bool fits = stored.width <= screenWidth && stored.height <= screenHeight;
  // A window that does not fit is neither maximised nor moved; it only leaves the maximised state
  // and keeps its current geometry.
  decision.moveAndSize = !decision.maximize && fits;
  return decision;
}

WindowPlacement RestoreWindowPlacement(QWidget& window, const SettingsStore& settings,
                                       const WindowPlacement& previous) {
  const WindowPlacement stored = ReadWindowPlacement(settings, previous);
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  // With no screen at all, a 1024 by 768 area at the origin is assumed.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const PlacementDecision decision = DecidePlacement(stored, area.width(), area.height());
  if (decision.maximize) {
    // Minimised is cleared so that maximising actually shows the window.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  } else {
    window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    if (decision.moveAndSize)
      window.setGeometry(area.left() + decision.left, area.top() + decision.top, decision.width,
                         decision.height);
  }
  // The stored values are returned rather than the decision, so clamped positions are not fed back
  // as `previous`.
  return stored;
}

void SaveWindowPlacement(const QWidget& window, SettingsStore& settings) {
  const Qt::WindowStates state = window.windowState();
  // Nothing is written when minimised, so the last normal placement survives.
  if (state & Qt::WindowMinimized) return;
  // Only the flag is written here, so the earlier normal geometry stays for the next un-maximised
  // start.
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    settings.SaveSetting(kSection, "Maximized", "True");
    return;
  }
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
  const QRect geometry = window.geometry();
  // The left and top are stored relative to the available area's top-left, to match the offset
  // added in RestoreWindowPlacement.
  settings.SaveSetting(kSection, "Left", std::to_string(geometry.left() - origin.x()));
  settings.SaveSetting(kSection, "Top", std::to_string(geometry.top() - origin.y()));
  settings.SaveSetting(kSection, "Width", std::to_string(geometry.width()));
  settings.SaveSetting(kSection, "Height", std::to_string(geometry.height()));
  settings.SaveSetting(kSection, "Maximized", "False");
}

}  // namespace fh
