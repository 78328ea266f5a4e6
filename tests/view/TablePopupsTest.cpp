// The table's popup menus and shortcut keys, reached with real mouse and key
// events on the table window: what each item and key sets, the popups the
// hint bar's Menu button, Escape and Tab open, and the record windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <filesystem>
#include <set>

#include "ViewTestSupport.h"
#include "support/ScratchHome.h"
#include "ai/AIShared.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Chat.h"
#include "flow/Difficulty.h"
#include "flow/Engine.h"
#include "flow/Help.h"
#include "flow/Table.h"
#include "platform/core/Paths.h"
#include "players/Player.h"
#include "players/ProgramVersion.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/Balloons.h"
#include "view/HandAnalysisWindow.h"
#include "view/HandPlaysWindow.h"
#include "view/InfoWindows.h"
#include "view/MenuActions.h"
#include "view/PictureChooser.h"
#include "view/ScorePadRows.h"
#include "view/ScoreWindow.h"
#include "view/TableControls.h"
#include "view/TableScene.h"
#include "view/ViewSwitches.h"

namespace fh::test {
namespace {

// A variation number handed to SetVariation in PartnersCardsExistOnlyInTeamGames. After it, the
// partner item must be absent.
constexpr int kCutthroat = 215;

// What was found in a popup that opened.
struct PopupChoice {
  // Set only when a QMenu is the active popup at the moment the zero-delay timer in Choose fires.
  bool opened = false;
  // True only when the whole path resolved and the last item found carries the path's final
  // caption.
  bool found = false;
  // The item and every submenu on its way are enabled.
  bool enabled = false;
  // Read before the item is triggered, so it shows the state the item had when the popup opened.
  bool checked = false;
  // Empty when the popup has no default action.
  std::string defaultItem;
  // The captions of the menu holding the item (the popup itself for an
  // empty path); separators read "-".
  std::vector<std::string> captions;
};

// Matches the exact caption, including its & mnemonic. Returns the first match, or nullptr when
// nothing matches.
QAction* FindItem(const QMenu& menu, const std::string& caption) {
  for (QAction* action : menu.actions())
    if (action->text().toStdString() == caption) return action;
  return nullptr;
}

// Separators are listed as "-" so that the order tests can also check where the dividers fall.
std::vector<std::string> Captions(const QMenu& menu) {
  std::vector<std::string> captions;
  for (const QAction* action : menu.actions())
    captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return captions;
}

// South is to lead the first trick of a hand in Hearts; the flow waits.
class PopupTest : public TableFixture {
 protected:
  // Sets up the engine, hand, trick card and table fields directly rather than playing up to this
  // point. RefreshView comes last, so the table is drawn for this state before any click.
  PopupTest() {
    view->show();
    // Startup enables the command groups at its end.
    view->EnableMenus();
    core.engine->m_GameState = GameState::NewTrick;
    core.hand->SortHands();
    core.trickcard->SetTrumpsuit(kHearts);
    core.playfield->ClearHand();
    core.playfield->ClearTrick();
    core.playfield->SetLeader(0);
    core.table->ShowTurnIndicator(0);
    core.table->m_iSelected = kSelectNone;
    core.table->m_flgNotSelected = true;
    view->RefreshView();
    // "New Game" asks for the game variation: the first one is taken.
    QObject::connect(&m_chooserAnswer, &QTimer::timeout, [] {
      if (auto* chooser = qobject_cast<frmSelect*>(QApplication::activeModalWidget()))
        QTest::keyClick(chooser, Qt::Key_1);
    });
    m_chooserAnswer.start(kChooserAnswerMs);
  }

  const TableGeometry& geo() { return view->Geometry(); }
  QPoint Centre(const Box& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
  // Horizontally centred, 4 pixels below the bottom of North's face frame. The main popup is
  // opened by right-clicking here.
  QPoint TableCentre() { return {view->Layout().viewW / 2, geo().faceY[kNorth] + view->Layout().frameH + 4}; }
  QPoint SouthCard() {
    // A point on South's leftmost card, a quarter of a card width in and halfway down.
    return {geo().cardsLeft[0] + core.deck->m_iCardX / 4, geo().cardsTop[0] + core.deck->m_iCardY / 2};
  }
  QPoint Trickcard() {
    // The centre of the trick card area.
    return {geo().trickcardLeft + view->Layout().padW / 2, geo().trickcardTop + view->Layout().padH / 2};
  }
  // Horizontally centred on the score pad and `down` pixels below its top, so `down` picks which
  // row is hit.
  QPoint ScorePad(int down) { return {geo().padLeft + view->Layout().padW / 2, geo().padTop + down}; }

  // Sends keys to the view widget itself, which is where the shortcuts are handled.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(view.get(), key, mods); }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(view.get(), button, Qt::NoModifier, at);
  }

