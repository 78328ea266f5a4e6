/*
 * Checks the bid codes of the contract record (clsTrickcard) through the shared rules fixture: the
 * value schedule, the trick and suit read back from a code, the text forms used in the bid history
 * and beside each seat, who holds the high bid, and which calls are legal under the Misere, 8
 * Spades and screw-the-dealer rules. It also covers trump setting and trick counts. Looped cases
 * reset the bid history and set every seat to -2 first, because bids and history carry over
 * between iterations. Auction records each seat's bid before its history entry, the same order the
 * comment at the maker test gives for the flow.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace fh::test {
namespace {

class Bids : public RulesFixture {};

// A code grows by 20 per suit step in the order Spades, Clubs, Diamonds, Hearts, No Trump, and by
// 100 per trick, starting from 6 Spades at 40. So 7 Diamonds is 80 + 100 = 180, and 10 No Trump is
// 120 + 400 = 520. Eleven tricks, five tricks, suit 5 and kNone each give 0.
TEST_F(Bids, Schedule) {
  struct Case { int tricks, suit, value; };
  const Case cases[] = {
      {6, kSpades, 40},   {6, kClubs, 60},    {6, kDiamonds, 80}, {6, kHearts, 100}, {6, kNoTrump, 120},
      {7, kDiamonds, 180}, {8, kClubs, 260},  {9, kHearts, 400},  {10, kHearts, 500}, {10, kNoTrump, 520},
      {11, kSpades, 0},   {5, kHearts, 0},    {8, 5, 0},          {8, kNone, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(contract().CalcBidValue(c.tricks, c.suit), c.value) << c.tricks << "/" << c.suit;
  // The Misere codes sit between 8 Spades and 8 Clubs, and 10 Diamonds and 10 Hearts.
  EXPECT_LT(contract().CalcBidValue(8, kSpades), kBidMisere);
  EXPECT_GT(contract().CalcBidValue(8, kClubs), kBidMisere);
  // From the schedule these bounds are 240 and 260 around Misere (250), and 480 and 500 around
  // Open Misere (490).
  EXPECT_LT(contract().CalcBidValue(10, kDiamonds), kBidOpenMisere);
  EXPECT_GT(contract().CalcBidValue(10, kHearts), kBidOpenMisere);
}

// Reading goes the other way: 480 gives 10 tricks in Diamonds. Misere 250 and Open Misere 490 read
// as 0 tricks in No Trump. The negative codes -1, -2 and -3 read as 0 tricks with the code itself
// returned as the suit. 20 lies below 6 Spades and reads as -2 tricks.
TEST_F(Bids, TricksAndSuitOfACode) {
  struct Case { int bid, tricks, suit; };
  const Case cases[] = {
      {520, 10, kNoTrump}, {240, 8, kSpades}, {100, 6, kHearts},  {200, 7, kHearts},   {300, 8, kHearts},
      {400, 9, kHearts},   {500, 10, kHearts}, {120, 6, kNoTrump}, {480, 10, kDiamonds}, {160, 7, kClubs},
      {250, 0, kNoTrump},  {490, 0, kNoTrump}, {-1, 0, -1},        {-2, 0, -2},          {-3, 0, -3},
      {20, -2, kNoTrump},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(contract().TricksFromBidValue(c.bid), c.tricks) << c.bid;
    EXPECT_EQ(contract().SuitFromBidValue(c.bid), c.suit) << c.bid;
  }
  // After SetBid(false) on the rules, even the schedule code 520 reads as 0 tricks.
  rules().SetBid(false);
  EXPECT_EQ(contract().TricksFromBidValue(520), 0);
}

// A trick count followed by S, C, D, H or NT gives the schedule code, and P, M and O give -3, 250
// and 490. Anything else gives 0, including eleven tricks, an empty string and an unknown suit
// letter.
TEST_F(Bids, TextsOfBids) {
  struct Case { std::string text; int bid; };
  for (const Case& c : {Case{"7NT", 220}, Case{"10H", 500}, Case{"P", -3}, Case{"M", 250}, Case{"O", 490},
                        Case{"6S", 40}, Case{"8C", 260}, Case{"9D", 380}, Case{"11S", 0}, Case{"", 0}, Case{"7X", 0}})
    EXPECT_EQ(contract().ConvertStringToBidValue(c.text), c.bid) << c.text;

  // Every code that the history writes reads back as itself.
  for (int bid : {-3, 250, 490})
    EXPECT_EQ(contract().ConvertStringToBidValue(contract().BidHistoryEntry(bid)), bid);
  // Round-trips all 25 schedule codes (6 to 10 tricks over suits 0 to 4) through the history text
  // and back.
  for (int tricks = 6; tricks <= 10; ++tricks)
    for (int suit = 0; suit <= 4; ++suit) {
      const int bid = contract().CalcBidValue(tricks, suit);
      EXPECT_EQ(contract().ConvertStringToBidValue(contract().BidHistoryEntry(bid)), bid) << bid;
    }
  // -2 and -1 write nothing to the history, so they cannot round-trip and are kept out of the
  // loops above.
  EXPECT_EQ(contract().BidHistoryEntry(-2), "");
  EXPECT_EQ(contract().BidHistoryEntry(-1), "");
}

// Beside the seat a suit bid shows only its trick count (8 Diamonds as "8", 10 Hearts as "10"),
// while No Trump keeps its suffix. -1 shows "?", -2 shows nothing and -3 shows "P". The Misere
// word follows the American setting.
TEST_F(Bids, BidTextBesideTheSeat) {
  struct Case { int bid; bool american; std::string text; };
  const Case cases[] = {
      {-1, false, "?"},   {-2, false, ""},   {-3, false, "P"},     {250, false, "Mis"}, {250, true, "Nul"},
      {490, false, "Open"}, {220, false, "7NT"}, {520, false, "10NT"}, {280, false, "8"},  {500, false, "10"},
  };
  for (const Case& c : cases) {
    rules().SetAmerican(c.american);
    // The text comes from the bid set here alone; no history entry is added.
    contract().SetBid(1, c.bid);
    EXPECT_EQ(contract().GetBidText(1), c.text) << c.bid;
  }
}

// The -2 and -1 calls leave no entry and take no turn, so the seven calls make five entries. With
// East (3) as dealer, entry 1 (6S) goes to seat 3 + 1 + 1 = 5 mod 4, which is West, and entry 3
// (7NT) goes to seat 7 mod 4, which is East.
TEST_F(Bids, HistoryAndWhoMadeABid) {
  seats.SetDealer(3);
  for (int bid : {-3, 40, -2, -1, 250, 220, 490}) contract().AddBidToHistory(0, bid);
  EXPECT_EQ(contract().GetBidHistory(), "P,6S,M,7NT,O,");
  // Entry k belongs to seat dealer + 1 + k.
  EXPECT_EQ(contract().MatchBidHistory(40), kWest);
  EXPECT_EQ(contract().MatchBidHistory(220), kEast);
  EXPECT_EQ(contract().MatchBidHistory(500), kNone);
  // SetBidHistory replaces the whole text, and ResetBidHistory empties it.
  contract().SetBidHistory("7H,");
  EXPECT_EQ(contract().GetBidHistory(), "7H,");
  contract().ResetBidHistory();
  EXPECT_EQ(contract().GetBidHistory(), "");
}

TEST_F(Bids, RecordingBids) {
  // 140 is 7 Spades, so West becomes maker and Spades counts as bid. kAnySuit matches any suit
  // bid, and kNone as the seat or the suit gives false.
  contract().SetBid(1, 140);
  EXPECT_EQ(contract().GetMaker(), 1);
  EXPECT_EQ(contract().GetHighestBid(1), 140);
  EXPECT_TRUE(contract().WasSuitBidPreviously(1, kSpades));
  EXPECT_TRUE(contract().WasSuitBidPreviously(1, kAnySuit));
  EXPECT_FALSE(contract().WasSuitBidPreviously(1, kHearts));
  EXPECT_FALSE(contract().WasSuitBidPreviously(kNone, kSpades));
  EXPECT_FALSE(contract().WasSuitBidPreviously(1, kNone));

  // The high bidder's pass leaves his bid standing; another seat's pass is recorded.
  contract().SetBid(1, kBidPass);
  EXPECT_EQ(contract().GetBid(1), 140);
  contract().SetBid(2, 160);
  // North now holds 160, so West's pass is stored as his bid. GetHighestBid still remembers 140,
  // and the maker moves to North.
  contract().SetBid(1, kBidPass);
  EXPECT_EQ(contract().GetBid(1), kBidPass);
  EXPECT_EQ(contract().GetHighestBid(1), 140);
  EXPECT_EQ(contract().GetMaker(), 2);

  // Misere marks no suit; choosing keeps the highest bid; -2 clears it.
  contract().SetBid(3, 250);
  EXPECT_FALSE(contract().WasSuitBidPreviously(3, kAnySuit));
  contract().SetBid(3, kBidChoosing);
  EXPECT_EQ(contract().GetHighestBid(3), 250);
  contract().SetBid(3, kBidNone);
  EXPECT_EQ(contract().GetHighestBid(3), kBidNone);
  // Asked for kNone, GetHighestBid answers kNone rather than a bid code.
  EXPECT_EQ(contract().GetHighestBid(kNone), kNone);
}

// GetHighBidder gives -2 when nobody has bid or everyone passed. Between equal bids, such as 140
// by South and North, the earlier seat wins.
TEST_F(Bids, HighBidder) {
  EXPECT_EQ(contract().GetHighBidder(), -2);
  Auction(-3, -3, -3, -3);
  EXPECT_EQ(contract().GetHighBidder(), -2);
  contract().SetAllBids(-2, -2, -2, -2);
  contract().ResetBidHistory();
  Auction(140, -3, 140, -3);
  EXPECT_EQ(contract().GetHighBidder(), 0) << "equal bids keep the earlier seat";

  // 8 Spades outbids Misere only with the rule on.
  struct Case { bool rule; int south, west; int bidder; };
  // With the rule off, Misere 250 beats 8 Spades 240 whichever seat bids it. With the rule on, 240
  // beats Misere both ways, but West's 8 Clubs (260) still beats South's Misere.
  for (const Case& c : {Case{false, 240, 250, 1}, Case{true, 240, 250, 0}, Case{false, 250, 240, 0},
                        Case{true, 250, 240, 1}, Case{true, 250, 260, 1}}) {
    rules().Set8SpadesBidsOutbidsMisere(c.rule);
    contract().ResetBidHistory();
    contract().SetAllBids(-2, -2, -2, -2);
    Auction(c.south, c.west, -3, -3);
    EXPECT_EQ(contract().GetHighBidder(), c.bidder) << c.rule << " " << c.south << " " << c.west;
  }
}

TEST_F(Bids, TheMakerIsKnownFromTheFirstBid) {
  // The flow records the call before it enters the history.
  contract().SetBid(1, 40);
  EXPECT_EQ(contract().GetMaker(), 1);
  // GetBid with a side code reads that side: 100 holds West's 40, while 200 and 300 still give -2.
  EXPECT_EQ(contract().GetBid(100), 40);
  EXPECT_EQ(contract().GetBid(200), -2);
  EXPECT_EQ(contract().GetBid(300), -2);
}

// With the default Misere choice, a bid must be a schedule code above the high one (50, 0 and 540
// are not codes), and a pass is always legal. Misere may follow any high bid below 250, and Open
// Misere any below 490. Under choice "8" neither may open the auction. Under "6", "7" and "1" they
// depend on the high bid: for example, under "6" Misere may follow 7 Spades (140) but not 6 No
// Trump (120).
TEST_F(Bids, Validity) {
  struct Case { std::string mis; bool eightSpades; int high; int bid; bool valid; };
  const Case cases[] = {
      // Schedule codes above the high bid only.
      {"0", false, -2, 40, true},    {"0", false, -2, 50, false},  {"0", false, -2, 0, false},
      {"0", false, -2, 540, false},  {"0", false, 240, 240, false}, {"0", false, 240, 220, false},
      {"0", false, 240, 260, true},  {"0", false, 500, 520, true},  {"0", false, 250, 240, false},
      {"0", false, -2, kBidPass, true}, {"0", false, 520, kBidPass, true},
      // Misere and Open Misere at any time.
      {"0", false, -2, 250, true},   {"0", false, 240, 250, true},  {"0", false, 250, 250, false},
      {"0", false, 260, 250, false}, {"0", false, 250, 490, true},  {"0", false, 480, 490, true},
      {"0", false, 500, 490, false}, {"8", false, -2, 250, false},  {"8", false, -2, 490, false},
      // Only after a 7 or an 8 trick bid.
      {"6", false, 120, 250, false}, {"6", false, 140, 250, true},  {"6", false, -2, 250, false},
      {"7", false, 220, 490, false}, {"7", false, 240, 490, true},  {"7", false, 250, 490, true},
      {"1", false, 140, 250, true},  {"1", false, 220, 490, false},
      // 8 Spades outbids Misere.
      {"0", true, 240, 250, false},  {"0", true, 250, 240, true},   {"0", true, 260, 240, false},
      {"0", true, 220, 240, true},   {"0", true, 240, 240, false},  {"0", true, -2, 240, true},
      {"0", true, 220, 250, true},
  };
  for (const Case& c : cases) {
    rules().SetMisereChoice(c.mis);
    // With 8 Spades outbidding Misere, 240 beats a 250 high and Misere no longer beats 240. A 260
    // high still blocks 240, and a 220 high still allows 250.
    rules().Set8SpadesBidsOutbidsMisere(c.eightSpades);
    contract().ResetBidHistory();
    contract().SetAllBids(-2, -2, -2, -2);
    // A high of -2 means no auction at all, so the history stays empty.
    if (c.high != -2) Auction(-2, c.high, -2, -2);
    EXPECT_EQ(contract().IsBidValid(c.bid), c.valid)
        << "Mis " << c.mis << (c.eightSpades ? " 8S" : "") << " high " << c.high << " bid " << c.bid;
  }
}

TEST_F(Bids, HighBidderBeingAskedAgainIsMeasuredByHisHighestBid) {
  Auction(-2, 140, -2, -2);
  contract().SetBid(1, kBidChoosing);
  // While West is asked again (kBidChoosing), legality is measured against his remembered 140, so
  // only a higher code such as 160 is accepted.
  EXPECT_FALSE(contract().IsBidValid(140));
  EXPECT_TRUE(contract().IsBidValid(160));
}

TEST_F(Bids, HighBidderAskedAgainWhoPassesKeepsHisBid) {
  Auction(-2, 140, -2, -2);
  contract().SetBid(1, kBidChoosing);
  // A pass while choosing does not replace his bid: 140 stays, shown as "7", and West stays maker.
  contract().SetBid(1, kBidPass);
  EXPECT_EQ(contract().GetBid(1), 140);
  EXPECT_EQ(contract().GetBidText(1), "7");
  EXPECT_EQ(contract().GetHighestBid(1), 140);
  EXPECT_EQ(contract().GetMaker(), 1);
}

// With screw the dealer on, dealer South may not pass after West, North and East all passed. Any
// one of these lifts the refusal: a West bid, the rule off, another dealer, or an empty history.
TEST_F(Bids, ScrewTheDealer) {
  struct Case { bool screw; int dealer; int westBid; bool emptyHistory; bool passAllowed; };
  const Case cases[] = {
      {true, 0, -3, false, false}, {true, 0, 40, false, true}, {false, 0, -3, false, true},
      {true, 1, -3, false, true},  {true, 0, -2, true, true},
  };
  for (const Case& c : cases) {
    rules().SetScrewDealer(c.screw);
    seats.SetDealer(c.dealer);
    contract().ResetBidHistory();
    contract().SetAllBids(-2, -2, -2, -2);
    if (!c.emptyHistory) Auction(-2, c.westBid, -3, -3);
    EXPECT_EQ(contract().IsBidValid(kBidPass), c.passAllowed)
        << c.screw << " dealer " << c.dealer << " west " << c.westBid;
  }
}

TEST_F(Bids, SettingTheTrump) {
  // West's 7 Spades makes West the maker. Setting Spades sets the joker suit and the hands' sort
  // suit, gives Clubs as the opposite trump, leaves go-alone at -2 and ranks the jack of Clubs as
  // the left bower.
  Auction(-3, 140, -3, -3);
  contract().SetTrumpsuit(kSpades);
  EXPECT_EQ(contract().GetMaker(), 1);
  EXPECT_EQ(contract().GetTrumpsuit(), kSpades);
  EXPECT_EQ(contract().m_iJokerSuit, kSpades);
  EXPECT_EQ(hands().m_iSortSuit, kSpades);
  EXPECT_EQ(contract().GetOppTrumpsuit(), kClubs);
  EXPECT_EQ(contract().GetGoAlone(), -2);
  EXPECT_EQ(contract().EffectiveSuit(kHighJoker), kSpades);
  EXPECT_EQ(contract().EffectiveRank(C("JC")), kLeftBowerRank);
  EXPECT_FALSE(contract().IsMisere());

  // No Trump sorts by -2, has no opposite trump, and leaves the jack of Clubs a plain jack. kNone
  // also clears the joker suit.
  contract().SetTrumpsuit(kNoTrump);
  EXPECT_EQ(hands().m_iSortSuit, -2);
  EXPECT_EQ(contract().GetOppTrumpsuit(), kNoTrump);
  EXPECT_EQ(contract().EffectiveRank(C("JC")), kJack);

  contract().SetTrumpsuit(kNone);
  EXPECT_EQ(contract().GetOppTrumpsuit(), kNone);
  EXPECT_EQ(contract().m_iJokerSuit, kNone);

  // A replay keeps the joker suit declared for the trick.
  contract().m_iJokerSuit = kHearts;
  phase.m_flgReplayToRound = true;
  contract().SetTrumpsuit(kNoTrump);
  EXPECT_EQ(contract().m_iJokerSuit, kHearts);
}

TEST_F(Bids, MisereMakerGoesAloneInAPartnership) {
  for (int bid : {250, 490}) {
    contract().ResetBidHistory();
    contract().SetAllBids(-2, -2, -2, -2);
    contract().SetGoAlone(-2);
    // North's Misere or Open Misere under No Trump sets go-alone to North (2). Go-alone is reset
    // before each pass so every pass checks a fresh value. With the three-player rule on, it stays
    // -2.
    Auction(-3, -3, bid, -3);
    contract().SetTrumpsuit(kNoTrump);
    EXPECT_EQ(contract().GetGoAlone(), 2) << bid;
    EXPECT_TRUE(contract().IsMisere());
  }
  rules().Set3Player(true);
  contract().SetGoAlone(-2);
  contract().SetTrumpsuit(kNoTrump);
  EXPECT_EQ(contract().GetGoAlone(), -2);
}

TEST_F(Bids, TricksTaken) {
  contract().SetAllTaken(3, 2, 4, 1);
  // Side codes sum the partners: 200 is South plus North (3 + 4 = 7) and 100 is West plus East (2
  // + 1 = 3). Seat 4 lies outside the table and gives -2.
  EXPECT_EQ(contract().GetTaken(200), 7);
  EXPECT_EQ(contract().GetTaken(100), 3);
  EXPECT_EQ(contract().GetTaken(4), -2);
  EXPECT_EQ(contract().GetAllTaken(), 10);
  contract().AddTaken(1);
  contract().SubTaken(2);
  contract().AddTaken(kNone);
  contract().SetTaken(3, 5);
  // AddTaken(kNone) changes nothing. West goes from 2 to 3 and North from 4 to 3.
  EXPECT_EQ(contract().GetTaken(1), 3);
  EXPECT_EQ(contract().GetTaken(2), 3);
  EXPECT_EQ(contract().GetTaken(3), 5);
}

// PlayerColorStatus gives 100, 0 or -100 for one seat from the bid and the tricks so far. For
// example, South's 8 Hearts with North-South on 4 + 4 = 8 tricks reads 0 for South and -100 for
// West. Under Misere, a single trick by the maker, South, turns South's status to 100.
TEST_F(Bids, ContractStatusColours) {
  struct Case { bool teams; int maker; int bid; std::array<int, 4> taken; int seat; int status; };
  const Case cases[] = {
      // South bid 8 Hearts.
      {true, 0, 300, {4, 1, 4, 1}, 0, 0},     {true, 0, 300, {4, 1, 4, 1}, 1, -100},
      {true, 0, 300, {2, 2, 2, 2}, 2, 100},   {true, 0, 300, {2, 2, 2, 2}, 3, 0},
      {true, 0, 300, {3, 1, 3, 1}, 0, -100},  {true, 0, 300, {3, 1, 3, 1}, 1, -100},
      // South's Misere: the first trick defeats it.
      {true, 0, 250, {0, 3, 0, 2}, 0, 0},     {true, 0, 250, {0, 3, 0, 2}, 1, -100},
      {true, 0, 250, {1, 3, 0, 2}, 0, 100},   {true, 0, 250, {1, 3, 0, 2}, 3, 0},
      // Cutthroat: West bid 7 Spades; every seat is its own side.
      {false, 1, 140, {2, 6, 0, 0}, 1, -100}, {false, 1, 140, {2, 6, 0, 0}, 3, -100},
      {false, 1, 140, {5, 3, 0, 0}, 1, 100},  {false, 1, 140, {5, 3, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    rules().Set3Player(!c.teams);
    contract().ResetBidHistory();
    contract().SetAllBids(-2, -2, -2, -2);
    contract().SetBid(c.maker, c.bid);
    contract().SetAllTaken(c.taken[0], c.taken[1], c.taken[2], c.taken[3]);
    EXPECT_EQ(contract().PlayerColorStatus(c.seat), c.status)
        << "bid " << c.bid << " seat " << c.seat << " taken " << c.taken[0] << c.taken[1] << c.taken[2] << c.taken[3];
  }
}

// A clsTrickcard built on a phase alone, with no UseRules, UseSeats or UseHands, answers by
// default rules. Misere shows as "Mis", and pass and Open Misere are legal. A West Misere makes
// West the go-alone player, and MatchBidHistory finds no seat without a dealer.
TEST(ContractBeforeTheRest, AnswersByTheDefaultRulesUntilBound) {
  // The contract record is made before the score card, the hands and the seats.
  const PlayPhase phase;
  clsTrickcard contract(phase);
  contract.SetBid(kWest, kBidMisere);
  contract.AddBidToHistory(kWest, kBidMisere);
  EXPECT_EQ(contract.GetBidText(kWest), "Mis");
  EXPECT_TRUE(contract.IsBidValid(kBidPass));
  EXPECT_TRUE(contract.IsBidValid(kBidOpenMisere));
  EXPECT_EQ(contract.MatchBidHistory(kBidMisere), kNone) << "no dealer to count from";
  contract.SetTrumpsuit(kNoTrump);
  EXPECT_EQ(contract.GetGoAlone(), kWest) << "partnerships by default";
  EXPECT_EQ(contract.TricksFromBidValue(220), 7);
}

TEST_F(Bids, BidPanelColumns) {
  const int suits[] = {kSpades, kClubs, kDiamonds, kHearts, kNoTrump, kDiamonds};
  // Grid columns 0 to 4 give Spades, Clubs, Diamonds, Hearts and No Trump, and column 5 gives
  // Diamonds again.
  for (int column = 0; column < 6; ++column) EXPECT_EQ(clsTrickcard::ConvertGridToSuit(column), suits[column]);
}

}  // namespace
}  // namespace fh::test
