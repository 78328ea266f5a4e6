// Test entry: point the environment at a scratch home before any test runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ScratchHome.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
#ifdef FH_SOUND_MODULE_PATH
  setenv("FH_SOUND_MODULE", FH_SOUND_MODULE_PATH, 1);
#endif
  // A desktop's theme plug-in (GTK, say) would bring its own library threads
  // into the tests; the offscreen platform's theme is the same everywhere.
  unsetenv("QT_QPA_PLATFORMTHEME");
  fh::test::ScratchHome();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
