#pragma once
// The fair computer player: it decides from what its seat may know (a
// FairView) and nothing else. For each decision it deals the unseen cards
// many ways that fit what it has seen, solves each deal with every card in
// view, and takes the choice that does best over all of them: the most
// points on average, then the most deals in which the contract is made (or
// defeated), then the most tricks, then the lower card.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ai/FairView.h"
#include "analysis/Solver.h"

namespace fh {

struct FairSettings {
  // Deals looked at for a card to play; the discards and the bid look at
  // fewer, since each of their deals is solved from the first lead for every
  // choice.
  int samples = 24;
  // A decision stops dealing once the solver has searched this many
  // positions for it (about 100 ms on one core), though never before it has
  // looked at `fewestDeals`. Zero: no limit but the count of deals.
  std::uint64_t searchBudget = 200000;
  int fewestDeals = 1;
  // A bid judged on one or two deals is a guess: it looks at this many
  // whatever they cost.
  int fewestBidDeals = 4;
};

// A decision and the deals behind it.
struct FairDecision {
  int deals = 0;
  // Deals in which the choice makes the contract (defeats it, for a defender).
  int successes = 0;
  // The reason as the coach words it ("play the AS: ...").
  std::string reason;
};

struct FairCardChoice : FairDecision {
  Card card = kNoCard;
};

struct FairDiscardChoice : FairDecision {
  CardSet discards = 0;
};

struct FairBidChoice : FairDecision {
  BidValue bid = kBidPass;
};

class FairPlayer {
 public:
  // Called between deals, so that the program can answer its window while
  // the player thinks.
  using EventPump = std::function<void()>;

  explicit FairPlayer(unsigned seed);

  void SetSettings(const FairSettings& settings) { m_settings = settings; }
  const FairSettings& Settings() const { return m_settings; }
  void SetPump(EventPump pump) { m_pump = std::move(pump); }
  // Starts the deals afresh from a known state.
  void Seed(unsigned seed) { m_rng.seed(seed); }
  // Positions the solver has searched for this player so far.
  std::uint64_t Nodes() const { return m_solver.Nodes(); }

  FairCardChoice ChoosePlay(const FairView& view);
  // For the maker holding the kitty: the cards to lay away.
  FairDiscardChoice ChooseDiscards(const FairView& view);
  FairBidChoice ChooseBid(const FairView& view);

 private:
  void PumpEvents() const {
    if (m_pump) m_pump();
  }
  // Whether another deal is worth looking at, `dealt` deals into a decision
  // that began when the solver had searched `startNodes` positions and
  // looks at `fewest` deals at least.
  bool DealAnother(int dealt, int most, std::uint64_t startNodes, int fewest) const;

  FairSettings m_settings;
  EventPump m_pump;
  std::mt19937 m_rng;
  analysis::Solver m_solver;
};

}  // namespace fh
