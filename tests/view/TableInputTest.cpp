// Playing at the table with the mouse and the keyboard: real mouse and key
// events sent to the table window while the game flow runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ViewTestSupport.h"
#include "WindowPlayer.h"
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "support/ScratchHome.h"
#include "view/Balloons.h"
#include "view/TableControls.h"
#include "view/TableLayout.h"

namespace fh::test {
namespace {

// Drives a real table window over a fully created Core. The host's pump hook runs OnPump, so each
// test's player lambda makes South's moves while the engine's flow runs.
class TableInputTest : public ::testing::Test {
 protected:
  // host must be declared before core, since members are built in declaration order and core takes
  // host.
  TableInputTest() : core(host) {
    host.MutableFolders().installFolder = ArtFolder();
    host.MutableFolders().userDataFolder = FreshFolder("input");
    core.CreateAll();
    core.player->SetPosition(0, "Tester");
    // Only seat 0 is named; seats 1 to 3 are given empty names.
    for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, "");
    // Every random source is seeded with 4242 so each run deals and plays alike.
    core.deck->SeedRandom(4242, host.TickCount());
    core.deck->SeedGeneralRandom(4242);
    core.ai->SeedRandom(4242);
    // South bids first; the computer never finishes the hand for South.
    core.player->SetDealer(2);
    core.engine->flgConcedeTricks = false;
    // The short delay keeps the flow's pauses brief in these tests.
    core.engine->m_sngDelaySecs = 0.2f;
    view = std::make_unique<frmView>();
    view->SetCore(&core);
    view->resize(1024, 768);
    view->show();
    view->ResizeTable();
    // Startup enables the table's commands at its end.
    view->EnableMenus();
    // The host shows this window and calls OnPump whenever the flow pumps events.
    host.window = view.get();
    host.onPump = [this] { OnPump(); };
  }
  ~TableInputTest() override {
    host.window = nullptr;
    view.reset();
  }

  clsEngine& engine() { return *core.engine; }
  clsTable& table() { return *core.table; }
  clsHand& hand() { return *core.hand; }
  clsTrickcard& tc() { return *core.trickcard; }
  clsPlayfield& pf() { return *core.playfield; }
  const TableGeometry& geo() { return view->Geometry(); }

  // Every pump: the window's events, then the player's move when the flow
  // waits afresh for South.
  void OnPump() {
    QCoreApplication::processEvents();
    // After 400000 pumps the test is reported stuck once. m_flgNewGame is then set to get the flow
    // out, and stuck lets each test's ASSERT_FALSE fail.
    if (++pumps > 400000) {
      if (!stuck) ADD_FAILURE() << "the flow kept waiting in state " << engine().m_GameState;
      stuck = true;
      engine().m_flgNewGame = true;
      return;
    }
    // While no choice is awaited from South, only the meanwhile hook runs.
    if (!table().m_flgNotSelected) {
      if (meanwhile) meanwhile();
      return;
    }
    // The form is repainted before the player acts, so the positions it clicks match the current
    // layout.
    view->PaintForm();
    if (player) player();
  }

  // --- where things are on the table ---
  QPoint CardPoint(int slot) { return SouthCardPoint(*view, core, slot); }
  QPoint BidPoint(int bid) { return BidCellPoint(*view, core, bid); }
  QPoint KittyPoint(int entry) { return KittyCardPoint(*view, core, entry); }
  // Half the view's width across, and four pixels below South's face line plus the frame height.
  QPoint TableCentre() { return {view->Layout().viewW / 2, geo().faceY[2] + view->Layout().frameH + 4}; }

  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(view.get(), button, Qt::NoModifier, at);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(view.get(), key, mods); }

  // Returns the first occupied slot that South may play, or kNone if there is none.
  int FirstLegalSlot() {
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
      if (hand().GetCard(0, slot) != kNoCard && pf().IsValidPlay(slot, 0)) return slot;
    return kNone;
  }
  int SelectedDiscards() {
    const std::string selection = hand().GetPassSelectionString();
    // Counts entries as (length + 1) / 3: a 5-character string counts 2 and an 8-character string
    // counts 3.
    return selection.empty() ? 0 : static_cast<int>((selection.size() + 1) / 3);
  }

