// Assigning the cards of a hand: the suit boxes' texts, the swaps from
// another hand and from the kitty, the moves between seats and their
// refusals, the final check, the way back by the backup game, and the hand
// bid again with the assigned cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "FlowHarness.h"
#include "flow/CardAssignment.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

constexpr int kCutthroat = 215;
constexpr int kTenNoTrump = 520;

// ---------------------------------------------------------------- the boxes' texts

TEST(SuitBoxText, TypingIsMadeRegular) {
  const struct Case {
    const char* typed;
    const char* normal;
  } cases[] = {
      {"H Q T 9 3", "H Q T 9 3"}, {"h q t 9 3", "H Q T 9 3"}, {"10 9 8", "T 9 8"}, {"109 8", "T 9 8"},
      {"akq", "A K Q"},           {"  a   k  ", "A K"},        {"10 10", "T 1 0"}, {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseSuitBox(c.typed), c.normal) << '"' << c.typed << '"';
}

TEST(SuitBoxText, TypedCardsAreReadSpadesHeartsClubsDiamonds) {
  SuitBoxes boxes;
  boxes[kSpades] = NormaliseSuitBox("h l a");
  boxes[kHearts] = NormaliseSuitBox("10 9 8");
  boxes[kDiamonds] = "K";
  boxes[kClubs] = "2";
  const std::vector<std::string> typed = TypedCardTexts(boxes);
  EXPECT_EQ(typed, (std::vector<std::string>{"HS", "LS", "AS", "TH", "9H", "8H", "2C", "KD"}));
  std::vector<Card> cards;
  for (const std::string& text : typed) cards.push_back(CardFromText(text));
  EXPECT_EQ(cards, (std::vector<Card>{kHighJoker, kLowJoker, CardFromText("AS"), CardFromText("TH"),
                                      CardFromText("9H"), CardFromText("8H"), CardFromText("2C"),
                                      CardFromText("KD")}));
  // A letter that is no rank reads as no card.
  boxes = {};
  boxes[kHearts] = "X";
  EXPECT_EQ(CardFromText(TypedCardTexts(boxes).at(0)), kNoCard);
}

class SeatBoxesTest : public HandsFixture {};

TEST_F(SeatBoxesTest, CardsShowUnderTheirPrintedSuitWithJokersUnderSpades) {
  const char* dealt[] = {"JH", "JD", "LJ", "HJ", "AS", "2C", "TD"};
  for (int slot = 0; slot < 7; ++slot) core.hand->SetCardDealt(kWest, slot, CardFromText(dealt[slot]));
  SuitBoxes expected;
  expected[kSpades] = "A H L ";
  expected[kHearts] = "J ";
  expected[kDiamonds] = "T J ";
  expected[kClubs] = "2 ";
  // The left bower (Jack of Hearts under Diamonds) stays under Hearts.
  EXPECT_EQ(SeatBoxes(*core.hand, kWest, kDiamonds, kDiamonds), expected);
  EXPECT_EQ(SeatBoxes(*core.hand, kWest, kNone, kNone), expected);
  EXPECT_EQ(SeatBoxes(*core.hand, kSouth, kDiamonds, kDiamonds), SuitBoxes{});
}

// ---------------------------------------------------------------- the swaps

class AssignTest : public FlowTest {
 protected:
  AssignTest() {
    host.MutableFolders().installFolder = FreshFolder("program");
    Deal(kNorth);
  }

  std::vector<Card> Held(Seat seat) {
    std::vector<Card> cards;
    for (int slot = 0; slot < clsHand::kDealtSlots; ++slot) cards.push_back(hand().GetCard(seat, slot));
    return cards;
  }
  std::vector<Card> Kitty() {
    std::vector<Card> cards;
    for (int slot = 0; slot < hand().GetKittySize(); ++slot) cards.push_back(hand().GetKittyCard(slot));
    return cards;
  }
  static std::vector<std::string> Texts(const std::vector<Card>& cards) {
    std::vector<std::string> texts;
    for (Card card : cards) texts.push_back(GetCardText(card));
    return texts;
  }
  // Every card of the deal, held or in the kitty.
  std::multiset<Card> AllCards() {
    std::multiset<Card> cards;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat)
      for (Card card : Held(seat)) cards.insert(card);
    for (Card card : Kitty()) cards.insert(card);
    return cards;
  }
  // Boxes holding these cards (a card that is none typed as "X").
  static SuitBoxes BoxesOf(const std::vector<Card>& cards) {
    SuitBoxes boxes;
    for (Card card : cards) {
      if (!IsCardCode(card)) {
        boxes[kHearts] += "X ";
        continue;
      }
      boxes[card >= kLowJoker ? kSpades : card / kRanksPerSuit] += GetRankLetter(card, kNone, kNone) + " ";
    }
    return boxes;
  }
  // The seat's cards in boxes, with one card changed.
  SuitBoxes BoxesWith(Seat seat, Card from, Card to) {
    std::vector<Card> cards = Held(seat);
    std::replace(cards.begin(), cards.end(), from, to);
    return BoxesOf(cards);
  }
  bool Said(const std::string& text) {
    return std::find(host.messages.begin(), host.messages.end(), text) != host.messages.end();
  }
};

