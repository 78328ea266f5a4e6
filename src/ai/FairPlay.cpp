// The fair player's card: each legal card scored over deals of the unseen
// cards, every deal solved with all cards in view.
#include <algorithm>
#include <bit>
#include <map>

#include "ai/DealSampler.h"
#include "ai/FairDetail.h"
#include "ai/FairPlayer.h"
#include "analysis/ContractOrder.h"
#include "cards/CardModel.h"

namespace fh {

using namespace fair;
using analysis::Position;

// Every deal comes from `m_rng`, so the same seed replays the same choices.
FairPlayer::FairPlayer(unsigned seed) : m_rng(seed) {}

bool FairPlayer::DealAnother(int dealt, int most, std::uint64_t startNodes, int fewest) const {
  // Dealing stops at the largest of 1, `most` and `fewest`. Below `fewest` it always goes on.
  // After that it goes on only while the solver's nodes since `startNodes` stay under the budget;
  // a budget of 0 means no limit. For example, with most 24 and fewest 8, deals 0 to 7 always run
  // and deals 8 to 23 depend on the budget.
  if (dealt >= std::max({1, most, fewest})) return false;
  if (dealt < fewest || m_settings.searchBudget == 0) return true;
  return m_solver.Nodes() - startNodes < m_settings.searchBudget;
}

namespace {

// The suits led in the completed tricks, for the joker's not-led rule.
unsigned SuitsLed(const FairView& view, const analysis::ContractOrder& order) {
  unsigned mask = 0;
  for (const FairTrick& trick : view.completed) {
    if (trick.plays.empty()) continue;
    const Card lead = trick.plays.front().card;
    // A joker lead with a declared suit counts as that suit. Only plain suits set a bit in the
    // mask.
    const Suit suit = lead >= kLowJoker && trick.declared != kNone ? trick.declared : order.SuitOf(lead);
    if (suit >= 0 && suit < kPlainSuits) mask |= 1u << suit;
  }
  return mask;
}

int MakerTricksTaken(const FairView& view) {
  int taken = 0;
  // Tricks with no recorded winner are not counted.
  for (const FairTrick& trick : view.completed)
    if (trick.winner != kNone && view.OnMakerSide(trick.winner)) ++taken;
  return taken;
}

}  // namespace

FairCardChoice FairPlayer::ChoosePlay(const FairView& view) {
  FairCardChoice choice;
  const DealSampler sampler(view);
  const analysis::ContractOrder order(view.contract.trump);
  const int makerTaken = MakerTricksTaken(view);
  const int totalTricks = view.handSize;
  // Once the trick has begun, its first play's seat is the leader.
  const Seat leader = view.current.plays.empty() ? view.current.leader : view.current.plays.front().seat;
  std::vector<Card> trickCards;
  for (const FairPlay& play : view.current.plays) trickCards.push_back(play.card);

  std::map<Card, Tally> tallies;
  SampledDeal deal;
  const std::uint64_t startNodes = m_solver.Nodes();
  for (int sample = 0; DealAnother(sample, m_settings.samples, startNodes, m_settings.fewestDeals); ++sample) {
    PumpEvents();
    if (!sampler.Draw(m_rng, deal)) break;
    std::array<CardSet, kSeatCount> hands = deal.hands;
    // The sampled hands leave out the trick in progress. Its cards go back to their players here,
    // so that LayTrick can play them from those hands.
    for (const FairPlay& play : view.current.plays) hands[play.seat] |= CardBit(play.card);
    Position position(view.contract.kind, view.contract.trump, view.maker, view.teams, view.sittingOut, view.jokers,
                      leader, hands);
    position.SetSuitsLed(SuitsLed(view, order));
    if (!trickCards.empty()) position.LayTrick(leader, view.current.declared, trickCards);
    const int tricksLeft = position.TricksLeft();
    const bool onMakerSide = position.OnMakerSide(position.ToPlay());
    // A joker led under declarations comes once for each suit it may name:
    // the card counts with its best.
    std::map<Card, Outcome> best;
    for (const analysis::PlayValue& value : m_solver.PlayValues(position)) {
      // `value.tricks` counts for the side to move, so it is turned into maker tricks. For
      // example, with 5 tricks left and a defender to move, a value of 2 gives the maker 3.
      const int makerFromHere = onMakerSide ? value.tricks : tricksLeft - value.tricks;
      const Outcome outcome = Score(view, view.contract, view.maker, view.seat, makerTaken + makerFromHere, totalTricks);
      // The first value for a card is kept unless a later one scores more points, or equal points
      // with more tricks.
      auto [it, fresh] = best.try_emplace(value.play.card, outcome);
      if (!fresh && (outcome.points > it->second.points ||
                     (outcome.points == it->second.points && outcome.tricks > it->second.tricks)))
        it->second = outcome;
    }
    // Each legal card adds exactly one outcome per deal, so the tallies stay comparable.
    for (const auto& [card, outcome] : best) tallies[card].Add(outcome);
    ++choice.deals;
  }
  // This is empty when no deal could be drawn; the choice then keeps its default card.
  if (tallies.empty()) return choice;

  // Ties go to the lower card.
  auto lower = [&](Card a, Card b) {
    if (order.RankOf(a) != order.RankOf(b)) return order.RankOf(a) < order.RankOf(b);
    return a < b;
  };
  const std::pair<const Card, Tally>* chosen = nullptr;
  // The map runs in card code order. A card wins if it beats the current choice, or if neither
  // beats the other and it ranks lower.
  for (const auto& entry : tallies)
    if (!chosen || entry.second.Beats(chosen->second) ||
        (!chosen->second.Beats(entry.second) && lower(entry.first, chosen->first)))
      chosen = &entry;
  choice.card = chosen->first;
  choice.successes = chosen->second.successes;
  // The reason is worded for the seat's own side.
  const bool onMakerSide = view.OnMakerSide(view.seat);
  choice.reason = "play the " + GetCardText(choice.card) + ": " + InDeals(choice.successes, choice.deals) +
                  " it " + (onMakerSide ? "makes" : "defeats") + " the contract";
  return choice;
}

}  // namespace fh
