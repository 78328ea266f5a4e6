// The computer players' windows over the table, reached and worked with real
// mouse and key events: the chooser puts another character into a seat, the
// details window shows a seat's playing style and leads on to the chooser
// and the editor, and the editor changes a personality for the games to come.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "ViewTestSupport.h"
#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "media/SoundManager.h"
#include "options/Opts.h"
#include "platform/core/Files.h"
#include "players/Player.h"
#include "records/KeyFile.h"
#include "support/ScratchHome.h"
#include "view/BrassButton.h"
#include "view/PersonalityEditor.h"
#include "view/PlayerChooser.h"
#include "view/PlayerDetails.h"
#include "view/TableControls.h"
#include "view/TableScene.h"

namespace fh::test {
namespace {

// Once a modal window of type T is up, runs `act` on it (the window is
// looked for again after every turn of the event loop, a bounded number of
// times, so that a window that never opens fails the test instead of
// keeping the loop busy).
constexpr int kTurnsToWaitForAWindow = 100000;
// Posts a zero-delay timer, which fires on the next turn of whichever event loop is running,
// including the nested loop of a modal window opened later in the test. Each turn that finds no
// window of type T posts the check again, one fewer turn left, until kTurnsToWaitForAWindow turns
// have passed. `act` is copied into the timer, but anything it captures by reference must stay
// alive until the window opens. In these tests that holds, because the window opens and closes
// inside a blocking call made later in the same test body.
template <typename T>
void WhenShown(std::function<void(T&)> act, int turnsLeft = kTurnsToWaitForAWindow) {
  QTimer::singleShot(0, [act, turnsLeft] {
    // qobject_cast gives null both when no modal window is up and when the modal window is of
    // another type. A popup or a different dialog therefore keeps the check waiting instead of
    // running `act` on the wrong window.
    if (T* window = qobject_cast<T*>(QApplication::activeModalWidget()))
      act(*window);
    else if (turnsLeft > 0)
      WhenShown<T>(act, turnsLeft - 1);
    else
      ADD_FAILURE() << "the window did not open";
  });
}

// findChild searches all descendants by object name. ASSERT_NE returns only from this helper, so a
// missing button records a failure and skips the click, while the caller goes on.
void ClickButton(QWidget& window, const char* name) {
  auto* button = window.findChild<BrassButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

// Shows the table, enables its menus, sets the NewHand state and calls SetPosition with an empty
// string for every seat numbered kWest through kEast. The tests below then expect North to hold
// Hugo, East Bettina and West Yvette.
class PlayerWindows : public TableFixture {
 protected:
  PlayerWindows() {
    view->show();
    view->EnableMenus();
    core.engine->m_GameState = GameState::NewHand;
    for (int seat = kWest; seat <= kEast; ++seat) core.player->SetPosition(seat, "");
  }

  // Clicks a computer seat's face and chooses an item of its popup.
  void FromSeatPopup(int seat, const std::string& item) {
    // Centre of the seat's face frame: the face's top-left corner plus half the frame size. For
    // example, faceX 100 with frameW 60 gives x 130.
    const QPoint face(view->Geometry().faceX[seat] + view->Layout().frameW / 2,
                      view->Geometry().faceY[seat] + view->Layout().frameH / 2);
    bool chosen = false;
    // Queued before the click so that it runs inside the popup's loop. The popup is closed before
    // the action is triggered, so the window the action opens is the active modal window. That
    // lets WhenShown callbacks queued by the test find it. `chosen` records whether this callback
    // got as far as the trigger.
    QTimer::singleShot(0, [&] {
      QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr);
      QAction* found = nullptr;
      // No break, so if two items share the caption, the last one is used.
      for (QAction* action : popup->actions())
        if (action->text().toStdString() == item) found = action;
      popup->close();
      ASSERT_NE(found, nullptr) << item;
      chosen = true;
      // The action's handler runs here, inside the timer callback. A modal window it opens runs
      // its own loop before this call returns.
      found->trigger();
    });
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, face);
    // Runs anything still queued, including this timer when no nested loop has run it. In that
    // case the missing popup fails the ASSERT, and `chosen` stays false.
    QCoreApplication::processEvents();
    EXPECT_TRUE(chosen);
  }
  // Only the file name of the scene's face tag is compared, so the folder the picture came from
  // does not matter. An empty string comes back when FaceFor returns null.
  std::string FaceFile(int seat) {
    const PictureSlot* face = view->Scene()->FaceFor(seat, false);
    return face ? std::filesystem::path(face->tag).filename().string() : "";
  }
  // The skill goes through the seat's personality index, not the seat itself.
  int SkillAt(int seat) { return core.aiShared->GetSkill(core.aiShared->GetPers(seat)); }
};

// The click lands 10 pixels inside the face's top-left corner, which is still within the face. The
// captions keep their '&' mnemonic markers, and the order of the three items is part of the check.
TEST_F(PlayerWindows, TheSeatPopupOffersTheWindows) {
  std::vector<std::string> captions;
  QTimer::singleShot(0, [&] {
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    for (QAction* action : popup->actions()) captions.push_back(action->text().toStdString());
    popup->close();
  });
  QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(view->Geometry().faceX[kWest] + 10, view->Geometry().faceY[kWest] + 10));
  EXPECT_EQ(captions, (std::vector<std::string>{"&Change Player...", "&Throw Pie", "View Player &Details..."}));
}