  // Runs `open`, which should open a popup, and chooses the item at `path`
  // (submenu captions, then the item's caption) when it is enabled.
  PopupChoice Choose(const std::function<void()>& open, const std::vector<std::string>& path) {
    // The zero-delay timer is queued before open() runs. It fires the next time events are
    // processed, either in a loop the popup runs or at the processEvents call below, and at that
    // point the popup is the active popup widget.
    PopupChoice result;
    QTimer::singleShot(0, [&] {
      QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!popup) return;
      result.opened = true;
      if (popup->defaultAction()) result.defaultItem = popup->defaultAction()->text().toStdString();
      const QMenu* holder = popup;
      QAction* item = nullptr;
      bool enabled = true;
      // Every entry except the last must name a submenu, and `enabled` collects the state of each
      // step. A missing caption stops the walk. So does an entry with no submenu, which leaves
      // holder null.
      for (size_t i = 0; i < path.size() && holder; ++i) {
        item = FindItem(*holder, path[i]);
        if (!item) break;
        enabled = enabled && item->isEnabled();
        if (i + 1 < path.size()) holder = item->menu();
      }
      // For a path that ends in "", the final lookup finds nothing, so holder is still the named
      // submenu and its captions are what the order test reads.
      if (holder) result.captions = Captions(*holder);
      // A walk that broke early leaves item null or on an earlier entry, so found stays false.
      result.found = item && item->text().toStdString() == path.back();
      result.enabled = result.found && enabled;
      result.checked = result.found && item->isChecked();
      popup->close();
      // The item is triggered only after the popup is closed, and only when it and every submenu
      // on its way are enabled. A disabled item is never run.
      if (result.enabled) item->trigger();
    });
    open();
    // A popup that did not open lets the chooser run here.
    QCoreApplication::processEvents();
    return result;
  }
  PopupChoice FromMainPopup(const std::vector<std::string>& path) {
    // Right-clicks the table centre and walks `path` in the main popup.
    return Choose([this] { Click(TableCentre(), Qt::RightButton); }, path);
  }

  // The four seats play their first cards; the trick goes to its winner.
  int PlayOneTrick() {
    // Seats 0 to 3 each add the card in their slot 0, in seat order. That order matches the
    // fixture, which makes seat 0 the leader. The trick then goes to the winner that
    // CalcTrickWinner reports.
    clsPlayfield& pf = *core.playfield;
    for (int seat = 0; seat < kSeatCount; ++seat) pf.AddCard(seat, core.hand->GetCard(seat, 0));
    const int winner = pf.CalcTrickWinner();
    pf.TrickTaken(pf.TrickLeader(), winner);
    return winner;
  }
  bool Said(const std::string& text) {
    // Only an exact match against a message the host has shown counts.
    return std::find(host.messages.begin(), host.messages.end(), text) != host.messages.end();
  }

  static constexpr int kChooserAnswerMs = 10;
  QTimer m_chooserAnswer;
};

// ---------------------------------------------------------------- opening

TEST_F(PopupTest, TheRightButtonOpensTheMainPopup) {
  // Choosing Cancel lets the test check the captions without running a command.
  const PopupChoice choice = Choose([this] { Click(TableCentre(), Qt::RightButton); }, {"Cance&l"});
  EXPECT_TRUE(choice.opened);
  EXPECT_TRUE(choice.found);
  EXPECT_NE(std::find(choice.captions.begin(), choice.captions.end(), "&View"), choice.captions.end());
}

// Each of the four openers must bring up a modal frmSelect titled "Game Menu". The test stops the
// fixture's answer timer so that pressing 1 does not pick an entry; a local timer records the
// title and presses Escape instead.
TEST_F(PopupTest, MenuButtonEscapeTabAndTheMainMenuItemOpenTheGameMenu) {
  struct Opener {
    const char* name;
    std::function<void()> open;
  };
  const Opener openers[] = {
      {"Menu button", [this] { Click(Centre(geo().menuBox)); }},
      {"Escape", [this] { Key(Qt::Key_Escape); }},
      {"Tab", [this] { Key(Qt::Key_Tab); }},
      {"Main Menu item", [this] { EXPECT_FALSE(view->Controls()->Menus().ItemClickedAction("Main Menu")); }},
  };
  m_chooserAnswer.stop();
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.name);
    QString title;
    // A fresh timer for each opener; it stops when it is destroyed at the end of the iteration.
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [&] {
      if (auto* chooser = qobject_cast<frmSelect*>(QApplication::activeModalWidget())) {
        title = chooser->windowTitle();
        QTest::keyClick(chooser, Qt::Key_Escape);
      }
    });
    close.start(kChooserAnswerMs);
    opener.open();
    EXPECT_EQ(title, "Game Menu");
  }
}

