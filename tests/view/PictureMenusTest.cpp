// The picture chooser and the menus and pickers built on it, worked with real
// key and mouse events: the chooser's layout over the table, its keys, the
// game menu's loop, the coach and variation menus, and the pickers of the
// table's look with the player's own picture brought in through Browse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>

#include "ViewTestSupport.h"
#include "media/PictureListing.h"
#include "media/SkinManager.h"
#include "options/Opts.h"
#include "support/ScratchHome.h"
#include "view/BrassButton.h"
#include "view/PictureChooser.h"
#include "view/PictureMenus.h"
#include "view/SkinPickers.h"
#include "view/TableControls.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// Answers each chooser that opens with the next step; a chooser that opens
// when no step is left is a failure and is closed.
class ChooserScript {
 public:
  using Step = std::function<void(frmSelect&)>;

  // A zero-interval QTimer ticks whenever the event loop runs, including inside a chooser's modal
  // loop. The script must therefore exist before the call that opens a chooser and live until that
  // call returns.
  explicit ChooserScript(std::deque<Step> steps) : m_steps(std::move(steps)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    m_timer.start(0);
  }
  // At scope end, any step never used fails the test.
  ~ChooserScript() { EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " chooser(s) never opened"; }

  int Shown() const { return m_shown; }

 private:
  void Tick() {
    auto* chooser = qobject_cast<frmSelect*>(QApplication::activeModalWidget());
    // A tick with no visible chooser does nothing. A step should choose or close the chooser; a
    // chooser left open is seen again on the next tick and handed the next step.
    if (!chooser || !chooser->isVisible()) return;
    ++m_shown;
    if (m_steps.empty()) {
      ADD_FAILURE() << "an unexpected chooser opened";
      chooser->reject();
      return;
    }
    const Step step = m_steps.front();
    m_steps.pop_front();
    step(*chooser);
  }

  std::deque<Step> m_steps;
  QTimer m_timer;
  int m_shown = 0;
};

ChooserScript::Step Keys(std::vector<Qt::Key> keys) {
  // keys is copied into the step, so the step outlives the caller's vector.
  return [keys](frmSelect& chooser) {
    for (Qt::Key key : keys) QTest::keyClick(&chooser, key);
  };
}

// Item actions that record what they were asked and answer from a list
// (false once it runs out).
struct RecordingActions {
  std::vector<std::string> asked;
  std::deque<bool> answers;
  // The action captures this, so the RecordingActions must outlive the menu call. An answer of
  // true brings the menu back: the answers true, true, true, false give four showings in the
  // game-menu test. Running out of answers returns false.
  PictureMenus::ItemClicked Action() {
    return [this](const std::string& name) {
      asked.push_back(name);
      if (answers.empty()) return false;
      const bool again = answers.front();
      answers.pop_front();
      return again;
    };
  }
};

class PictureMenusTest : public TableFixture {
 protected:
  PictureMenusTest() {
    // Pictures brought in go to the scratch user folder, not the build tree.
    host.MutableFolders().installedSystemWide = true;
    view->show();
  }
  PictureMenus& Menus() { return view->Controls()->PictureMenuSet(); }
  const DialogLook& Look() { return view->Controls()->Look(); }
};

// ---------------------------------------------------------------- layout

TEST_F(PictureMenusTest, MenusStandInOneRowInsideTheTable) {
  for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    Resize(size.width(), size.height());
    view->SetStatbarText("before");
    // While the game menu shows, the status bar reads GameMenu. The menu has six pictures in one
    // row, is at least 380 wide and is centred on the table within 1 pixel, each picture right of
    // the one before. Escape asks no action and restores the earlier status text.
    ChooserScript script({[this](frmSelect& chooser) {
      EXPECT_TRUE(Menus().IsShowing());
      EXPECT_EQ(chooser.windowTitle(), "Game Menu");
      EXPECT_EQ(view->GetStatbarText(), "GameMenu");
      EXPECT_EQ(chooser.ItemCount(), 6);
      EXPECT_EQ(chooser.RowCount(), 1);
      EXPECT_GE(chooser.width(), 380);
      EXPECT_TRUE(view->frameGeometry().contains(chooser.frameGeometry())) << "the chooser stands over the table";
      EXPECT_LE(std::abs(chooser.frameGeometry().center().x() - view->frameGeometry().center().x()), 1);
      for (int i = 1; i < chooser.ItemCount(); ++i) EXPECT_GT(chooser.PictureBox(i).left(), chooser.PictureBox(i - 1).right());
      QTest::keyClick(&chooser, Qt::Key_Escape);
    }});
    RecordingActions actions;
    Menus().ShowGameMenu(actions.Action());
    EXPECT_TRUE(actions.asked.empty());
    EXPECT_FALSE(Menus().IsShowing());
    EXPECT_EQ(view->GetStatbarText(), "before");
  }
}