// ---------------------------------------------------------------- the chooser

TEST_F(PlayerWindows, TheChooserPutsTheClickedCharacterIntoTheSeat) {
  // ASSERT stops the test if the fixture left someone other than Hugo at North, since every later
  // check assumes the change starts from him.
  ASSERT_EQ(core.player->GetName(kNorth), "Hugo");
  EXPECT_EQ(FaceFile(kNorth), "Hugo.gif");
  std::string caption, description;
  std::vector<QString> traits;
  // Queued before FromSeatPopup, so this waits through the popup and acts on the chooser that the
  // popup's item opens.
  WhenShown<frmPlayerSelection>([&](frmPlayerSelection& chooser) {
    caption = chooser.windowTitle().toStdString();
    // An empty rectangle means the chooser shows no face for that name. The ASSERT then ends the
    // callback before the click, and the expectations below fail.
    const QRect jingles = chooser.FaceBox("Jingles");
    ASSERT_FALSE(jingles.isEmpty());
    QTest::mouseClick(&chooser, Qt::LeftButton, Qt::NoModifier, jingles.center());
    description = chooser.Description().toStdString();
    traits = chooser.TraitValues();
    ClickButton(chooser, "butOK");
  });
  FromSeatPopup(kNorth, "&Change Player...");
  EXPECT_EQ(caption, "Choose replacement for Hugo at North position");
  // rfind with position 0 returns 0 only when the description starts with the text, including its
  // leading space.
  EXPECT_EQ(description.rfind(" Jingles is", 0), 0u) << description;
  EXPECT_EQ(traits, (std::vector<QString>{"Expert", "Card counter", "Repeatable", "Forceful"}));
  EXPECT_EQ(core.player->GetName(kNorth), "Jingles");
  // The seat's style, the bot's personality for the seat, and the portrait number 7 used for
  // Jingles in the profile test below all have to agree.
  EXPECT_EQ(core.player->GetStyle(kNorth), 7);
  EXPECT_EQ(core.bot->GetPers(kNorth), 7);
  EXPECT_EQ(FaceFile(kNorth), "Jingles.gif");
}

TEST_F(PlayerWindows, TheChooserGroupsTheCharactersByTheirBiographies) {
  bool shown = false;
  WhenShown<frmPlayerSelection>([&](frmPlayerSelection& chooser) {
    shown = true;
    const auto& groups = chooser.Groups();
    std::vector<std::vector<std::string>> names;
    for (const auto& group : groups) {
      names.emplace_back();
      for (const auto& face : group.faces) names.back().push_back(face.name);
    }
    EXPECT_EQ(names, (std::vector<std::vector<std::string>>{
                         {"Mavis", "Odile"}, {"Bettina", "Yvette", "Hugo"}, {"Fenna", "Rusty", "Jingles"}}));
    // Two columns of half-size faces, then three and three, side by side.
    EXPECT_EQ(chooser.FaceBox("Odile").left() - chooser.FaceBox("Mavis").left(), chooser.FaceBox("Mavis").width() + 1);
    // QRect::right() is inclusive, so a strict less-than means the group boxes share no pixel
    // column.
    EXPECT_LT(groups[0].box.right(), groups[1].box.left());
    EXPECT_LT(groups[1].box.right(), groups[2].box.left());
    // The seat's own player is selected at first; Escape leaves the seat as it was.
    EXPECT_EQ(chooser.GetSelectedName(), "Bettina");
    QTest::mouseClick(&chooser, Qt::LeftButton, Qt::NoModifier, chooser.FaceBox("Mavis").center());
    QTest::keyClick(&chooser, Qt::Key_Escape);
    // After a click has selected another face, Escape still leaves no selection. The seat check
    // after the window closes confirms that East is unchanged.
    EXPECT_EQ(chooser.GetSelectedName(), "");
  });
  FromSeatPopup(kEast, "&Change Player...");
  EXPECT_TRUE(shown);
  EXPECT_EQ(core.player->GetName(kEast), "Bettina");
}

