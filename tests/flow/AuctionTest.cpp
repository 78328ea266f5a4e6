// The auction: completion by bid mode and rebid rule, the all-pass and inkle
// redeals with the dealer moving on, and South's typed bids.
//
// The computer players decide for themselves, so the tests that need a
// particular auction deal hand after hand until one comes up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "FlowHarness.h"
#include "platform/core/TextUtil.h"

namespace fh::test {
namespace {

class AuctionTest : public FlowTest {
 protected:
  // Runs auctions on fresh deals dealt by East (so South calls first) until
  // `found` holds after one; false when none did.
  bool AuctionUntil(const std::function<bool()>& found, const std::deque<int>& southBids = {}) {
    for (int seed = 1; seed <= kTries; ++seed) {
      Seed(seed * 7919);
      Deal(3);
      bids = southBids;
      bidTurns = redealClicks = 0;
      engine().m_flgRedealHand = false;
      engine().NewBid();
      if (stuck) return false;
      if (found()) return true;
    }
    return false;
  }

  size_t Calls() { return Split(tc().GetBidHistory(), ',').size() - 1; }
  bool Somebody() { return tc().GetHighBidder() != kNone; }
  bool PromptShown(const std::string& text) {
    return std::find(host.Prompts().begin(), host.Prompts().end(), text) != host.Prompts().end();
  }

  static constexpr int kTries = 400;
};

TEST_F(AuctionTest, EverybodyPassingRedealsWithTheNextDealer) {
  ASSERT_TRUE(AuctionUntil([&] { return redealClicks > 0; }));
  EXPECT_TRUE(PromptShown("Everyone passed during bidding.  Click here to redeal a new hand..."));
  EXPECT_TRUE(engine().m_flgRedealHand);
  EXPECT_EQ(players().GetDealer(), 0);
  EXPECT_EQ(tc().GetBidHistory(), "");
}

TEST_F(AuctionTest, TheDealerMovesOncePerHandAndOnceMorePerAllPassRedeal) {
  engine().flgConcedeTricks = false;
  for (int hand = 0; hand < 40 && redealClicks == 0; ++hand) {
    const int dealer = players().GetDealer();
    engine().NewHand();
    ASSERT_FALSE(stuck);
    EXPECT_EQ(players().GetDealer(), (dealer + 1 + redealClicks) % 4);
  }
  EXPECT_GT(redealClicks, 0) << "no auction in 40 hands was passed out";
}

TEST_F(AuctionTest, InkleThrowsInSixTrickContractsAndPlaysSevens) {
  sc().SetInkle(true);
  ASSERT_TRUE(AuctionUntil([&] { return Somebody() && tc().GetHighestBid(tc().GetHighBidder()) < 140; }, {40}));
  EXPECT_TRUE(
      PromptShown("Nobody bid over 6 tricks. Since you are playing with inkle bids, click here to redeal..."));
  EXPECT_TRUE(engine().m_flgRedealHand);
  EXPECT_EQ(players().GetDealer(), 0);

  ASSERT_TRUE(AuctionUntil([&] { return tc().GetHighBidder() == 0 && tc().GetHighestBid(0) == 140; }, {140}));
  EXPECT_FALSE(engine().m_flgRedealHand);
  EXPECT_EQ(tc().m_iTrumpsuit, kSpades);
  EXPECT_EQ(players().GetDealer(), 3);
}

TEST_F(AuctionTest, TenNoTrumpEndsTheAuctionAtOnce) {
  ASSERT_TRUE(AuctionUntil([] { return true; }, {520}));
  EXPECT_EQ(tc().GetBidHistory(), "10NT,");
  EXPECT_TRUE(engine().m_flgDoneBidding);
  EXPECT_EQ(tc().m_iTrumpsuit, kNoTrump);
}

// South passes at the first call; how often South is asked and how the
// auction ends follow the bid mode and the rebid rule.
struct ModeCase {
  const char* mode;
  const char* rebid;
  // South's calls for a history of this many calls.
  std::function<int(size_t)> southCalls;
  size_t endingPasses;
};

class BidModeTest : public AuctionTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BidModeTest, CompletesAsTheModeSays) {
  const ModeCase& c = GetParam();
  sc().SetBidMode(c.mode);
  sc().SetWhoRebids(c.rebid);
  const bool oneRound = std::string(c.mode) == "1";
  // An auction that someone won, and (except in one round) that went on past
  // the first round.
  ASSERT_TRUE(AuctionUntil([&] { return Somebody() && (oneRound || Calls() > 4); }));
  EXPECT_EQ(bidTurns, c.southCalls(Calls())) << tc().GetBidHistory();
  if (oneRound) {
    EXPECT_EQ(Calls(), 4u);
  }
  const std::string passes = [&] {
    std::string p;
    for (size_t i = 0; i < c.endingPasses; ++i) p += "P,";
    return p;
  }();
  const std::string history = tc().GetBidHistory();
  if (c.endingPasses > 0) {
    EXPECT_EQ(history.substr(history.size() - passes.size()), passes) << history;
    EXPECT_NE(history.substr(history.size() - passes.size() - 2), "P," + passes) << history;
  }
  EXPECT_TRUE(engine().m_flgDoneBidding);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BidModeTest,
    ::testing::Values(ModeCase{"1", "N", [](size_t) { return 1; }, 0},
                      // Three straight: South may come back in every round.
                      ModeCase{"3S", "N", [](size_t calls) { return static_cast<int>((calls + 3) / 4); }, 3},
                      // Three in total: a seat that passed is not asked again.
                      ModeCase{"3T", "N", [](size_t) { return 1; }, 0},
                      ModeCase{"3S", "H", [](size_t calls) { return static_cast<int>((calls + 3) / 4); }, 4},
                      ModeCase{"3S", "E", [](size_t calls) { return static_cast<int>((calls + 3) / 4); }, 4}));

// Under the rebid rules "H" and "E" the high bidder is asked again once the
// other three have passed; his pass is the last call of the auction.
class HighBidderRebidTest : public AuctionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HighBidderRebidTest, HisPassIsRecordedAndEndsTheAuction) {
  sc().SetBidMode("3S");
  sc().SetWhoRebids(GetParam());
  // The seats asked in order: South while the flow waits for the grid, the
  // computer seats while they think.
  std::vector<int> asked;
  const auto note = [&](int seat) {
    if (asked.empty() || asked.back() != seat) asked.push_back(seat);
  };
  hook = [&] {
    if (table().m_flgBidGridShown) note(0);
    return false;
  };
  meanwhile = [&] { note(table().GetTurnIndicator()); };

