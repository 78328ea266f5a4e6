// Whole hands on many deals, every decision made by the computer players:
// every bid may be made, the discards come from the maker's cards, every
// card played is legal, and no decision leaves a card hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "AIFixture.h"

namespace fh::test {
namespace {

// A variation number (0: the British rules) and the personality of every
// seat ("mixed": a different one at each seat).
using Setting = std::tuple<int, const char*>;

// The British rules: the defaults with the American flag, 44 cards and two jokers.
void UseRules(clsScorecard& sc, int variation) {
  // Variation 0 becomes 200 before the call, so the British rules start from variation 200's
  // settings and then change three of them. Any other number is passed through unchanged and
  // nothing more is set.
  sc.SetVariation(variation == 0 ? 200 : variation, false);
  if (variation != 0) return;
  sc.SetAmerican(true);
  sc.SetCardsInDeck(44);
  sc.m_iJokers = 2;
}

// The test is instantiated once for each Setting from the Combine below: five variations times
// four personality choices, twenty in all.
class WholeHands : public AIFixture, public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    UseRules(sc(), std::get<0>(GetParam()));
    const std::string who = std::get<1>(GetParam());
    // With "mixed", seat 0 gets Fenna and seat 3 gets Yvette. Any other value puts that one
    // personality at every seat.
    if (who == "mixed") {
      const char* names[] = {"Fenna", "Mavis", "Jingles", "Yvette"};
      for (int seat = 0; seat < 4; ++seat) Seat(seat, names[seat]);
    } else {
      SeatAll(who.c_str());
    }
  }

  // The dealer is seed % 4, so seeds 1 to 120 rotate the deal; seed 5, for example, makes seat 1
  // the dealer. The cards are cleared before the shuffle and sorted before SaveDealtHands, so the
  // saved hands are the sorted ones.
  void NewDeal(int seed) {
    tc().SetTrumpsuit(kNone);
    tc().ResetBidHistory();
    tc().SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    tc().SetAllTaken(0, 0, 0, 0);
    tc().SetGoAlone(kNone);
    players().SetDealer(seed % 4);
    players().SetNotPlayingFlags();
    hand().ClearCards();
    core.deck->ShuffleCards(seed, host.TickCount());
    hand().SortHands();
    hand().SaveDealtHands();
    pf().ClearHand();
    pf().ClearTrick();
  }

  // One round of calls; returns the maker or -2 when all passed.
  int Auction() {
    core.engine->m_GameState = GameState::NewHand;
    const int dealer = players().GetDealer();
    // Bidding is a single round that starts with the player after the dealer. Each playing seat
    // bids once, so the loop runs GetNumPlaying turns.
    int seat = players().NextPlayer(dealer);
    for (int turn = 0; turn < players().GetNumPlaying(); ++turn) {
      const int bid = ai().ChooseBid(seat);
      // When IsScrewDealer holds, a six-trick bid by the dealer counts as allowed even if
      // IsBidValid refuses it.
      const bool forcedDealer = seat == dealer && sc().IsScrewDealer() && tc().TricksFromBidValue(bid) == 6;
      EXPECT_TRUE(bid == kBidPass || tc().IsBidValid(bid) || forcedDealer) << "bid " << bid;
      EXPECT_TRUE(NothingHidden());
      // The bid goes into both the seat's bid and the history before the next seat chooses its
      // own.
      tc().SetBid(seat, bid);
      tc().AddBidToHistory(seat, bid);
      seat = players().NextPlayer(seat);
    }
    const int maker = tc().GetHighBidder();
    if (maker < 0) return kNone;
    // The trump suit is taken from the maker's highest bid.
    tc().SetTrumpsuit(tc().SuitFromBidValue(tc().GetHighestBid(maker)));
    // When someone goes alone, the maker's partner stops playing. This lowers GetNumPlaying, and
    // the card count at the end of PlayOut skips that seat.
    if (tc().GetGoAlone() != kNone) players().SetNotPlaying(players().GetPartner(maker), true);
    return maker;
  }