TEST_F(AssignTest, ACardTypedForASeatTradesPlacesWithTheCardInThatSlot) {
  const std::vector<Card> south = Held(kSouth), west = Held(kWest);
  const std::multiset<Card> all = AllCards();
  // West is given South's card of slot 5 in place of its own card of slot 3.
  std::vector<std::string> typed = Texts(west);
  typed[3] = GetCardText(south[5]);
  AssignTypedCards(hand(), kWest, typed);

  EXPECT_EQ(hand().GetCard(kWest, 3), south[5]);
  EXPECT_EQ(hand().GetCard(kSouth, 5), west[3]);
  // The dealt hands follow.
  EXPECT_EQ(hand().GetCardDealt(kWest, 3), south[5]);
  EXPECT_EQ(hand().GetCardDealt(kSouth, 5), west[3]);
  EXPECT_EQ(AllCards(), all);
}

TEST_F(AssignTest, ACardTakenFromTheKittyLeavesTheDisplacedCardThere) {
  const std::vector<Card> west = Held(kWest), kitty = Kitty();
  std::vector<std::string> typed = Texts(west);
  typed[3] = GetCardText(kitty[1]);
  AssignTypedCards(hand(), kWest, typed);

  EXPECT_EQ(hand().GetCard(kWest, 3), kitty[1]);
  EXPECT_EQ(hand().GetKittyCard(1), west[3]);
}

TEST_F(AssignTest, TypedCardsEndInTheirSlotsAndTheKittyKeepsTheCardTheyDisplaced) {
  // A kitty card first, then South's own cards in reverse order without its
  // first one: every typed card ends in its slot, the first one in the kitty.
  const std::vector<Card> south = Held(kSouth), kitty = Kitty();
  std::vector<Card> wanted = {kitty[0]};
  for (int slot = 9; slot >= 1; --slot) wanted.push_back(south[slot]);
  AssignTypedCards(hand(), kSouth, Texts(wanted));

  EXPECT_EQ(Held(kSouth), wanted);
  EXPECT_EQ(hand().GetKittyCard(0), south[0]);
}

TEST_F(AssignTest, RepeatedTypedCardsEndWithEveryCardStillThere) {
  const std::vector<Card> kitty = Kitty();
  const std::multiset<Card> all = AllCards();
  std::vector<std::string> typed(kAssignedCards, GetCardText(kitty[2]));
  typed[4] = GetCardText(kitty[0]);
  AssignTypedCards(hand(), kSouth, typed);
  EXPECT_EQ(AllCards(), all);
}

// ---------------------------------------------------------------- the window's steps

TEST_F(AssignTest, OpeningSavesTheGameAndShowsSouthsDealtCards) {
  // A card played leaves the hand; opening puts it back.
  const Card played = hand().GetCard(kSouth, 0);
  hand().SetCard(kSouth, 0, kNoCard);
  fs::path backup;
  {
    CardAssignment assignment(core);
    backup = assignment.BackupPath();
    EXPECT_EQ(backup, host.Folders().installFolder / "SaveGame" / "assign.txt");
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_TRUE(hand().m_flgAssigningCards);
    EXPECT_EQ(hand().GetCard(kSouth, 0), played);
    EXPECT_EQ(assignment.EditedSeat(), kSouth);
    EXPECT_EQ(assignment.PositionNames(), (std::vector<std::string>{"South", "West", "North", "East"}));
    EXPECT_EQ(assignment.Boxes(), SeatBoxes(hand(), kSouth, kNone, kNone));
  }
  // Closing removes the backup.
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_FALSE(hand().m_flgAssigningCards);
}

