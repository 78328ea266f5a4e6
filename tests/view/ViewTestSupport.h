#pragma once
// Helpers for the table view's tests: the one QApplication (offscreen), the
// folder with the program's own pictures, and a table window on a fresh game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "flow/Core.h"
#include "platform/core/HeadlessHost.h"
#include "view/TableWindow.h"

namespace fh::test {

// The build folder, where the art generator paints the pictures.
std::filesystem::path ArtFolder();

// A table window of a given size on a game with every object created and a
// hand dealt (seed 12345, South deals), showing the program's own pictures.
class TableFixture : public ::testing::Test {
 protected:
  TableFixture();
  ~TableFixture() override;

  // Resizes the window and lays the table out again.
  void Resize(int width, int height);
  // Deals a fresh hand; the engine's state becomes `state`.
  void Deal(GameState state = GameState::NewHand);

  HeadlessHost host;
  Core core;
  std::unique_ptr<frmView> view;
};

}  // namespace fh::test
