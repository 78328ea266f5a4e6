// Test entry: point the environment at a scratch home before any test runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ScratchHome.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fh::test::ScratchHome();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