  void Exchange(int maker) {
    core.engine->m_GameState = GameState::NewPass;
    // The answer is a comma-separated list of card texts. It must hold exactly as many cards as
    // the kitty, with no card named twice.
    const std::string discards = ai().ChooseDiscard500();
    const std::vector<std::string> cards = Split(discards, ',');
    ASSERT_EQ(static_cast<int>(cards.size()), hand().GetKittySize()) << discards;
    EXPECT_EQ(std::set<std::string>(cards.begin(), cards.end()).size(), cards.size()) << discards;
    hand().SetPassSelectionString("");
    EXPECT_TRUE(NothingHidden());
    // Each discard is taken from the maker's hand if it is there, otherwise from the kitty. Either
    // way it leaves a kNoCard hole.
    for (const std::string& text : cards) {
      const int card = C(text);
      const int slot = hand().Card2Index(maker, card);
      const int kittySlot = hand().GetKittyIndexFromCard(card);
      // ASSERT only returns from Exchange, which is why the test checks HasFatalFailure after
      // calling it.
      ASSERT_TRUE(slot >= 0 || kittySlot >= 0) << text << " is neither in the hand nor in the kitty";
      if (slot >= 0)
        hand().SetCard(maker, slot, kNoCard);
      else
        hand().SetKittyCard(kittySlot, kNoCard);
    }
    // With a kitty of 3, two hand discards and one kitty discard leave two kitty cards. These fill
    // the two holes, and the hand is back to 10.
    for (int k = 0; k < clsHand::kMaxKitty; ++k) {
      const int card = hand().GetKittyCard(k);
      if (card == kNoCard) continue;
      hand().SetKittyCard(k, kNoCard);
      // The kept kitty cards fill the holes the discards left.
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        if (hand().GetCard(maker, slot) == kNoCard) {
          hand().SetCard(maker, slot, card);
          break;
        }
    }
    EXPECT_EQ(hand().CountCards(maker), 10);
  }

  void PlayOut(int leader) {
    core.engine->m_GameState = GameState::NewTrick;
    for (int round = 1; round <= 10; ++round) {
      // Any suit a joker named is cleared at the start of each trick.
      tc().ResetJokerSuit();
      pf().SetLeader(leader);
      int seat = leader;
      for (int turn = 0; turn < players().GetNumPlaying(); ++turn) {
        // Only an upper bound is checked here; the count itself is not used.
        const int sure = ai().GuaranteedWinCards(seat, true);
        EXPECT_LE(sure, 2 * 10);
        const int slot = ai().ChoosePlay(seat);
        ASSERT_GE(slot, 0) << "seat " << seat << " found no card in round " << round;
        const int card = hand().GetCard(seat, slot);
        ASSERT_NE(card, kNoCard);
        // The play is checked while the card is still in its slot, before it is added to the trick
        // and removed from the hand.
        EXPECT_TRUE(pf().IsValidPlay(slot, seat)) << GetCardText(card) << " by seat " << seat << " in round "
                                                         << round << " from " << hand().GetCardsString(seat);
        EXPECT_TRUE(NothingHidden());
        pf().AddCard(seat, card);
        hand().SetCard(seat, slot, kNoCard);
        seat = players().NextPlayer(seat);
      }
      // The trick's winner is credited with the trick and leads the next one.
      const int winner = pf().TrickWinner();
      pf().TrickTaken(leader, winner);
      tc().AddTaken(winner);
      pf().ClearTrick();
      leader = winner;
    }
    for (int seat = 0; seat < 4; ++seat) {
      if (!players().IsNotPlaying(seat)) {
        EXPECT_EQ(hand().CountCards(seat), 0);
      }
    }
  }
};

// Deals in which everyone passes are skipped. The final check requires that at least one of the
// 120 deals was bid and played out. A fatal failure in a helper stops the loop, because the
// table's state would no longer be consistent.
TEST_P(WholeHands, EveryDecisionIsOneTheRulesAllow) {
  int played = 0;
  for (int seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    NewDeal(seed);
    const int maker = Auction();
    if (maker == kNone) continue;
    Exchange(maker);
    if (HasFatalFailure()) return;
    PlayOut(maker);
    if (HasFatalFailure()) return;
    ++played;
  }
  EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(Variations, WholeHands,
                         ::testing::Combine(::testing::Values(200, 205, 210, 215, 0),
                                            ::testing::Values("Mavis", "Hugo", "Jingles", "mixed")));

// Whole games through the game flow, every seat played by the computer.
class WholeGames : public CoreFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WholeGames, AGameBetweenComputerSeatsRunsToItsEnd) {
  UseRules(*core.scorecard, GetParam());
  core.player->SetPosition(0, "Tester");
  core.table->m_iHelpStyle = 7;
  // Seat 0 is Tester, and seats 1 to 3 get the bots named by GetName(5), GetName(6) and
  // GetName(7).
  for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, core.bot->GetName(seat + 4));
  for (int seed : {11, 12}) {
    SCOPED_TRACE(seed);
    core.deck->SeedRandom(seed, host.TickCount());
    core.ai->SeedRandom(static_cast<unsigned>(seed));
    core.engine->m_flgAutoPlayout = true;
    // With m_flgAutoPlayout set, NewGame is expected to run the whole game and leave the state at
    // GameOver.
    core.engine->NewGame();
    EXPECT_EQ(core.engine->m_GameState, GameState::GameOver);
    const int winner = core.engine->LastWinner();
    if (core.scorecard->m_flgIsTeams)
      EXPECT_TRUE(winner == 100 || winner == 200) << winner;
    else
      EXPECT_TRUE(winner == 0 || winner == 1 || winner == 3) << winner;
  }
}

INSTANTIATE_TEST_SUITE_P(Variations, WholeGames, ::testing::Values(200, 205, 210, 215, 0));

}  // namespace
}  // namespace fh::test
