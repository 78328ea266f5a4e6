// The deal as the hand loop runs it: the human's cut, the shuffle sound, and
// the flags a deal clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

class DealTest : public CoreFixture {
 protected:
  std::array<std::string, 5> Snapshot() const {
    return {core.hand->GetCardsString(0), core.hand->GetCardsString(1), core.hand->GetCardsString(2),
            core.hand->GetCardsString(3), core.hand->GetKittyString()};
  }
};

TEST_F(DealTest, CutWaitsForAClickAndDoesNotChangeTheDeal) {
  core.player->SetDealer(1);
  core.engine->ShuffleAndDeal(555);
  const auto uncut = Snapshot();

  core.deck->m_flgCutDeck = true;
  bool cuttingSeen = false;
  host.onPump = [&] {
    cuttingSeen = core.deck->m_flgCuttingDeck;
    core.table->m_iSelected = 7;
    core.table->m_flgNotSelected = false;
  };
  core.hand->ClearCards();
  core.engine->ShuffleAndDeal(555);
  EXPECT_TRUE(cuttingSeen);
  EXPECT_FALSE(core.deck->m_flgCuttingDeck);
  EXPECT_EQ(core.table->m_iSelected, kNoCard);
  EXPECT_NE(std::find(host.Prompts().begin(), host.Prompts().end(), "Please select a card to cut the deck..."),
            host.Prompts().end());
  EXPECT_EQ(Snapshot(), uncut);
}

TEST_F(DealTest, NoCutMeansNoPromptAndNoWait) {
  core.player->SetDealer(0);
  core.deck->m_flgCutDeck = true;
  core.engine->ShuffleAndDeal(9);
  EXPECT_EQ(host.pumpCount, 0);
  EXPECT_TRUE(std::none_of(host.Prompts().begin(), host.Prompts().end(),
                           [](const std::string& p) { return p.find("cut") != std::string::npos; }));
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

TEST_F(DealTest, ShuffleSoundOnlyWhenTheDealIsShownOutsidePlayout) {
  struct Case {
    float delay;
    int showDeal;
    bool playout;
    bool sound;
  };
  const Case cases[] = {{1.0f, 2, false, true}, {0.0f, 2, false, false}, {1.0f, 0, false, false}, {1.0f, 2, true, false}};
  for (const Case& c : cases) {
    core.engine->m_sngDelaySecs = c.delay;
    core.deck->m_iShowDealCards = c.showDeal;
    core.engine->m_flgPlayout = c.playout;
    core.engine->m_flgPlayoutGame = c.playout;
    const size_t before = host.Sounds().size();
    core.engine->ShuffleAndDeal(0);
    const bool played = host.Sounds().size() > before && host.Sounds().back() == 5;
    EXPECT_EQ(played, c.sound) << c.delay << " " << c.showDeal << " " << c.playout;
  }
}

}  // namespace
}  // namespace fh::test
