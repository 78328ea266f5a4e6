/*
 * Checks the window-placement helpers. DecidePlacement turns a stored place and the screen size
 * into whether to maximise and where to move the window. ReadWindowPlacement fills a
 * WindowPlacement from a store's Size section. SaveWindowPlacement and RestoreWindowPlacement move
 * a QWidget's place to and from that section. MemorySettingsStore keeps everything in memory.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/core/MemorySettingsStore.h"
#include "view/WindowPlacement.h"

namespace fh {
namespace {

// A zero width or height, or a stored maximised flag, means maximise. A window past the right edge
// is pulled back to 1920 - 800 = 1120 and 1080 - 600 = 480, and negative positions clamp to 0. A
// window larger than the screen is neither maximised nor moved. On a 640x480 screen the window is
// maximised, though 600x400 would fit.
TEST(WindowPlacement, Decisions) {
  struct Case {
    const char* what;
    WindowPlacement stored;
    int screenWidth, screenHeight;
    bool maximize, moveAndSize;
    int left, top;
  };
  const Case cases[] = {
      {"first start", {0, 0, 0, 0, true}, 1920, 1080, true, false, 0, 0},
      {"normal window", {10, 20, 800, 600, false}, 1920, 1080, false, true, 10, 20},
      {"no width", {10, 20, 0, 600, false}, 1920, 1080, true, false, 10, 20},
      {"no height", {10, 20, 800, 0, false}, 1920, 1080, true, false, 10, 20},
      {"maximised", {10, 20, 800, 600, true}, 1920, 1080, true, false, 10, 20},
      {"past the right edge", {1500, 900, 800, 600, false}, 1920, 1080, false, true, 1120, 480},
      {"off the top left", {-100, -5, 800, 600, false}, 1920, 1080, false, true, 0, 0},
      {"bigger than the screen", {0, 0, 2000, 1200, false}, 1920, 1080, false, false, 0, 0},
      {"small screen", {0, 0, 600, 400, false}, 640, 480, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    const PlacementDecision d = DecidePlacement(c.stored, c.screenWidth, c.screenHeight);
    EXPECT_EQ(d.maximize, c.maximize) << c.what;
    EXPECT_EQ(d.moveAndSize, c.moveAndSize) << c.what;
    // Left and top are checked only when the decision moves the window, and its size must then be
    // the stored size unchanged.
    if (d.moveAndSize) {
      EXPECT_EQ(d.left, c.left) << c.what;
      EXPECT_EQ(d.top, c.top) << c.what;
      EXPECT_EQ(d.width, c.stored.width) << c.what;
      EXPECT_EQ(d.height, c.stored.height) << c.what;
    }
  }
}

// A field that fails to parse keeps its value from previous: "abc" keeps 5, and 40000 keeps 6. "
// 640" with a leading blank and -3 are both accepted. An empty store read against a default-built
// previous gives maximized true.
TEST(WindowPlacement, UnreadableNumbersKeepThePreviousValues) {
  MemorySettingsStore store;
  const WindowPlacement previous{5, 6, 700, 500, false};
  EXPECT_TRUE(ReadWindowPlacement(store, {}).maximized);
  store.SaveSetting("Size", "Left", "abc");
  store.SaveSetting("Size", "Top", "40000");  // beyond 16 bits
  store.SaveSetting("Size", "Width", " 640");
  store.SaveSetting("Size", "Height", "-3");
  store.SaveSetting("Size", "Maximized", "False");
  const WindowPlacement read = ReadWindowPlacement(store, previous);
  EXPECT_EQ(read.left, 5);
  EXPECT_EQ(read.top, 6);
  EXPECT_EQ(read.width, 640);
  EXPECT_EQ(read.height, -3);
  EXPECT_FALSE(read.maximized);
}

TEST(WindowPlacement, SavedPlaceComesBack) {
  MemorySettingsStore store;
  {
    QWidget window;
    window.setGeometry(30, 40, 500, 400);
    window.show();
    // The window is saved while shown, before it is destroyed at the end of the block.
    SaveWindowPlacement(window, store);
  }
  EXPECT_EQ(store.GetSetting("Size", "Maximized"), "False");
  QWidget again;
  RestoreWindowPlacement(again, store);
  again.show();
  EXPECT_FALSE(again.isMaximized());
  EXPECT_EQ(again.geometry().size(), QSize(500, 400));
  EXPECT_EQ(store.GetSetting("Size", "Width"), "500");
  // Saved again, the place stays where it was.
  MemorySettingsStore second;
  SaveWindowPlacement(again, second);
  // Restoring and then saving again gives exactly the Size keys and values of the first save.
  EXPECT_EQ(second.GetAllSettings("Size"), store.GetAllSettings("Size"));
}

// A maximised window writes Maximized=True and leaves Left as it was, so the normal place
// survives. A minimised window writes no section at all. Restoring the maximised entry gives a
// maximised window.
TEST(WindowPlacement, MaximisedKeepsTheNormalPlaceAndMinimisedWritesNothing) {
  MemorySettingsStore store;
  store.SaveSetting("Size", "Left", "12");
  store.SaveSetting("Size", "Maximized", "False");
  QWidget window;
  window.setWindowState(Qt::WindowMaximized);
  SaveWindowPlacement(window, store);
  EXPECT_EQ(store.GetSetting("Size", "Maximized"), "True");
  EXPECT_EQ(store.GetSetting("Size", "Left"), "12");

  MemorySettingsStore untouched;
  window.setWindowState(Qt::WindowMinimized);
  SaveWindowPlacement(window, untouched);
  EXPECT_TRUE(untouched.GetSections().empty());

  QWidget restored;
  RestoreWindowPlacement(restored, store);
  EXPECT_TRUE(restored.windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace fh
