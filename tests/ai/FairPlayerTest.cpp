// The fair player's decisions on small fixed hands where one choice is
// clearly best, its bid with a strong and a weak hand, and its manners: it
// calls the event pump between deals and gives the same answer for a seed.
#include <gtest/gtest.h>

#include <bit>

#include "FairViews.h"
#include "ai/FairPlayer.h"

namespace fh::test {
namespace {

// Few deals keep the tests quick, in the sanitizer build too.
constexpr int kTestSamples = 12;
// What a contract of the three-card hands is worth.
constexpr int kSmallContractPoints = 100;

// Three seats with three cards each (North sits out, no kitty): the seat
// knows its own three and the cards played.
FairView ThreeCardView(Seat seat, const std::string& hand, const std::string& deck) {
  FairView view;
  view.seat = seat;
  view.teams = false;
  view.sittingOut[kNorth] = true;
  view.deck = Cards(deck);
  view.hand = Cards(hand);
  view.handSize = 3;
  view.kittySize = 0;
  return view;
}

FairPlayer TestPlayer(unsigned seed = 1) {
  FairPlayer player(seed);
  player.SetSettings({kTestSamples});
  return player;
}

TEST(FairPlayer, DrawsTheLastTrumpBeforeCashingItsAces) {
  // South must take all three tricks in Spades. The only trump out is the
  // Five: an Ace led first is ruffed when its holder is short, the right
  // bower first draws it wherever it is.
  FairView view = ThreeCardView(kSouth, "JS,AH,AD", "JS,AH,AD,5S,6C,7C,8H,9D,TC");
  SetContract(view, kSouth, 3, kSpades);
  view.contract.points = kSmallContractPoints;
  view.current.leader = kSouth;
  FairPlayer player = TestPlayer();
  const FairCardChoice choice = player.ChoosePlay(view);
  EXPECT_EQ(GetCardText(choice.card), "JS");
  EXPECT_EQ(choice.deals, kTestSamples);
  EXPECT_EQ(choice.successes, kTestSamples);
  EXPECT_EQ(choice.reason, "play the JS: in 12 of 12 deals it makes the contract");
}

TEST(FairPlayer, DucksUnderTheTrickInMisere) {
  // South plays Misere; West led the Eight of Hearts and East played the
  // Ten: only the Two ducks.
  FairView view = ThreeCardView(kSouth, "KH,2H,3D", "KH,2H,3D,8H,TH,5C,6C,7C,9C");
  SetContract(view, kSouth, 0, kNoTrump);
  view.contract.kind = analysis::ContractKind::kMisere;
  view.contract.points = 250;
  view.current = Trick(kWest, {{kWest, "8H"}, {kEast, "TH"}});
  FairPlayer player = TestPlayer();
  EXPECT_EQ(GetCardText(player.ChoosePlay(view).card), "2H");
}

TEST(FairPlayer, CallsThePumpBetweenDealsAndRepeatsItselfForASeed) {
  FairView view = ThreeCardView(kSouth, "JS,AH,AD", "JS,AH,AD,5S,6C,7C,8H,9D,TC");
  SetContract(view, kSouth, 3, kSpades);
  view.contract.points = kSmallContractPoints;
  view.current.leader = kSouth;
  int pumped = 0;
  FairPlayer first = TestPlayer(5);
  first.SetPump([&] { ++pumped; });
  const FairCardChoice a = first.ChoosePlay(view);
  EXPECT_EQ(pumped, kTestSamples);
  FairPlayer second = TestPlayer(5);
  const FairCardChoice b = second.ChoosePlay(view);
  EXPECT_EQ(a.card, b.card);
  EXPECT_EQ(a.successes, b.successes);
}

TEST(FairPlayer, KeepsItsTrumpsAndLaysAwaySideCards) {
  // The maker of 8 Hearts holds the kitty: ten trumps and top cards, and
  // three low side cards to lay away.
  FairView view = BiddingView(kWest, Cards("HJ,JH,JD,AH,KH,QH,TH,9H,AS,AC,5S,6C,7D"));
  SetContract(view, kWest, 8, kHearts);
  view.kitty = Cards("5S,6C,7D");
  FairPlayer player = TestPlayer();
  const FairDiscardChoice choice = player.ChooseDiscards(view);
  EXPECT_EQ(std::popcount(choice.discards), 3);
  EXPECT_EQ(choice.discards & ~view.hand, 0u);
  EXPECT_EQ(choice.discards & analysis::ContractOrder(kHearts).SuitCards(kHearts), 0u);
}

// Every call from six Spades to ten No Trump, Misere and a pass.
std::vector<FairLegalCall> OpeningCalls() {
  std::vector<FairLegalCall> calls{{kBidPass, analysis::ContractKind::kSuit, kNone, 0, 0}};
  constexpr int kSixOf[] = {80, 60, 100, 40, 120};
  for (int tricks = 6; tricks <= 10; ++tricks)
    for (Suit suit = 0; suit <= kNoTrump; ++suit) {
      const int value = kSixOf[suit] + 100 * (tricks - 6);
      const auto kind = suit == kNoTrump ? analysis::ContractKind::kNoTrump : analysis::ContractKind::kSuit;
      calls.push_back({value, kind, suit, tricks, value});
    }
  calls.push_back({kBidMisere, analysis::ContractKind::kMisere, kNoTrump, 0, 250});
  return calls;
}

struct BidCase {
  const char* name;
  const char* hand;
  // The suit of the contract, or kNone for a pass.
  Suit suit;
};

class FairBidding : public ::testing::TestWithParam<BidCase> {};

TEST_P(FairBidding, BidsWhatTheHandIsWorth) {
  FairView view = BiddingView(kSouth, Cards(GetParam().hand));
  view.legalCalls = OpeningCalls();
  FairPlayer player = TestPlayer();
  const FairBidChoice choice = player.ChooseBid(view);
  if (GetParam().suit == kNone) {
    EXPECT_EQ(choice.bid, kBidPass);
    return;
  }
  ASSERT_NE(choice.bid, kBidPass);
  const auto chosen = std::find_if(view.legalCalls.begin(), view.legalCalls.end(),
                                   [&](const FairLegalCall& call) { return call.bid == choice.bid; });
  ASSERT_NE(chosen, view.legalCalls.end());
  EXPECT_EQ(chosen->trump, GetParam().suit);
  EXPECT_NE(choice.reason.find(" deals it makes"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Hands, FairBidding,
                         ::testing::Values(BidCase{"StrongHearts", "HJ,JH,JD,AH,KH,QH,TH,9H,AS,AC", kHearts},
                                           BidCase{"NothingAtAll", "9D,TD,QD,9C,TC,QC,9S,TS,9H,TH", kNone}),
                         [](const ::testing::TestParamInfo<BidCase>& info) { return info.param.name; });

}  // namespace
}  // namespace fh::test
