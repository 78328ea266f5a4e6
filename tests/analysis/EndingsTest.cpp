// Small endings whose answers are known: a squeeze, a finesse against a
// bower, a joker held up, and a Misere maker who cannot escape a trick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Solver.h"
#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"

namespace fh::analysis::test {
namespace {

CardSet Cards(const std::string& texts) {
  CardSet cards = 0;
  for (const std::string& text : Split(texts, ',')) cards |= CardBit(CardFromText(text));
  return cards;
}

struct Ending {
  ContractKind kind;
  Suit trump;
  Seat maker;
  Seat leader;
  // South, West, North, East; "" for a seat sitting out.
  std::array<const char*, kSeatCount> hands;
  std::vector<const char*> trick;  // cards already led, from the leader on
};

Position Lay(const Ending& ending) {
  SeatsSittingOut out{};
  std::array<CardSet, kSeatCount> hands{};
  for (Seat seat = 0; seat < kSeatCount; ++seat) {
    out[seat] = std::string(ending.hands[seat]).empty();
    if (!out[seat]) hands[seat] = Cards(ending.hands[seat]);
  }
  Position position(ending.kind, ending.trump, ending.maker, true, out, {}, ending.leader, hands);
  std::vector<Card> trick;
  for (const char* text : ending.trick) trick.push_back(CardFromText(text));
  position.LayTrick(ending.leader, kNone, trick);
  return position;
}

int ValueOf(Solver& solver, Position& position, const char* card) {
  for (const PlayValue& value : solver.PlayValues(position))
    if (value.play.card == CardFromText(card)) return value.tricks;
  ADD_FAILURE() << card << " is not a legal play";
  return -1;
}

// East alone guards both Spades (against North's Queen) and Hearts
// (against South's King): the last Club squeezes him, and North-South take
// all three tricks with two top winners.
TEST(Endings, SqueezeWinsATrickNoTopCardDoes) {
  Solver solver;
  Position squeeze = Lay({ContractKind::kNoTrump, kNoTrump, kSouth, kSouth,
                          {"AC,KH,5S", "6D,7D,8D", "AS,QS,5D", "AH,KS,JS"}, {}});
  EXPECT_EQ(ValueOf(solver, squeeze, "AC"), 3);
  EXPECT_EQ(solver.SideTricks(squeeze), 3);
  // With the Heart guard on the other side nobody is squeezed.
  Position split = Lay({ContractKind::kNoTrump, kNoTrump, kSouth, kSouth,
                        {"AC,KH,5S", "AH,7D,8D", "AS,QS,5D", "6D,KS,JS"}, {}});
  EXPECT_EQ(solver.SideTricks(split), 2);
}

// Hearts are trumps: West, ahead of North, holds the right bower. On a low
// trump North covers West's small trump with the left bower instead of
// spending the joker, and makes both tricks.
TEST(Endings, LeftBowerFinessesTheRightBower) {
  Solver solver;
  Position finesse = Lay({ContractKind::kSuit, kHearts, kSouth, kSouth,
                          {"4H,5S", "JH,6H", "LJ,JD", "7S,8S"}, {"4H", "6H"}});
  EXPECT_EQ(ValueOf(solver, finesse, "JD"), 2);
  EXPECT_EQ(ValueOf(solver, finesse, "LJ"), 1);
}

// No Trump: West, void in Spades, lets his partner's Ace hold the trick and
// keeps the joker for the Club that East leads next.
TEST(Endings, JokerHeldUpTakesTheLastTrick) {
  Solver solver;
  Position holdUp = Lay({ContractKind::kNoTrump, kNoTrump, kSouth, kNorth,
                         {"KS,AC", "LJ,5C", "2S,3D", "AS,4C"}, {"2S", "AS", "KS"}});
  EXPECT_EQ(ValueOf(solver, holdUp, "5C"), 2);
  EXPECT_EQ(ValueOf(solver, holdUp, "LJ"), 1);
}

// Misere: South holds the joker, which a player void in the suit led must
// play and which wins; whatever is led, South takes a trick.
TEST(Endings, MisereMakerMustWinTheJokersTrick) {
  Solver solver;
  Position misere = Lay({ContractKind::kMisere, kNoTrump, kSouth, kWest, {"LJ,2H", "3S,5H", "", "4S,6H"}, {}});
  EXPECT_EQ(solver.MakerTricks(misere), 1);
  // Of the two tricks, West's side takes the other whatever West leads.
  for (const PlayValue& lead : solver.PlayValues(misere)) EXPECT_EQ(lead.tricks, 1) << lead.play.card;
  Position spadeLed =
      Lay({ContractKind::kMisere, kNoTrump, kSouth, kWest, {"LJ,2H", "3S,5H", "", "4S,6H"}, {"3S", "4S"}});
  EXPECT_EQ(spadeLed.LegalCards(), Cards("LJ"));
}

}  // namespace
}  // namespace fh::analysis::test
