#include "analysis/PlayOrder.h"

#include <bit>

namespace fh::analysis {
namespace {

// Scores that sort the kinds of play; a rank (0..16) refines each.
constexpr int kHintFirst = 1000;
constexpr int kFirstChoice = 200;
constexpr int kSecondChoice = 100;
constexpr int kLastChoice = 0;
// Weighs a lead's suit length against its rank.
constexpr int kPerCardOfSuit = 4;

// The cards of the seat to play that are the lowest of their group.
CardSet GroupLeaders(const Position& position, CardSet cards) {
  const ContractOrder& order = position.Order();
  const CardSet live = position.Remaining() | position.TrickCards();
  CardSet leaders = 0;
  for (Suit suit = 0; suit < kSuitsWithNoTrump; ++suit) {
    if (!(cards & order.SuitCards(suit))) continue;
    const ContractOrder::Ladder& ladder = order.Cards(suit);
    bool previousMine = false;
    for (int i = 0; i < ladder.size; ++i) {
      const CardSet bit = CardBit(ladder.cards[i]);
      if (!(live & bit)) continue;
      const bool mine = (cards & bit) != 0;
      if (mine && !previousMine) leaders |= bit;
      previousMine = mine;
    }
  }
  return leaders;
}

// The highest live card of the card's suit.
CardSet TopOfSuit(const Position& position, Card card) {
  const ContractOrder& order = position.Order();
  const CardSet live = position.Remaining() & order.SuitCards(order.SuitOf(card));
  const ContractOrder::Ladder& ladder = order.Cards(order.SuitOf(card));
  for (int i = ladder.size - 1; i >= 0; --i)
    if (live & CardBit(ladder.cards[i])) return CardBit(ladder.cards[i]);
  return 0;
}

int Score(const Position& position, Card card, Card hint) {
  const Rank rank = position.Order().RankOf(card);
  const Seat me = position.ToPlay();
  if (position.TrickEmpty()) {
    if (card == hint) return kHintFirst;
    if (position.IsMisere()) return kSecondChoice - rank;
    const CardSet top = TopOfSuit(position, card);
    if (position.Hand(me) & top) return kFirstChoice + rank;
    if (position.Teams() && (position.Hand((me + 2) % kSeatCount) & top)) return kFirstChoice - rank;
    // Else low cards of short suits first, on the way to a void.
    const int length = std::popcount(position.Hand(me) & position.Order().SuitCards(position.Order().SuitOf(card)));
    return kSecondChoice - kPerCardOfSuit * length - rank;
  }
  const bool wouldWin = position.WinningWith(card) == me;
  const bool ourTrick = position.OnMakerSide(position.Winning()) == position.OnMakerSide(me);
  if (!position.IsMisere()) {
    if (ourTrick) return wouldWin ? kLastChoice - rank : kSecondChoice - rank;
    return wouldWin ? kFirstChoice - rank : kSecondChoice - rank;
  }
  // In Misere the maker ducks under the highest card it can; a defender
  // ducks under the maker's card, or plays high to let the maker through.
  if (!wouldWin) return kFirstChoice + rank;
  return kSecondChoice + (position.Maker() == me ? rank : -rank);
}

}  // namespace

CardSet EquivalentCards(const Position& position, Card card) {
  const ContractOrder& order = position.Order();
  const Suit suit = order.SuitOf(card);
  const CardSet live = position.Remaining() | position.TrickCards();
  const CardSet mine = position.Hand(position.ToPlay());
  const ContractOrder::Ladder& ladder = order.Cards(suit);
  CardSet group = 0;
  bool inGroup = false;
  for (int i = 0; i < ladder.size; ++i) {
    const CardSet bit = CardBit(ladder.cards[i]);
    if (!(live & bit)) continue;
    if (!(mine & bit)) {
      if (inGroup) break;
      group = 0;
      continue;
    }
    group |= bit;
    if (ladder.cards[i] == card) inGroup = true;
  }
  return group;
}

void OrderedPlays(const Position& position, Card hint, PlayList& out) {
  out.size = 0;
  const unsigned declarable = position.DeclarableSuits();
  std::array<int, PlayList::kCapacity> scores{};
  for (CardSet cards = GroupLeaders(position, position.LegalCards()); cards; cards &= cards - 1) {
    const Card card = std::countr_zero(cards);
    const int score = Score(position, card, hint);
    const auto add = [&](Suit declared) {
      int i = out.size++;
      for (; i > 0 && scores[i - 1] < score; --i) {
        out.plays[i] = out.plays[i - 1];
        scores[i] = scores[i - 1];
      }
      out.plays[i] = {card, declared};
      scores[i] = score;
    };
    if (card >= kLowJoker && declarable) {
      for (Suit suit = 0; suit < kPlainSuits; ++suit)
        if (declarable & (1u << suit)) add(suit);
    } else {
      add(kNone);
    }
  }
}

}  // namespace fh::analysis