  bool found = false;
  for (int seed = 1; seed <= kTries && !found; ++seed) {
    Seed(seed * 7919);
    Deal(3);
    asked.clear();
    bids = {40};  // 6 Spades, then a pass when asked again
    bidTurns = 0;
    engine().NewBid();
    ASSERT_FALSE(stuck);
    found = tc().GetBidHistory().rfind("6S,P,P,P,", 0) == 0;
  }
  ASSERT_TRUE(found) << "no deal in which the others passed over 6 Spades";
  EXPECT_EQ(tc().GetBidHistory(), "6S,P,P,P,P,");
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(bidTurns, 2);
  EXPECT_TRUE(engine().m_flgDoneBidding);
  EXPECT_EQ(tc().GetMaker(), 0);
  EXPECT_EQ(tc().GetBid(0), 40);
  EXPECT_EQ(tc().m_iTrumpsuit, kSpades);
}

INSTANTIATE_TEST_SUITE_P(RebidRules, HighBidderRebidTest, ::testing::Values("H", "E"));

// Shutting down ends the auction wherever it waits: no call is asked or
// recorded after it, and the deal does not move on.
enum class ShutdownAt { SouthAsked, ComputerThinking, RedealPrompt };

struct ShutdownCase {
  ShutdownAt at;
  bool doneBidding;  // an all-pass auction is over before its prompt
};

class ShutdownInAuctionTest : public AuctionTest, public ::testing::WithParamInterface<ShutdownCase> {};

