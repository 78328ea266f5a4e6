// The tutorial played through with the coach's choices, its refusals, and
// leaving it in the middle of a hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include "ai/AIEuchre.h"
#include "flow/Chat.h"
#include "flow/Coach.h"
#include "flow/FlowHarness.h"
#include "flow/SavedGames.h"
#include "flow/Tutorial.h"
#include "options/Opts.h"
#include "platform/core/SoundSlots.h"
#include "records/SavedGame.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// Each test works on copies of the three tutorial files in a scratch install folder, so a test may
// delete one without harm to the assets. The engine starts past startup, and South's turns go to
// Learner through the harness hook.
class Tutorial : public FlowTest {
 protected:
  Tutorial() {
    const fs::path folder = FreshFolder("tutorial-install");
    fs::create_directories(folder / "SaveGame");
    for (const char* name : {kTutorialLessons, kTutorialFirstHand, kTutorialSecondHand})
      fs::copy_file(fs::path(FH_TUTORIAL_ASSETS) / name, folder / "SaveGame" / name);
    host.MutableFolders().installFolder = folder;
    engine().m_GameState = GameState::StartupDone;
    // The hook returns false when Learner had nothing to answer in the present state.
    hook = [this] { return Learner(); };
  }

  // South does what the coach would, unless `wrong` has a mistake to make
  // first; the pages are noted as they turn.
  bool Learner() {
    const int page = engine().m_iTutorialStep;
    // A page is noted only when it differs from the last one noted, so calls on pages 1, 1, 2, 2,
    // 3 give {1, 2, 3}.
    if (pages.empty() || pages.back() != page) pages.push_back(page);
    // Once Start has run and the tutorial is off again, both flags end the engine's NewGame loop.
    if (page == kTutorialOff && started) {
      // The ordinary game after the tutorial is not played here.
      engine().m_flgNewGame = engine().m_flgShuttingDown = true;
      return true;
    }
    // A test's own handler gets the first say on a page, before the learner's ordinary answers.
    if (atPage && atPage(page)) return true;
    const GameState state = engine().m_GameState;
    if (state == GameState::NewHand && table().m_flgBidGridShown) {
      // Take clears wrongBid, so South passes once, then makes the coach's bid when asked again.
      Select(Take(wrongBid) ? kBidPass : core.ai->ChooseBid(0));
      return true;
    }
    if (state == GameState::NewPass) {
      const std::string selection = hand().GetPassSelectionString();
      // Each call selects one discard not yet in the selection and returns. With discards
      // 4H,5S,7D, three calls select them and the fourth confirms. A wrong discard picks the
      // kitty's own cards instead, and wrongDiscard is cleared at the confirm.
      std::vector<std::string> discards = Split(core.ai->ChooseDiscard500(), ',');
      if (wrongDiscard) discards = Split(hand().GetKittyString(), ',');
      for (const std::string& text : discards) {
        if (selection.find(text) != std::string::npos) continue;
        SelectCard(CardFromText(text));
        return true;
      }
      wrongDiscard = false;
      Select(kSelectConfirm);
      return true;
    }
    // South plays only while his hand still holds a card.
    if (state == GameState::NewTrick && hand().CountCards(0) > 0) {
      const int coach = core.ai->ChoosePlay(0);
      int slot = coach;
      if (Take(wrongPlay))
        for (int other = 0; other < 17; ++other)
          if (other != coach && hand().GetCard(0, other) != kNoCard && pf().IsValidPlay(other, 0)) slot = other;
      // The text of the coach's card, the one that was passed over, is noted.
      if (slot != coach) refusedPlay = GetCardText(hand().GetCard(0, coach));
      Select(slot);
      return true;
    }
    return false;
  }

  // Returns the flag and clears it, so each mistake is made at most once.
  static bool Take(bool& flag) { return std::exchange(flag, false); }

  void SelectCard(int card) {
    // A card not in the hand is looked for in the kitty, whose k-th card is selected as
    // kSelectKittyBase + k. A card found in neither place selects nothing.
    if (const int slot = SlotOf(card); slot != kNone) return Select(slot);
    for (int k = 0; k < hand().GetKittySize(); ++k)
      if (hand().GetKittyCard(k) == card) Select(kSelectKittyBase + k);
  }

  void Start() {
    StartOrStopTutorial(core);
    // Set only after the call, so Learner's end-of-tutorial check cannot fire before the tutorial
    // has begun.
    started = true;
  }