TEST_F(PictureMenusTest, PickerPicturesWrapAtTheTableWidthAndTheChooserIsAtLeast380Wide) {
  struct Case {
    int pictures;
    int tableWidth;
    bool wraps;
  };
  // One and six pictures fit one row at width 1024, and thirty wrap at all three widths. At 640
  // the chooser may be as wide as 640, and it is at least 380 everywhere.
  const Case cases[] = {{1, 1024, false}, {6, 1024, false}, {30, 1024, true}, {30, 1920, true}, {30, 640, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pictures << " pictures at " << c.tableWidth);
    Resize(c.tableWidth, 600);
    QImage thumbnail(90, 60, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkGreen);
    frmSelect chooser(host, Look(), *view);
    chooser.SetItems(std::vector<ChooserItem>(static_cast<size_t>(c.pictures), {thumbnail, "Cloth"}), ChooserLayout{});
    EXPECT_EQ(chooser.RowCount() > 1, c.wraps);
    EXPECT_GE(chooser.width(), 380);
    EXPECT_LE(chooser.width(), std::max(380, c.tableWidth));
    // The first row is centred.
    int last = 0;
    while (last + 1 < chooser.ItemCount() && chooser.PictureBox(last + 1).top() == chooser.PictureBox(0).top()) ++last;
    EXPECT_LE(std::abs(chooser.PictureBox(0).left() - (chooser.width() - 1 - chooser.PictureBox(last).right())), 1);
  }
}

// ---------------------------------------------------------------- keys and mouse

TEST_F(PictureMenusTest, KeysMoveTheHighlightAndChoose) {
  struct Case {
    const char* name;
    std::vector<Qt::Key> keys;
    int chosen;
  };
  // Traced on 12 pictures with none highlighted at first. The first Right or Down lands on 0, so
  // Right, Right gives 1 and Right, Left wraps to 11. Three Downs and an Up end on 1, and thirteen
  // Downs pass 11 and wrap to 0. A digit picks its picture directly, with 0 for the tenth.
  const Case cases[] = {
      {"Enter takes the highlighted picture", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, 1},
      {"Left wraps to the last", {Qt::Key_Right, Qt::Key_Left, Qt::Key_Enter}, 11},
      {"Up goes back", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, 1},
      {"Down wraps to the first",
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
        Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
       0},
      {"digit 3 is the third", {Qt::Key_3}, 2},
      {"digit 0 is the tenth", {Qt::Key_0}, 9},
      {"Enter without a highlight does nothing", {Qt::Key_Return, Qt::Key_Escape}, -1},
      {"Escape chooses nothing", {Qt::Key_Escape}, -1},
  };
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmSelect chooser(host, Look(), *view);
    chooser.SetItems(std::vector<ChooserItem>(12, {picture, ""}), ChooserLayout{});
    // A fresh script per case; its destructor at the end of the iteration checks that the step was
    // used.
    ChooserScript script({Keys(c.keys)});
    EXPECT_EQ(chooser.Choose(), c.chosen);
  }
}

TEST_F(PictureMenusTest, TheMouseHighlightsAndChoosesAndCancelChoosesNothing) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  {
    frmSelect chooser(host, Look(), *view);
    chooser.SetItems(std::vector<ChooserItem>(4, {picture, "Blue"}), ChooserLayout{});
    ChooserScript script({[](frmSelect& window) {
      const QPoint third = window.PictureBox(2).center();
      QTest::mouseMove(&window, third);
      EXPECT_EQ(window.Highlighted(), 2);
      QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, third);
    }});
    EXPECT_EQ(chooser.Choose(), 2);
  }
  frmSelect chooser(host, Look(), *view);
  chooser.SetItems(std::vector<ChooserItem>(4, {picture, "Blue"}), ChooserLayout{});
  ChooserScript script({[](frmSelect& window) {
    // Cancel is found by its object name, butCancel, and clicked like a real button.
    auto* cancel = window.findChild<BrassButton*>("butCancel");
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
  }});
  EXPECT_EQ(chooser.Choose(), -1);
}