TEST_F(AssignTest, ASeatWithTheWrongNumberOfTypedCardsCannotBeLeft) {
  CardAssignment assignment(core);
  const std::vector<Card> south = Held(kSouth);
  // Nine cards: one letter taken out.
  std::vector<Card> nine = south;
  nine.pop_back();
  SuitBoxes boxes = BoxesOf(nine);
  EXPECT_FALSE(assignment.ChangePosition(boxes, 1));
  EXPECT_TRUE(Said("South has the wrong number of cards!"));
  EXPECT_EQ(assignment.EditedSeat(), kSouth);
  EXPECT_EQ(Held(kSouth), south);

  // Ten cards move on to the chosen seat, typed in any letter case.
  const SuitBoxes shown = assignment.Boxes();
  boxes = shown;
  for (std::string& text : boxes)
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(assignment.ChangePosition(boxes, 2));
  EXPECT_EQ(assignment.EditedSeat(), kNorth);
  EXPECT_EQ(assignment.Boxes(), SeatBoxes(hand(), kNorth, kNone, kNone));
  // The boxes were made regular on the way.
  for (Suit suit : kSuitBoxOrder) EXPECT_EQ(boxes[suit], NormaliseSuitBox(shown[suit]));
  const std::vector<Card> after = Held(kSouth);
  EXPECT_EQ(std::multiset<Card>(south.begin(), south.end()), std::multiset<Card>(after.begin(), after.end()));
}

TEST_F(AssignTest, TheFinalCheckRefusesACardHeldTwiceOrAShortHand) {
  {
    CardAssignment assignment(core);
    const Card twice = hand().GetCard(kSouth, 4);
    hand().SetCard(kEast, 9, twice);
    SuitBoxes boxes = assignment.Boxes();
    EXPECT_FALSE(assignment.Accept(boxes));
    EXPECT_EQ(host.messages.back(), "Sorry, but you assigned the " + GetCardText(twice) +
                                        " to the South player and East player. Please update the hands to be legal "
                                        "before proceeding.");
  }
  Deal(kNorth);
  {
    CardAssignment assignment(core);
    SuitBoxes boxes = assignment.Boxes();
    ASSERT_TRUE(assignment.ChangePosition(boxes, 1));
    // West types a letter that is no rank in place of one card.
    boxes = BoxesWith(kWest, hand().GetCard(kWest, 0), kNoCard);
    ASSERT_TRUE(assignment.ChangePosition(boxes, 2));
    EXPECT_EQ(hand().CountCards(kWest), 9);
    boxes = assignment.Boxes();
    EXPECT_FALSE(assignment.Accept(boxes));
    EXPECT_EQ(host.messages.back(), "Sorry, the West player has 9 cards.  They need 10.  Please complete the hand.");
    EXPECT_EQ(table().m_iSelected, kSelectNone);
  }
}

TEST_F(AssignTest, OkAcceptsLegalHandsAndKeepsThemAsDealt) {
  const std::vector<Card> south = Held(kSouth), west = Held(kWest);
  CardAssignment assignment(core);
  // South takes West's card of slot 2 in place of its card of slot 7.
  SuitBoxes boxes = BoxesWith(kSouth, south[7], west[2]);
  ASSERT_TRUE(assignment.Accept(boxes));
  EXPECT_EQ(assignment.EditedSeat(), kWest);
  EXPECT_TRUE(Said("All hands have been validated and successfully assigned as you specified.  The new hand will "
                   "now be replayed."));
  EXPECT_EQ(table().m_iSelected, kAssignmentAccepted);
  EXPECT_TRUE(hand().HasCardValue(kSouth, west[2]));
  EXPECT_TRUE(hand().HasCardValue(kWest, south[7]));
  // A rebid starts from the dealt hands: they hold the assignment.
  hand().RestoreCards();
  EXPECT_TRUE(hand().HasCardValue(kSouth, west[2]));
  EXPECT_TRUE(hand().HasCardValue(kWest, south[7]));
}

TEST_F(AssignTest, TheShufflerIsTheSeatOfTheChosenEntryAlsoWhenASeatSitsOut) {
  sc().SetVariation(kCutthroat, false);
  Deal(kWest);
  ASSERT_TRUE(players().IsNotPlaying(kNorth));
  CardAssignment assignment(core);
  EXPECT_EQ(assignment.PositionNames(), (std::vector<std::string>{"South", "West", "East"}));
  EXPECT_EQ(assignment.NextPosition(), 1);
  assignment.MakeShuffler(2);
  EXPECT_EQ(players().GetDealer(), kEast);
  EXPECT_EQ(host.messages.back(), players().GetName(kEast) + " is now the shuffler for this hand.");
}

