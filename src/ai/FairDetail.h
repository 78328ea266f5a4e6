#pragma once
// What the fair player's decisions share: how a finished hand scores for a
// seat, the tally of a choice over many deals, and the small facts of a hand
// they all read.
#include <array>
#include <string>

#include "ai/FairView.h"
#include "analysis/Position.h"

namespace fh::fair {

inline bool IsMisere(analysis::ContractKind kind) {
  return kind == analysis::ContractKind::kMisere || kind == analysis::ContractKind::kOpenMisere;
}

// How a hand ends for one seat's side.
struct Outcome {
  int points = 0;
  bool success = false;
  // Tricks as the side counts them: more is better (in Misere the maker's
  // side counts the tricks it avoids).
  int tricks = 0;
};

// The outcome for `seat` when the maker's side ends the hand with
// `makerTricks` of the `totalTricks`.
Outcome Score(const FairView& view, const FairLegalCall& contract, Seat maker, Seat seat, int makerTricks,
              int totalTricks);

// One choice's outcomes added up over the deals.
struct Tally {
  long points = 0;
  int successes = 0;
  long tricks = 0;
  void Add(const Outcome& outcome) {
    points += outcome.points;
    successes += outcome.success ? 1 : 0;
    tricks += outcome.tricks;
  }
  // Better on average: points, then successes, then tricks.
  bool Beats(const Tally& other) const {
    if (points != other.points) return points > other.points;
    if (successes != other.successes) return successes > other.successes;
    return tricks > other.tricks;
  }
};

// The seat that leads the first trick when `maker` makes the contract.
Seat FirstLeader(const FairView& view, Seat maker, const SeatsSittingOut& out);
// The seats sitting out when `maker` plays a contract of this kind: in
// Misere with partners the maker's partner lays down its hand.
SeatsSittingOut SittingOutFor(const FairView& view, Seat maker, analysis::ContractKind kind);

// The order in which a maker would lay cards away: the least useful first.
// In Misere the high cards go; otherwise the low side cards.
std::array<Card, kCardCodes> DiscardOrder(CardSet hand, Suit trump, bool misere, int& count);
// The `count` cards a simple maker lays away.
CardSet SimpleDiscards(CardSet hand, Suit trump, bool misere, int count);

// "in 17 of 24 deals"
std::string InDeals(int successes, int deals);

}  // namespace fh::fair
