// The card assignment window and the saved-game commands, reached through
// the table's popup with real mouse and key events: typing a seat's cards,
// moving between seats, OK and Cancel; saving and loading through the file
// chooser, also where the file cannot be written or read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "ViewTestSupport.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/CardAssignment.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "players/Player.h"
#include "rules/Trickcard.h"
#include "support/ScratchHome.h"
#include "view/AssignCards.h"
#include "view/TableLayout.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPractice = "Pr&actice";
constexpr const char* kAssign = "Assi&gn cards...";
constexpr const char* kFile = "&File";
constexpr const char* kSave = "&Save hands and score...";
constexpr const char* kLoad = "&Load hands and score...";
// A window action that does not find the window open gives up after this
// many turns of the event loop.
constexpr int kMaxLoopTurns = 100;

QAction* FindItem(const QMenu& menu, const std::string& caption) {
  for (QAction* action : menu.actions())
    if (action->text().toStdString() == caption) return action;
  return nullptr;
}

// South is asked to bid on a fresh deal; the flow waits.
class AssignWindowTest : public TableFixture {
 protected:
  AssignWindowTest() {
    // The backup game goes to the program's folder: a folder of this test's
    // own that sees the program's pictures, so that tests running at the
    // same time do not share it.
    const fs::path program = FreshFolder("program");
    for (const fs::directory_entry& entry : fs::directory_iterator(ArtFolder()))
      if (entry.path().filename() != "SaveGame") fs::create_symlink(entry.path(), program / entry.path().filename());
    host.MutableFolders().installFolder = program;

    view->show();
    view->EnableMenus();
    core.engine->flgAllowPractice = true;
    core.trickcard->SetTrumpsuit(kNone);
    core.hand->SortHands();
    core.hand->SaveDealtHands();
    core.table->m_iSelected = kSelectNone;
    core.table->m_flgNotSelected = true;
    view->RefreshView();
  }

