// The deal as the hand loop runs it: the human's cut and its spread, the
// cards shown going out, the shuffle sound, the flags a deal clears, and
// shutting down in the middle of it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

constexpr const char* kCutPrompt = "Please select a card to cut the deck...";
using CardsShown = std::array<int, kSeatCount>;
// Each pump of the headless host lets a millisecond pass.
constexpr long kPumpMs = 1;

class DealTest : public CoreFixture {
 protected:
  std::array<std::string, 5> Snapshot() const {
    return {core.hand->GetCardsString(0), core.hand->GetCardsString(1), core.hand->GetCardsString(2),
            core.hand->GetCardsString(3), core.hand->GetKittyString()};
  }
  // South sits at the dealer's right and has asked to cut.
  void OfferTheCut() {
    core.player->SetDealer(kWest);
    core.deck->m_flgCutDeck = true;
  }
  // The deal from seed 555 with West dealing and nothing shown.
  std::array<std::string, 5> PlainDeal() {
    core.player->SetDealer(kWest);
    const float delay = core.engine->m_sngDelaySecs;
    core.engine->m_sngDelaySecs = 0;
    core.engine->ShuffleAndDeal(555);
    core.engine->m_sngDelaySecs = delay;
    const auto dealt = Snapshot();
    core.hand->ClearCards();
    return dealt;
  }
  bool Prompted(const std::string& text) const {
    return std::find(host.Prompts().begin(), host.Prompts().end(), text) != host.Prompts().end();
  }
  void Click() {
    core.table->m_iSelected = 7;
    core.table->m_flgNotSelected = false;
  }
};

TEST_F(DealTest, TheCutSpreadIsPacedAndAClickEndsTheCutWithoutChangingTheDeal) {
  const auto uncut = PlainDeal();
  const int spread = core.deck->GetDeckTop();
  ASSERT_GT(spread, 10);
  struct Case {
    int clickAtCard;  // 0: no click until the prompt asks for one
    int spreadShown;
    bool prompted;
  };
  const Case cases[] = {{1, 1, false}, {10, 10, false}, {0, spread, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clickAtCard);
    OfferTheCut();
    int mostShown = 0;
    long promptedAt = -1;
    host.onPump = [&] {
      if (!core.deck->m_flgCuttingDeck) return;
      mostShown = std::max(mostShown, core.deck->m_iCutCardsShown);
      const bool asked = core.table->GetStatusPrompt() == kCutPrompt;
      if (asked && promptedAt < 0) promptedAt = host.TickCount();
      if (core.deck->m_iCutCardsShown == c.clickAtCard || asked) Click();
    };
    const size_t promptsBefore = host.Prompts().size();
    const long start = host.TickCount();
    core.engine->ShuffleAndDeal(555);
    EXPECT_EQ(mostShown, c.spreadShown);
    const bool prompted = std::find(host.Prompts().begin() + promptsBefore, host.Prompts().end(), kCutPrompt) !=
                          host.Prompts().end();
    EXPECT_EQ(prompted, c.prompted);
    // The backs go down 10 ms apart: the prompt comes once the last is due.
    if (c.prompted) {
      EXPECT_EQ(promptedAt - start, spread * 10 + kPumpMs);
    }
    EXPECT_EQ(core.table->GetStatusPrompt(), "");
    EXPECT_FALSE(core.deck->m_flgCuttingDeck);
    EXPECT_EQ(core.deck->m_iCutCardsShown, 0);
    EXPECT_EQ(core.table->m_iSelected, kSelectNone);
    EXPECT_EQ(Snapshot(), uncut);
    core.hand->ClearCards();
  }
}

TEST_F(DealTest, NoCutMeansNoSpreadNoPromptAndNoWait) {
  core.engine->m_sngDelaySecs = 0;
  core.deck->m_flgCutDeck = true;
  // South deals: the human is not at the dealer's right.
  core.player->SetDealer(kSouth);
  core.engine->ShuffleAndDeal(9);
  // West deals but the human has not asked to cut.
  core.player->SetDealer(kWest);
  core.deck->m_flgCutDeck = false;
  core.engine->ShuffleAndDeal(9);
  EXPECT_EQ(host.pumpCount, 0);
  EXPECT_FALSE(Prompted(kCutPrompt));
}