TEST_P(ShutdownInAuctionTest, EndsTheAuctionAtOnce) {
  const ShutdownCase& c = GetParam();
  // Paced computer calls pump while the computer thinks.
  engine().m_sngDelaySecs = 1.0f;
  bool shut = false;
  std::string historyAtShutdown;
  const auto shutDown = [&] {
    engine().m_flgShuttingDown = true;
    historyAtShutdown = tc().GetBidHistory();
    shut = true;
  };
  const bool gridShownAtShutdown = c.at == ShutdownAt::SouthAsked;
  if (c.at == ShutdownAt::ComputerThinking) {
    meanwhile = [&] {
      if (!shut && table().GetTurnIndicator() == kWest) shutDown();
    };
  } else {
    hook = [&] {
      const bool redealPrompt = table().GetStatusPrompt().rfind("Everyone passed", 0) == 0;
      if (table().m_flgBidGridShown != gridShownAtShutdown || (!gridShownAtShutdown && !redealPrompt)) return false;
      shutDown();
      return true;
    };
  }
  ASSERT_TRUE(AuctionUntil([&] { return shut; }));
  EXPECT_EQ(tc().GetBidHistory(), historyAtShutdown);
  EXPECT_EQ(engine().m_flgDoneBidding, c.doneBidding);
  EXPECT_FALSE(engine().m_flgRedealHand);
  EXPECT_EQ(players().GetDealer(), kEast);
}

INSTANTIATE_TEST_SUITE_P(Waits, ShutdownInAuctionTest,
                         ::testing::Values(ShutdownCase{ShutdownAt::SouthAsked, false},
                                           ShutdownCase{ShutdownAt::ComputerThinking, false},
                                           ShutdownCase{ShutdownAt::RedealPrompt, true}));

// Typed bids: the answers given, the selection made and the message shown.
struct TypedCase {
  std::deque<std::string> answers;
  int expected;
  const char* message;  // "" for none beyond the input prompts
  bool american = false;
  int yesNo = kAnswerYes;
};

class TypedBidTest : public AuctionTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedBidTest, TurnsTheWordsIntoABid) {
  const TypedCase& c = GetParam();
  if (c.american) sc().SetVariation(205, false);
  Deal(3);
  host.inputAnswers = c.answers;
  host.messageAnswers = {c.yesNo};
  table().m_iSelected = kSelectNone;
  table().m_flgNotSelected = true;

  EXPECT_EQ(engine().TypedBidEntry(), c.expected);
  if (c.expected != kBidNone) {
    EXPECT_EQ(table().m_iSelected, c.expected);
    EXPECT_FALSE(table().m_flgNotSelected);
  } else {
    EXPECT_TRUE(table().m_flgNotSelected);
  }
  if (*c.message) {
    EXPECT_NE(std::find(host.messages.begin(), host.messages.end(), c.message), host.messages.end())
        << "missing: " << c.message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TypedBidTest,
    ::testing::Values(
        TypedCase{{"7 spades"}, 140, ""}, TypedCase{{"7S"}, 140, ""}, TypedCase{{"10 no trump"}, 520, ""},
        TypedCase{{"9nt"}, 420, ""}, TypedCase{{"Pass"}, -3, ""},
        TypedCase{{"seven spades"}, kBidNone, "Sorry, I didn't understand your bid.  Please try again."},
        TypedCase{{"spades", "8"}, 240, "Please enter your number of tricks between 6 and 10."},
        TypedCase{{"hearts", "11"}, kBidNone, "You may only bid between 6 and 10 tricks."},
        TypedCase{{"5 clubs"}, kBidNone, "You may only bid between 6 and 10 tricks."},
        TypedCase{{"7 hearts alone"}, 200, ""}, TypedCase{{"N"}, 250, "Are you sure you want to bid Misere?"},
        TypedCase{{"misere"}, kBidNone, "Are you sure you want to bid Misere?", false, kAnswerNo},
        TypedCase{{"open misere"}, 490, "Are you sure you want to bid Open Misere?"},
        TypedCase{{"nullo"}, 250, "Are you sure you want to bid Nullo?", true}, TypedCase{{""}, kBidNone, ""}));

}  // namespace
}  // namespace fh::test
