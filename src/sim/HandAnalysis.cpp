#include "sim/HandAnalysis.h"

#include <algorithm>

namespace fh::sim {
namespace {

using analysis::ContractKind;
using analysis::Play;
using analysis::Position;

ContractKind KindOf(const std::string& contract) {
  if (contract == "M") return ContractKind::kMisere;
  if (contract == "O") return ContractKind::kOpenMisere;
  if (contract.size() > 2 && contract.substr(contract.size() - 2) == "NT") return ContractKind::kNoTrump;
  return ContractKind::kSuit;
}

CardSet SetOf(const std::vector<int>& cards) {
  CardSet set = 0;
  for (int card : cards) set |= CardBit(card);
  return set;
}

}  // namespace

std::optional<HandAnalysis> AnalyseHand(const HandRecord& record, bool teams, analysis::JokerDeclaration jokers,
                                        analysis::Solver& solver) {
  if (!record.redeal.empty() || record.maker < 0 || record.tricks.empty()) return std::nullopt;
  // A Misere maker's partner, dealt in, sits the play out: the seats are
  // those that played to the first trick.
  SeatsSittingOut out{true, true, true, true};
  for (const auto& [seat, card] : record.tricks.front().plays) out[seat] = false;
  // The hands as play began: the maker's with the kitty taken up and the
  // discards laid away.
  std::array<CardSet, kSeatCount> hands{};
  for (Seat seat = 0; seat < kSeatCount; ++seat)
    if (!out[seat]) hands[seat] = SetOf(record.dealt[seat]);
  hands[record.maker] = (hands[record.maker] | SetOf(record.kitty)) & ~SetOf(record.discards);
  const ContractKind kind = KindOf(record.contractText);
  Position position(kind, kind == ContractKind::kSuit ? record.trump : kNoTrump, record.maker, teams, out, jokers,
                    record.tricks.front().leader, hands);

  HandAnalysis analysis;
  analysis.sittingOut = out;
  const bool misere = position.IsMisere();
  // The maker's tricks from the position on; a play's value is read from
  // the position it leaves.
  int maker = solver.MakerTricks(position);
  analysis.makerTricks = maker;
  for (const HandRecord::Trick& trick : record.tricks) {
    std::vector<std::pair<int, int>>& values = analysis.tricks.emplace_back();
    for (size_t i = 0; i < trick.plays.size(); ++i) {
      const auto [seat, card] = trick.plays[i];
      if (seat != position.ToPlay() || !(position.LegalCards() & CardBit(card))) return std::nullopt;
      const int left = position.TricksLeft();
      const Suit declared = i == 0 && card >= kLowJoker ? trick.jokerSuit : kNone;
      const Position::Undo undo = position.MakePlay(Play{card, declared});
      const int makerAfter = solver.MakerTricks(position);
      const int makerPlayed = position.MakerTricksTaken() - undo.makerTaken + makerAfter;
      const bool ours = position.OnMakerSide(seat);
      const int before = ours ? maker : left - maker;
      const int after = ours ? makerPlayed : left - makerPlayed;
      values.emplace_back(before, after);
      // In Misere each side plays for fewer tricks of its own.
      analysis.lost[seat] += std::max(0, misere ? after - before : before - after);
      maker = makerAfter;
    }
  }
  return analysis;
}

}  // namespace fh::sim