// What the table shows at every pause of a deal shown going out, and how
// long each pause lasts.
class DealShownTest : public DealTest {
 protected:
  std::vector<CardsShown> ShowDeal(int dealer, int perRound) {
    core.player->SetDealer(dealer);
    core.deck->m_iShowDealCards = perRound;
    std::vector<CardsShown> steps;
    std::vector<long> ticks;
    host.onPump = [&] {
      steps.push_back(core.deck->m_iCardsShown);
      ticks.push_back(host.TickCount());
      gridShownDuringDeal = gridShownDuringDeal || core.table->m_flgBidGridShown;
    };
    core.engine->ShuffleAndDeal(0);
    host.onPump = nullptr;
    pauses.clear();
    for (size_t i = 1; i < ticks.size(); ++i) pauses.push_back(ticks[i] - ticks[i - 1] - kPumpMs);
    return steps;
  }
  std::vector<long> pauses;  // between one seat's cards and the next's
  bool gridShownDuringDeal = false;
};

TEST_F(DealShownTest, CardsGoOutRoundByRoundSeatBySeatFromTheDealersLeft) {
  core.engine->m_sngDelaySecs = 1.0f;
  // Five cards a round, North deals: East first; a pause of 1 / 5 / 4 s.
  EXPECT_EQ(ShowDeal(kNorth, 5), (std::vector<CardsShown>{{0, 0, 0, 5},
                                                          {5, 0, 0, 5},
                                                          {5, 5, 0, 5},
                                                          {5, 5, 5, 5},
                                                          {5, 5, 5, 10},
                                                          {10, 5, 5, 10},
                                                          {10, 10, 5, 10},
                                                          {10, 10, 10, 10}}));
  EXPECT_EQ(pauses, std::vector<long>(7, 50));
  EXPECT_EQ(core.deck->m_iCardsShown, (CardsShown{kNone, kNone, kNone, kNone}));

  // Three players (North sits out), East deals: South first; North gets nothing.
  core.player->SetNotPlaying(kNorth, true);
  EXPECT_EQ(ShowDeal(kEast, 5), (std::vector<CardsShown>{{5, 0, 0, 0},
                                                         {5, 5, 0, 0},
                                                         {5, 5, 0, 5},
                                                         {10, 5, 0, 5},
                                                         {10, 10, 0, 5},
                                                         {10, 10, 0, 10}}));
  core.player->SetNotPlaying(kNorth, false);

  // One card a round: ten rounds of four seats, 1 / 1 / 4 s after each.
  const auto steps = ShowDeal(kSouth, 1);
  ASSERT_EQ(steps.size(), 40u);
  EXPECT_EQ(pauses, std::vector<long>(39, 250));
  EXPECT_EQ(steps[0], (CardsShown{0, 1, 0, 0}));
  EXPECT_EQ(steps[5], (CardsShown{1, 2, 2, 1}));
  EXPECT_EQ(steps.back(), (CardsShown{10, 10, 10, 10}));
}

TEST_F(DealShownTest, TheBidGridIsOffWhileTheCardsGoOutAndBackAfter) {
  core.table->m_flgBidGridShown = true;
  EXPECT_FALSE(ShowDeal(kSouth, 2).empty());
  EXPECT_FALSE(gridShownDuringDeal);
  EXPECT_TRUE(core.table->m_flgBidGridShown);
}

TEST_F(DealShownTest, ShownOnlyWithADelayAndTheSettingOutsidePlayoutsAndRebids) {
  struct Case {
    float delay;
    int perRound;
    bool playout;
    bool rebid;
    bool sound;
    bool shown;
  };
  const Case cases[] = {{1.0f, 2, false, false, true, true},  {0.0f, 2, false, false, false, false},
                        {1.0f, 0, false, false, false, false}, {1.0f, 2, true, false, false, false},
                        {1.0f, 2, false, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delay << " " << c.perRound << " " << c.playout << " " << c.rebid);
    core.engine->m_sngDelaySecs = c.delay;
    core.engine->m_flgPlayout = c.playout;
    core.engine->m_flgPlayoutGame = c.playout;
    core.engine->m_flgRebidHand = c.rebid;
    const size_t sounds = host.Sounds().size();
    const bool shown = !ShowDeal(kSouth, c.perRound).empty();
    const bool played = host.Sounds().size() > sounds && host.Sounds().back() == 5;
    EXPECT_EQ(played, c.sound);
    EXPECT_EQ(shown, c.shown);
    core.engine->m_flgRebidHand = false;
  }
}