TEST_F(PopupTest, TheHelpItemsF1AndTheMenuItemsOpenTheirHelpPages) {
  struct Case {
    const char* name;
    std::function<void()> open;
    HelpTopic topic;
  };
  MenuActions& menus = view->Controls()->Menus();
  const Case cases[] = {
      {"General game help", [this] { FromMainPopup({"H&elp", "&General game help..."}); }, HelpTopic::Start},
      {"Five Hundred Rules", [this] { FromMainPopup({"H&elp", "Five Hundred Rules..."}); }, HelpTopic::Rules},
      {"Customizing", [this] { FromMainPopup({"H&elp", "&Customizing..."}); }, HelpTopic::Customizing},
      {"F1", [this] { Key(Qt::Key_F1); }, HelpTopic::Start},
      {"menu item General Game Help", [&menus] { menus.ItemClickedAction("General Game Help"); }, HelpTopic::Start},
      {"menu item Five Hundred Rules", [&menus] { menus.ItemClickedAction("Five Hundred Rules"); }, HelpTopic::Rules},
  };
  // A Paths whose install folder is ArtFolder(), used to check that each page exists where a
  // build-tree run looks for it.
  Paths build;
  build.installFolder = ArtFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that each case must open exactly one document, the HelpPage for its topic.
    host.openedDocuments.clear();
    c.open();
    EXPECT_EQ(host.openedDocuments, std::vector<std::string>{HelpPage(host.Folders(), c.topic).string()});
    // The build puts every page where a run from the build tree finds it.
    EXPECT_TRUE(std::filesystem::is_regular_file(HelpPage(build, c.topic)));
  }
}

// F1 leaves a raised card selected, while an ordinary key such as A resets the selection to
// kSelectNone.
TEST_F(PopupTest, F1IsConsumedWhereAnotherKeyClearsTheSelection) {
  const int raised = 3;
  core.table->m_iSelected = raised;
  Key(Qt::Key_F1);
  EXPECT_EQ(core.table->m_iSelected, raised);
  Key(Qt::Key_A);
  EXPECT_EQ(core.table->m_iSelected, kSelectNone);
}

// A path ending in "" lists that submenu. An empty path lists the popup itself.
TEST_F(PopupTest, ThePopupsHoldTheirItemsInOrder) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::vector<std::string> path;  // the submenu whose items are listed
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"main", [this] { Click(TableCentre(), Qt::RightButton); }, {},
       {"Play &recommended", "&Display hint", "&Undo play", "&Computer playout", "&Throw pie at...", "-", "&File",
        "Pr&actice", "Difficult&y", "&View", "&History", "H&elp", "-", "Cance&l"}},
      {"file", [this] { Click(TableCentre(), Qt::RightButton); }, {"&File", ""},
       {"&New Game...", "Change &name/profile...", "&101 Intro Tutorial for 500...", "-", "&Load hands and score...",
        "&Save hands and score...", "Print hands...", "-", "&General options...", "Ga&me options...",
        "&Scoring options...", "Change &players...", "&Reset to defaults...", "-", "&Check for a newer release...",
        "&About Five Hundred v" + ProgramVersion() + "...", "E&xit"}},
      {"practice", [this] { Click(TableCentre(), Qt::RightButton); }, {"Pr&actice", ""},
       {"&Auto hint", "-", "&Replay hand", "Re&bid hand", "Re&deal hand", "Assi&gn cards...", "-", "&Partner's cards",
        "&All cards"}},
      {"difficulty", [this] { Click(TableCentre(), Qt::RightButton); }, {"Difficult&y", ""},
       {"&0 Beginner", "&1 Novice", "&2 Apprentice", "&3 Challenger", "&4 Master", "&5 Champion", "-",
        "&Random players"}},
      {"view", [this] { Click(TableCentre(), Qt::RightButton); }, {"&View", ""},
       {"&Prompt", "&Indicator", "S&corepad", "&Trickcard", "&Faces", "A&vatar", "Status bar", "-", "&Animations",
        "Shado&ws", "Dim i&nvalid cards", "Di&m player faces", "&Scale graphics", "Dec&k cut selection", "-",
        "&Refresh", "&Default size", "-", "Change &decks...", "Change &card faces...", "Change &tables...",
        "Plugin/Skin Manager..."}},
      {"history", [this] { Click(TableCentre(), Qt::RightButton); }, {"&History", ""},
       {"&Last trick", "Discard&ed cards", "&Game info summary", "&Analyse this hand...", "Last ha&nd scoring",
        "&Statistics", "Sc&ore history", "-", "&Copy chat history", "Sa&ve chat history..."}},
      {"help", [this] { Click(TableCentre(), Qt::RightButton); }, {"H&elp", ""},
       {"&General game help...", "Five Hundred Rules...", "&Customizing...", "-", "Report a &bug or bad play..."}},
      {"South's hand", [this] { Click(SouthCard(), Qt::RightButton); }, {},
       {"Pop up valid plays", "Dim invalid cards", "Allow play ahead", "&Sort cards by..."}},
      {"sort orders", [this] { Click(SouthCard(), Qt::RightButton); }, {"&Sort cards by...", ""},
       {"&Diamonds", "&Clubs", "&Hearts", "&Spades", "&Rank", "M&anual"}},
      {"trick card", [this] { Click(Trickcard()); }, {},
       {"Show &last trick...", "Show play &history...", "-", "&Combine bids", "Show &hashmarks"}},
      {"score pad", [this] { Click(ScorePad(5)); }, {},
       {"Show Details for " + core.player->GetName(kSouth), "Show &last trick...", "Show &game summary...",
        "Show &discarded cards...", "-", "Show &last hand scoring...", "Show &score history..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> path = c.path;
    // Asking for an item that does not exist returns the captions and leaves nothing triggered.
    if (path.empty()) path = {"no such item"};
    const PopupChoice choice = Choose(c.open, path);
    ASSERT_TRUE(choice.opened);
    EXPECT_EQ(choice.captions, c.captions);
  }
}

