/*
 * Sets up one QApplication for the whole test binary and builds each table test's fixture. The
 * constructor fills the host's folders, creates every core object and puts the engine in NewHand
 * before the window exists. It then attaches the window to the core, sizes it and deals. Tests
 * call Resize and Deal again later.
 */
#include "ViewTestSupport.h"

#include <QApplication>

#include "cards/Deck.h"
#include "flow/Engine.h"
#include "players/Player.h"
#include "support/QtTestApplication.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

// Google Test takes ownership of the environment, which holds the application for every test.
[[maybe_unused]] auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestApplication<QApplication>("test_view"));

}  // namespace

std::filesystem::path ArtFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path();
}

TableFixture::TableFixture() : core(host) {
  host.MutableFolders().installFolder = ArtFolder();
  host.MutableFolders().userDataFolder = FreshFolder("userdata");
  core.CreateAll();
  core.engine->m_GameState = GameState::NewHand;
  // Animations run at a short pace on the headless host's virtual clock, so
  // nothing in the tests waits for real time.
  core.engine->m_sngDelaySecs = 0.2f;
  EXPECT_TRUE(std::filesystem::exists(ArtFolder() / "Images" / "BrassFrame.gif"))
      << "the program's pictures are painted by the build (target \"art\")";
  view = std::make_unique<frmView>();
  view->SetCore(&core);
  Resize(1024, 768);
  Deal();
}

TableFixture::~TableFixture() {
  // Releases the window first, while the core it was given through SetCore still exists.
  view.reset();
}

void TableFixture::Resize(int width, int height) {
  view->resize(width, height);
  view->ResizeTable();
}

void TableFixture::Deal(GameState state) {
  core.player->SetDealer(0);
  core.deck->ShuffleCards(12345, host.TickCount());
  core.engine->m_GameState = state;
  view->RefreshView();
}

}  // namespace fh::test
