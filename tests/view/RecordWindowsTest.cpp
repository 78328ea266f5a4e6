// The windows of the player's records, driven with real mouse and key
// events: the score window after a hand (playing the hand again included),
// the winner window, the statistics, the score history and the profile
// dialog, and how the popups and keys reach them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ViewTestSupport.h"
#include "support/ScratchHome.h"
#include "flow/Engine.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/qt/QtHost.h"
#include "players/Player.h"
#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "players/Profiles.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"
#include "view/HandPlaysWindow.h"
#include "view/PlayerChooser.h"
#include "view/TableScene.h"
#include "view/ProfileWindow.h"
#include "view/ScoreHistoryWindow.h"
#include "view/ScoreWindow.h"
#include "view/StatisticsWindow.h"
#include "view/TableControls.h"
#include "view/WinnerWindow.h"

namespace fh::test {
namespace {

// `look` holds the address of the member `pictures`, so the pictures are loaded first. Every
// window built from `look` must not outlive the fixture.
class RecordWindows : public TableFixture {
 protected:
  RecordWindows() {
    LoadDialogPictures(*view->Skins(), pictures);
    look = {&pictures, &view->Win32(), &view->Buttons()};
    core.player->SetMyOfflineName("Tester");
    view->show();
    view->EnableMenus();
  }

