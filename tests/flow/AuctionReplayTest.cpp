// A recorded auction replayed call by call: every seat gets back exactly the
// calls it made, also where the history holds calls of seats that were not
// asked (North sitting out of a three-player game, seats that passed for good
// in bid mode "3T").
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ai/AIEuchre.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::test {
namespace {

using Bids = std::array<int, kSeatCount>;

// The auction moves the turn on after every call: the host notes the seats'
// bids each time they changed, which gives the calls seat by seat.
class CallWatchingHost : public HeadlessHost {
 public:
  void ShowTurnIndicator(int /*seat*/) override {
    if (!trickcard) return;
    Bids now{};
    for (int seat = 0; seat < kSeatCount; ++seat) now[seat] = trickcard->GetBid(seat);
    if (bidsAfterCalls.empty() || bidsAfterCalls.back() != now) bidsAfterCalls.push_back(now);
  }

  const clsTrickcard* trickcard = nullptr;
  std::vector<Bids> bidsAfterCalls;
};

struct ReplayCase {
  const char* name;
  int variation;
  const char* bidMode;
  const char* rebidRule;
};

std::string CaseName(const ::testing::TestParamInfo<ReplayCase>& info) { return info.param.name; }

class AuctionReplayTest : public ::testing::TestWithParam<ReplayCase> {
 protected:
  AuctionReplayTest() : core(host) {
    core.CreateAll();
    core.player->SetPosition(kSouth, "Tester");
    for (int seat = kWest; seat < kSeatCount; ++seat) core.player->SetPosition(seat, "");
    host.trickcard = core.trickcard.get();
    const ReplayCase& c = GetParam();
    core.scorecard->SetVariation(c.variation, false);
    core.scorecard->SetBidMode(c.bidMode);
    core.scorecard->SetWhoRebids(c.rebidRule);
    // The computer calls for South too, so every auction runs on its own.
    core.engine->m_flgPlayout = core.engine->m_flgPlayoutGame = true;
  }

  void Deal(int seed, int dealer) {
    core.deck->SeedRandom(seed, host.TickCount());
    core.deck->SeedGeneralRandom(static_cast<unsigned>(seed));
    core.ai->SeedRandom(static_cast<unsigned>(seed));
    clsPlayer& players = *core.player;
    players.SetDealer(dealer);
    players.SetNotPlayingFlags();
    if (!core.scorecard->m_flgIsTeams) players.SetNotPlaying(kNorth, true);
    core.hand->ClearCards();
    core.engine->ShuffleAndDeal(0);
    core.trickcard->SetTrumpsuit(kNone);
    core.hand->SortHands();
    core.hand->SaveDealtHands();
  }

  // The auction, played or replayed, from the dealer the deal had.
  std::vector<Bids> Auction(int dealer, bool replay) {
    core.player->SetDealer(dealer);
    core.engine->m_flgRedealHand = false;
    core.engine->m_flgReplayToRound = replay;
    host.bidsAfterCalls.clear();
    core.engine->NewBid();
    core.engine->m_flgReplayToRound = false;
    return host.bidsAfterCalls;
  }

  // True when a call other than a pass follows the turn of a seat that was
  // not asked (North sitting out, or in "3T" a seat that had passed): a
  // replay that gave such a turn no call would hand that call to a wrong seat.
  bool CallFollowsSeatNotAsked(int dealer) {
    const bool threeTotal = std::string(GetParam().bidMode) == "3T";
    std::array<bool, kSeatCount> passed{};
    int high = kNone;
    bool notAskedSeen = false;
    const std::vector<std::string> calls = Split(core.trickcard->GetBidHistory(), ',');
    for (size_t k = 0; k + 1 < calls.size(); ++k) {
      const int seat = (dealer + 1 + static_cast<int>(k)) % kSeatCount;
      const bool sitsOut = !core.scorecard->m_flgIsTeams && seat == kNorth;
      const bool asked = !sitsOut && !(threeTotal && passed[seat]);
      if (!asked) {
        notAskedSeen = true;
      } else if (calls[k] != "P") {
        if (notAskedSeen) return true;
        high = seat;
      }
      // The high bidder's pass leaves his bid standing.
      if (calls[k] == "P" && seat != high) passed[seat] = true;
    }
    return false;
  }

  static constexpr int kSeeds = 150;
  CallWatchingHost host;
  Core core;
};

TEST_P(AuctionReplayTest, GivesEachSeatTheCallsItMade) {
  clsTrickcard& tc = *core.trickcard;
  int overlooked = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    // North deals no hand of a three-player game; the others take turns.
    for (int dealer : {kSouth, kWest, kEast}) {
      Deal(seed * 7919, dealer);
      const std::vector<Bids> played = Auction(dealer, false);
      const int maker = tc.GetHighBidder();
      if (maker == kNone) continue;
      const std::string history = tc.GetBidHistory();
      const Bids finalBids{tc.GetBid(kSouth), tc.GetBid(kWest), tc.GetBid(kNorth), tc.GetBid(kEast)};
      const int trump = tc.m_iTrumpsuit;
      if (CallFollowsSeatNotAsked(dealer)) ++overlooked;

      const std::vector<Bids> replayed = Auction(dealer, true);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", dealer " + std::to_string(dealer) + ", bids " + history);
      EXPECT_EQ(replayed, played);
      EXPECT_EQ(tc.GetBidHistory(), history);
      EXPECT_EQ(tc.GetHighBidder(), maker);
      EXPECT_EQ((Bids{tc.GetBid(kSouth), tc.GetBid(kWest), tc.GetBid(kNorth), tc.GetBid(kEast)}), finalBids);
      EXPECT_EQ(tc.m_iTrumpsuit, trump);
      EXPECT_TRUE(core.engine->m_flgDoneBidding);
      EXPECT_FALSE(core.engine->m_flgRedealHand);
    }
  }
  EXPECT_GT(overlooked, 0) << "no auction had a call after the turn of a seat not asked";
}

INSTANTIATE_TEST_SUITE_P(
    Auctions, AuctionReplayTest,
    ::testing::Values(ReplayCase{"ThreePlayers", 215, "3S", "N"}, ReplayCase{"ThreePlayersThreeTotal", 215, "3T", "N"},
                      ReplayCase{"ThreeTotal", 200, "3T", "N"}, ReplayCase{"ThreeTotalHighBidderRebids", 200, "3T", "H"}),
    CaseName);

}  // namespace
}  // namespace fh::test
