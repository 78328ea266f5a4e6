#pragma once
// The double-dummy view of a logged hand: how many tricks the maker's side
// could take after the kitty exchange, and for every play how many tricks
// the player's side could still take before it and after it, both sides
// playing their best from there.
#include <optional>
#include <utility>
#include <vector>

#include "analysis/Position.h"
#include "analysis/Solver.h"
#include "sim/HandRecorder.h"

namespace fh::sim {

struct HandAnalysis {
  int makerTricks = 0;
  // Per trick, per play: [before, after] for the side of the seat that played.
  std::vector<std::vector<std::pair<int, int>>> tricks;
  // Per seat, the tricks its plays gave away against the best play.
  std::array<int, kSeatCount> lost{};
  SeatsSittingOut sittingOut{};
};

// Empty for a hand that was not played, or whose plays do not fit the
// hands the record holds.
std::optional<HandAnalysis> AnalyseHand(const HandRecord& record, bool teams, analysis::JokerDeclaration jokers,
                                        analysis::Solver& solver);

}  // namespace fh::sim