TEST_F(DealShownTest, ShowingTheDealDrawsNoRandomNumbers) {
  // The same deal, deal generator state and general draws with and without it.
  auto dealWith = [&](float delay) {
    core.engine->m_sngDelaySecs = delay;
    core.deck->SeedRandom(4321, host.TickCount());
    core.deck->SeedGeneralRandom(99);
    core.hand->ClearCards();
    ShowDeal(kEast, 2);
    return std::make_tuple(Snapshot(), core.deck->GetRandomState(), core.deck->NextRandom(clsDeck::kGeneral));
  };
  EXPECT_EQ(dealWith(0.0f), dealWith(1.0f));
}

TEST_F(DealTest, DealClearsRebidAndHandPlayoutButKeepsGamePlayout) {
  clsEngine& engine = *core.engine;
  struct Case {
    bool replay;
    bool game;
    bool superRebidAfter;
    bool playoutAfter;
  };
  const Case cases[] = {{false, false, false, false}, {false, true, false, true}, {true, false, true, true}};
  for (const Case& c : cases) {
    engine.m_flgReplayToRound = c.replay;
    engine.m_flgPlayoutGame = c.game;
    engine.m_flgSuperRebid = true;
    engine.m_flgPlayout = true;
    core.engine->ShuffleAndDeal(0);
    EXPECT_EQ(engine.m_flgSuperRebid, c.superRebidAfter) << c.replay << c.game;
    EXPECT_EQ(engine.m_flgPlayout, c.playoutAfter) << c.replay << c.game;
    EXPECT_EQ(engine.m_flgPlayoutGame, c.game);
  }
}

// Shutting down in the middle of the cut or the deal ends it at once: no
// more waiting, nothing more shown.
TEST_F(DealTest, ShuttingDownEndsTheCutAndTheDealAtOnce) {
  enum class When { CutSpread, CutPrompt, Deal };
  for (When when : {When::CutSpread, When::CutPrompt, When::Deal}) {
    SCOPED_TRACE(static_cast<int>(when));
    core.engine->m_flgShuttingDown = false;
    core.engine->m_sngDelaySecs = 1.0f;
    core.hand->ClearCards();
    OfferTheCut();
    long pumpsAtShutdown = -1;
    host.onPump = [&] {
      if (pumpsAtShutdown >= 0) return;
      const clsDeck& deck = *core.deck;
      const bool asked = core.table->GetStatusPrompt() == kCutPrompt;
      if (when == When::Deal && deck.m_flgCuttingDeck) Click();
      const bool now = (when == When::CutSpread && deck.m_iCutCardsShown == 5) ||
                       (when == When::CutPrompt && asked) ||
                       (when == When::Deal && deck.m_iCardsShown[kNorth] == 2);
      if (!now) return;
      core.engine->m_flgShuttingDown = true;
      pumpsAtShutdown = host.pumpCount;
    };
    const size_t promptsBefore = host.Prompts().size();
    core.engine->ShuffleAndDeal(0);
    ASSERT_GE(pumpsAtShutdown, 0);
    EXPECT_EQ(host.pumpCount, pumpsAtShutdown);
    EXPECT_FALSE(core.deck->m_flgCuttingDeck);
    EXPECT_EQ(core.deck->m_iCardsShown, (CardsShown{kNone, kNone, kNone, kNone}));
    EXPECT_EQ(core.table->GetStatusPrompt(), "");
    const bool prompted = std::find(host.Prompts().begin() + promptsBefore, host.Prompts().end(), kCutPrompt) !=
                          host.Prompts().end();
    EXPECT_EQ(prompted, when == When::CutPrompt);
    host.onPump = nullptr;
  }
}

TEST_F(DealTest, WaitsEndWhenShutdownIsAsked) {
  core.engine->m_flgShuttingDown = true;
  const long before = host.TickCount();
  core.engine->Pause(-1, 5.0);
  EXPECT_EQ(host.TickCount(), before + kPumpMs);
  core.engine->WaitForHumanSelection();
  EXPECT_TRUE(core.table->m_flgNotSelected);
  EXPECT_EQ(host.pumpCount, 1);
}

}  // namespace
}  // namespace fh::test
