// The solver against a plain minimax that tries every legal play to the end
// of the hand: on random positions with up to five tricks left, in every
// contract and table, with jokers, bowers and the joker's declarations in
// play, every legal play gets the same value from both.
#include <gtest/gtest.h>

#include <algorithm>

#include "RandomPositions.h"
#include "analysis/Solver.h"

namespace fh::analysis::test {
namespace {

// Tricks the maker's side wins from here on, every play tried (the maker's
// side for the most, in Misere for the fewest; the defenders the other way).
int Minimax(Position& position) {
  if (position.TricksLeft() == 0) return 0;
  const bool wantsMore = position.OnMakerSide(position.ToPlay()) != position.IsMisere();
  int best = wantsMore ? -1 : position.TricksLeft() + 1;
  for (const Play& play : position.LegalPlays()) {
    const Position::Undo undo = position.MakePlay(play);
    const int value = position.MakerTricksTaken() - undo.makerTaken + Minimax(position);
    position.UndoPlay(undo);
    best = wantsMore ? std::max(best, value) : std::min(best, value);
  }
  return best;
}

// Positions per case for each count of tricks left (1..5): the fullest
// ones cost the plain minimax the most.
constexpr int kPositions[] = {0, 60, 120, 150, 12, 1};
constexpr int kMostTricks = 5;

TEST(SolverReference, EveryPlayValuedAsByPlainMinimax) {
  std::mt19937 random(500);
  Solver solver;
  int compared = 0;
  for (const ContractCase& c : kEveryContract) {
    for (int tricks = 1; tricks <= kMostTricks; ++tricks) {
      for (int i = 0; i < kPositions[tricks]; ++i) {
        // Half the positions hold the jokers; a trick may be under way; under
        // the not-led rule some suits were led before.
        const Deal deal = RandomDeal(random, c.table, c.kind, tricks, i % 2 == 0);
        Position position = PositionOf(deal, RandomSeat(random, deal));
        position.SetSuitsLed(std::uniform_int_distribution<unsigned>(0, 15)(random));
        const int laid = std::uniform_int_distribution<int>(0, 2)(random);
        for (int card = 0; card < laid; ++card) position.MakePlay(RandomPlay(random, position));
        SCOPED_TRACE(::testing::Message() << c.name << ", " << tricks << " tricks, position " << i);
        const Seat seat = position.ToPlay();
        const int left = position.TricksLeft();
        const bool wantsMore = position.OnMakerSide(seat) != position.IsMisere();
        int best = wantsMore ? 0 : left;
        for (const PlayValue& value : solver.PlayValues(position)) {
          const Position::Undo undo = position.MakePlay(value.play);
          const int maker = position.MakerTricksTaken() - undo.makerTaken + Minimax(position);
          position.UndoPlay(undo);
          ASSERT_EQ(value.tricks, position.OnMakerSide(seat) ? maker : left - maker)
              << "card " << value.play.card << " naming " << value.play.declared;
          best = wantsMore ? std::max(best, maker) : std::min(best, maker);
          ++compared;
        }
        ASSERT_EQ(solver.MakerTricks(position), best);
      }
    }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace fh::analysis::test