  bool Shown(const std::string& message) const {
    // True if the message was shown at any time in the test, not only as the last one.
    return std::find(host.messages.begin(), host.messages.end(), message) != host.messages.end();
  }

  bool started = false;
  std::vector<int> pages;
  bool wrongBid = false, wrongDiscard = false, wrongPlay = false;
  std::string refusedPlay;
  // Acts first on a page; true when it answered.
  std::function<bool(int)> atPage;
};

TEST_F(Tutorial, PlaysThroughBothHandsWithTheCoachsChoices) {
  Start();
  ASSERT_EQ(engine().m_iTutorialStep, kTutorialFirstPage);
  EXPECT_TRUE(core.chat->m_flgIsVisible);
  engine().NewGame();
  // No message box means the coach's choices drew no refusal.
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  std::vector<int> expected;
  for (int page = kTutorialFirstPage; page <= kTutorialLastPage; ++page)
    if (page != 13) expected.push_back(page);  // page 13 gives way to 14 before South can click
  expected.push_back(kTutorialOff);
  EXPECT_EQ(pages, expected);
  // The player's own game comes back after.
  EXPECT_EQ(engine().m_iTutorialStep, kTutorialOff);
  EXPECT_TRUE(engine().flgAllowPractice);
  EXPECT_FALSE(core.chat->m_flgIsVisible);
}

TEST_F(Tutorial, RefusesEveryChoiceButTheCoachs) {
  wrongBid = wrongDiscard = wrongPlay = true;
  Start();
  engine().NewGame();
  // Two message boxes carry the bid and discard refusals.
  EXPECT_TRUE(Shown("Sorry, you must bid 40 as shown in the tutorial!  Please try again."));
  EXPECT_TRUE(Shown("Sorry, you must discard the 4H,5S,7D as shown in the tutorial!"));
  ASSERT_FALSE(refusedPlay.empty());
  // The play's refusal goes to the status bar, not a message box.
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_GE(std::count(host.Sounds().begin(), host.Sounds().end(), 9), 3);
  // After each refusal the learner went on with the coach's choice.
  EXPECT_EQ(pages.back(), kTutorialOff);
  // The refusals skipped no page at the end: the last page still comes just before the tutorial
  // turns off.
  EXPECT_EQ(pages[pages.size() - 2], kTutorialLastPage);
}

TEST_F(Tutorial, ABidOverTheCoachsMisereIsRefused) {
  // On page 14, when the coach would bid misère, South bids eight spades instead. The handler then
  // removes itself, so the learner goes on with the coach's bid.
  atPage = [this](int page) {
    if (page != 14 || !table().m_flgBidGridShown || core.ai->ChooseBid(0) != kBidMisere) return false;
    Select(kBid8Spades);
    atPage = nullptr;
    return true;
  };
  Start();
  engine().NewGame();
  EXPECT_TRUE(Shown("Sorry, you must bid 250 as shown in the tutorial!  Please try again."));
}

