// The option dialog over the table, worked with real mouse and key events:
// settings change by click, arrow keys and the drop-down list, free values
// are typed, OK writes the options, Cancel and Back leave them, the rules
// take effect for the next hand, and the window keeps inside the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ViewTestSupport.h"
#include "flow/Engine.h"
#include "flow/Help.h"
#include "flow/OptionMenus.h"
#include "flow/Table.h"
#include "options/Opts.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "support/ScratchHome.h"
#include "view/MenuActions.h"
#include "view/OptionsDialog.h"
#include "view/OptionsDropDown.h"
#include "view/TableControls.h"

namespace fh::test {
namespace {

// Runs `act` on the option dialog once it shows (looked for again after
// every turn of the event loop, a bounded number of times, so that a dialog
// that never opens fails the test instead of keeping the loop busy).
constexpr int kTurnsToWaitForAWindow = 100000;
void WhenShown(std::function<void(frmOptsDlg&)> act, int turnsLeft = kTurnsToWaitForAWindow) {
  // The zero-delay timer fires inside the modal loop of the call that opens the dialog, and that
  // call returns only once the dialog closes. Each test therefore arms WhenShown before that call.
  // act is copied into every retry, so it outlives the caller's frame.
  QTimer::singleShot(0, [act, turnsLeft] {
    // Any other modal window, or none, is not the option dialog, so the wait goes on.
    auto* window = qobject_cast<frmOptsDlg*>(QApplication::activeModalWidget());
    if (window && window->isVisible())
      act(*window);
    else if (turnsLeft > 0)
      WhenShown(act, turnsLeft - 1);
    else
      ADD_FAILURE() << "the option dialog did not open";
  });
}

void Keys(QWidget& window, std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(&window, key);
}

// A click on the label part of an item (away from its drop-down arrow).
void ClickItem(frmOptsDlg& window, int i) {
  // At x 10 the click falls on the label text.
  QTest::mouseClick(&window.ItemButton(i), Qt::LeftButton, Qt::NoModifier, QPoint(10, window.ItemButton(i).height() / 2));
}

std::string Label(frmOptsDlg& window, int i) {
  QString label = window.ItemButton(i).Tag().label;
  // A leading ^ marks a disabled item; dropping it lets labels compare by their text alone.
  if (label.startsWith('^')) label.remove(0, 1);
  return label.toStdString();
}

class OptionsDialogTest : public TableFixture {
 protected:
  OptionsDialogTest() {
    view->show();
    view->EnableMenus();
    // The automatic saved game goes to a scratch folder.
    core.player->m_strAutoSaveFn = (FreshFolder("optsdlg") / "Tester.txt").string();
  }
  MenuActions& Menus() { return view->Controls()->Menus(); }
  int IndexOf(frmOptsDlg& window, const std::string& prompt) {
    // Items match by prefix and the first match wins. A miss records a failure and returns 0, so
    // the test goes on with the first item instead of indexing out of range.
    for (int i = 0; i < window.ItemCount(); ++i)
      if (Label(window, i).rfind(prompt, 0) == 0) return i;
    ADD_FAILURE() << "no item " << prompt;
    return 0;
  }
};

TEST_F(OptionsDialogTest, ArrowKeysMoveTheFocusThroughOkAndTheItems) {
  core.opts->SetOpt("AH", "Y");
  std::vector<int> focus;
  std::vector<std::string> shown;
  WhenShown([&](frmOptsDlg& window) {
    focus.push_back(window.FocusRow());
    // Traced: focus starts on OK, and Up wraps to the last item, 12. Down returns to OK and a
    // second Down reaches item 0. Three Ups then go 0, OK, 12, 11, which is Auto hint?.
    Keys(window, {Qt::Key_Up});
    focus.push_back(window.FocusRow());
    Keys(window, {Qt::Key_Down});
    focus.push_back(window.FocusRow());
    Keys(window, {Qt::Key_Down});
    focus.push_back(window.FocusRow());
    Keys(window, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    focus.push_back(window.FocusRow());
    // Left on "Auto hint?" goes back through its choices, wrapping.
    Keys(window, {Qt::Key_Left});
    shown.push_back(Label(window, 11));
    // With AH at Y, Left shows No and then Yes, wrapping over the two choices, and Right goes back
    // to No.
    Keys(window, {Qt::Key_Left});
    shown.push_back(Label(window, 11));
    Keys(window, {Qt::Key_Right});
    shown.push_back(Label(window, 11));
    Keys(window, {Qt::Key_Escape});
  });
  // ShowOptsDialog returns true when the dialog was cancelled and false when it closed through OK.
  EXPECT_TRUE(Menus().ShowOptsDialog("Player Preferences")) << "Escape is Cancel";
  EXPECT_EQ(focus, (std::vector<int>{frmOptsDlg::kFocusOk, 12, frmOptsDlg::kFocusOk, 0, 11}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Auto hint?: No", "Auto hint?: Yes", "Auto hint?: No"}));
  EXPECT_TRUE(core.table->m_flgAutoHintMode) << "Cancel writes nothing";
  EXPECT_EQ(Menus().Window(), nullptr) << "the window is unloaded after it was shown";
}

TEST_F(OptionsDialogTest, EnterOnOkWritesTheChangedOptions) {
  core.opts->SetOpt("AH", "N");
  WhenShown([&](frmOptsDlg& window) {
    // From OK, two Ups reach item 11 and Right turns Auto hint to Yes. Two Downs pass item 12 and
    // land on OK, and Return takes OK, which writes the option.
    Keys(window, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
  });
  EXPECT_FALSE(Menus().ShowOptsDialog("Player Preferences"));
  EXPECT_TRUE(core.table->m_flgAutoHintMode);
}

TEST_F(OptionsDialogTest, HelpOpensTheHelpAndLeavesTheDialogOpen) {
  bool stillShown = false;
  WhenShown([&](frmOptsDlg& window) {
    // H asks the host to open the Start help page; the dialog stays up until Escape.
    Keys(window, {Qt::Key_H});
    stillShown = window.isVisible();
    Keys(window, {Qt::Key_Escape});
  });
  Menus().ShowOptsDialog("Player Preferences");
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(host.openedDocuments, std::vector<std::string>{HelpPage(host.Folders(), HelpTopic::Start).string()});
}

TEST_F(OptionsDialogTest, ClickingTheDifficultyCyclesThroughTheLevels) {
  core.opts->SetOpt("D", "4");
  std::vector<std::string> shown;
  WhenShown([&](frmOptsDlg& window) {
    shown.push_back(Label(window, 0));
    // Difficulty 4 shows Master. Each click moves one level on, so three clicks go Champion,
    // Random and then, wrapping, Beginner. OK stores level 0.
    for (int click = 0; click < 3; ++click) {
      ClickItem(window, 0);
      shown.push_back(Label(window, 0));
    }
    QTest::mouseClick(&window.OkButton(), Qt::LeftButton);
  });
  Menus().ShowOptsDialog(SettingsMenu(core));
  EXPECT_EQ(shown, (std::vector<std::string>{"Difficulty: Master", "Difficulty: Champion", "Difficulty: Random",
                                             "Difficulty: Beginner"}));
  EXPECT_EQ(core.table->m_iDifficulty, 0);
}

TEST_F(OptionsDialogTest, TheDropDownListTakesAChoice) {
  core.opts->SetOpt("AT", "50");
  std::string shown;
  bool darkened = false;
  WhenShown([&](frmOptsDlg& window) {
    const int taunts = IndexOf(window, "Taunt frequency?");
    // Down to the item, Space opens its list at the current choice.
    for (int i = 0; i <= taunts; ++i) Keys(window, {Qt::Key_Down});
    Keys(window, {Qt::Key_Space});
    ASSERT_NE(window.DropDown(), nullptr);
    // The list covers the whole window, darkening it, and opens with choice 1, the one for 50,
    // highlighted.
    darkened = window.DropDown()->geometry() == window.rect();
    EXPECT_EQ(window.DropDown()->Highlighted(), 1);
    // Two Downs reach choice 3 and Return takes it. One processEvents pass runs before the list is
    // checked to be gone.
    Keys(window, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    QCoreApplication::processEvents();
    EXPECT_EQ(window.DropDown(), nullptr);
    shown = Label(window, taunts);
    Keys(window, {Qt::Key_Escape});
  });
  Menus().ShowOptsDialog("Player Preferences");
  EXPECT_TRUE(darkened);
  EXPECT_EQ(shown, "Taunt frequency?: Off");
}

TEST_F(OptionsDialogTest, AFreeValueIsTypedIn) {
  // The host answers the free-value prompt with -1000. Clicking End game at asks for it, and the
  // prompt text is checked against the host's last message.
  host.inputAnswers = {"-1000"};
  std::string shown;
  WhenShown([&](frmOptsDlg& window) {
    ClickItem(window, 0);
    shown = Label(window, 0);
    QTest::mouseClick(&window.OkButton(), Qt::LeftButton);
  });
  Menus().ScoringOptions();
  EXPECT_EQ(shown, "End game at: -1000");
  EXPECT_EQ(core.scorecard->m_iNegGameEndScore, -1000);
  EXPECT_EQ(host.messages.back(), "Please enter 1 new value for the option \"End game at\" in the space below");
}

TEST_F(OptionsDialogTest, ARuleChangedInTheRulesReachesTheNextHand) {
  // MyRules is the host's answer when asked for a preset name.
  host.inputAnswers = {"MyRules"};
  std::string title;
  WhenShown([&](frmOptsDlg& window) {
    title = window.windowTitle().toStdString();
    ClickItem(window, IndexOf(window, "Bid Options?"));
    // The rules take effect at once; the preset line follows them.
    EXPECT_EQ(core.scorecard->GetBidMode(), "3T");
    QTest::mouseClick(&window.OkButton(), Qt::LeftButton);
  });
  // ItemClickedAction, like ShowOptsDialog, returns false when the dialog closed through OK.
  EXPECT_FALSE(Menus().ItemClickedAction("Game Rules..."));
  EXPECT_EQ(title, "Game Rules");
  EXPECT_EQ(core.scorecard->GetBidMode(), "3T");
  EXPECT_TRUE(core.engine->m_flgRedealHand) << "the hand is dealt again under the new rules";
  // Rules that match no preset are saved under the name given.
  EXPECT_EQ(core.opts->m_strCachedPresetName, "MyRules");
  EXPECT_NE(core.opts->GetPresetNames(true).find("`MyRules`"), std::string::npos);
}

TEST_F(OptionsDialogTest, ABuiltInNameIsRefusedAndAskedAgain) {
  // The first answer, a built-in name, is refused with a message and the prompt is asked again,
  // which takes Mine. The saved description equals the default generated from the current rules.
  host.inputAnswers = {"Cutthroat", "Mine"};
  WhenShown([&](frmOptsDlg& window) {
    ClickItem(window, IndexOf(window, "Rebid Options?"));
    QTest::mouseClick(&window.OkButton(), Qt::LeftButton);
  });
  Menus().ItemClickedAction("Game Rules...");
  EXPECT_NE(std::find(host.messages.begin(), host.messages.end(),
                      "Sorry, but \"Cutthroat\" is a built-in preset.  Please try another name."),
            host.messages.end());
  EXPECT_EQ(core.opts->GetPresetDesc("Mine"), core.opts->GenerateDefaultPresetDesc());
  EXPECT_EQ(core.opts->m_strCachedPresetName, "Mine");
}

TEST_F(OptionsDialogTest, CancellingTheRulesRestoresThem) {
  WhenShown([&](frmOptsDlg& window) {
    ClickItem(window, IndexOf(window, "Bid Options?"));
    ClickItem(window, IndexOf(window, "Game Variation?"));
    QTest::mouseClick(&window.CancelButton(), Qt::LeftButton);
  });
  // Cancel returns true and puts back both changes, bid mode 3S and variation Aus, and asks no
  // redeal.
  EXPECT_TRUE(Menus().ItemClickedAction("Game Options"));
  EXPECT_EQ(core.scorecard->GetBidMode(), "3S");
  EXPECT_EQ(core.opts->GetOpt("GameVar"), "Aus");
  EXPECT_FALSE(core.engine->m_flgRedealHand);
}

TEST_F(OptionsDialogTest, TheScoringNestsInTheRulesWithBack) {
  std::vector<std::string> titles;
  bool hadBack = false;
  WhenShown([&](frmOptsDlg& window) {
    // The scoring opens inside this window and waits there: its keys are
    // sent from the event loop it waits in.
    QTimer::singleShot(0, [&] {
      titles.push_back(window.windowTitle().toStdString());
      hadBack = window.HasBackButton() && window.CancelButton().Tag().label == "&Back";
      Keys(window, {Qt::Key_Escape});
    });
    // The title order, Game Scoring and then Game Rules, shows that the timer ran before this
    // click returned. Escape from the scoring page backs out to the rules instead of closing the
    // window.
    ClickItem(window, IndexOf(window, "Game Scoring..."));
    titles.push_back(window.windowTitle().toStdString());
    Keys(window, {Qt::Key_Escape});
  });
  Menus().ItemClickedAction("Game Rules...");
  EXPECT_EQ(titles, (std::vector<std::string>{"Game Scoring", "Game Rules"}));
  EXPECT_TRUE(hadBack);
}

TEST_F(OptionsDialogTest, TheTutorialRefusesRulesAndPracticeOptions) {
  // At tutorial step 2 the rules are refused outright. The practice dialog does open, but it
  // refuses turning item 0 on, so it stays at No and practice stays off.
  core.engine->m_iTutorialStep = 2;
  core.opts->SetOpt("CP", "N");
  EXPECT_FALSE(Menus().ItemClickedAction("Game Rules..."));
  EXPECT_EQ(host.messages.back(), "You may not change game rules while in the tutorial.");
  std::string shown;
  WhenShown([&](frmOptsDlg& window) {
    ClickItem(window, 0);
    shown = Label(window, 0);
    Keys(window, {Qt::Key_Escape});
  });
  Menus().ItemClickedAction("Practice");
  EXPECT_EQ(host.messages.back(), "Sorry, but practice options cannot be enabled during the tutorial.");
  EXPECT_EQ(shown, "Allow practice options?: No");
  EXPECT_FALSE(core.engine->flgAllowPractice);
}

TEST_F(OptionsDialogTest, TheWindowStaysInsideTheTable) {
  std::string menu = "*Fifteen";
  // Builds a menu named *Fifteen with items Item 0 to Item 14, separated by backticks. Items 0, 5
  // and 10 carry a leading |.
  for (int i = 0; i < 15; ++i) menu += std::string("`") + (i % 5 == 0 ? "|" : "") + "Item " + std::to_string(i);
  for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    Resize(size.width(), size.height());
    QRect dialog, table = view->geometry();
    int lastItemBottom = 0, okTop = 0;
    WhenShown([&](frmOptsDlg& window) {
      dialog = window.geometry();
      lastItemBottom = window.ItemButton(14).geometry().bottom();
      okTop = window.OkButton().geometry().top();
      Keys(window, {Qt::Key_Escape});
    });
    Menus().ShowOptsDialog(menu);
    // At both table sizes the whole dialog must lie inside the table, and the fifteenth item must
    // end above the OK button.
    EXPECT_TRUE(table.contains(dialog)) << "dialog " << dialog.x() << "," << dialog.y() << " " << dialog.width()
                                        << "x" << dialog.height();
    EXPECT_LT(lastItemBottom, okTop);
  }
}

}  // namespace
}  // namespace fh::test