TEST_F(AssignTest, CancelBringsBackTheHandsKittyAndDealerOfTheOpening) {
  std::vector<std::vector<Card>> before;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) before.push_back(Held(seat));
  const std::vector<Card> kittyBefore = Kitty();
  const Seat dealerBefore = players().GetDealer();
  {
    CardAssignment assignment(core);
    SuitBoxes boxes = BoxesWith(kSouth, before[kSouth][1], kittyBefore[0]);
    ASSERT_TRUE(assignment.ChangePosition(boxes, 1));
    boxes = BoxesWith(kWest, before[kWest][0], before[kSouth][2]);
    ASSERT_TRUE(assignment.ChangePosition(boxes, 3));
    assignment.MakeShuffler(1);
    ASSERT_NE(Kitty(), kittyBefore);
    assignment.Cancel();
    EXPECT_EQ(table().m_iSelected, kAssignmentCancelled);
  }
  EXPECT_TRUE(Said(
      "Since you cancelled, the hands will be reset to the way they were before you started assigning them."));
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) EXPECT_EQ(Held(seat), before[seat]) << seat;
  EXPECT_EQ(Kitty(), kittyBefore);
  EXPECT_EQ(players().GetDealer(), dealerBefore);
  // The restored hand is bid again.
  EXPECT_TRUE(engine().m_flgRebidHand);
}

// ---------------------------------------------------------------- in a running hand

TEST_F(AssignTest, AcceptedHandsAreBidAgainAndPlayed) {
  // East deals: South bids first and makes ten No Trump at once.
  players().SetDealer(kNorth);
  bids = {kTenNoTrump};
  engine().flgConcedeTricks = false;
  std::vector<std::string> southAtBids;
  Card given = kNoCard;
  hook = [&] {
    if (engine().m_GameState != GameState::NewHand || !table().m_flgBidGridShown) return false;
    southAtBids.push_back(hand().GetCardsString(kSouth));
    if (southAtBids.size() > 1) return false;
    // As the command does: the assignment, then the auction again.
    CardAssignment assignment(core);
    given = hand().GetCard(kEast, 0);
    SuitBoxes boxes = BoxesWith(kSouth, hand().GetCard(kSouth, 0), given);
    if (!assignment.Accept(boxes)) return false;
    engine().m_flgRebidHand = true;
    return true;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  ASSERT_EQ(southAtBids.size(), 2u);
  EXPECT_EQ(southAtBids[1].find(GetCardText(given)) != std::string::npos, true) << southAtBids[1];
  EXPECT_EQ(southAtBids[0].find(GetCardText(given)), std::string::npos);
  // The hand was played out with the assigned cards.
  EXPECT_EQ(playTurns, 10);
  EXPECT_EQ(hand().CountCards(kSouth), 0);
}

TEST_F(AssignTest, HandsAssignedDuringThePlayAreBidAgainWithNoCardPlayedLeftOver) {
  players().SetDealer(kNorth);
  bids = {kTenNoTrump, kTenNoTrump};
  engine().flgConcedeTricks = false;
  const auto sortedHands = [this] {
    std::vector<std::multiset<Card>> hands;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
      const std::vector<Card> held = Held(seat);
      hands.emplace_back(held.begin(), held.end());
    }
    return hands;
  };
  std::vector<std::multiset<Card>> assigned, atRebid;
  hook = [&] {
    const bool southPlays = engine().m_GameState == GameState::NewTrick && pf().GetRound() == 3;
    if (assigned.empty() && southPlays) {
      CardAssignment assignment(core);
      SuitBoxes boxes = BoxesWith(kSouth, hand().GetCard(kSouth, 0), hand().GetCard(kEast, 0));
      EXPECT_TRUE(assignment.Accept(boxes));
      assigned = sortedHands();
      engine().m_flgRebidHand = true;
      return true;
    }
    if (!assigned.empty() && atRebid.empty() && table().m_flgBidGridShown) atRebid = sortedHands();
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  ASSERT_FALSE(assigned.empty());
  EXPECT_EQ(atRebid, assigned);
  EXPECT_EQ(bidTurns, 2);
}

}  // namespace
}  // namespace fh::test