  static BrassButton* Button(QWidget& window, const char* name) {
    BrassButton* button = window.findChild<BrassButton*>(name);
    // EXPECT rather than ASSERT: a missing button is recorded, null is returned, and Click then
    // skips it.
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  static void Click(QWidget& window, const char* name) {
    if (BrassButton* button = Button(window, name)) QTest::mouseClick(button, Qt::LeftButton);
  }
  // Runs `act` on the next modal window that opens; its title is kept.
  void OnModal(std::function<void(QWidget&)> act) {
    // Checks only once, on the next loop turn. If no modal window is up yet, `act` is dropped and
    // no title is recorded, so modalTitles lists exactly the windows that were acted on, in order.
    QTimer::singleShot(0, [this, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      modalTitles.push_back(modal->windowTitle().toStdString());
      act(*modal);
    });
  }
  void CloseModal() {
    OnModal([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
  }
  void Count(const std::string& key, int value) {
    // Statistics counters are stored as decimal text under the statistics section.
    host.Store().SaveSetting(kStatisticsSection, key, std::to_string(value));
  }
  bool Said(const std::string& text) {
    return std::find(host.messages.begin(), host.messages.end(), text) != host.messages.end();
  }

  DialogPictures pictures;
  DialogLook look;
  std::vector<std::string> modalTitles;
};

HandScoreNotice Notice(bool playAgainAllowed) {
  HandScoreNotice notice;
  notice.title = "Scoring results for hand #4";
  notice.lines = {"Tester and Odile bid 7 tricks in Spades\r\nand made the contract, winning 140 points.",
                  "Hugo and Rusty failed to defeat\r\nthe bid but still won 30 points.", "", "", "", "", "", ""};
  notice.playAgainAllowed = playAgainAllowed;
  return notice;
}

TEST_F(RecordWindows, TheScoreWindowsSecondRowPlaysTheHandAgainOrGoesBack) {
  frmScore window(look, view.get());
  window.Fill(Notice(true));
  window.show();
  EXPECT_EQ(window.windowTitle(), "Scoring results for hand #4");
  EXPECT_TRUE(window.Text().contains("and made the contract, winning 140 points.\nHugo and Rusty"));
  EXPECT_FALSE(Button(window, "butPlayAgain")->isVisible());

  // The first row shows "Other" and hides Play Again; clicking Other swaps the second row in.
  Click(window, "butOther");
  EXPECT_TRUE(window.OtherRowShown());
  EXPECT_TRUE(Button(window, "butPlayAgain")->isVisible());
  EXPECT_FALSE(Button(window, "butOther")->isVisible());
  // The second row's four buttons stand apart inside the window.
  const char* row[] = {"butContinue", "butViewPlays", "butReport", "butPlayAgain"};
  for (size_t i = 0; i < std::size(row); ++i) {
    // Each button must lie fully inside the window and start to the right of the previous button's
    // right edge, so the four never overlap.
    EXPECT_TRUE(window.rect().contains(Button(window, row[i])->geometry())) << row[i];
    if (i > 0) {
      EXPECT_LT(Button(window, row[i - 1])->geometry().right(), Button(window, row[i])->x()) << row[i];
    }
  }
  // "&Cancel" brings back the first row; the window stays.
  Click(window, "butContinue");
  EXPECT_FALSE(window.OtherRowShown());
  EXPECT_TRUE(window.isVisible());

  // O opens the second row again from the keyboard; Play Again then closes the window with that
  // answer.
  QTest::keyClick(&window, Qt::Key_O);
  Click(window, "butPlayAgain");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Answer(), HandScoreAnswer::PlayAgain);
}

TEST_F(RecordWindows, TheScoreWindowContinuesAndRefusesPlayingAgainWhenNotAllowed) {
  frmScore window(look, view.get());
  window.Fill(Notice(false));
  window.show();
  Click(window, "butOther");
  // When playing again is not allowed, the button is disabled and its key P does nothing: the
  // window stays open on the second row.
  EXPECT_FALSE(Button(window, "butPlayAgain")->isEnabled());
  QTest::keyClick(&window, Qt::Key_P);
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);  // back to the first row
  EXPECT_FALSE(window.OtherRowShown());
  Click(window, "butContinue");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Answer(), HandScoreAnswer::Continue);
}

TEST_F(RecordWindows, TheScoreWindowReportsTheHandAndGoesBackToItsFirstRow) {
  // The report is written to the desktop folder, so a fresh one is used.
  const std::filesystem::path desktop = FreshFolder("Desktop");
  host.MutableFolders().desktopFolder = desktop;
  OnModal([this](QWidget& window) {
    QTest::keyClick(&window, Qt::Key_O);
    QTest::keyClick(&window, Qt::Key_R);
    EXPECT_FALSE(static_cast<frmScore&>(window).OtherRowShown());
    EXPECT_TRUE(std::filesystem::exists(host.Folders().desktopFolder / "badhand.txt"));
    QTest::keyClick(&window, Qt::Key_Return);
  });
  // ShowHandScore blocks in the window's modal loop, where the queued callback presses O, R and
  // then Return.
  EXPECT_EQ(view->Controls()->ShowHandScore(Notice(true)), HandScoreAnswer::Continue);
  EXPECT_EQ(host.openedDocuments, std::vector<std::string>{(desktop / "badhand.txt").string()});
  // The report asks nothing first; it thanks the player.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].rfind("Thank you for helping us improve", 0), 0u);
}

// A trick as the table saw it.
struct PlayedTrick {
  int leader;
  std::array<int, kSeatCount> cards;
  int winner;
};

// The hand's ten tricks played from the dealt cards, each led by the winner
// of the one before.
std::vector<PlayedTrick> PlayTheHand(Core& core) {
  clsPlayfield& pf = *core.playfield;
  pf.ClearHand();
  pf.ClearTrick();
  std::vector<PlayedTrick> played;
  int leader = kSouth;
  for (int slot = 0; slot < 10; ++slot) {
    PlayedTrick trick{leader, {}, kNone};
    for (int i = 0; i < kSeatCount; ++i) {
      const int seat = (leader + i) % kSeatCount;
      trick.cards[seat] = core.hand->GetCard(seat, slot);
      pf.AddCard(seat, trick.cards[seat]);
    }
    trick.winner = pf.CalcTrickWinner();
    pf.TrickTaken(leader, trick.winner);
    pf.ClearTrick();
    played.push_back(trick);
    leader = trick.winner;
  }
  return played;
}

TEST_F(RecordWindows, ViewPlaysListsTheTricksOfTheHandScoredEvenAfterTheNextHandBegan) {
  const std::vector<PlayedTrick> played = PlayTheHand(core);
  auto name = [this](int seat) { return QString::fromStdString(core.player->GetName(seat)); };
  // "Tester" heads South's column. Each row lists its cards in the seat order of the `cards`
  // array, which the header's column order has to match.
  std::vector<QStringList> expected{{"Trick", "Led by", "Tester", name(kWest), name(kNorth), name(kEast), "Won by"}};
  for (size_t i = 0; i < played.size(); ++i) {
    QStringList row{QString::number(i + 1), name(played[i].leader)};
    for (int card : played[i].cards) row << QString::fromStdString(GetCardText(card));
    expected.push_back(row << name(played[i].winner));
  }
  // The second row's "&View plays", then back to the first row.
  std::vector<QStringList> rows;
  // The plays window's callback is queued before View Plays is clicked. After that window closes,
  // the score window is still up; Continue returns it to the first row and Return answers
  // Continue.
  auto viewPlays = [&](QWidget& score) {
    OnModal([&](QWidget& plays) {
      rows = static_cast<frmHandPlays&>(plays).Rows();
      QTest::keyClick(&plays, Qt::Key_Escape);
    });
    Click(score, "butOther");
    Click(score, "butViewPlays");
    EXPECT_TRUE(score.isVisible());
    Click(score, "butContinue");
    QTest::keyClick(&score, Qt::Key_Return);
  };
  OnModal(viewPlays);
  EXPECT_EQ(view->Controls()->ShowHandScore(Notice(true)), HandScoreAnswer::Continue);
  EXPECT_EQ(rows, expected);

  // The next hand's first trick does not change what the last hand's
  // scoring shows.
  core.playfield->ClearHand();
  core.playfield->AddCard(kSouth, core.hand->GetCard(kSouth, 0));
  core.playfield->TrickTaken(kSouth, kSouth);
  rows.clear();
  OnModal(viewPlays);
  view->Controls()->ShowLastHandScoring();
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(modalTitles, (std::vector<std::string>{"Scoring results for hand #4", "Plays of the hand",
                                                   "Scoring results for the previous hand", "Plays of the hand"}));
}

TEST_F(RecordWindows, TheHostShowsTheScoreWindowOverTheTableAndReturnsTheAnswer) {
  // A real Qt host with an in-memory settings store shows the window over the attached table. O
  // then P answers Play Again, and a lone Return answers Continue.
  QtHost qt(std::make_unique<MemorySettingsStore>(), Paths{});
  qt.AttachWindow(view.get(), view.get());
  OnModal([](QWidget& window) {
    QTest::keyClick(&window, Qt::Key_O);
    QTest::keyClick(&window, Qt::Key_P);
  });
  EXPECT_EQ(qt.ShowHandScore(Notice(true)), HandScoreAnswer::PlayAgain);
  OnModal([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Return); });
  EXPECT_EQ(qt.ShowHandScore(Notice(true)), HandScoreAnswer::Continue);
  EXPECT_EQ(modalTitles, (std::vector<std::string>{"Scoring results for hand #4", "Scoring results for hand #4"}));
  qt.DetachWindow();
}

TEST_F(RecordWindows, TheWinnerWindowOpensTheRecordsAndContinues) {
  // The winner text's \r\n is shown as a plain newline.
  WinnerNotice notice{"  Tester and Odile won this game \r\n520 to 300!", "Tester has now won 3 out of 4 solo games.",
                      false};
  frmWinner window(look, QImage(), QImage(), view.get());
  window.Fill(notice);
  window.show();
  EXPECT_EQ(window.windowTitle(), "We have a winner!");
  EXPECT_EQ(window.WinnerText(), "  Tester and Odile won this game \n520 to 300!");
  EXPECT_EQ(window.RecordText(), "Tester has now won 3 out of 4 solo games.");
  int statistics = 0, history = 0, exits = 0;
  QObject::connect(&window, &frmWinner::statisticsRequested, [&] { ++statistics; });
  QObject::connect(&window, &frmWinner::historyRequested, [&] { ++history; });
  QObject::connect(&window, &frmWinner::exitRequested, [&] { ++exits; });
  // S and the History button each emit their signal once without closing the window. Continue
  // closes it without asking to exit.
  QTest::keyClick(&window, Qt::Key_S);
  Click(window, "butHistory");
  EXPECT_EQ(statistics, 1);
  EXPECT_EQ(history, 1);
  EXPECT_TRUE(window.isVisible());
  Click(window, "butContinue");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(exits, 0);
}

TEST_F(RecordWindows, TheWinnersStatisticsButtonOpensTheStatisticsOverIt) {
  // At least one hand must count as played for the statistics to open, as the Ctrl+M check at the
  // end shows. Each CloseModal is queued before the window it closes is opened: one for the
  // statistics, one before H for the history. C then closes the winner window.
  core.scorecard->SetMaxHandsPlayed(2);
  OnModal([this](QWidget& winner) {
    CloseModal();
    Click(winner, "butStatistics");
    CloseModal();
    QTest::keyClick(&winner, Qt::Key_H);
    QTest::keyClick(&winner, Qt::Key_C);
  });
  view->ShowWinner({"  Tester won", "Tester has now won 1 out of 1 solo games.", false});
  EXPECT_EQ(modalTitles,
            (std::vector<std::string>{"We have a winner!", "Detailed Player Statistics", "Game Scoring History"}));
}

TEST_F(RecordWindows, StatisticsSwitchBetweenPercentsAndValuesAndResetAfterAsking) {
  // Four hands, one contract made, one win and one loss. Wins are taken out of wins plus losses (1
  // of 2, so "50% of 2"), and contracts made out of hands (1 of 4, so "25%").
  Count("Tester-Hands", 4);
  Count("Tester-IMade", 1);
  Count("Tester-Wins", 1);
  Count("Tester-Losses", 1);
  frmStats window(core, look, view.get());
  window.show();
  EXPECT_EQ(window.windowTitle(), "Detailed Player Statistics");
  EXPECT_EQ(window.Mode(), StatisticsMode::Percents);
  EXPECT_EQ(window.Cell(0, 1), "Tester");
  EXPECT_EQ(window.Cell(1, 1), "50% of 2");
  EXPECT_EQ(window.Cell(5, 0), "Made");
  EXPECT_EQ(window.Cell(5, 1), "25%");
  EXPECT_EQ(window.Cell(10, 1), "Beginner's luck");
  // No other player has played: the other columns say so and show nothing else.
  EXPECT_EQ(window.Cell(0, 2), "<none>");
  EXPECT_TRUE(window.CellShown(0, 2));
  EXPECT_FALSE(window.CellShown(5, 2));

  Click(window, "butSwitch");
  EXPECT_EQ(window.Mode(), StatisticsMode::Values);
  EXPECT_EQ(window.Cell(5, 1), "1 of 4");
  QTest::keyClick(&window, Qt::Key_P);
  EXPECT_EQ(window.Cell(5, 1), "25%");

  // No keeps the counts. Yes (pressed through the R key) asks the question, and then the counts
  // read zero.
  host.messageAnswers = {kAnswerNo};
  Click(window, "butReset");
  EXPECT_EQ(window.Cell(5, 1), "25%");
  host.messageAnswers = {kAnswerYes};
  QTest::keyClick(&window, Qt::Key_R);
  EXPECT_TRUE(Said("Do you really wish to reset all offline game statistics for Tester?"));
  EXPECT_EQ(window.Cell(2, 1), "0");
  EXPECT_EQ(window.Cell(5, 1), "0%");
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(RecordWindows, TheScoreHistoryLinesUpItsColumns) {
  core.scorecard->ResetScoreHistory();
  core.scorecard->SetHandNumInGame(1);
  // One scored hand of 140 for North and South, then the history is closed. The window shows six
  // lines, and the header line and the score line have equal length because the columns are
  // padded.
  core.scorecard->AddScore(kSideNorthSouth, 140, true);
  core.scorecard->SetMaxHandsPlayed(2);
  core.scorecard->SetEndScoreHistory();
  frmScoreHistory window(core, look, view.get());
  window.Fill();
  window.show();
  EXPECT_EQ(window.windowTitle(), "Game Scoring History");
  const QStringList lines = window.Text().split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_TRUE(lines[0].startsWith(" Player:"));
  EXPECT_TRUE(lines[3].contains("140"));
  EXPECT_EQ(lines[1].size(), lines[3].size());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// After start-up no game runs yet, so none is saved (the tests' program
// folder is the build folder).
TEST_F(RecordWindows, TheProfileDialogSwitchesToANewPlayer) {
  // An empty "-Info" setting is enough for a second profile to appear in the name list, after the
  // current player.
  core.engine->m_GameState = GameState::StartupDone;
  host.Store().SaveSetting(kProfileSection, "Ann-Info", "");
  frmProfile window(core, look, view->Skins(), view.get());
  window.Fill();
  window.show();
  ASSERT_EQ(window.Names().count(), 2);
  EXPECT_EQ(window.Names().itemText(0), "Tester");
  EXPECT_EQ(window.Names().itemText(1), "Ann");
  EXPECT_EQ(window.windowTitle(), "Player profile information for Tester");

  // A name starting with a digit is refused and the previous one put back.
  window.Names().lineEdit()->selectAll();
  // A name starting with a digit is refused with kNameStartsWithDigit, and the list goes back to
  // the previous name.
  QTest::keyClicks(window.Names().lineEdit(), "7up");
  QTest::keyClick(window.Names().lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(Said(kNameStartsWithDigit));
  EXPECT_EQ(window.Names().currentText(), "Tester");

  window.Names().lineEdit()->selectAll();
  QTest::keyClicks(window.Names().lineEdit(), "Bo_Peep");
  QTest::keyClick(window.Names().lineEdit(), Qt::Key_Return);
  EXPECT_EQ(window.windowTitle(), "Player profile information for Bo_Peep");
  EXPECT_EQ(window.From().text(), "Somewhere out there");
  window.From().setText("Hobart");
  Click(window, "butOK");
  EXPECT_FALSE(window.isVisible());
  // The typed underscore is stored as a space, both in the offline name and in the key of the
  // "-From" setting.
  EXPECT_EQ(core.player->GetMyOfflineName(), "Bo Peep");
  EXPECT_EQ(host.Store().GetSetting(kProfileSection, "Bo Peep-From"), "Hobart");
}

TEST_F(RecordWindows, TheProfileDialogStaysOpenOnARefusalAndDeletesAnotherPlayer) {
  core.engine->m_GameState = GameState::StartupDone;
  host.Store().SaveSetting(kProfileSection, "Ann-Info", "");
  host.Store().SaveSetting(kStatisticsSection, "Ann-Hands", "9");
  // Saves the current player's profile before the window is filled; the later Delete on the
  // current player is checked against this "Tester-Info" entry.
  core.player->SaveProfileInfo();
  frmProfile window(core, look, view->Skins(), view.get());
  window.Fill();
  window.show();
  // The other profile's name typed in lower case is refused on OK: the window stays open and the
  // current player is unchanged.
  window.Names().setEditText("ann");
  Click(window, "butOK");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(core.player->GetMyOfflineName(), "Tester");

  window.Names().setCurrentIndex(1);
  window.ChooseName(window.Names().currentText());
  host.messageAnswers = {kAnswerYes};
  // Deleting the other profile also removes its statistics, and the list falls back to the current
  // player.
  Click(window, "butDelete");
  EXPECT_FALSE(host.Store().HasSetting(kStatisticsSection, "Ann-Hands"));
  EXPECT_EQ(window.Names().count(), 1);
  EXPECT_EQ(window.Names().currentText(), "Tester");
  // The current player stays.
  Click(window, "butDelete");
  EXPECT_TRUE(host.Store().HasSetting(kProfileSection, "Tester-Info"));
  Click(window, "butCancel");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(RecordWindows, ChangingTheFaceNeedsAName) {
  frmProfile window(core, look, view->Skins(), view.get());
  window.Fill();
  window.show();
  // With the name cleared, Change Face gives a message and the chooser never opens. This timer
  // checks once, after processEvents.
  window.Names().setEditText("");
  bool chooserOpened = false;
  QTimer::singleShot(0, [&] {
    if (auto* chooser = qobject_cast<frmPlayerSelection*>(QApplication::activeModalWidget())) {
      chooserOpened = true;
      QTest::keyClick(chooser, Qt::Key_Escape);
    }
  });
  Click(window, "butChangeFace");
  QCoreApplication::processEvents();
  EXPECT_TRUE(Said("Please enter your player name before selecting a picture"));
  EXPECT_FALSE(chooserOpened);
  EXPECT_TRUE(window.isVisible());
}

// A face that is no built-in character's becomes the player's own: copied
// with its happy face under his name. A character's face afterwards makes
// him that character and takes his own face away.
TEST_F(RecordWindows, ChangingTheFaceTakesACharacterOrCopiesAnotherFaceAsThePlayersOwn) {
  namespace fs = std::filesystem;
  // Written into the scratch folder, not among the program's pictures.
  host.MutableFolders().installedSystemWide = true;
  core.engine->m_GameState = GameState::StartupDone;
  // Hugo's personality goes by another name, so Hugo is nobody's persona.
  core.bot->SetName(4, "Hugh");
  core.bot->GetAvailableBotNames(true);
  const fs::path faces = host.Folders().CommonFilesFolder() / "Faces";
  const fs::path own = faces / "Tester.gif", ownHappy = faces / "Happy" / "Tester.gif";

  struct Step {
    std::string face;
    int portrait;
    std::string picName;
    bool ownFaces;
  };
  // The steps depend on their order: Hugo's face is copied as the player's own with portrait
  // kCustom, then Jingles (portrait 7) removes both copies.
  const Step steps[] = {{"Hugo", PersonalityTable::kCustom, "Hugo", true}, {"Jingles", 7, "Jingles", false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.face);
    frmProfile window(core, look, view->Skins(), view.get());
    window.Fill();
    window.show();
    std::string chooserTitle;
    OnModal([&](QWidget& chooser) {
      chooserTitle = chooser.windowTitle().toStdString();
      auto& selection = static_cast<frmPlayerSelection&>(chooser);
      QTest::mouseClick(&selection, Qt::LeftButton, Qt::NoModifier, selection.FaceBox(step.face).center());
      Click(chooser, "butOK");
    });
    Click(window, "butChangeFace");
    EXPECT_EQ(chooserTitle, "Choose replacement for Tester at South position");
    EXPECT_EQ(window.Portrait(), step.portrait);
    EXPECT_EQ(core.player->GetSouthPicName(), step.picName);
    Click(window, "butOK");
    EXPECT_EQ(host.Store().GetSetting(kProfileSection, "Tester-Picture"), std::to_string(step.portrait));
    EXPECT_EQ(host.Store().GetSetting(kProfileSection, "Tester-PicName"), step.picName);
    EXPECT_EQ(fs::exists(own), step.ownFaces);
    EXPECT_EQ(fs::exists(ownHappy), step.ownFaces);
    if (step.ownFaces) {
      // The copies are matched to the program's Hugo faces by file size.
      EXPECT_EQ(fs::file_size(own), fs::file_size(ArtFolder() / "Faces" / "Hugo.gif"));
      EXPECT_EQ(fs::file_size(ownHappy), fs::file_size(ArtFolder() / "Faces" / "Happy" / "Hugo.gif"));
    }
  }
}

// A typed name is cleaned as the profile keeps it, and so is the face's file.
TEST_F(RecordWindows, AnOwnFaceIsKeptUnderTheNameAsTheProfileKeepsIt) {
  namespace fs = std::filesystem;
  host.MutableFolders().installedSystemWide = true;
  core.engine->m_GameState = GameState::StartupDone;
  core.bot->SetName(4, "Hugh");
  core.bot->GetAvailableBotNames(true);
  frmProfile window(core, look, view->Skins(), view.get());
  window.Fill();
  window.show();
  window.Names().setEditText("Bo_Peep");
  OnModal([](QWidget& chooser) {
    auto& selection = static_cast<frmPlayerSelection&>(chooser);
    QTest::mouseClick(&selection, Qt::LeftButton, Qt::NoModifier, selection.FaceBox("Hugo").center());
    Click(chooser, "butOK");
  });
  Click(window, "butChangeFace");
  const fs::path faces = host.Folders().CommonFilesFolder() / "Faces";
  // The file is named after the profile name "Bo Peep", with the underscore turned into a space,
  // not after the text as typed.
  EXPECT_TRUE(fs::exists(faces / "Bo Peep.gif"));
  EXPECT_FALSE(fs::exists(faces / "Bo_Peep.gif"));
}

// The picture name "<custom>" stands for the face kept under the player's name.
TEST_F(RecordWindows, ThePlayersOwnFaceIsDrawnAtSouth) {
  namespace fs = std::filesystem;
  host.MutableFolders().installedSystemWide = true;
  const fs::path faces = host.Folders().CommonFilesFolder() / "Faces";
  fs::create_directories(faces);
  // Rusty's picture is copied under the player's name. kOwnFace then tells the scene to draw that
  // file for South once its face cache is cleared.
  fs::copy_file(ArtFolder() / "Faces" / "Rusty.gif", faces / "Tester.gif");
  core.player->SetSouthPicName(clsPlayer::kOwnFace);
  view->Scene()->ClearFaceCache();
  const PictureSlot* face = view->Scene()->FaceFor(kSouth, false);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(fs::path(face->tag).filename(), "Tester.gif") << face->tag;
}

TEST_F(RecordWindows, KeysAndTheHistoryMenuOpenTheRecordWindowsOnceAHandIsScored) {
  // Ctrl+M before any full hand only gives a message and opens no window.
  QTest::keyClick(view.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(Said("Sorry, you must play a full hand first."));
  EXPECT_TRUE(modalTitles.empty());

  CloseModal();
  // Ctrl+T opens the statistics even before a hand is played. The hands-played count is set before
  // Ctrl+M is tried again, which then opens the history.
  QTest::keyClick(view.get(), Qt::Key_T, Qt::ControlModifier);
  core.scorecard->SetMaxHandsPlayed(2);
  CloseModal();
  QTest::keyClick(view.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(modalTitles, (std::vector<std::string>{"Detailed Player Statistics", "Game Scoring History"}));

  QMenu menu;
  // Builds the table's main popup into a local menu and triggers only the "Last ha&nd scoring"
  // item of its History submenu, with an Escape queued just before the trigger.
  view->Controls()->FillPopup(menu, TablePopup::Main, 0, "");
  QMenu* history = nullptr;
  for (QAction* action : menu.actions())
    if (action->text() == "&History") history = action->menu();
  ASSERT_NE(history, nullptr);
  for (QAction* action : history->actions()) {
    if (action->text() != "Last ha&nd scoring") continue;
    CloseModal();
    action->trigger();
  }
  ASSERT_EQ(modalTitles.size(), 3u);
  EXPECT_EQ(modalTitles[2], "Scoring results for the previous hand");
}

}  // namespace
}  // namespace fh::test