// ---------------------------------------------------------------- the details

// South's own details are his profile; the tutorial keeps the players.
TEST_F(PlayerWindows, SouthsFaceOpensThePlayersProfileOutsideTheTutorial) {
  // The profile title is built from this offline name.
  core.player->SetMyOfflineName("Tester");
  const Box face = view->Geometry().FaceBox(kSouth, view->Layout());
  // Integer halves of the Box edges. For example, left 200 and right 261 give x 230.
  const QPoint centre((face.left + face.right) / 2, (face.top + face.bottom) / 2);
  // This single-shot timer does not retry: in tutorial step 1 no modal window opens, the callback
  // finds nothing, and `opened` stays empty.
  for (const int tutorialStep : {0, 1}) {
    SCOPED_TRACE(tutorialStep);
    core.engine->m_iTutorialStep = tutorialStep;
    std::string opened;
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = modal->windowTitle().toStdString();
        QTest::keyClick(modal, Qt::Key_Escape);
      }
    });
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, tutorialStep == 0 ? "Player profile information for Tester" : "");
  }
  // The loop's last pass left the engine at tutorial step 1; this puts it back to 0.
  core.engine->m_iTutorialStep = 0;
}

TEST_F(PlayerWindows, TheDetailsShowTheSeatsPlayingStyle) {
  std::string caption, linkLabel, linkText;
  std::vector<std::string> rows;
  WhenShown<frmDetails>([&](frmDetails& details) {
    caption = details.windowTitle().toStdString();
    for (const QString& row : details.Rows()) rows.push_back(row.toStdString());
    linkLabel = details.LinkLabel().toStdString();
    linkText = details.LinkText().toStdString();
    // Return closes the details window, so FromSeatPopup can return.
    QTest::keyClick(&details, Qt::Key_Return);
  });
  FromSeatPopup(kWest, "View Player &Details...");
  EXPECT_EQ(caption, "Details on Yvette's playing style");
  EXPECT_EQ(rows, (std::vector<std::string>{"Game Skill: Average", "Memory: Average", "Predictability: Near-random",
                                            "Aggressiveness: Forceful"}));
  EXPECT_EQ(linkLabel, "'Bot' profile:");
  EXPECT_EQ(linkText, "Stats...");
  // The stats address is checked on its own, without clicking the link. The seat's name is the
  // last value in its query.
  EXPECT_EQ(StatsAddress("Yvette").toString().toStdString(),
            "https://fivehundred.example.org/cgi-bin/viewstats.pl?name=Yvette");
}

TEST_F(PlayerWindows, ACharacterUnderAnotherNameShowsWhomItPlaysLike) {
  // This option string names West "Clara", which is not one of the characters. The details then
  // link to the character whose play it copies rather than to the stats.
  core.opts->SetOptsString("W:Clara-3");
  bool shown = false;
  WhenShown<frmDetails>([&](frmDetails& details) {
    shown = true;
    EXPECT_EQ(details.LinkLabel().toStdString(), "Plays like:");
    EXPECT_EQ(details.LinkText().toStdString(), "Yvette");
    QTest::keyClick(&details, Qt::Key_Escape);
  });
  FromSeatPopup(kWest, "View Player &Details...");
  EXPECT_TRUE(shown);
}