  // A player who uses only the mouse: bids 10 No Trump, discards the kitty,
  // confirms in the prompt balloon and plays the first legal card.
  void ClickPlayer() {
    const GameState state = engine().m_GameState;
    if (state == GameState::NewHand && table().m_flgBidGridShown) {
      // The grid cell for bid value 520, which ExpectPlayedToTheScore later finds as "10NT" in the
      // history and as the score's size.
      Click(BidPoint(520));
    } else if (state == GameState::NewHand) {
      Click(TableCentre());
    } else if (state == GameState::NewPass) {
      // Kitty entries are clicked in order, the next index being the count already chosen. Once
      // the kitty's count is reached, the prompt balloon's centre is clicked to confirm.
      if (SelectedDiscards() < hand().CountCardsKitty())
        Click(KittyPoint(SelectedDiscards()));
      else
        Click(view->Indicator()->PromptBox().center());
    } else if (state == GameState::NewTrick) {
      Click(CardPoint(FirstLegalSlot()));
    }
  }

  // A player who uses only the keys: types the bid, picks the discards with
  // the arrows and Down, confirms with Enter, and plays with the arrows and Up.
  void KeyPlayer() {
    const GameState state = engine().m_GameState;
    if (state == GameState::NewHand && table().m_flgBidGridShown) {
      // The answer is queued before '=' opens the bid prompt that consumes it.
      host.inputAnswers.push_back("10 no trump");
      Key(Qt::Key_Equal);
    } else if (state == GameState::NewHand) {
      Key(Qt::Key_Return);
    } else if (state == GameState::NewPass) {
      if (SelectedDiscards() < hand().CountCardsKitty()) {
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
      } else {
        Key(Qt::Key_Return);
      }
    } else if (state == GameState::NewTrick) {
      const int wanted = FirstLegalSlot();
      // At most 17 Right presses move the highlight toward the wanted slot, so a highlight that
      // never lands on it cannot loop forever.
      for (int i = 0; i < 17 && hand().m_iHighLight != wanted; ++i) Key(Qt::Key_Right);
      Key(Qt::Key_Up);
    }
  }

  WindowHost host;
  Core core;
  std::unique_ptr<frmView> view;
  std::function<void()> player;
  std::function<void()> meanwhile;
  long pumps = 0;
  bool stuck = false;
};

// Whole hands under the default rules and in three-player Cutthroat.
class WholeHand : public TableInputTest, public ::testing::WithParamInterface<int> {
 protected:
  // Parameter 0 keeps the default rules. Any other value sets that variation, marks the seats that
  // sit out and re-lays the table for them.
  WholeHand() {
    if (GetParam() != 0) {
      core.scorecard->SetVariation(GetParam(), false);
      core.player->SetNotPlayingFlags();
      view->ResizeTable();
    }
  }
  void ExpectPlayedToTheScore() {
    EXPECT_EQ(tc().GetBidHistory().find("10NT,") != std::string::npos, true) << tc().GetBidHistory();
    EXPECT_EQ(tc().GetMaker(), 0);
    EXPECT_EQ(tc().m_iTrumpsuit, kNoTrump);
    // rfind with position 0 equals 0 only when the text starts with the prefix.
    EXPECT_EQ(engine().m_strPassedCards2.rfind("South discarded ", 0), 0u);
    EXPECT_EQ(tc().GetAllTaken(), 10);
    // Either sign is accepted; only the size of South's score is checked.
    EXPECT_EQ(std::abs(core.scorecard->GetScore(0)), 520);
    // Every one of the four seats must end with no cards, including any seat that sits out.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(hand().CountCards(seat), 0);
  }
};

TEST_P(WholeHand, ByMouse) {
  int southPlays = 0;
  player = [this, &southPlays] {
    // Counts South's turns during tricks; a whole hand must give ten.
    if (engine().m_GameState == GameState::NewTrick) ++southPlays;
    ClickPlayer();
  };
  engine().NewHand();
  ASSERT_FALSE(stuck);
  // The ten-trick bid was confirmed first.
  EXPECT_NE(std::find(host.messages.begin(), host.messages.end(), "Are you sure you want to bid 10?"),
            host.messages.end());
  EXPECT_EQ(southPlays, 10);
  ExpectPlayedToTheScore();
}

TEST_P(WholeHand, ByKeys) {
  player = [this] { KeyPlayer(); };
  engine().NewHand();
  ASSERT_FALSE(stuck);
  ExpectPlayedToTheScore();
}

INSTANTIATE_TEST_SUITE_P(Rules, WholeHand, ::testing::Values(0, 215));