// ---------------------------------------------------------------- the menus

TEST_F(PictureMenusTest, TheGameMenuComesBackWhileItsActionAsksAndIsNotReentrant) {
  RecordingActions actions;
  actions.answers = {true, true, true, false};
  int nestedShown = -1;
  // The answers give four showings, and the keys trace the item order. 2 picks Practice; Right and
  // Return pick the first item, NewGame; 6 picks Help; 4 picks Settings.
  ChooserScript script({Keys({Qt::Key_2}), Keys({Qt::Key_Right, Qt::Key_Return}), Keys({Qt::Key_6}),
                        Keys({Qt::Key_4})});
  Menus().ShowGameMenu([&](const std::string& name) {
    // The game menu asked for from inside its own action does not open twice.
    if (name == "Help") {
      // The showing count is read around the nested call. An unchanged count means the inner
      // ShowGameMenu opened no chooser and so never reached its action.
      const int before = script.Shown();
      Menus().ShowGameMenu(actions.Action());
      nestedShown = script.Shown() - before;
    }
    return actions.Action()(name);
  });
  EXPECT_EQ(actions.asked, (std::vector<std::string>{"Practice", "NewGame", "Help", "Settings"}));
  EXPECT_EQ(nestedShown, 0);
}

TEST_F(PictureMenusTest, TheCoachMenuNamesTheCoachesAsTheirItems) {
  for (const auto& [key, item] : {std::pair{Qt::Key_1, "Wisp"}, std::pair{Qt::Key_2, "Professor"}}) {
    SCOPED_TRACE(item);
    RecordingActions actions;
    // The init-capture copies key, a structured binding, which a lambda cannot capture by name
    // before C++20.
    ChooserScript script({[key = key](frmSelect& chooser) {
      EXPECT_EQ(chooser.ItemCount(), 2);
      QTest::keyClick(&chooser, key);
    }});
    Menus().PromptCoach(actions.Action());
    EXPECT_EQ(actions.asked, std::vector<std::string>{item});
  }
}

TEST_F(PictureMenusTest, TheVariationMenuAppliesAPresetOrRunsTheCustomItems) {
  clsOpts& opts = *core.opts;
  opts.SetGameToPreset("Australian");
  RecordingActions actions;
  ChooserScript presets({[](frmSelect& chooser) {
    EXPECT_EQ(chooser.windowTitle(), "Select the Game Variation to Play");
    // The seven items are the presets followed by Custom Rules and Custom Art as items 5 and 6.
    // Key 4 picks item 3, Canadian, which is applied and cached without calling the action.
    ASSERT_EQ(chooser.ItemCount(), 7);
    EXPECT_EQ(chooser.ItemLabel(1), "Nullo, Defender wins");
    EXPECT_EQ(chooser.ItemLabel(5), "Custom Rules");
    EXPECT_EQ(chooser.ItemLabel(6), "Custom Art");
    QTest::keyClick(&chooser, Qt::Key_4);
  }});
  EXPECT_TRUE(Menus().PromptGameVariation(actions.Action()));
  EXPECT_EQ(opts.m_strCachedPresetName, "Canadian");
  EXPECT_EQ(opts.GetCurPresetName(), "Canadian");
  EXPECT_TRUE(actions.asked.empty());
}

TEST_F(PictureMenusTest, CustomRulesAndArtRunTheirItemsAndTheMenuComesBackWhileTheyAsk) {
  RecordingActions actions;
  actions.answers = {true, false};
  // 6 picks Custom Rules and runs Game Rules..., whose true brings the menu back. 7 picks Custom
  // Art and runs Art Settings..., whose false ends the loop. The call still returns true.
  ChooserScript script({Keys({Qt::Key_6}), Keys({Qt::Key_7})});
  EXPECT_TRUE(Menus().PromptGameVariation(actions.Action()));
  EXPECT_EQ(actions.asked, (std::vector<std::string>{"Game Rules...", "Art Settings..."}));
}