// The chooser's WhenShown is queued from inside the details callback, just before E is pressed. It
// therefore runs in the loop of the chooser that opens over the details.
TEST_F(PlayerWindows, TheKeyEInTheDetailsOpensTheChooserForTheSeat) {
  std::string chooserCaption;
  WhenShown<frmDetails>([&](frmDetails& details) {
    WhenShown<frmPlayerSelection>([&](frmPlayerSelection& chooser) {
      chooserCaption = chooser.windowTitle().toStdString();
      QTest::mouseClick(&chooser, Qt::LeftButton, Qt::NoModifier, chooser.FaceBox("Rusty").center());
      // Return accepts the face clicked just before it, as the OK button would.
      QTest::keyClick(&chooser, Qt::Key_Return);
    });
    QTest::keyClick(&details, Qt::Key_E);
  });
  FromSeatPopup(kEast, "View Player &Details...");
  EXPECT_EQ(chooserCaption, "Choose replacement for Bettina at East position");
  EXPECT_EQ(core.player->GetName(kEast), "Rusty");
  EXPECT_EQ(FaceFile(kEast), "Rusty.gif");
}

// ---------------------------------------------------------------- the editor

// Opens the editor for a seat as the player does: the details, then a click
// on the face.
class Editor : public PlayerWindows {
 protected:
  // The editor's WhenShown is queued before the details' face is clicked, so it acts on the editor
  // that click opens. `act` is copied into the outer callback because the callback is queued again
  // on each retry.
  void OpenEditor(int seat, std::function<void(frmEditPers&)> act) {
    WhenShown<frmDetails>([act](frmDetails& details) {
      WhenShown<frmEditPers>(act);
      QTest::mouseClick(&details, Qt::LeftButton, Qt::NoModifier, details.FaceBox().center());
    });
    FromSeatPopup(seat, "View Player &Details...");
  }
  // Picks a word of a level list as the player does, with the keyboard.
  static void Choose(QComboBox& list, int index) {
    list.setFocus();
    while (list.currentIndex() < index) QTest::keyClick(&list, Qt::Key_Down);
    while (list.currentIndex() > index) QTest::keyClick(&list, Qt::Key_Up);
  }
};

TEST_F(Editor, ASavedLevelIsWhatTheComputerPlaysWithNowAndAfterTheNextStart) {
  // In the skill list, level 1 shows as "Average", which is what the editor is expected to open
  // on.
  ASSERT_EQ(SkillAt(kNorth), 1);
  std::string caption, name;
  OpenEditor(kNorth, [&](frmEditPers& editor) {
    caption = editor.windowTitle().toStdString();
    name = editor.NameBox().text().toStdString();
    EXPECT_TRUE(editor.NameBox().isEnabled());
    EXPECT_EQ(std::filesystem::path(editor.FacePath()).filename(), "Hugo.gif");
    EXPECT_EQ(editor.LevelList(Trait::Skill).currentText(), "Average");
    Choose(editor.LevelList(Trait::Skill), 2);
    Choose(editor.LevelList(Trait::Aggressiveness), 0);
    ClickButton(editor, "butOK");
  });
  EXPECT_EQ(caption, "Edit Hugo's playing style");
  EXPECT_EQ(name, "Hugo");
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back(), "Hugo's name, picture, and play personality have been saved for future games.");
  // Saving through the editor marks the table as customized.
  EXPECT_TRUE(core.table->m_flgCustomized);
  // The computer player decides with the new levels from now on, and an
  // option string carries them.
  EXPECT_EQ(SkillAt(kNorth), 2);
  // Hugo's personality is index 4; the option string below carries that number together with the
  // chosen skill of 2 and aggressiveness of 0.
  EXPECT_EQ(core.bot->GetAggress(4), 0);
  EXPECT_EQ(core.opts->GetOpt("N"), "Hugo-4(S2M2P2A0)");

  // The next start of the program reads them back before its options reset.
  HeadlessHost nextHost;
  // The second host gets a copy of the first host's settings store, so the new Core reads only
  // what the editor saved.
  nextHost.Store() = host.Store();
  Core next(nextHost);
  next.CreateAll();
  next.engine->m_GameState = GameState::Startup;
  next.bot->LoadPersonalities();
  // LoadPersonalities runs before ResetOptions. The check is that the saved levels survive the
  // options being reset to the empty string.
  next.opts->ResetOptions("");
  next.player->SetPosition(kNorth, "");
  EXPECT_EQ(next.player->GetName(kNorth), "Hugo");
  EXPECT_EQ(next.aiShared->GetSkill(next.aiShared->GetPers(kNorth)), 2);
}