TEST_F(PopupTest, ItemsAreDisabledOrLeftOutWhereTheyMayNotBeUsed) {
  // Before a trick is complete there is no last trick, and no discards
  // without a kitty exchange.
  EXPECT_FALSE(Choose([this] { Click(Trickcard()); }, {"Show &last trick..."}).enabled);
  // The pad's default item stays "Show &last trick..." even while the discards item is disabled.
  const PopupChoice pad = Choose([this] { Click(ScorePad(5)); }, {"Show &discarded cards..."});
  EXPECT_FALSE(pad.enabled);
  EXPECT_EQ(pad.defaultItem, "Show &last trick...");
  PlayOneTrick();
  // Giving the engine passed-card text and South a bid stands in for a completed kitty exchange,
  // which turns the discards item on.
  core.engine->m_strPassedCards2 = "South discarded the 4 of Clubs, ...";
  core.trickcard->SetBid(0, 520);  // South made ten No Trump
  EXPECT_TRUE(Choose([this] { Click(Trickcard()); }, {"Show &last trick..."}).enabled);
  EXPECT_TRUE(Choose([this] { Click(ScorePad(5)); }, {"Show &discarded cards..."}).enabled);

  // The recommended action needs a state that has one, and practice.
  core.engine->flgAllowPractice = false;
  EXPECT_FALSE(FromMainPopup({"Play &recommended"}).enabled);
  core.engine->m_GameState = GameState::GameOver;
  // In GameOver the item is left out altogether, so found is false rather than merely disabled.
  EXPECT_FALSE(FromMainPopup({"Play &recommended"}).found);

  // The tutorial seats its own players and keeps the view as it is.
  core.engine->m_iTutorialStep = 1;
  // Tutorial step 1 greys out the difficulty and view items but keeps History usable.
  EXPECT_FALSE(FromMainPopup({"Difficult&y", "&4 Master"}).enabled);
  EXPECT_FALSE(FromMainPopup({"&View", "&Prompt"}).enabled);
  EXPECT_TRUE(FromMainPopup({"&History", "&Last trick"}).enabled);
  core.engine->m_iTutorialStep = 0;

  // Until startup has enabled them, no commands.
  view->SetMenuItems(true);
  // After SetMenuItems(true), both a main-popup command and File's Exit read disabled, although
  // the fixture called EnableMenus.
  EXPECT_FALSE(FromMainPopup({"&Display hint"}).enabled);
  EXPECT_FALSE(FromMainPopup({"&File", "E&xit"}).enabled);
}

// Each score pad row's popup puts that player's details item first and makes it the default. For
// the human player it opens a profile window; for computer players it opens a playing-style
// window.
TEST_F(PopupTest, TheScorePadsFirstItemOpensTheDetailsOfThePlayerInTheRowClicked) {
  // The fixture's answer timer is stopped; a local timer reads and closes whatever modal window
  // the item opens.
  m_chooserAnswer.stop();
  core.player->SetMyOfflineName("Tester");
  for (int seat = kWest; seat <= kEast; ++seat) core.player->SetPosition(seat, "");
  // A team game lists partners together: South, North, then West, East.
  struct Case {
    std::string item;
    std::string window;
  };
  const Case cases[] = {
      {"Show Details for Tester", "Player profile information for Tester"},
      {"Show Details for Hugo", "Details on Hugo's playing style"},
      {"Show Details for Yvette", "Details on Yvette's playing style"},
      {"Show Details for Bettina", "Details on Bettina's playing style"},
  };
  // rows[row].second is used as a pixel offset from the pad's top; adding 2 puts the click just
  // inside that row.
  const auto rows = ScorePadRows(core, view->DrawScale());
  // The four cases line up with the rows in the team order that the comment above gives.
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t row = 0; row < rows.size(); ++row) {
    const Case& c = cases[row];
    SCOPED_TRACE(c.item);
    // The window the item opens is read and closed.
    std::string opened;
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      opened = modal->windowTitle().toStdString();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    close.start(kChooserAnswerMs);
    const PopupChoice choice = Choose([&] { Click(ScorePad(rows[row].second + 2)); }, {c.item});
    // Stopped as soon as the popup returns, so the next row starts with a fresh window title.
    close.stop();
    ASSERT_TRUE(choice.opened);
    EXPECT_EQ(choice.captions.front(), c.item);
    EXPECT_EQ(choice.defaultItem, c.item);
    EXPECT_EQ(opened, c.window);
  }
}

// In the default variation the item exists. After the variation change and SetNotPlayingFlags it
// is gone.
TEST_F(PopupTest, PartnersCardsExistOnlyInTeamGames) {
  EXPECT_TRUE(FromMainPopup({"Pr&actice", "&Partner's cards"}).found);
  core.scorecard->SetVariation(kCutthroat, false);
  core.player->SetNotPlayingFlags();
  EXPECT_FALSE(FromMainPopup({"Pr&actice", "&Partner's cards"}).found);
}