TEST_F(PictureMenusTest, LeavingTheVariationMenuKeepsAPresetInForce) {
  core.opts->m_strCachedPresetName.clear();
  RecordingActions actions;
  ChooserScript script({Keys({Qt::Key_Escape})});
  // Escape returns false, yet the emptied cache is filled again with Australian.
  EXPECT_FALSE(Menus().PromptGameVariation(actions.Action()));
  EXPECT_EQ(core.opts->m_strCachedPresetName, "Australian");
  EXPECT_TRUE(actions.asked.empty());
}

// ---------------------------------------------------------------- the pickers

TEST_F(PictureMenusTest, APickerPutsTheChosenPictureInForce) {
  struct Case {
    SkinPicker which;
    const char* folder;
    // Member pointers let one loop reach each picker's file-name field in SkinPictureNames and its
    // slot in TablePictures.
    std::string SkinPictureNames::*name;
    PictureSlot TablePictures::*slot;
  };
  const Case cases[] = {{SkinPicker::CardBack, "Decks", &SkinPictureNames::m_strDeckFname, &TablePictures::deck},
                        {SkinPicker::CardFaces, "Cards", &SkinPictureNames::m_strPicCardFrontFname, &TablePictures::cards},
                        {SkinPicker::TableCloth, "Tables", &SkinPictureNames::m_strPicTableFname, &TablePictures::table}};
  SkinManager& skins = *view->Skins();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::vector<std::string> offered = ListPickerPictures(skins.search, c.folder);
    ASSERT_GE(offered.size(), 2u);
    // The one not in force now.
    const size_t pick = offered[0] == skins.names.*c.name ? 1 : 0;
    ChooserScript script({[&](frmSelect& chooser) {
      EXPECT_EQ(chooser.ItemCount(), static_cast<int>(offered.size()));
      EXPECT_LE(chooser.width(), view->width());
      QTest::keyClick(&chooser, static_cast<Qt::Key>(Qt::Key_1 + pick));
    }});
    EXPECT_TRUE(PickSkinPicture(*view, Look(), c.which));
    EXPECT_EQ(skins.names.*c.name, offered[pick]);
    // The slot's tag must contain the chosen file's stem, which shows the new picture was loaded
    // into the slot.
    EXPECT_NE((skins.pictures.*c.slot).tag.find(fs::path(offered[pick]).stem().string()), std::string::npos)
        << (skins.pictures.*c.slot).tag;
  }
}

TEST_F(PictureMenusTest, BrowseCopiesThePlayersPictureIntoTheSharedFolderAndUsesIt) {
  const fs::path own = FreshFolder("own") / "Checks.gif";
  QImage cloth(64, 64, QImage::Format_RGB32);
  cloth.fill(Qt::red);
  // PNG data is saved under a .gif name, and the red pixel read back at the end shows that the
  // copy loaded. The host hands this path to the file dialog that Browse opens.
  ASSERT_TRUE(cloth.save(QString::fromStdString(own.string()), "PNG"));
  host.fileAnswers.push_back(own.string());

  ChooserScript script({[](frmSelect& chooser) {
    auto* browse = chooser.findChild<BrassButton*>("butBrowse");
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(browse->isVisible());
    QTest::mouseClick(browse, Qt::LeftButton);
  }});
  EXPECT_TRUE(PickSkinPicture(*view, Look(), SkinPicker::TableCloth));
  const fs::path copy = host.Folders().CommonFilesFolder() / "Tables" / "Checks.gif";
  EXPECT_TRUE(fs::is_regular_file(copy));
  EXPECT_EQ(view->Skins()->names.m_strPicTableFname, "Checks.gif");
  // The stored name is the bare file name, and the slot's tag points at the copy in the shared
  // Tables folder rather than at the player's own file.
  EXPECT_TRUE(fs::equivalent(view->Skins()->pictures.table.tag, copy)) << view->Skins()->pictures.table.tag;
  EXPECT_EQ(view->Skins()->pictures.table.image.pixelColor(0, 0), QColor(Qt::red));
}

}  // namespace
}  // namespace fh::test