  // Chooses an item of the main popup (Escape opens it) by its path of
  // captions; false when it is missing or disabled. `inWindow` runs on the
  // assignment window once the item has opened it.
  bool Choose(const std::vector<std::string>& path, std::function<void(frmAssign&)> inWindow = {}) {
    bool chosen = false;
    QTimer::singleShot(0, [&] {
      QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!popup) return;
      const QMenu* holder = popup;
      QAction* item = nullptr;
      bool enabled = true;
      for (const std::string& caption : path) {
        item = holder ? FindItem(*holder, caption) : nullptr;
        if (!item) break;
        enabled = enabled && item->isEnabled();
        holder = item->menu();
      }
      popup->close();
      if (!item || !enabled) return;
      chosen = true;
      if (inWindow) WhenWindowOpens(std::move(inWindow));
      item->trigger();
    });
    // The right button opens the table's popup.
    const QPoint tableCentre(view->Layout().viewW / 2, view->Geometry().faceY[kNorth] + view->Layout().frameH + 4);
    QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, tableCentre);
    QCoreApplication::processEvents();
    return chosen;
  }

  // Runs `act` on the assignment window as soon as the event loop turns
  // inside it; the window must be closed when `act` ends.
  void WhenWindowOpens(std::function<void(frmAssign&)> act, int turn = 0) {
    QTimer::singleShot(0, [this, act = std::move(act), turn]() mutable {
      auto* window = qobject_cast<frmAssign*>(QApplication::activeModalWidget());
      if (!window) {
        if (turn < kMaxLoopTurns)
          WhenWindowOpens(std::move(act), turn + 1);
        else
          ADD_FAILURE() << "the assignment window did not open";
        return;
      }
      ++windowsOpened;
      act(*window);
      if (window->isVisible()) {
        ADD_FAILURE() << "the assignment window stayed open";
        window->done(QDialog::Rejected);
      }
    });
  }

  // The boxes' texts for these cards (each under its printed suit, the
  // jokers under Spades), as a player might type them: in small letters.
  static SuitBoxes Typed(const std::vector<Card>& cards) {
    SuitBoxes boxes;
    for (Card card : cards) {
      const Suit box = card >= kLowJoker ? kSpades : card / kRanksPerSuit;
      boxes[box] += QString::fromStdString(GetRankLetter(card, kNone, kNone)).toLower().toStdString();
    }
    return boxes;
  }
  // Types into every box over what it holds.
  static void TypeBoxes(frmAssign& window, const SuitBoxes& boxes) {
    for (Suit suit : kSuitBoxOrder) {
      QTest::keyClick(&window.Box(suit), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(&window.Box(suit), Qt::Key_Delete);
      QTest::keyClicks(&window.Box(suit), QString::fromStdString(boxes[suit]));
    }
  }
  static void ClickEntry(frmAssign& window, int row) {
    QListWidget& list = window.PositionList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
  }
  static void ClickButton(frmAssign& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static std::vector<std::string> Entries(frmAssign& window) {
    std::vector<std::string> entries;
    for (int row = 0; row < window.PositionList().count(); ++row)
      entries.push_back(window.PositionList().item(row)->text().toStdString());
    return entries;
  }
  static SuitBoxes Shown(frmAssign& window) {
    SuitBoxes boxes;
    for (Suit suit : kSuitBoxOrder) boxes[suit] = window.Box(suit).text().toStdString();
    return boxes;
  }

  std::vector<Card> Held(Seat seat) {
    std::vector<Card> cards;
    for (int slot = 0; slot < clsHand::kDealtSlots; ++slot) cards.push_back(core.hand->GetCard(seat, slot));
    return cards;
  }
  std::vector<Card> Dealt(Seat seat) {
    std::vector<Card> cards;
    for (int slot = 0; slot < clsHand::kDealtSlots; ++slot) cards.push_back(core.hand->GetCardDealt(seat, slot));
    return cards;
  }
  std::vector<Card> Kitty() {
    std::vector<Card> cards;
    for (int slot = 0; slot < core.hand->GetKittySize(); ++slot) cards.push_back(core.hand->GetKittyCard(slot));
    return cards;
  }
  bool Said(const std::string& text) {
    return std::find(host.messages.begin(), host.messages.end(), text) != host.messages.end();
  }
  fs::path Backup() { return host.Folders().installFolder / "SaveGame" / "assign.txt"; }

  int windowsOpened = 0;
};

// ---------------------------------------------------------------- the window

TEST_F(AssignWindowTest, TypedCardsSwapIntoTheSeatAndOkBidsTheHandAgain) {
  const std::vector<Card> south = Held(kSouth), west = Held(kWest);
  // West is given South's first card in place of its own first card, the
  // way a player types: small letters, no blanks.
  std::vector<Card> wanted = west;
  wanted[0] = south[0];
  ASSERT_TRUE(Choose({kPractice, kAssign}, [&](frmAssign& window) {
    EXPECT_EQ(window.windowTitle(), "Assign cards to players");
    EXPECT_EQ(Entries(window), (std::vector<std::string>{"South", "West", "North", "East"}));
    EXPECT_EQ(window.PositionList().currentRow(), 0);
    EXPECT_EQ(Shown(window), SeatBoxes(*core.hand, kSouth, kNone, kNone));
    EXPECT_TRUE(fs::exists(Backup()));
    EXPECT_TRUE(core.hand->m_flgAssigningCards);

    ClickEntry(window, 1);
    EXPECT_EQ(window.PositionList().currentRow(), 1);
    EXPECT_EQ(Shown(window), SeatBoxes(*core.hand, kWest, kNone, kNone));
    TypeBoxes(window, Typed(wanted));
    QTest::keyClick(&window.Box(kClubs), Qt::Key_Return);
  }));

  EXPECT_EQ(windowsOpened, 1);
  EXPECT_TRUE(Said("All hands have been validated and successfully assigned as you specified.  The new hand will "
                   "now be replayed."));
  EXPECT_TRUE(core.engine->m_flgRebidHand);
  // West holds what was typed; South took West's card in exchange, and the
  // hands as dealt say the same.
  const std::vector<Card> westNow = Dealt(kWest);
  EXPECT_TRUE(std::is_permutation(westNow.begin(), westNow.end(), wanted.begin()));
  EXPECT_TRUE(core.hand->HasCardValue(kSouth, west[0]));
  EXPECT_FALSE(core.hand->HasCardValue(kSouth, south[0]));
  // The window is gone, and with it the backup.
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_FALSE(core.hand->m_flgAssigningCards);
}

TEST_F(AssignWindowTest, ASeatTypedShortStaysAndEscapeCancels) {
  std::vector<Card> nine = Held(kSouth);
  nine.pop_back();
  ASSERT_TRUE(Choose({kPractice, kAssign}, [&](frmAssign& window) {
    TypeBoxes(window, Typed(nine));
    ClickEntry(window, 2);
    EXPECT_TRUE(Said("South has the wrong number of cards!"));
    EXPECT_EQ(window.PositionList().currentRow(), 0);
    // The boxes keep what was typed, in capitals and spaced.
    for (Suit suit : kSuitBoxOrder)
      EXPECT_EQ(window.Box(suit).text().toStdString(), NormaliseSuitBox(Typed(nine)[suit]));
    // Next refuses in the same way; OK too, and the window stays.
    ClickButton(window, "butNext");
    EXPECT_EQ(window.PositionList().currentRow(), 0);
    QTest::keyClick(&window.Box(kSpades), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window.Box(kSpades), Qt::Key_Escape);
  }));
  EXPECT_EQ(windowsOpened, 1);
  EXPECT_TRUE(Said(
      "Since you cancelled, the hands will be reset to the way they were before you started assigning them."));
}

TEST_F(AssignWindowTest, CancelBringsBackExactlyTheHandsKittyAndDealer) {
  std::vector<std::vector<Card>> held;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) held.push_back(Held(seat));
  const std::vector<Card> kitty = Kitty();
  const Seat dealer = core.player->GetDealer();
  // The seat's name when it was made the shuffler (the reload may seat the
  // test table's unnamed players anew).
  std::string shuffler;
  ASSERT_TRUE(Choose({kPractice, kAssign}, [&](frmAssign& window) {
    // South takes a kitty card, Next goes to West, which takes South's
    // card; East is made the shuffler.
    std::vector<Card> south = held[kSouth];
    south[3] = kitty[0];
    TypeBoxes(window, Typed(south));
    ClickButton(window, "butNext");
    EXPECT_EQ(window.PositionList().currentRow(), 1);
    std::vector<Card> west = held[kWest];
    west[5] = held[kSouth][6];
    TypeBoxes(window, Typed(west));
    ClickEntry(window, 3);
    shuffler = core.player->GetName(kEast);
    ClickButton(window, "butShuffler");
    EXPECT_EQ(core.player->GetDealer(), kEast);
    EXPECT_NE(Kitty(), kitty);
    ClickButton(window, "butCancel");
  }));
  EXPECT_TRUE(Said(shuffler + " is now the shuffler for this hand."));
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    EXPECT_EQ(Held(seat), held[seat]) << seat;
    EXPECT_EQ(Dealt(seat), held[seat]) << seat;
  }
  EXPECT_EQ(Kitty(), kitty);
  EXPECT_EQ(core.player->GetDealer(), dealer);
  EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(AssignWindowTest, TheCommandIsPracticeGatedConfirmedAndNotOfferedDuringTheCut) {
  core.engine->flgAllowPractice = false;
  ASSERT_TRUE(Choose({kPractice, kAssign}));
  EXPECT_TRUE(Said("Practice Options are currently disabled. You can enable Practice Options in the Practice Menu."));

  core.engine->flgAllowPractice = true;
  core.engine->flgConfirmPractice = true;
  host.messageAnswers = {kAnswerNo};
  ASSERT_TRUE(Choose({kPractice, kAssign}));
  EXPECT_EQ(host.messages.back(),
            "Are you sure you want to assign cards to a player? This will restart the current hand.");

  core.deck->m_flgCuttingDeck = true;
  EXPECT_FALSE(Choose({kPractice, kAssign}));
  core.deck->m_flgCuttingDeck = false;

  EXPECT_EQ(windowsOpened, 0);
  EXPECT_FALSE(core.engine->m_flgRebidHand);
}