// Puts South in the middle of bidding with the bid grid shown. Choosing the default Pass item
// moves the selection to kSelectConfirm and clears m_flgNotSelected.
TEST_F(PopupTest, PassIsOfferedWhileSouthBids) {
  core.engine->m_GameState = GameState::NewHand;
  core.trickcard->SetTrumpsuit(kNone);
  core.trickcard->SetBid(0, kBidChoosing);
  core.table->m_flgBidGridShown = true;
  view->RefreshView();
  const PopupChoice choice = Choose([this] { Click(TableCentre(), Qt::RightButton); }, {"&Pass"});
  EXPECT_EQ(choice.defaultItem, "&Pass");
  ASSERT_TRUE(choice.enabled);
  EXPECT_EQ(core.table->m_iSelected, kSelectConfirm);
  EXPECT_FALSE(core.table->m_flgNotSelected);
}

// ---------------------------------------------------------------- what the items set

bool Shown(const QWidget* window) { return window && window->isVisible(); }

// One main-popup item and a check on the state it should change.
struct ItemCase {
  const char* name;
  std::vector<std::string> path;
  // Reads the flag or setting the item changes.
  std::function<bool(Core&, frmView&)> isSet;
};

// Lets gtest print the case by its name.
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class PopupItem : public PopupTest, public ::testing::WithParamInterface<ItemCase> {};

// The flag must be unset beforehand; otherwise the test would prove nothing.
TEST_P(PopupItem, SetsItsFlag) {
  const ItemCase& c = GetParam();
  ASSERT_FALSE(c.isSet(core, *view));
  const PopupChoice choice = FromMainPopup(c.path);
  ASSERT_TRUE(choice.enabled);
  EXPECT_TRUE(c.isSet(core, *view));
}

// The difficulty items and Random players are also expected to set m_flgRebidHand, as Undo play
// does before the second trick.
const ItemCase kMainPopupItems[] = {
    {"DisplayHint", {"&Display hint"}, [](Core& core, frmView&) { return core.aiShared->m_flgHinting; }},
    {"UndoBeforeTheSecondTrickBidsAgain", {"&Undo play"},
     [](Core& core, frmView&) { return core.engine->m_flgRebidHand; }},
    {"ComputerPlayout", {"&Computer playout"}, [](Core& core, frmView&) { return core.engine->m_flgPlayout; }},
    {"NewGame", {"&File", "&New Game..."}, [](Core& core, frmView&) { return core.engine->m_flgNewGame; }},
    {"Tutorial", {"&File", "&101 Intro Tutorial for 500..."},
     [](Core& core, frmView&) { return core.engine->m_iTutorialStep == 1 && core.engine->m_flgNewGame; }},
    {"AutoHint", {"Pr&actice", "&Auto hint"},
     [](Core& core, frmView&) { return core.table->m_flgAutoHintMode && core.aiShared->m_flgHinting; }},
    {"ReplayHand", {"Pr&actice", "&Replay hand"}, [](Core& core, frmView&) { return core.engine->m_flgReplayHand; }},
    {"RebidHand", {"Pr&actice", "Re&bid hand"}, [](Core& core, frmView&) { return core.engine->m_flgRebidHand; }},
    {"RedealHand", {"Pr&actice", "Re&deal hand"}, [](Core& core, frmView&) { return core.engine->m_flgRedealHand; }},
    {"PartnersCards", {"Pr&actice", "&Partner's cards"},
     [](Core& core, frmView&) { return core.hand->m_flgViewPartnersCards; }},
    {"AllCards", {"Pr&actice", "&All cards"}, [](Core& core, frmView&) { return core.hand->m_flgViewCards; }},
    {"Master", {"Difficult&y", "&4 Master"},
     [](Core& core, frmView&) { return core.table->m_iDifficulty == kLevelMaster && core.engine->m_flgRebidHand; }},
    {"Champion", {"Difficult&y", "&5 Champion"},
     [](Core& core, frmView&) { return core.table->m_iDifficulty == kLevelChampion && core.engine->m_flgRebidHand; }},
    {"RandomPlayers", {"Difficult&y", "&Random players"},
     [](Core& core, frmView&) {
       // A set of three names means West, North and East all ended up with different players.
       const std::set<std::string> names{core.player->GetName(kWest), core.player->GetName(kNorth),
                                         core.player->GetName(kEast)};
       return names.size() == 3 && core.engine->m_flgRebidHand;
     }},
    {"PromptOff", {"&View", "&Prompt"}, [](Core& core, frmView&) { return !core.table->m_flgViewPrompt; }},
    {"IndicatorOff", {"&View", "&Indicator"}, [](Core&, frmView& view) { return !view.Indicator()->IsShown(); }},
    {"GameInfoSummary", {"&History", "&Game info summary"},
     [](Core&, frmView& view) { return Shown(view.Controls()->GameInfoWindow()); }},
};

// Each instance is named after its case, so a failing item shows by name.
INSTANTIATE_TEST_SUITE_P(MainPopup, PopupItem, ::testing::ValuesIn(kMainPopupItems),
                         [](const auto& info) { return std::string(info.param.name); });