TEST_F(TableInputTest, AnIllegalCardIsRefusedWithItsMessage) {
  int refusedCard = kNoCard;
  bool checked = false;
  player = [&] {
    // The first time South is asked after the refused click, the card must be off the trick and
    // still in the hand, with the refusal shown in the status bar.
    if (refusedCard != kNoCard && !checked) {
      // South is asked again, the card still in the hand.
      checked = true;
      EXPECT_EQ(pf().GetCard(0), kNoCard);
      EXPECT_TRUE(hand().HasCardValue(0, refusedCard));
      EXPECT_EQ(view->GetStatbarText().rfind("Sorry, you must follow suit", 0), 0u) << view->GetStatbarText();
    }
    // Waits until a card has been led, since only then can South hold a card that is not valid to
    // play.
    if (refusedCard == kNoCard && engine().m_GameState == GameState::NewTrick && pf().PlayedCards() > 0) {
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) {
        const int card = hand().GetCard(0, slot);
        if (card == kNoCard || pf().IsValidPlay(slot, 0)) continue;
        refusedCard = card;
        Click(CardPoint(slot));
        return;
      }
    }
    ClickPlayer();
  };
  engine().NewHand();
  ASSERT_FALSE(stuck);
  ASSERT_NE(refusedCard, kNoCard) << "South never held a card that could not be played";
  EXPECT_TRUE(checked);
}

// A card clicked while others are still playing must be played at South's turn without South being
// asked again.
TEST_F(TableInputTest, ACardClickedEarlyIsPlayedAtSouthsTurn) {
  int early = kNoCard;
  int round = 0;
  bool waitedForIt = false;
  meanwhile = [&] {
    // The kitty cards South took are lowered after a while.
    if (view->TimerTag() == "LowerCards") view->RunDeferredAction();
    // From the second trick on, a click while the others play.
    if (early == kNoCard && !table().m_flgLowerCardsPending && engine().m_GameState == GameState::NewTrick && pf().GetRound() >= 2 &&
        table().GetTurnIndicator() != 0 && pf().PlayedCards() > 0 && pf().GetCard(0) == kNoCard) {
      const int slot = FirstLegalSlot();
      early = hand().GetCard(0, slot);
      round = pf().GetRound();
      Click(CardPoint(slot));
    }
  };
  player = [&] {
    // Being asked in the same round while South's place on the trick is still empty means the
    // early click was lost.
    if (early != kNoCard && pf().GetRound() == round && pf().GetCard(0) == kNoCard) waitedForIt = true;
    ClickPlayer();
  };
  engine().NewHand();
  ASSERT_FALSE(stuck);
  ASSERT_NE(early, kNoCard);
  EXPECT_FALSE(waitedForIt) << "South was asked again for the card clicked early";
  EXPECT_EQ(pf().GetHistory(round, 0), early);
}

TEST_F(TableInputTest, TakeBackReturnsTheLastCard) {
  int takenBackRound = 0;
  int cardsBefore = 0;
  player = [&] {
    // At round 3, Ctrl+Z is sent instead of a card. The return leaves this turn unanswered, so the
    // flow goes back.
    if (takenBackRound == 0 && engine().m_GameState == GameState::NewTrick && pf().GetRound() == 3) {
      takenBackRound = pf().GetRound();
      cardsBefore = hand().CountCards(0);
      Key(Qt::Key_Z, Qt::ControlModifier);
      return;
    }
    // On the next turn the round has dropped by one and South holds one more card. Resetting
    // cardsBefore makes this check run once.
    if (takenBackRound != 0 && cardsBefore != 0) {
      // The previous trick is open again with South's card back in hand.
      EXPECT_EQ(pf().GetRound(), takenBackRound - 1);
      EXPECT_EQ(hand().CountCards(0), cardsBefore + 1);
      cardsBefore = 0;
    }
    ClickPlayer();
  };
  engine().NewHand();
  ASSERT_FALSE(stuck);
  EXPECT_EQ(takenBackRound, 3);
  EXPECT_EQ(cardsBefore, 0) << "South was not asked again after the take-back";
  // The take-back still ends with all ten tricks taken.
  EXPECT_EQ(tc().GetAllTaken(), 10);
}

