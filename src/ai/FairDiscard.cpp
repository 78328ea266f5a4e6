// The fair player's discards: a short list of sets of the least useful
// cards, each played out over deals of the other hands from the first lead.
#include <algorithm>
#include <bit>

#include "ai/DealSampler.h"
#include "ai/FairDetail.h"
#include "ai/FairPlayer.h"
#include "cards/CardModel.h"

namespace fh {

using namespace fair;

namespace {

// The shortlist draws its sets from this many more cards than are laid away.
constexpr int kSpareCandidates = 2;
// Each set is solved on every deal: the discards look at a part of the
// deals a card does.
constexpr int kDiscardSampleShare = 3;

// Every way to choose `count` of the first `pool` cards of `order`.
std::vector<CardSet> Shortlist(const std::array<Card, kCardCodes>& order, int pool, int count) {
  std::vector<CardSet> sets;
  std::vector<bool> pick(static_cast<size_t>(pool), false);
  std::fill(pick.begin(), pick.begin() + count, true);
  do {
    CardSet set = 0;
    for (int i = 0; i < pool; ++i)
      if (pick[static_cast<size_t>(i)]) set |= CardBit(order[static_cast<size_t>(i)]);
    sets.push_back(set);
  } while (std::prev_permutation(pick.begin(), pick.end()));
  return sets;
}

std::string CardList(CardSet cards) {
  std::string text;
  for (CardSet rest = cards; rest; rest &= rest - 1) {
    const bool last = (rest & (rest - 1)) == 0;
    if (!text.empty()) text += last ? " and " : ", ";
    text += GetCardText(std::countr_zero(rest));
  }
  return text;
}

}  // namespace

FairDiscardChoice FairPlayer::ChooseDiscards(const FairView& view) {
  FairDiscardChoice choice;
  const int count = std::popcount(view.hand) - view.handSize;
  if (count <= 0) return choice;
  const bool misere = IsMisere(view.contract.kind);
  int held = 0;
  const std::array<Card, kCardCodes> order = DiscardOrder(view.hand, view.contract.trump, misere, held);
  const std::vector<CardSet> sets = Shortlist(order, std::min(held, count + kSpareCandidates), count);

  const DealSampler sampler(view);
  const SeatsSittingOut out = SittingOutFor(view, view.maker, view.contract.kind);
  const Seat leader = FirstLeader(view, view.maker, out);
  std::vector<Tally> tallies(sets.size());
  SampledDeal deal;
  const int samples = m_settings.samples / kDiscardSampleShare;
  const std::uint64_t startNodes = m_solver.Nodes();
  for (int sample = 0; DealAnother(sample, samples, startNodes, m_settings.fewestDeals); ++sample) {
    PumpEvents();
    if (!sampler.Draw(m_rng, deal)) break;
    for (size_t i = 0; i < sets.size(); ++i) {
      std::array<CardSet, kSeatCount> hands = deal.hands;
      hands[view.seat] = view.hand & ~sets[i];
      for (Seat seat = kSouth; seat < kSeatCount; ++seat)
        if (out[seat]) hands[seat] = 0;
      analysis::Position position(view.contract.kind, view.contract.trump, view.maker, view.teams, out, view.jokers,
                                  leader, hands);
      const int makerTricks = m_solver.MakerTricks(position);
      tallies[i].Add(Score(view, view.contract, view.maker, view.seat, makerTricks, view.handSize));
    }
    ++choice.deals;
  }
  // The shortlist runs from the least useful cards: ties keep the earlier set.
  size_t chosen = 0;
  for (size_t i = 1; i < sets.size(); ++i)
    if (tallies[i].Beats(tallies[chosen])) chosen = i;
  choice.discards = sets[chosen];
  choice.successes = tallies[chosen].successes;
  choice.reason = CardList(choice.discards) + ": " + InDeals(choice.successes, choice.deals) +
                  " the contract is made after them";
  return choice;
}

}  // namespace fh