TEST_F(Tutorial, TheCommandOnPageTenPlaysTheSecondHandAndElsewhereEndsIt) {
  struct Case {
    int page;
    int pageAfter;
    bool newGame;
  };
  const Case cases[] = {{kTutorialSecondHandPage, kTutorialSecondHandPage, true}, {5, kTutorialOff, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Start();
    // The flag is cleared first, so the check sees only what the second StartOrStopTutorial set.
    engine().m_flgNewGame = false;
    engine().m_iTutorialStep = c.page;
    StartOrStopTutorial(core);
    // On the second hand's page the command stays on that page and deals the second hand. On page
    // 5 it turns the tutorial off, and still asks for a new game.
    EXPECT_EQ(engine().m_iTutorialStep, c.pageAfter);
    EXPECT_EQ(engine().m_flgNewGame, c.newGame);
    EXPECT_EQ(core.chat->m_flgIsVisible, c.pageAfter != kTutorialOff);
  }
}

TEST_F(Tutorial, LeavingMidHandLeavesNoRestrictionOnTheNextGame) {
  // At his first card the learner asks for a hint and a take-back, then
  // leaves the tutorial.
  atPage = [this](int page) {
    if (page < 7 || engine().m_GameState != GameState::NewTrick) return false;
    ShowHint(core);
    // A take-back is refused in the tutorial, and its refusal is checked by message below.
    EXPECT_FALSE(engine().TakeBack());
    StartOrStopTutorial(core);
    atPage = nullptr;
    return true;
  };
  Start();
  started = false;  // the ordinary game is played here
  int ordinaryBids = 0;
  // While the tutorial runs, the learner answers. After it is left, the first ordinary bid is the
  // end of the test.
  hook = [&] {
    if (engine().m_iTutorialStep != kTutorialOff) return Learner();
    if (!table().m_flgNotSelected || !table().m_flgBidGridShown) return false;
    // In the ordinary game South may bid anything valid, and the game ends here.
    EXPECT_TRUE(engine().flgAllowPractice);
    EXPECT_FALSE(core.chat->m_flgIsVisible);
    ++ordinaryBids;
    engine().m_flgNewGame = engine().m_flgShuttingDown = true;
    return true;
  };
  engine().NewGame();
  EXPECT_TRUE(Shown("Sorry, you cannot Undo in the Tutorial."));
  EXPECT_EQ(ordinaryBids, 1);
  EXPECT_EQ(engine().m_iTutorialStep, kTutorialOff);
  // The ordinary bid drew none of the tutorial's refusals.
  EXPECT_FALSE(Shown("Sorry, you must pass as shown in the tutorial"));
}

TEST_F(Tutorial, PagesComeFromTheScriptWithASpacerBeforeAllButTheFirst) {
  clsChat& chat = *core.chat;
  ShowTutorialPage(core, kTutorialFirstPage);
  ASSERT_EQ(chat.GetHistoryLines(), 1);
  EXPECT_EQ(chat.GetHistoryLine(0).rfind("Welcome to Five Hundred!", 0), 0u);
  // The first page's sound tag is played and cut off.
  EXPECT_EQ(chat.GetHistoryLine(0).find("[/"), std::string::npos);
  EXPECT_EQ(host.Sounds().back(), SoundSlotNamed("Hello"));
  // Beyond the last line the last line is shown again.
  ShowTutorialPage(core, 99);
  // Two lines are added: the spacer and the repeated last line.
  ASSERT_EQ(chat.GetHistoryLines(), 3);
  EXPECT_EQ(chat.GetHistoryLine(1), " ");
  EXPECT_EQ(chat.GetHistoryLine(2).rfind("That is Five Hundred", 0), 0u);
}

TEST_F(Tutorial, MissingFilesAreSaid) {
  fs::remove(TutorialFile(core, kTutorialLessons));
  ShowTutorialPage(core, 2);
  // With the lessons file gone, the page reports it and adds nothing to the chat.
  EXPECT_EQ(host.messages.back(), "The " + TutorialFile(core, kTutorialLessons).string() + " file is missing!");
  EXPECT_EQ(core.chat->GetHistoryLines(), 0);
  StartOrStopTutorial(core);
  // Starting the tutorial then fails: it stays off and asks for no new game.
  EXPECT_EQ(host.messages.back(), "Sorry, the tutorial files are missing.  Please reinstall the game to restore them.");
  EXPECT_EQ(engine().m_iTutorialStep, kTutorialOff);
  EXPECT_FALSE(engine().m_flgNewGame);
}

TEST_F(Tutorial, TheGameInProgressIsSavedUnlessItsFileIsReadOnly) {
  engine().m_GameState = GameState::NewHand;
  const fs::path saved = AutoSavePath(core);
  fs::create_directories(fs::path(saved).parent_path());
  { std::ofstream(saved) << "kept"; }
  // Removing every write bit makes the auto-save file read-only.
  fs::permissions(saved, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  Start();
  std::ifstream in(saved);
  std::string text;
  std::getline(in, text);
  // Start left the read-only file as it was.
  EXPECT_EQ(text, "kept");
  fs::permissions(saved, fs::perms::owner_write, fs::perm_options::add);
  StartOrStopTutorial(core);
  Start();
  // Once the file is writable again, a restart of the tutorial saves a game there that reads back.
  EXPECT_TRUE(ReadSavedGameFile(saved).game.has_value());
}

TEST_F(Tutorial, ThePreparedHandsLoad) {
  for (const char* name : {kTutorialFirstHand, kTutorialSecondHand}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(LoadGameFile(core, TutorialFile(core, name).string()), "");
    // Each prepared hand gives South ten cards and three in the kitty.
    EXPECT_EQ(hand().CountCards(0), 10);
    EXPECT_EQ(hand().CountCardsKitty(), 3);
  }
}

}  // namespace
}  // namespace fh::test