TEST_F(TableInputTest, TheBidGridRefusesALowBid) {
  core.deck->ShuffleCards(77, host.TickCount());
  // The bidding state is built by hand: dealer 0, West's bid recorded, South choosing and the grid
  // shown.
  engine().m_GameState = GameState::NewHand;
  tc().SetTrumpsuit(kNone);
  tc().ResetBidHistory();
  core.player->SetDealer(0);
  tc().SetBid(1, 200);  // West bid 7 Hearts
  tc().AddBidToHistory(1, 200);
  tc().SetBid(0, kBidChoosing);
  table().m_flgBidGridShown = true;
  table().ShowTurnIndicator(0);
  view->RefreshView();
  table().m_iSelected = kSelectNone;
  table().m_flgNotSelected = true;

  const int sevenSpades = tc().CalcBidValue(7, kSpades);
  // Hovering alone reports the refusal in the status bar.
  QTest::mouseMove(view.get(), BidPoint(sevenSpades));
  EXPECT_EQ(view->GetStatbarText(), "Sorry, you must bid above the current high bid");
  Click(BidPoint(sevenSpades));
  // A refused click leaves the selection open and empty.
  EXPECT_TRUE(table().m_flgNotSelected);
  EXPECT_EQ(table().m_iSelected, kSelectNone);

  const int sevenNoTrump = tc().CalcBidValue(7, kNoTrump);
  // Seven No Trump is accepted where seven Spades was not, so it ranks above West's bid.
  Click(BidPoint(sevenNoTrump));
  EXPECT_FALSE(table().m_flgNotSelected);
  EXPECT_EQ(table().m_iSelected, sevenNoTrump);
}

TEST_F(TableInputTest, TheSixthRowPassesOrBidsMisere) {
  engine().m_GameState = GameState::NewHand;
  tc().SetTrumpsuit(kNone);
  tc().ResetBidHistory();
  tc().SetBid(0, kBidChoosing);
  table().m_flgBidGridShown = true;
  view->RefreshView();
  struct Case {
    double across;  // fraction of the grid's width
    int bid;
  };
  const Case cases[] = {{0.1, kBidPass}, {0.5, kBidMisere}, {0.9, kBidOpenMisere}};
  for (const Case& c : cases) {
    table().m_iSelected = kSelectNone;
    table().m_flgNotSelected = true;
    // The point is the middle of the sixth row (index 5), at the given fraction of the grid's
    // width. For a 300-pixel grid this gives offsets of 30, 150 and 270.
    const QPoint at(geo().grid.left + static_cast<int>(geo().grid.width() * c.across),
                    geo().grid.top + 5 * geo().gridCellH + geo().gridCellH / 2);
    Click(at);
    EXPECT_EQ(table().m_iSelected, c.bid) << c.across;
    EXPECT_FALSE(table().m_flgNotSelected);
  }
  // Misere was asked about; answering No selects nothing.
  host.messageAnswers = {kAnswerNo};
  table().m_iSelected = kSelectNone;
  table().m_flgNotSelected = true;
  Click({geo().grid.left + geo().grid.width() / 2, geo().grid.top + 5 * geo().gridCellH + 2});
  EXPECT_EQ(host.messages.back(), "Are you sure you want to bid Misere?");
  EXPECT_TRUE(table().m_flgNotSelected);
}

TEST_F(TableInputTest, TheRecommendedPlayFromThePopupPlaysTheCoachsCard) {
  int coachCard = kNoCard;
  bool used = false;
  player = [&] {
    if (!used && engine().m_GameState == GameState::NewTrick && pf().GetRound() == 2) {
      used = true;
      // The coach's choice is recorded before the popup plays it.
      coachCard = hand().GetCard(0, core.ai->ChoosePlay(0));
      // The right button away from the hand opens the main popup; its
      // default item is the recommended play.
      QTimer::singleShot(0, [] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->defaultAction(), nullptr);
        EXPECT_EQ(menu->defaultAction()->text().toStdString(), "Play &recommended");
        menu->defaultAction()->trigger();
        menu->close();
      });
      // The return leaves South's card to the popup alone.
      Click(TableCentre(), Qt::RightButton);
      return;
    }
    ClickPlayer();
  };
  engine().NewHand();
  ASSERT_FALSE(stuck);
  ASSERT_TRUE(used);
  EXPECT_EQ(pf().GetHistory(2, 0), coachCard);
}

}  // namespace
}  // namespace fh::test

