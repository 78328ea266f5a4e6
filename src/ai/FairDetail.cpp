// The fair player's shared pieces: scoring an outcome, the first leader,
// the seats sitting out and a simple order of discards.
#include "ai/FairDetail.h"

#include <algorithm>
#include <bit>

#include "analysis/ContractOrder.h"

namespace fh::fair {

// A contract is made in Misere only when the maker's side takes no trick, and otherwise when it
// takes at least `contract.tricks`. Defenders get the maker's points negated, plus
// `pointsPerDefenceTrick` for each defence trick outside Misere. For example, with a 10-trick
// hand, an 8-trick call worth 100 and 7 maker tricks, the maker's side scores -100 and a defender
// scores 100 + 3 × pointsPerDefenceTrick.
Outcome Score(const FairView& view, const FairLegalCall& contract, Seat maker, Seat seat, int makerTricks,
              int totalTricks) {
  const bool misere = IsMisere(contract.kind);
  const bool made = misere ? makerTricks == 0 : makerTricks >= contract.tricks;
  const int makerPoints = made ? contract.points : -contract.points;
  const int defenceTricks = totalTricks - makerTricks;
  // The maker's partner shares the maker's outcome only in a team game.
  const bool onMakerSide = seat == maker || (view.teams && seat == (maker + 2) % kSeatCount);
  Outcome outcome;
  if (onMakerSide) {
    outcome.points = makerPoints;
    outcome.success = made;
    outcome.tricks = misere ? defenceTricks : makerTricks;
  } else {
    outcome.points = -makerPoints + (misere ? 0 : view.pointsPerDefenceTrick * defenceTricks);
    outcome.success = !made;
    outcome.tricks = misere ? makerTricks : defenceTricks;
  }
  return outcome;
}

Seat FirstLeader(const FairView& view, Seat maker, const SeatsSittingOut& out) {
  // The first leader is the maker, or the seat after the dealer. The loop then skips seats sitting
  // out, and it stops after kSeatCount steps even if every seat is out.
  Seat leader = view.makerLeads || view.dealer == kNone ? maker : (view.dealer + 1) % kSeatCount;
  for (int step = 0; step < kSeatCount && out[leader]; ++step) leader = (leader + 1) % kSeatCount;
  return leader;
}

SeatsSittingOut SittingOutFor(const FairView& view, Seat maker, analysis::ContractKind kind) {
  SeatsSittingOut out = view.sittingOut;
  // With partners, the Misere maker's partner is marked out for this contract only;
  // `view.sittingOut` itself is left unchanged.
  if (IsMisere(kind) && view.teams) out[(maker + 2) % kSeatCount] = true;
  return out;
}

std::array<Card, kCardCodes> DiscardOrder(CardSet hand, Suit trump, bool misere, int& count) {
  const analysis::ContractOrder order(trump);
  std::array<Card, kCardCodes> cards{};
  count = 0;
  // This fills `cards` in ascending card code by clearing the lowest set bit each pass; `count`
  // ends as the number of cards in `hand`.
  for (CardSet rest = hand; rest; rest &= rest - 1) cards[count++] = std::countr_zero(rest);
  // How much a card is worth keeping: trumps above every side card, then by
  // rank; in Misere the lower the better, and a short suit is worth emptying.
  auto keep = [&](Card card) {
    const Suit suit = order.SuitOf(card);
    const int rank = order.RankOf(card);
    const int length = std::popcount(hand & order.SuitCards(suit));
    // A higher rank gives a lower Misere key, so it is laid away sooner. Rank moves the key in
    // steps of kSeatCount, and suit length is added on top.
    if (misere) return -rank * kSeatCount + length;
    return (suit == trump ? kCardCodes : 0) + rank * kSeatCount + length;
  };
  // The lowest key comes first. The stable sort keeps ascending card code among equal keys, so the
  // order is repeatable.
  std::stable_sort(cards.begin(), cards.begin() + count, [&](Card a, Card b) { return keep(a) < keep(b); });
  return cards;
}

CardSet SimpleDiscards(CardSet hand, Suit trump, bool misere, int count) {
  int held = 0;
  const std::array<Card, kCardCodes> cards = DiscardOrder(hand, trump, misere, held);
  CardSet discards = 0;
  // Asking for more cards than are held lays away the whole hand.
  for (int i = 0; i < std::min(count, held); ++i) discards |= CardBit(cards[i]);
  return discards;
}

std::string InDeals(int successes, int deals) {
  return "in " + std::to_string(successes) + " of " + std::to_string(deals) + (deals == 1 ? " deal" : " deals");
}

}  // namespace fh::fair
