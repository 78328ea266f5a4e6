#include "analysis/PlayOrder.h"

#include <bit>

#include "analysis/Bits.h"

namespace fh::analysis {
namespace {

// Scores that sort the kinds of play; a rank (0..16) refines each.
constexpr int kHintFirst = 1000;
constexpr int kFirstChoice = 200;
constexpr int kSecondChoice = 100;
constexpr int kLastChoice = 0;
// Weighs a lead's suit length against its rank.
constexpr int kPerCardOfSuit = 4;

using SuitBits = Position::SuitBits;

// The live cards of a suit and those of the trick in progress: a card on
// the table still parts the cards above it from those below.
SuitBits Standing(const Position& position, Suit suit) { return position.SuitLive(suit) | position.SuitTrick(suit); }

// Of a seat's cards in a suit (ladder bits), those that are the lowest of
// their group.
SuitBits LowestOfGroups(SuitBits mine, SuitBits standing) {
  // A card is the lowest of its group when the next standing card below it
  // is not the seat's: shift the seat's cards up over the others' and see
  // which land on a gap.
  const SuitBits others = standing & ~mine;
  SuitBits leaders = 0;
  for (SuitBits rest = mine; rest; rest &= rest - 1) {
    const SuitBits bit = rest & (~rest + 1);
    const SuitBits below = standing & (bit - 1);
    if (!below || (others & (SuitBits{1} << TopBit(below))))
      leaders |= bit;
  }
  return leaders;
}

// The cards of the seat to play that are the lowest of their group.
CardSet GroupLeaders(const Position& position, CardSet cards) {
  const ContractOrder& order = position.Order();
  const Seat me = position.ToPlay();
  CardSet leaders = 0;
  for (Suit suit = 0; suit < kSuitsWithNoTrump; ++suit) {
    if (!(cards & order.SuitCards(suit))) continue;
    const ContractOrder::Ladder& ladder = order.Cards(suit);
    for (SuitBits bits = LowestOfGroups(position.SuitHand(me, suit), Standing(position, suit)); bits; bits &= bits - 1)
      leaders |= CardBit(ladder.cards[std::countr_zero(bits)]);
  }
  return leaders & cards;
}

// Whether the seat holds the highest live card of the suit.
bool HoldsTop(const Position& position, Seat seat, Suit suit) {
  const SuitBits live = position.SuitLive(suit);
  return live && (position.SuitHand(seat, suit) >> TopBit(live));
}

int Score(const Position& position, Card card, Card hint) {
  const Rank rank = position.Order().RankOf(card);
  const Seat me = position.ToPlay();
  if (position.TrickEmpty()) {
    if (card == hint) return kHintFirst;
    if (position.IsMisere()) return kSecondChoice - rank;
    const Suit suit = position.Order().SuitOf(card);
    if (HoldsTop(position, me, suit)) return kFirstChoice + rank;
    if (position.Teams() && HoldsTop(position, (me + 2) % kSeatCount, suit)) return kFirstChoice - rank;
    // Else low cards of short suits first, on the way to a void.
    const int length = BitCount(position.SuitHand(me, suit));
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
  const SuitBits mine = position.SuitHand(position.ToPlay(), suit);
  const SuitBits others = Standing(position, suit) & ~mine;
  const SuitBits bit = SuitBits{1} << order.LadderStep(card);
  // The seat's cards between the nearest cards of others below and above.
  const SuitBits othersBelow = others & (bit - 1);
  const SuitBits othersAbove = others & ~(bit | (bit - 1));
  const SuitBits fromBelow =
      othersBelow ? ~((SuitBits{1} << TopBit(othersBelow)) * 2 - 1)
                  : ~SuitBits{0};
  const SuitBits toAbove = othersAbove ? (othersAbove & (~othersAbove + 1)) - 1 : ~SuitBits{0};
  CardSet group = 0;
  for (SuitBits bits = mine & fromBelow & toAbove; bits; bits &= bits - 1)
    group |= CardBit(order.Cards(suit).cards[std::countr_zero(bits)]);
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
