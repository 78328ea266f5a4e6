// Card play decisions on fixed positions: forced plays, leads, trumping,
// throwing away, Misere defence and the count of sure tricks.
#include <gtest/gtest.h>

#include "AIFixture.h"

namespace fh::test {
namespace {

// Checks the computer player's card choices on small fixed deals. Play returns the text of the
// card the AI picks for a seat, and the hint text gives South's reason. Each test lays out hands
// with Deal in the order South, West, North, East and then an optional kitty, sets a maker and bid
// value with Contract, and lays cards already played with Lay. NothingHidden confirms that a
// decision left no card hidden. The hint text accumulates, so SetUp and each looped case clear it
// before asking again.
class CardPlay : public AIFixture {
 protected:
  void SetUp() override { shared().m_strHintText.clear(); }
  // A card counts as trump by its effective suit, so bowers and the joker count as trumps under
  // the current trump suit.
  bool IsTrumpText(const std::string& card) { return tc().EffectiveSuit(C(card)) == tc().m_iTrumpsuit; }
};

// With a single card left, a Spades bid and a Misere bid both play it, and both give the same hint
// reason.
TEST_F(CardPlay, TheLastCardIsPlayedEvenInMisere) {
  for (int bid : {140, kBidMisere}) {
    SCOPED_TRACE(bid);
    pf().ClearTrick();
    shared().m_strHintText.clear();
    Deal("5D", "AH,3C", "7H,8C", "9H,TC");
    Contract(1, bid);
    players().SetNotPlayingFlags();
    Lay(1, {"AH", "7H"});
    EXPECT_EQ(Play(0), "5D");
    EXPECT_EQ(shared().m_strHintText, "play the 5D, since it is the only card you can play");
  }
}

TEST_F(CardPlay, ForcedFollows) {
  struct Case {
    const char* lead;  // North's lead, then East's card
    const char* east;
    const char* south;
    const char* card;
    const char* hint;
  };
  // Spades are trumps. In the last three cases South must follow North's Spade lead with its only
  // Spade, the TS, and the hint wording depends on the lead: the 9S can be beaten, the QS already
  // wins, and the JS bower cannot be beaten.
  const Case cases[] = {
      {"KH", "4H", "7H,AC,KD", "7H", "play the 7H, following suit as required"},
      {"9S", "4H", "TS,AH,KD", "TS", "play the TS, since you are forced to beat your partner"},
      {"QS", "4H", "TS,AH,KD", "TS", "play the TS, since your partner can win with the QS"},
      {"JS", "4H", "TS,AH,KD", "TS", "play the TS, since you cannot beat the JS bower and must follow suit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    pf().ClearTrick();
    shared().m_strHintText.clear();
    Deal(c.south, "5C,6C,7C", "8C,9C", "5D,6D,7D");
    Contract(2, 140);  // Spades by North
    Lay(2, {c.lead, c.east});
    EXPECT_EQ(Play(0), c.card);
    EXPECT_EQ(shared().m_strHintText, c.hint);
  }
}

// The maker holds both bowers and the ace of trumps, so the JS cannot lose and is led first.
TEST_F(CardPlay, AMakerWithTheTopTrumpsLeadsTheRightBower) {
  Seat(0, "Jingles");
  Deal("JS,JC,AS,AH,KH,5H,AD,7D,QC,8C", "KS,QS,4H,6H,8H,9D,TD,KC,9C,5D", "TS,9S,7H,9H,TH,6D,8D,AC,JD,6S",
       "QH,JH,QD,KD,4D,6C,7C,5C,TC,8S", "LJ,7S,5S");
  Contract(0, 140);
  pf().SetLeader(0);
  EXPECT_EQ(Play(0), "JS");
  EXPECT_EQ(shared().m_strHintText, "lead the JS bower, guaranteeing you the win");
  EXPECT_TRUE(NothingHidden());
}

TEST_F(CardPlay, LeadsFromTrumpsAndSureWinners) {
  struct Case {
    int maker;
    const char* south;
    const char* west;
    const char* card;
  };
  const Case cases[] = {
      // Only trumps: the top trump when nobody can beat it...
      {2, "JS,9S,7S", "QS,5H,6H", "JS"},
      // ...else the lowest.
      {1, "9S,7S,5S", "AS,5H,6H", "5S"},
      // Two sure winners left: the trump goes first.
      {0, "AH,JS", "5H,6D", "JS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    pf().ClearTrick();
    Seat(0, "Jingles");
    Deal(c.south, c.west, "7D,8D,9D", "TD,QD,KD");
    Contract(c.maker, 140);
    pf().SetLeader(0);
    EXPECT_EQ(Play(0), c.card);
    EXPECT_TRUE(NothingHidden());
  }
}

// Three personality levels are each seated North, void in Hearts, against West's Ace. Each must
// answer with a card whose effective suit is Spades.
TEST_F(CardPlay, AVoidSeatTrumpsAPlainLead) {
  for (const char* who : {"Mavis", "Hugo", "Jingles"}) {
    SCOPED_TRACE(who);
    pf().ClearTrick();
    Seat(2, who);
    Deal("4H,6C", "AH,KD", "5S,9S,QD,7C,8D", "AS,KS,QH", "");
    Contract(3, 140);  // Spades by East
    Lay(1, {"AH"});
    const std::string card = Play(2);
    EXPECT_EQ(tc().EffectiveSuit(C(card)), kSpades) << card;
  }
}

// North's KH holds the trick when South plays last. South gives the lowest card it may: the 7H
// when it must follow, otherwise the 4C from a side suit, keeping its Ace. The hint is checked
// only as a prefix.
TEST_F(CardPlay, PartnerWinningLastSeatThrowsLow) {
  struct Case {
    const char* south;
    const char* card;
  };
  const Case cases[] = {{"AH,7H,KD", "7H"}, {"AS,4C,6C,KD,QD", "4C"}, {"AD,4C,KC", "4C"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    pf().ClearTrick();
    shared().m_strHintText.clear();
    Seat(0, "Jingles");
    Deal(c.south, "6C,6D", "8C,8D", "9C,9D");
    Contract(1, 140);
    Lay(1, {"9H", "KH", "5H"});
    EXPECT_EQ(Play(0), c.card);
    EXPECT_EQ(shared().m_strHintText.rfind("undercut your partner with the ", 0), 0u);
  }
}

// East sits out, so North is the only one behind West's 7H. Its choice depends on the personality
// and on whether it holds a Heart below the 7.
TEST_F(CardPlay, DefendingAgainstMisere) {
  struct Case {
    const char* who;
    const char* north;
    const char* card;
  };
  const Case cases[] = {
      {"Mavis", "5H,9H,KH,4C", "9H"},  // the beginner takes the trick as cheaply as it can
      {"Hugo", "5H,9H,KH,4C", "5H"},   // others go under the maker
      {"Hugo", "9H,QH,KH,4C", "KH"},   // cannot go under: as high as possible, the maker is safe
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " " + c.north);
    pf().ClearTrick();
    Seat(2, c.who);
    Deal("4D,5D", "7H,6S,5C", c.north, "TC,JC,QC");
    Contract(1, kBidMisere);
    players().SetNotPlaying(3, true);  // West plays alone
    Lay(1, {"7H"});
    EXPECT_EQ(Play(2), c.card);
  }
}

// Bid 120 is No Trump here. For each hand South leads, and the joker must never be that lead.
TEST_F(CardPlay, NoJokerIsLedInNoTrump) {
  for (const char* south : {"LJ,4C", "LJ,AH,KH,QH,5C", "LJ,AS"}) {
    SCOPED_TRACE(south);
    Seat(0, "Jingles");
    Deal(south, "6C,6D,7D", "8C,8D,9D", "9C,TD,5D");
    Contract(0, 120);
    pf().SetLeader(0);
    EXPECT_NE(Play(0), "LJ");
  }
}

// South is void in Hearts on a Heart lead with Spades trumps, so it gives up the 8C and keeps the
// Ace, the joker and the bower.
TEST_F(CardPlay, ThrowingAwayKeepsAcesAndTheJoker) {
  Seat(0, "Hugo");
  Deal("AD,LJ,JS,8C", "5H,6H", "7H,8H", "9H,TH");
  Contract(1, 140);
  Lay(1, {"5H"});
  EXPECT_EQ(GetCardText(ai().PickDumpLow(0)), "8C");
  EXPECT_TRUE(NothingHidden());
  // Following suit always throws the lowest card of the suit.
  GiveHand(0, "AH,6H,4H,KS");
  EXPECT_EQ(GetCardText(ai().PickDumpLow(0)), "4H");
}

// North's JS already beats the AH and East's only trump, the 5S, cannot beat it. PickTrumpCard
// therefore gives the same card as PickDumpLow.
TEST_F(CardPlay, TrumpChoiceFallsBackToAThrowWhenNothingWins) {
  Seat(3, "Hugo");
  Deal("4H,5H", "AH,6C", "JS,7C", "5S,4C,9D");
  Contract(1, 140);
  Lay(1, {"AH", "JS"});
  const int card = ai().PickTrumpCard(3);
  EXPECT_FALSE(IsTrumpText(GetCardText(card)));
  EXPECT_EQ(card, ai().PickDumpLow(3));
}

// GuaranteedWinCards counts South's sure tricks, with South leading and Spades trumps. The hand
// that is outnumbered and outranked gets -2 rather than zero.
TEST_F(CardPlay, SureTricks) {
  struct Case {
    const char* south;
    const char* west;
    const char* north;
    int sure;
  };
  const Case cases[] = {
      // Every trump and the rest of Hearts.
      {"JS,AS,KS,AH,KH", "5D,6D,7D,8D,9D", "TC,QC,KC,AC,8C", 5},
      // Three top trumps against one, and two losers.
      {"JS,AS,KS,4D,5D", "QS,6C,7C,9C,5C", "TC,QC,KC,AC,8C", 3},
      // Outnumbered and outranked.
      {"AS,4D,5D,6D,7D", "KS,QS,JS,8C,9C", "TC,QC,KC,AC,5C", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    pf().ClearTrick();
    Deal(c.south, c.west, c.north, "TD,JD,QD,KD,AD", "LJ");
    Contract(0, 140);
    pf().SetLeader(0);
    EXPECT_EQ(ai().GuaranteedWinCards(0, false), c.sure);
    EXPECT_TRUE(NothingHidden());
  }
}

}  // namespace
}  // namespace fh::test
