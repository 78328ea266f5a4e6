// The plug-in manager window with real mouse and key events: its tabs, the
// list of installed items with their details, Delete and Close, opened from
// the Art Settings menu and the table's popup. The add-on server is a
// loopback port where nothing listens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "../media/PluginTestSupport.h"
#include "ViewTestSupport.h"
#include "media/SkinManager.h"
#include "platform/core/Files.h"
#include "support/ScratchHome.h"
#include "view/MenuActions.h"
#include "view/PluginManagerWindow.h"
#include "view/TableControls.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// Builds a scratch program folder that links to the program's picture folders instead of copying
// them. Message pumps process Qt events, and the add-on server is a loopback port with nothing
// listening, so the listing fails quickly. One plug-in is installed: a folder plus a description
// file beside it.
class PluginWindowTest : public TableFixture {
 protected:
  PluginWindowTest() {
    // The manager's folders lie in a scratch program folder beside the program's own pictures.
    const fs::path prog = FreshFolder("plugin-window");
    for (const char* folder : {"Images", "Cards", "Decks", "Tables", "Faces"})
      fs::create_directory_symlink(ArtFolder() / folder, prog / folder);
    host.MutableFolders().installFolder = prog;
    host.MutableFolders().userDataFolder = prog / "user";
    host.onPump = [] { QCoreApplication::processEvents(); };
    UseAddinServer(host.Settings(), ClosedLoopbackPort());
    pluginsRoot = host.Folders().CommonFilesFolder() / "Plugins";
    fs::create_directories(pluginsRoot / "Cool Deck Pack");
    // The window shows these key=value lines: Desc as the description, and Author and Updated with
    // "Author: " and "Updated: " put in front.
    WriteTextFile(pluginsRoot / "Cool Deck Pack.txt", "Desc=Two new card backs\nAuthor=Ann\nUpdated=2026-11-30\n");
  }

  std::unique_ptr<frmPlugin> OpenWindow() {
    auto window = std::make_unique<frmPlugin>(core, *view->Skins(), view->Controls()->Look(), view.get());
    // The window has the view as its parent but is owned by the unique_ptr, which deletes it at
    // the end of each test.
    window->Open();
    return window;
  }
  static void ClickTab(frmPlugin& window, int x) {
    // The x position alone picks the tab; the click is always at the strip's vertical middle.
    QTest::mouseClick(&window.TabStrip(), Qt::LeftButton, {}, QPoint(x, window.TabStrip().height() / 2));
  }

  fs::path pluginsRoot;
};

TEST_F(PluginWindowTest, WithoutNetworkTheInstalledPluginIsListedWithItsDetails) {
  auto window = OpenWindow();
  EXPECT_EQ(window->windowTitle(), "Plugin Manager");
  ASSERT_EQ(window->List().count(), 1);
  EXPECT_EQ(window->List().item(0)->text(), "Cool Deck Pack");
  EXPECT_EQ(window->List().item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(window->ItemName(), "Cool Deck Pack");
  EXPECT_EQ(window->Description(), "Two new card backs");
  EXPECT_EQ(window->Author(), "Author: Ann");
  EXPECT_EQ(window->Updated(), "Updated: 2026-11-30");
  EXPECT_FALSE(window->PreviewShown());
  // The only message is the failed listing; the installed plug-in is still shown from the disk.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("/plugins/listing.txt.  Please check your Internet connection."), std::string::npos);
}

TEST_F(PluginWindowTest, TheTabStripSwitchesTabsByWhereItIsClicked) {
  auto window = OpenWindow();
  struct Case {
    int x;
    PluginTab tab;
    const char* prompt;
    bool exportShown;
  };
  // Only the Skins tab shows the Export button. The last case goes back to Plugins, so Music is
  // clicked again below from another tab.
  const Case cases[] = {{200, PluginTab::Skins, "Select a skin to use:", true},
                        {300, PluginTab::Music, "Select a music plugin to use:", false},
                        {60, PluginTab::Plugins, "Select a plugin to use:", false}};
  for (const Case& c : cases) {
    ClickTab(*window, c.x);
    EXPECT_EQ(window->Tab(), c.tab) << c.x;
    EXPECT_EQ(window->Prompt(), c.prompt);
    EXPECT_EQ(window->ExportButton().isVisible(), c.exportShown) << c.x;
  }
  ClickTab(*window, 300);
  EXPECT_EQ(window->List().count(), 0);
  EXPECT_EQ(window->Description(),
            "You have no music currently selected.  Please select one from the list above to manage it.");
  EXPECT_EQ(window->ItemName(), "");
  // Switching tabs does not report the failed listing again.
  EXPECT_EQ(host.messages.size(), 1u) << "the failed listing is told once per opening";
}

TEST_F(PluginWindowTest, DeleteAsksAndRemovesTheSelectedPlugin) {
  auto window = OpenWindow();
  host.messages.clear();
  // Answers are used one per question: No keeps the plug-in, then Yes deletes both its folder and
  // its description file. Each Delete asks once, so two messages are recorded.
  host.messageAnswers = {kAnswerNo};
  QTest::mouseClick(&window->DeleteButton(), Qt::LeftButton);
  EXPECT_EQ(window->List().count(), 1);
  host.messageAnswers = {kAnswerYes};
  QTest::mouseClick(&window->DeleteButton(), Qt::LeftButton);
  EXPECT_EQ(window->List().count(), 0);
  EXPECT_FALSE(fs::exists(pluginsRoot / "Cool Deck Pack"));
  EXPECT_FALSE(fs::exists(pluginsRoot / "Cool Deck Pack.txt"));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0],
            "Are you sure you want to delete the Cool Deck Pack plugin?  This deletion may also require some of your "
            "options to be reset.");
}

TEST_F(PluginWindowTest, EscapeCloses) {
  auto window = OpenWindow();
  ASSERT_TRUE(window->isVisible());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  // Escape hides the window; the object itself lives until the unique_ptr goes.
  EXPECT_FALSE(window->isVisible());
}

// Closes the manager when it shows up as the modal window.
void CloseManagerWhenShown(int* opened) {
  // Posts the check again on every turn until a frmPlugin is the modal window, then counts it and
  // clicks Close so the blocking call that opened it can return. `opened` must outlive that call.
  QTimer::singleShot(0, [opened] {
    if (auto* window = qobject_cast<frmPlugin*>(QApplication::activeModalWidget())) {
      ++*opened;
      QTest::mouseClick(&window->CloseButton(), Qt::LeftButton);
    } else {
      CloseManagerWhenShown(opened);
    }
  });
}

TEST_F(PluginWindowTest, TheArtSettingsItemOpensTheManager) {
  int opened = 0;
  CloseManagerWhenShown(&opened);
  view->Controls()->Menus().ItemClickedAction("PlugIn and Skin Manager...");
  // Exactly one opening: the menu item opened the manager once, and the Close click ended it.
  EXPECT_EQ(opened, 1);
}

TEST_F(PluginWindowTest, ResetToDefaultsOffersToRemoveThePlugins) {
  // The first Yes confirms the reset and the second confirms removing the plug-ins. The whole
  // plug-in folder is expected to be gone afterwards.
  host.messageAnswers = {kAnswerYes, kAnswerYes};  // reset, then remove the plug-ins
  view->Controls()->Menus().ResetToDefaults();
  EXPECT_FALSE(fs::exists(pluginsRoot));
  EXPECT_NE(host.messages.back().find("customized graphical plugins"), std::string::npos);
}

}  // namespace
}  // namespace fh::test