namespace fh::test {
namespace {

// South's turn in the second trick, waiting for a card.
class SouthToPlay : public TableInputTest {
 protected:
  // South holds the seat-0 cards from a fixed shuffle, Hearts are trumps, the trick is empty and
  // the turn indicator is on South.
  SouthToPlay() {
    core.deck->ShuffleCards(99, host.TickCount());
    hand().SortHands();
    tc().SetTrumpsuit(kHearts);
    engine().m_GameState = GameState::NewTrick;
    pf().ClearHand();
    pf().ClearTrick();
    table().ShowTurnIndicator(0);
    table().m_iSelected = kSelectNone;
    table().m_flgNotSelected = true;
    view->RefreshView();
  }
  // Moves the pointer; the table reacts to moves at most every 51 ms.
  void MoveTo(QPoint at) {
    // Sleeping 60 ms first keeps each move past the 51 ms gap.
    host.Sleep(60);
    QTest::mouseMove(view.get(), at);
  }
};

TEST_F(SouthToPlay, HoveringRaisesOnlyCardsThatMayBePlayed) {
  pf().SetLeader(3);
  // East's first card on the trick gives South a suit to follow.
  pf().AddCard(3, hand().GetCard(3, 0));  // East leads
  int legal = kNone, illegal = kNone;
  for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) {
    if (hand().GetCard(0, slot) == kNoCard) continue;
    (pf().IsValidPlay(slot, 0) ? legal : illegal) = slot;
  }
  ASSERT_NE(legal, kNone);
  MoveTo(CardPoint(legal));
  EXPECT_EQ(hand().m_iHighLight, legal);
  // The hand may hold no invalid card, and then only the valid hover is checked.
  if (illegal != kNone) {
    MoveTo(CardPoint(illegal));
    EXPECT_EQ(hand().m_iHighLight, kNone);
  }
  MoveTo(TableCentre());
  EXPECT_EQ(hand().m_iHighLight, kNone);
}

TEST_F(SouthToPlay, DraggingInManualOrderMovesTheCard) {
  hand().SetSortHandAlgo(6);
  const int first = hand().GetCard(0, 0);
  const int third = hand().GetCard(0, 2);
  // Press on the first card, move to the third and release there.
  QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, CardPoint(0));
  MoveTo(CardPoint(2));
  QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, CardPoint(2));
  // The dragged card took the third place; the cards between moved left.
  EXPECT_EQ(hand().GetCard(0, 2), first);
  EXPECT_EQ(hand().GetCard(0, 1), third);
  // A drag reorders the hand but selects nothing.
  EXPECT_TRUE(table().m_flgNotSelected);

  // Pressed and released on one card: a click that plays it.
  Click(CardPoint(4));
  EXPECT_FALSE(table().m_flgNotSelected);
  EXPECT_EQ(table().m_iSelected, 4);
}

TEST_F(SouthToPlay, TheHintButtonAndCtrlHAskTheCoach) {
  // Both routes run in one loop, with the coach's flag and text cleared before each.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Ctrl+H" : "Hint button");
    core.aiShared->m_flgHinting = false;
    core.aiShared->m_strHintText.clear();
    if (byKey)
      Key(Qt::Key_H, Qt::ControlModifier);
    else
      Click({(geo().hintBox.left + geo().hintBox.right) / 2, (geo().hintBox.top + geo().hintBox.bottom) / 2});
    EXPECT_TRUE(core.aiShared->m_flgHinting);
    // The trick is empty, so the coach's text suggests a lead.
    EXPECT_EQ(core.aiShared->m_strHintText.rfind("Hugo suggests you lead the ", 0), 0u) << core.aiShared->m_strHintText;
    // The suggested card pops up; the flow still waits for South's choice.
    EXPECT_NE(hand().GetCardPopup(), kNone);
    EXPECT_TRUE(table().m_flgNotSelected);
  }
}

TEST_F(SouthToPlay, TheSouthPopupSortsTheHand) {
  // The right-button popup runs its own loop, so the timer searches its submenus for "&Rank",
  // triggers it and closes the menu.
  QTimer::singleShot(0, [] {
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (!action->menu()) continue;
      for (QAction* order : action->menu()->actions())
        if (order->text() == "&Rank") order->trigger();
    }
    menu->close();
  });
  Click(CardPoint(3), Qt::RightButton);
  // The hand's sort suit afterwards is 4.
  EXPECT_EQ(hand().m_iSortSuit, 4);
}

}  // namespace
}  // namespace fh::test
