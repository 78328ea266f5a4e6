// The fair player's bid: each contract it may call played out over deals of
// the other hands and the kitty (the maker taking the kitty up and laying
// away its least useful cards), and the call with the best expected score.
#include <algorithm>
#include <bit>
#include <limits>

#include "ai/DealSampler.h"
#include "ai/FairDetail.h"
#include "ai/FairPlayer.h"
#include "analysis/ContractOrder.h"
#include "cards/CardModel.h"

namespace fh {

using namespace fair;
using analysis::ContractKind;

namespace {

// Each contract is solved on every deal: the bid looks at a part of the
// deals a card does.
constexpr int kBidSampleShare = 3;
// With every card in view a maker plays better than at the table, and the
// best of many calls judged on a few deals looks better than it is: a call
// must make this much more often than not before it is worth its points.
constexpr double kCaution = 0.4;
// Contracts not worth solving for the hand: a trump suit of fewer cards, No
// Trump with fewer Aces and jokers, Misere with more cards from the Queen up.
constexpr int kFewestTrumpsToTry = 3;
constexpr int kFewestTopCardsForNoTrump = 2;
constexpr Rank kLowestHighCard = kQueen;
constexpr int kMostHighCardsForMisere = 1;

// One contract to play out: what it is and the tricks it took on each deal.
struct Trial {
  ContractKind kind;
  Suit trump;
  Seat maker;
  std::vector<int> makerTricks;
};

bool SameContract(const Trial& trial, ContractKind kind, Suit trump, Seat maker) {
  // Open Misere plays as Misere with every card in view.
  return IsMisere(trial.kind) == IsMisere(kind) && (IsMisere(kind) || trial.trump == trump) && trial.maker == maker;
}

int MadeCount(const Trial& trial, const FairLegalCall& call) {
  int made = 0;
  for (int tricks : trial.makerTricks) made += (IsMisere(call.kind) ? tricks == 0 : tricks >= call.tricks) ? 1 : 0;
  return made;
}

// The chance the contract makes, judged from the deals: one made and one
// failed deal more than were seen keep a few deals from sounding sure.
double MadeChance(const Trial& trial, const FairLegalCall& call) {
  return (MadeCount(trial, call) + 1.0) / (static_cast<double>(trial.makerTricks.size()) + 2.0);
}

// The contract the partner holds, as a call.
const FairCall* PartnersHighCall(const FairView& view) {
  if (!view.teams || view.calls.empty()) return nullptr;
  const FairCall* high = nullptr;
  for (const FairCall& call : view.calls)
    if (call.bid > 0 && (!high || call.bid > high->bid)) high = &call;
  if (!high || high->seat != (view.seat + 2) % kSeatCount || high->suit == kNone) return nullptr;
  return high;
}

// Whether the hand is worth playing the contract out for: some of the trump
// suit (or the partner bid it), top cards for No Trump, few high cards for
// Misere.
bool WorthTrying(const FairView& view, const FairLegalCall& call, const FairCall* partners) {
  const analysis::ContractOrder order(call.trump);
  if (IsMisere(call.kind)) {
    int high = 0;
    for (CardSet rest = view.hand; rest; rest &= rest - 1)
      if (order.RankOf(std::countr_zero(rest)) >= kLowestHighCard) ++high;
    return high <= kMostHighCardsForMisere;
  }
  if (call.kind == ContractKind::kNoTrump) {
    int top = std::popcount(view.hand & (CardBit(kLowJoker) | CardBit(kHighJoker)));
    for (Suit suit = 0; suit < kPlainSuits; ++suit) top += (view.hand & CardBit(MakeCard(kAce, suit))) ? 1 : 0;
    return top >= kFewestTopCardsForNoTrump;
  }
  if (partners && partners->suit == call.trump) return true;
  return std::popcount(view.hand & order.SuitCards(call.trump)) >= kFewestTrumpsToTry;
}

}  // namespace

FairBidChoice FairPlayer::ChooseBid(const FairView& view) {
  FairBidChoice choice;
  if (!view.legalCalls.empty()) choice.bid = view.legalCalls.front().bid;
  std::vector<Trial> trials;
  auto addTrial = [&](ContractKind kind, Suit trump, Seat maker) {
    for (const Trial& trial : trials)
      if (SameContract(trial, kind, trump, maker)) return;
    trials.push_back({kind, trump, maker, {}});
  };
  const FairCall* partners = PartnersHighCall(view);
  for (const FairLegalCall& call : view.legalCalls)
    if (call.bid != kBidPass && WorthTrying(view, call, partners)) addTrial(call.kind, call.trump, view.seat);
  FairLegalCall partnersContract;
  if (partners) {
    partnersContract.kind = partners->suit == kNoTrump ? ContractKind::kNoTrump : ContractKind::kSuit;
    partnersContract.trump = partners->suit;
    partnersContract.tricks = partners->tricks;
    partnersContract.bid = partners->bid;
    addTrial(partnersContract.kind, partnersContract.trump, partners->seat);
  }
  if (trials.empty()) return choice;

  const DealSampler sampler(view);
  SampledDeal deal;
  const int samples = m_settings.samples / kBidSampleShare;
  const std::uint64_t startNodes = m_solver.Nodes();
  for (int sample = 0; DealAnother(sample, samples, startNodes, m_settings.fewestBidDeals); ++sample) {
    PumpEvents();
    if (!sampler.Draw(m_rng, deal)) break;
    for (Trial& trial : trials) {
      const SeatsSittingOut out = SittingOutFor(view, trial.maker, trial.kind);
      std::array<CardSet, kSeatCount> hands = deal.hands;
      const CardSet withKitty = hands[trial.maker] | deal.outOfPlay;
      hands[trial.maker] = withKitty & ~SimpleDiscards(withKitty, trial.trump, IsMisere(trial.kind),
                                                       std::popcount(deal.outOfPlay));
      for (Seat seat = kSouth; seat < kSeatCount; ++seat)
        if (out[seat]) hands[seat] = 0;
      analysis::Position position(trial.kind, trial.trump, trial.maker, view.teams, out, view.jokers,
                                  FirstLeader(view, trial.maker, out), hands);
      trial.makerTricks.push_back(m_solver.MakerTricks(position));
    }
    ++choice.deals;
  }
  if (choice.deals == 0) return choice;

  // Passing leaves the partner's contract standing (when it is worth
  // anything), or nothing; a dealer who may not pass takes the best call
  // whatever it is worth.
  const bool mayPass = std::any_of(view.legalCalls.begin(), view.legalCalls.end(),
                                   [](const FairLegalCall& call) { return call.bid == kBidPass; });
  double bestValue = mayPass ? 0 : -std::numeric_limits<double>::infinity();
  if (partners)
    for (const Trial& trial : trials)
      if (SameContract(trial, partnersContract.kind, partnersContract.trump, partners->seat))
        bestValue = std::max(bestValue, (2 * MadeChance(trial, partnersContract) - 1) * partners->bid);
  for (const FairLegalCall& call : view.legalCalls) {
    if (call.bid == kBidPass) continue;
    for (const Trial& trial : trials) {
      if (!SameContract(trial, call.kind, call.trump, view.seat)) continue;
      const double value = (2 * MadeChance(trial, call) - 1 - kCaution) * call.points;
      if (value > bestValue) {
        bestValue = value;
        choice.bid = call.bid;
        choice.successes = MadeCount(trial, call);
      }
    }
  }
  if (choice.bid != kBidPass)
    choice.reason = ": " + InDeals(choice.successes, choice.deals) + " it makes.";
  return choice;
}

}  // namespace fh