TEST_F(Editor, ResetGivesTheDefaultsBackAndCancelKeepsThePersonalityAsItWas) {
  // Starting from skill 0 ("Beginner") makes the Reset button's effect visible as a change to
  // "Average".
  core.bot->SetSkill(4, 0);
  OpenEditor(kNorth, [&](frmEditPers& editor) {
    EXPECT_EQ(editor.LevelList(Trait::Skill).currentText(), "Beginner");
    ClickButton(editor, "butReset");
    EXPECT_EQ(editor.LevelList(Trait::Skill).currentText(), "Average");
    Choose(editor.LevelList(Trait::Memory), 0);
    QTest::keyClick(&editor, Qt::Key_Escape);
  });
  // Reset changes the personality as soon as it is clicked. The skill is back at 1 even though the
  // editor was then closed with Escape, and no save message is given.
  EXPECT_EQ(core.bot->GetSkill(4), 1);
  EXPECT_EQ(core.bot->GetMemory(4), 2) << "Cancel leaves the levels the reset gave";
  EXPECT_TRUE(host.messages.empty());
}

// Yvette at West is a built-in character. Clicking her picture gives exactly one message and
// changes nothing else.
TEST_F(Editor, ABuiltInCharactersPictureCannotBeChanged) {
  OpenEditor(kWest, [&](frmEditPers& editor) {
    QTest::mouseClick(&editor.PictureBox(), Qt::LeftButton);
    QTest::keyClick(&editor, Qt::Key_Escape);
  });
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "You cannot customize the picture of the built-in players.  Change their name first if you want to "
            "customize their picture.");
}

TEST_F(Editor, ACharacterUnderAnotherNameKeepsItsNameAndFace) {
  // East plays as "Clara" with Bettina's personality (index 2). The editor keeps the name and
  // picture fixed but still saves the levels into personality 2.
  core.opts->SetOptsString("E:Clara-2");
  OpenEditor(kEast, [&](frmEditPers& editor) {
    EXPECT_FALSE(editor.NameBox().isEnabled());
    EXPECT_FALSE(editor.PictureBox().isEnabled());
    Choose(editor.LevelList(Trait::Predictability), 2);
    QTest::keyClick(&editor, Qt::Key_Return);
  });
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back(),
            "Clara and Bettina's name, picture, and play personality have been saved for future games.");
  EXPECT_EQ(core.bot->GetName(2), "Bettina");
  EXPECT_EQ(core.bot->GetPredict(2), 2);
}

TEST_F(Editor, ARenamedPersonalityKeepsItsTauntsUnderItsNewName) {
  namespace fs = std::filesystem;
  // The player's own taunts, beside the program's, take what is written.
  host.MutableFolders().installedSystemWide = true;
  // The player's taunt folder is made writable and given a copy of the program's Taunts.txt, plus
  // a sound file for remark 1 only.
  const fs::path taunts = host.Folders().WritableFolder() / "Taunts";
  fs::create_directories(taunts);
  fs::copy_file(ArtFolder() / "Taunts" / "Taunts.txt", taunts / "Taunts.txt");
  const std::string sound = "a remark, as the player recorded it";
  std::ofstream(taunts / "Hugo1.wav") << sound;
  // Attached so that the rename can copy sound files. `sounds` is a local, so the view's pointer
  // is cleared right after the editor closes.
  SoundManager sounds(core);
  view->SetSounds(&sounds);

  OpenEditor(kNorth, [&](frmEditPers& editor) {
    editor.NameBox().selectAll();
    // The typed space ends up as an underscore in the bot's name: "Hugo B" becomes "Hugo_B".
    QTest::keyClicks(&editor.NameBox(), "Hugo B");
    ClickButton(editor, "butOK");
  });
  view->SetSounds(nullptr);
  EXPECT_EQ(core.bot->GetName(4), "Hugo_B");
  // Kinds 0 to 3 must each have a remark under the old key, copied word for word to the new key.
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    const std::string said = ReadKeyValue(taunts / "Taunts.txt", "Hugo" + std::to_string(kind));
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(ReadKeyValue(taunts / "Taunts.txt", "Hugo_B" + std::to_string(kind)), said);
    // Only the remark that has a sound gets a copy of it.
    EXPECT_EQ(fs::exists(taunts / ("Hugo_B" + std::to_string(kind) + ".wav")), kind == 1);
  }
  std::string copied;
  // The copied sound has the same bytes as the recorded one.
  EXPECT_TRUE(ReadTextFile(taunts / "Hugo_B1.wav", copied));
  EXPECT_EQ(copied, sound);
}

}  // namespace
}  // namespace fh::test
