// The hand-inspection helpers the decisions are written in, and the hint text.
#include <gtest/gtest.h>

#include "AIFixture.h"

namespace fh::test {
namespace {

class Helpers : public AIFixture {
 protected:
  void SetUp() override { Seat(1, "Jingles"); }
  std::string Text(int card) { return GetCardText(card); }
};

TEST_F(Helpers, SuitLengths) {
  Deal("4C,7C,9C,QC,5S,8S,TS,KS,AH,5D", "", "", "");
  EXPECT_EQ(shared().LongestSuit(0), kSpades);  // ties go to the higher suit
  EXPECT_EQ(shared().LongSuitCount(0), 4);
  EXPECT_EQ(shared().ShortSuitCount(0), 1);
  EXPECT_EQ(shared().ShortestSuit(0), kHearts);
  Contract(1, 100);  // Hearts trumps: the shortest side suit is now Diamonds
  EXPECT_EQ(shared().ShortestSuit(0), kDiamonds);
  EXPECT_EQ(shared().SuitCountsInRange(0, 4, 10), 2);
  EXPECT_FALSE(shared().IsOnlySuitLeft(0, kClubs));
  EXPECT_FALSE(shared().IsOnlySuitLeft(0, kAnySuit));
  EXPECT_EQ(shared().ShortSuitCount(-2), 0);
  EXPECT_EQ(shared().LongestSuit(-2), -2);
}

TEST_F(Helpers, SingletonEtc) {
  const std::pair<int, const char*> cases[] = {
      {0, "void"}, {1, "singleton"}, {2, "doubleton"}, {3, "tripleton"}, {5, "from 5-card suit"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(clsAIShared::SingletonEtc(n), text);
}

TEST_F(Helpers, RankCountsFollowTheTrump) {
  Deal("JH,JD,LJ,AH,5H,KC,QC,4D,6D,AS", "", "", "");
  Contract(1, 100);  // Hearts: JH right bower, JD left bower, the joker a trump
  EXPECT_EQ(shared().AboveRankCount(0, kHearts, kAce), 3);
  EXPECT_EQ(shared().BelowRankCount(0, kDiamonds, kJack), 2);
  EXPECT_EQ(shared().RankCount(0, kAce), 2);
  EXPECT_FLOAT_EQ(shared().SuitMean(0, kClubs), 10.5f);
  EXPECT_FLOAT_EQ(shared().SuitMean(0, kSpades), 12.0f);
  EXPECT_FLOAT_EQ(shared().SuitMean(0, 5), 0.0f);
}

TEST_F(Helpers, LowAndHighPicks) {
  Deal("JS,AS,9S,5S,KH", "", "", "");
  Contract(1, 140);  // Spades
  // Lowest of any suit keeps trumps back...
  EXPECT_EQ(Text(shared().PickLowRank(0, kAnySuit)), "KH");
  EXPECT_EQ(Text(shared().PickHighRank(0, kAnySuit)), "JS");
  // ...unless trump was led to the trick.
  Lay(1, {"7S"});
  EXPECT_EQ(Text(shared().PickLowRank(0, kAnySuit)), "5S");
  GiveHand(0, "JS,9S");
  EXPECT_EQ(Text(shared().PickLowRank(0, kAnySuit)), "9S");
  EXPECT_EQ(shared().PickLowRank(0, kClubs), kNoCard);
  EXPECT_EQ(shared().PickHighRank(-2, kAnySuit), kNoCard);
}

TEST_F(Helpers, PicksWithKittyPreferTheKittyOnTies) {
  tc().m_iTrumpsuit = kSpades;
  tc().m_iJokerSuit = kSpades;
  tc().SetBid(2, 80);
  GiveHand(2, "AH,3H,AS");
  hand().SetKittyCard(0, C("KH"));
  hand().SetKittyCard(1, C("2H"));
  hand().SetKittyCard(2, C("HJ"));
  EXPECT_EQ(shared().PickHighRankWithKitty(kHearts), C("AH"));
  EXPECT_EQ(shared().PickLowRankWithKitty(kHearts), C("2H"));
  // Any suit: the high pick may take a trump, the low pick may not.
  EXPECT_EQ(shared().PickHighRankWithKitty(kAnySuit), kHighJoker);
  EXPECT_EQ(shared().PickLowRankWithKitty(kAnySuit), C("2H"));
}

TEST_F(Helpers, ClosestWinnerAndLoser) {
  struct Case {
    int trump;
    const char* lead;  // West leads, then North
    const char* second;
    const char* hand;  // East's hand
    const char* winner;
    const char* loser;
  };
  const Case cases[] = {
      // Following suit: the cheapest card above, the dearest below.
      {kSpades, "9H", "--", "5H,TH,KH,AS", "TH", "5H"},
      // Every card of the suit outranks the high card: no loser.
      {kSpades, "4H", "--", "9H,KH,AS", "9H", "--"},
      // Void, holding trumps, high card not a trump: the lowest trump.
      {kSpades, "AH", "--", "QD,5S,AS,JS", "5S", "QD"},
      // Void and the high card a trump: the closest trump above it.
      {kSpades, "AH", "8S", "QD,5S,AS,JS", "AS", "QD"},
      // A trump is winning: every card of the led suit loses, the dearest goes.
      {kSpades, "AH", "8S", "5H,KH,TS", "--", "KH"},
      // No trumps and void: nothing wins.
      {kSpades, "AH", "--", "QD,5C", "--", "QD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " on " + c.lead);
    pf().ClearTrick();
    GiveHand(3, c.hand);
    Contract(1, tc().CalcBidValue(7, c.trump));
    if (std::string(c.second) == "--")
      Lay(1, {c.lead});
    else
      Lay(1, {c.lead, c.second});
    const int led = pf().m_iSuitLed;
    EXPECT_EQ(Text(shared().PickClosestWinner(3, led, kNoCard)), std::string(c.winner) == "--" ? "??" : c.winner);
    EXPECT_EQ(Text(shared().PickClosestLoser(3, led, kNoCard)), std::string(c.loser) == "--" ? "??" : c.loser);
    EXPECT_TRUE(NothingHidden());
  }
  EXPECT_EQ(shared().PickClosestWinner(3, kAnySuit, kNoCard), kNoCard);
  EXPECT_EQ(shared().PickClosestLoser(-2, kHearts, kNoCard), kNoCard);
}

TEST_F(Helpers, HighestNotPlayedLooksAtTheTrick) {
  Deal("KH,2C", "AH,3C", "5H,4C", "6H,5C");
  Contract(1, 140);
  EXPECT_FALSE(shared().HighestNotPlayed(C("KH")));
  GiveHand(1, "3C");
  Lay(1, {"AH"});
  EXPECT_FALSE(shared().HighestNotPlayed(C("KH")));  // the Ace lies in the trick
  pf().ClearTrick();
  EXPECT_TRUE(shared().HighestNotPlayed(C("KH")));
  EXPECT_FALSE(shared().HighestNotPlayed(kNoCard));
}

TEST_F(Helpers, TheExpertPlaysTheTopOfARun) {
  // East holds Q-J-T of Clubs; South's Ace and King of Clubs were played.
  Deal("AC,KC,5H", "AD,6H", "7H,8H", "QC,JC,TC,9H");
  Contract(1, 180);  // Diamonds
  GiveHand(0, "5H");
  Seat(3, "Jingles");
  EXPECT_EQ(Text(shared().PickHighestInRun(3, C("TC"))), "QC");
  Seat(3, "Hugo");
  EXPECT_EQ(Text(shared().PickHighestInRun(3, C("TC"))), "TC");
}

TEST_F(Helpers, HelpersThatHideCardsPutBackOnlyTheirOwn) {
  Deal("4C,7C,9C,KD,5S,LJ", "AH,KH,QH,JH,TH", "8D,9D", "6S,7S");
  Contract(1, kBidMisere);  // Misere by West
  Lay(2, {"8D"});
  // A card the caller hid stays hidden; the helper's own hiding is undone.
  hand().HideCard(0, hand().Card2Index(0, C("4C")));
  const std::string before = hand().GetCardsString(0);
  shared().PickClosestLoser(0, kDiamonds, kNoCard);
  ai().EstimateTricks(0, kClubs, true);
  EXPECT_EQ(hand().GetCardsString(0), before);
  EXPECT_NE(hand().IsCardHidden(0, C("4C")), kNone);
}

TEST_F(Helpers, SuitToRunWantsALongSolidSuit) {
  Deal("AH,KH,QH,JH,9H,JS,AS,KS,QS,4D", "", "", "");
  Contract(0, 140);  // Spades
  EXPECT_EQ(shared().SuitToRun(0), kHearts);
  GiveHand(0, "AH,KH,QH,JH,9H,JS,4D");  // too few trumps to draw the others first
  EXPECT_EQ(shared().SuitToRun(0), kNone);
}

TEST_F(Helpers, HintTextIsCollectedForSouthOnly) {
  shared().m_strHintText.clear();
  shared().SetDecidingSeat(1);
  shared().AddHintText("play the ", C("AS"), ", first");
  EXPECT_EQ(shared().m_strHintText, "");
  shared().SetDecidingSeat(0);
  shared().AddHintText("play the ", C("AS"), ", first");
  shared().AddHintText("play the ", C("AS"), ", first");  // not twice
  shared().AddHintText("; ", kNoCard, "");
  EXPECT_EQ(shared().m_strHintText, "play the AS, first; ");
  shared().m_flgIgnoreHintText = true;
  shared().AddHintText("lead the ", C("KH"), "");
  EXPECT_EQ(shared().m_strHintText, "play the AS, first; ");
  shared().m_flgIgnoreHintText = false;

  shared().m_strHintText = "a; ; and b; ";
  shared().CollapseDuplicateHintText();
  EXPECT_EQ(shared().m_strHintText, "a; and b");
}

TEST_F(Helpers, FindCardStringIndex) {
  const std::pair<const char*, int> cases[] = {{"AS", 0}, {"KH", 1}, {"LJ", 2}, {"2C", -2}};
  for (const auto& [card, index] : cases) EXPECT_EQ(clsAIShared::FindCardStringIndex("AS,KH,LJ", C(card)), index);
  EXPECT_EQ(clsAIShared::FindCardStringIndex("", C("AS")), -2);
  EXPECT_EQ(clsAIShared::FindCardStringIndex("AS", kNoCard), -2);
}

TEST_F(Helpers, SuitDesirabilityOfAMisereMaker) {
  Deal("4D,5D,6D,AH,KH,5C,6C,5S,6S,7S", "", "", "");
  Contract(0, 250);
  // A short suit with high cards is the dangerous one to hold.
  EXPECT_EQ(shared().HatedSuit(0), kHearts);
  EXPECT_NE(shared().PreferredSuit(0), kHearts);
  EXPECT_EQ(shared().SuitDesirability(0, kAnySuit), kNone);
}

}  // namespace
}  // namespace fh::test
