// The fair player's deals of the unseen cards: every deal keeps the hand
// sizes, the cards already seen, the suits a seat showed out of and the
// suits it bid, and a seed gives the same deals again.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "FairViews.h"
#include "ai/DealSampler.h"

namespace fh::test {
namespace {

constexpr int kDraws = 200;

struct SamplerCase {
  const char* name;
  FairView view;
  // A seat and cards it must never be dealt.
  Seat seat;
  CardSet barred;
};

// South defends 7 Spades made by North; West leads a Heart that North does
// not follow, then North leads the right bower and East follows with a Club.
FairView VoidsShown() {
  FairView view = BiddingView(kSouth, Cards("QH,KD,QD,9C,8C,7S,6H,5H,4H,TD"));
  SetContract(view, kNorth, 7, kSpades);
  view.completed.push_back(Trick(kWest, {{kWest, "AH"}, {kNorth, "5D"}, {kEast, "KH"}, {kSouth, "4H"}}, kWest));
  view.hand &= ~Cards("4H");
  view.current = Trick(kNorth, {{kNorth, "JS"}, {kEast, "7C"}});
  return view;
}

// East bid 8 Hearts in the auction and South looks on before it ends.
FairView EightHeartsBid() {
  FairView view = BiddingView(kSouth, Cards("AS,KS,QS,AC,KC,QC,AD,KD,QD,JD"));
  view.calls.push_back({kEast, 300, kHearts, 8});
  return view;
}

// A Misere maker (West) is followed by South; East did not follow a Club
// and threw a Diamond, so East holds no joker.
FairView MisereShowOut() {
  FairView view = BiddingView(kSouth, Cards("AH,KD,QD,9C,8C,7S,6H,5H,4D,TD"));
  view.teams = false;
  view.sittingOut[kNorth] = true;
  SetContract(view, kWest, 0, kNoTrump);
  view.contract.kind = analysis::ContractKind::kMisere;
  view.current = Trick(kWest, {{kWest, "5C"}, {kEast, "7D"}});
  return view;
}

class DealSamplerCases : public ::testing::TestWithParam<SamplerCase> {};

TEST_P(DealSamplerCases, EveryDealFitsWhatTheSeatSaw) {
  const FairView& view = GetParam().view;
  const DealSampler sampler(view);
  std::mt19937 rng(7);
  for (int draw = 0; draw < kDraws; ++draw) {
    SampledDeal deal;
    ASSERT_TRUE(sampler.Draw(rng, deal));
    EXPECT_EQ(deal.hands[view.seat], view.hand);
    CardSet all = deal.outOfPlay;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
      EXPECT_EQ(all & deal.hands[seat], 0u) << "a card dealt twice";
      all |= deal.hands[seat];
      if (seat == view.seat) continue;
      const int held = view.sittingOut[seat] ? 0 : view.handSize - std::popcount(sampler.Played(seat));
      EXPECT_EQ(std::popcount(deal.hands[seat]), held) << "seat " << seat;
      EXPECT_EQ(deal.hands[seat] & ~sampler.Unseen(), 0u) << "a seen card dealt to seat " << seat;
    }
    EXPECT_EQ(all, sampler.Unseen() | view.hand | view.discards);
    EXPECT_EQ(deal.hands[GetParam().seat] & GetParam().barred, 0u);
    EXPECT_TRUE(sampler.FitsBids(deal));
  }
}

TEST_P(DealSamplerCases, ASeedGivesTheSameDeals) {
  const DealSampler sampler(GetParam().view);
  std::mt19937 first(11), second(11);
  for (int draw = 0; draw < 5; ++draw) {
    SampledDeal a, b;
    ASSERT_TRUE(sampler.Draw(first, a));
    ASSERT_TRUE(sampler.Draw(second, b));
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_EQ(a.outOfPlay, b.outOfPlay);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, DealSamplerCases,
    ::testing::Values(
        SamplerCase{"Auction", BiddingView(kWest, Cards("AS,KS,QS,AC,KC,QC,AD,KD,QD,JD")), kWest, 0},
        SamplerCase{"PartnerShowedOutOfHearts", VoidsShown(), kNorth, Cards("2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH")},
        SamplerCase{"DefenderShowedOutOfTrumps", VoidsShown(), kEast, Cards("4S,5S,6S,7S,8S,9S,TS,QS,KS,AS,JC,HJ")},
        SamplerCase{"EightHeartsShowsThreeTrumps", EightHeartsBid(), kSouth, 0},
        SamplerCase{"MisereDefenderShowedNoJoker", MisereShowOut(), kEast, Cards("HJ") | Cards("4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC")}),
    [](const ::testing::TestParamInfo<SamplerCase>& info) { return info.param.name; });

TEST(DealSampler, ABidderHoldsTheSuitItBid) {
  const FairView view = EightHeartsBid();
  const DealSampler sampler(view);
  std::mt19937 rng(3);
  const CardSet hearts = analysis::ContractOrder(kHearts).SuitCards(kHearts);
  for (int draw = 0; draw < kDraws; ++draw) {
    SampledDeal deal;
    ASSERT_TRUE(sampler.Draw(rng, deal));
    EXPECT_GE(std::popcount(deal.hands[kEast] & hearts), 3);
  }
}

}  // namespace
}  // namespace fh::test