// ---------------------------------------------------------------- saving and loading

TEST_F(AssignWindowTest, HandsAndScoreAreSavedAndLoadedThroughTheChooser) {
  const fs::path folder = FreshFolder("games");
  const std::string file = (folder / "mine.txt").string();
  host.fileAnswers = {file};
  ASSERT_TRUE(Choose({kFile, kSave}));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(host.messages.back(), "Table hands and play history successfully saved to " + file + ".");

  // Loading brings the saved cards back and restarts the hand with them.
  const std::vector<Card> south = Held(kSouth);
  core.hand->ClearCards();
  host.fileAnswers = {file};
  ASSERT_TRUE(Choose({kFile, kLoad}));
  EXPECT_EQ(Held(kSouth), south);
  EXPECT_TRUE(core.engine->m_flgRebidHand);
}

TEST_F(AssignWindowTest, AFileThatCannotBeWrittenOrReadIsNamedAndTheGameGoesOn) {
  const fs::path folder = FreshFolder("games");
  // A folder where a file is: nobody can write there.
  WriteTextFile(folder / "plain", "a file");
  const std::string unwritable = (folder / "plain" / "game.txt").string();
  const std::string missing = (folder / "missing.txt").string();
  const std::vector<Card> south = Held(kSouth);
  host.fileAnswers = {unwritable};
  ASSERT_TRUE(Choose({kFile, kSave}));
  EXPECT_NE(host.messages.back().find("Unable to write " + unwritable), std::string::npos) << host.messages.back();

  host.fileAnswers = {missing};
  ASSERT_TRUE(Choose({kFile, kLoad}));
  EXPECT_EQ(host.messages.back().rfind("Unable to load the saved game " + missing + ": ", 0), 0u)
      << host.messages.back();

  // A chooser that is cancelled says nothing.
  const size_t messages = host.messages.size();
  ASSERT_TRUE(Choose({kFile, kSave}));
  ASSERT_TRUE(Choose({kFile, kLoad}));
  EXPECT_EQ(host.messages.size(), messages);

  // The hand goes on as it was.
  EXPECT_EQ(Held(kSouth), south);
  EXPECT_FALSE(core.engine->m_flgRebidHand || core.engine->m_flgNewGame || core.engine->m_flgRedealHand);
  EXPECT_TRUE(core.table->m_flgNotSelected);
}

}  // namespace
}  // namespace fh::test