// Each view switch flips its flag; its check mark shows the flag.
class ViewMenuSwitch : public PopupTest, public ::testing::WithParamInterface<size_t> {};

// The check mark before the choice must equal the old flag. A second choice then flips it back,
// leaving the flag as it was found.
TEST_P(ViewMenuSwitch, FlipsItsFlag) {
  const ViewSwitch& which = kViewMenuSwitches[GetParam()];
  SCOPED_TRACE(which.caption);
  const bool before = which.flag(*view);
  const PopupChoice choice = FromMainPopup({"&View", which.caption});
  ASSERT_TRUE(choice.enabled);
  EXPECT_EQ(choice.checked, before);
  EXPECT_EQ(which.flag(*view), !before);
  FromMainPopup({"&View", which.caption});
  EXPECT_EQ(which.flag(*view), before);
}

// One instance per entry in kViewMenuSwitches.
INSTANTIATE_TEST_SUITE_P(All, ViewMenuSwitch, ::testing::Range<size_t>(0, kViewMenuSwitches.size()));

// Each toggle in the card, hand and trick-card popups must invert its setting once.
TEST_F(PopupTest, TheOtherPopupsSetTheirSettings) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::vector<std::string> path;
    std::function<bool()> read;
  };
  const Case cases[] = {
      {"valid plays", [this] { Click(SouthCard(), Qt::RightButton); }, {"Pop up valid plays"},
       [this] { return core.engine->m_flgHighlight; }},
      {"dim invalid", [this] { Click(SouthCard(), Qt::RightButton); }, {"Dim invalid cards"},
       [this] { return view->Settings().m_flgDimInvalid; }},
      {"play ahead", [this] { Click(SouthCard(), Qt::RightButton); }, {"Allow play ahead"},
       [this] { return core.engine->m_flgPlayAhead; }},
      {"combine bids", [this] { Click(Trickcard()); }, {"&Combine bids"},
       [this] { return core.trickcard->m_flgCombineBids; }},
      {"hashmarks", [this] { Click(Trickcard()); }, {"Show &hashmarks"},
       [this] { return view->Settings().m_flgViewHashes; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool before = c.read();
    const PopupChoice choice = Choose(c.open, c.path);
    ASSERT_TRUE(choice.enabled);
    EXPECT_EQ(c.read(), !before);
  }
  struct Order {
    const char* caption;
    int order;
  };
  // m_iSortSuit takes the suit constant for a suit order and the plain values shown here for Rank
  // and Manual. Reopening the popup must show the chosen item checked.
  for (const Order& o : {Order{"&Diamonds", kDiamonds}, Order{"&Spades", kSpades}, Order{"&Rank", 4},
                         Order{"M&anual", 6}}) {
    SCOPED_TRACE(o.caption);
    Choose([this] { Click(SouthCard(), Qt::RightButton); }, {"&Sort cards by...", o.caption});
    EXPECT_EQ(core.hand->m_iSortSuit, o.order);
    EXPECT_TRUE(Choose([this] { Click(SouthCard(), Qt::RightButton); }, {"&Sort cards by...", o.caption}).checked);
  }
}

// Outside the tutorial, Exit goes straight to onCloseRequested.
TEST_F(PopupTest, ExitClosesTheWindow) {
  bool closing = false;
  view->onCloseRequested = [&] { closing = true; };
  FromMainPopup({"&File", "E&xit"});
  EXPECT_TRUE(closing);
  // In the tutorial only when the player agrees.
  closing = false;
  core.engine->m_iTutorialStep = 2;
  // At tutorial step 2 the host answers No to the confirmation, so the window stays open.
  host.messageAnswers = {kAnswerNo};
  Choose([this] { Click(TableCentre(), Qt::RightButton); }, {"&File", "E&xit"});
  EXPECT_FALSE(closing);
  // rfind with position 0 returns 0 only when the message starts with the question.
  EXPECT_EQ(host.messages.back().rfind("Are you sure you want to exit ", 0), 0u) << host.messages.back();
}

TEST_F(PopupTest, ReportPrintoutAndChatHistoryGoWhereThePlayerKeepsThem) {
  // With a system-wide install, the report file is written to the desktop folder the host gives.
  host.MutableFolders().installedSystemWide = true;
  const std::filesystem::path desktop = FreshFolder("Desktop");
  host.MutableFolders().desktopFolder = desktop;
  Key(Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(std::filesystem::exists(desktop / "badhand.txt"));
  EXPECT_TRUE(FromMainPopup({"H&elp", "Report a &bug or bad play..."}).enabled);
  // By this point Ctrl+W and the Report item have left two entries in host.openedDocuments.
  EXPECT_EQ(host.openedDocuments.size(), 2u);

  EXPECT_TRUE(FromMainPopup({"&File", "Print hands..."}).enabled);
  EXPECT_EQ(host.printJobs.size(), 1u);

  core.chat->AddChat("Hello");
  host.clipboard.clear();
  FromMainPopup({"&History", "&Copy chat history"});
  // The copied history separates lines with CRLF.
  EXPECT_NE(host.clipboard.find("\r\nHello\r\n"), std::string::npos);
  const std::filesystem::path file = FreshFolder("chats") / "chat.txt";
  // The host answers the save dialog with this path.
  host.fileAnswers = {file.string()};
  FromMainPopup({"&History", "Sa&ve chat history..."});
  EXPECT_TRUE(std::filesystem::exists(file));
}

// ---------------------------------------------------------------- keys

struct ShortcutCase {
  const char* name;
  // Always sent with Ctrl held down.
  Qt::Key key;
  // One trick is complete first.
  bool afterOneTrick;
  // Whether the command ran, given the number of table paints before the key.
  std::function<bool(Core&, frmView&, int paintsBefore)> done;
};

void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

class ShortcutKey : public PopupTest, public ::testing::WithParamInterface<ShortcutCase> {};

// Take back and Last trick need a finished trick first. Every command's check must be false before
// the key is pressed.
TEST_P(ShortcutKey, RunsItsCommand) {
  const ShortcutCase& c = GetParam();
  if (c.afterOneTrick) PlayOneTrick();
  // The paint count from before the key is handed to the checks, so Refresh can prove that it
  // repainted.
  const int paints = view->PaintCount();
  ASSERT_FALSE(c.done(core, *view, paints));
  Key(c.key, Qt::ControlModifier);
  EXPECT_TRUE(c.done(core, *view, paints));
}

// DefaultSize expects the window at 662x510.
const ShortcutCase kShortcuts[] = {
    {"NewGame", Qt::Key_N, false, [](Core& core, frmView&, int) { return core.engine->m_flgNewGame; }},
    {"Hint", Qt::Key_H, false, [](Core& core, frmView&, int) { return core.aiShared->m_flgHinting; }},
    {"TakeBack", Qt::Key_Z, true, [](Core& core, frmView&, int) { return core.engine->m_flgUndoPlay; }},
    {"Playout", Qt::Key_P, false, [](Core& core, frmView&, int) { return core.engine->m_flgPlayout; }},
    {"ReplayHand", Qt::Key_Y, false, [](Core& core, frmView&, int) { return core.engine->m_flgReplayHand; }},
    {"RebidHand", Qt::Key_B, false, [](Core& core, frmView&, int) { return core.engine->m_flgRebidHand; }},
    {"LastTrick", Qt::Key_L, true,
     [](Core&, frmView& view, int) { return Shown(view.Controls()->LastTrickWindow()); }},
    {"Refresh", Qt::Key_Q, false, [](Core&, frmView& view, int paints) { return view.PaintCount() > paints; }},
    {"DefaultSize", Qt::Key_F, false, [](Core&, frmView& view, int) { return view.size() == QSize(662, 510); }},
    {"GameInfoSummary", Qt::Key_G, false,
     [](Core&, frmView& view, int) { return Shown(view.Controls()->GameInfoWindow()); }},
};

INSTANTIATE_TEST_SUITE_P(Ctrl, ShortcutKey, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the record windows

TEST_F(PopupTest, CtrlLShowsTheLastTrickOnceOneIsComplete) {
  Key(Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(Said("You must complete a trick first!"));
  EXPECT_EQ(view->Controls()->LastTrickWindow(), nullptr);

  const int winner = PlayOneTrick();
  Key(Qt::Key_L, Qt::ControlModifier);
  const frmLast* last = view->Controls()->LastTrickWindow();
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->isVisible());
  EXPECT_EQ(last->windowTitle(), "Last trick played (#1)");
  EXPECT_EQ(last->LeaderName().toStdString(), core.player->GetName(0));
  EXPECT_EQ(last->WinnerName().toStdString(), core.player->GetName(winner));
}

// The summary must match GetGameInfoString once its CRLFs become LFs. The window's centre must lie
// within 4 pixels (Manhattan distance) of the view's centre.
TEST_F(PopupTest, CtrlGShowsTheRulesOverTheTable) {
  Key(Qt::Key_G, Qt::ControlModifier);
  const frmGameInfo* info = view->Controls()->GameInfoWindow();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(info->windowTitle(), "Current Game Variation Summary");
  QString rules = QString::fromStdString(core.scorecard->GetGameInfoString());
  rules.replace("\r\n", "\n");
  EXPECT_EQ(info->Summary(), rules);
  EXPECT_LE((info->geometry().center() - view->geometry().center()).manhattanLength(), 4);
}

// Shift+Delete, the trick card's popup and the History menu show the
// hand's completed tricks, once one is complete.
TEST_F(PopupTest, ThePlayHistoryListsTheTricksOfTheHandSoFar) {
  core.engine->flgConfirmPractice = false;
  Key(Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_TRUE(Said("You must complete a trick first!"));

  PlayOneTrick();
  PlayOneTrick();
  // One entry for each frmHandPlays the timer catches: one from Shift+Delete and one from the
  // trick card's item.
  std::vector<std::vector<QStringList>> shown;
  QTimer close;
  QObject::connect(&close, &QTimer::timeout, [&] {
    if (auto* plays = qobject_cast<frmHandPlays*>(QApplication::activeModalWidget())) {
      shown.push_back(plays->Rows());
      QTest::keyClick(plays, Qt::Key_Escape);
    }
  });
  close.start(kChooserAnswerMs);
  Key(Qt::Key_Delete, Qt::ShiftModifier);
  const PopupChoice choice = Choose([this] { Click(Trickcard()); }, {"Show play &history..."});
  EXPECT_TRUE(choice.enabled);
  // Lets the window opened by the popup item appear and be closed before the count is checked.
  QCoreApplication::processEvents();
  close.stop();
  ASSERT_EQ(shown.size(), 2u);
  for (const std::vector<QStringList>& rows : shown) {
    ASSERT_EQ(rows.size(), 3u) << "a heading and the two tricks";
    EXPECT_EQ(rows[1][0], "1");
    EXPECT_EQ(rows[2][0], "2");
  }
}

// In NewHand, Ctrl+D opens nothing and gives exactly one message.
TEST_F(PopupTest, CtrlDAnalysesTheHandAndMarksSouthsLegalCards) {
  core.engine->m_GameState = GameState::NewHand;
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(view->Controls()->HandAnalysisWindow(), nullptr);
  EXPECT_EQ(host.messages.size(), 1u) << "before the first lead the player is told why there is nothing to show";

  // West made 6 Hearts and laid the kitty away again; South leads.
  core.engine->m_GameState = GameState::NewTrick;
  // The dealt hands are saved, and the kitty is recorded as West's passed cards, before West's
  // six-Hearts bid is set.
  core.hand->SaveDealtHands();
  for (int slot = 0; slot < core.hand->GetKittySize(); ++slot)
    core.hand->SetCardPassed(kWest, slot, core.hand->GetKittyCard(slot));
  core.trickcard->SetBid(kWest, core.trickcard->CalcBidValue(6, kHearts));
  view->RefreshView();
  // A copy of the image from before analysis, used to show that the marks change the picture.
  const QImage unmarked = view->View().copy();
  Key(Qt::Key_D, Qt::ControlModifier);
  const frmHandAnalysis* window = view->Controls()->HandAnalysisWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->Text().contains(QString::fromStdString("the maker, " + core.player->GetName(kWest))));
  std::set<int> marked, held;
  // The keys of trickMarks.tricks are the marked cards; they must equal South's held cards,
  // skipping empty kNoCard slots.
  for (const auto& [card, tricks] : view->Scene()->trickMarks.tricks) marked.insert(card);
  for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
    if (core.hand->GetCard(kSouth, slot) != kNoCard) held.insert(core.hand->GetCard(kSouth, slot));
  EXPECT_EQ(marked, held) << "South leads: every card is legal and marked";
  view->RefreshView();
  EXPECT_NE(view->View(), unmarked) << "the tricks are drawn on the cards";

  // The score window adds the par of the hand to the scoring's lines.
  QString scored;
  // Reads the score window's text and presses Return to close it.
  QTimer::singleShot(0, [&scored] {
    if (auto* score = qobject_cast<frmScore*>(QApplication::activeModalWidget())) {
      scored = score->Text();
      QTest::keyClick(score, Qt::Key_Return);
    }
  });
  view->Controls()->ShowHandScore(HandScoreNotice{"Scoring results for hand #1", {"West made 6 Hearts."}, false});
  EXPECT_TRUE(scored.startsWith("West made 6 Hearts.\nWith best play the maker, ")) << scored.toStdString();

  // Once a card is played the marks belong to a position that is gone.
  core.playfield->AddCard(kSouth, core.hand->GetCard(kSouth, 0));
  view->RefreshView();
  const QImage afterPlay = view->View().copy();
  // Clearing the marks must leave the picture unchanged once a card has been played, which shows
  // the old marks are no longer drawn.
  view->Scene()->trickMarks = {};
  view->RefreshView();
  EXPECT_EQ(view->View(), afterPlay);
}

// ---------------------------------------------------------------- refusals

TEST_F(PopupTest, CommandsRefusedInTheWrongStateSaySo) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> command;
    const char* message;
  };
  const Case cases[] = {
      {"practice off", [this] { core.engine->flgAllowPractice = false; },
       [this] { FromMainPopup({"Pr&actice", "Re&deal hand"}); },
       "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu."},
      {"take back in the tutorial", [this] { core.engine->m_iTutorialStep = 2; },
       [this] { Key(Qt::Key_Z, Qt::ControlModifier); }, "Sorry, you cannot Undo in the Tutorial."},
      {"no kitty exchange", [] {}, [this] { FromMainPopup({"&History", "Discard&ed cards"}); },
       "Sorry, passing has not taken place this round."},
      {"no trick yet", [] {}, [this] { FromMainPopup({"&History", "&Last trick"}); },
       "You must complete a trick first!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    core.engine->flgAllowPractice = true;
    core.engine->m_iTutorialStep = 0;
    c.arrange();
    c.command();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), c.message);
    EXPECT_FALSE(core.engine->m_flgRedealHand || core.engine->m_flgUndoPlay || core.engine->m_flgRebidHand);
  }
}

}  // namespace
}  // namespace fh::test
