/*
 * Finds how many tricks the maker's side takes with every card in view. MakerTricksWithin
 * binary-searches that count, and each probe is a proof by Reach that the maker's side gets at
 * least `need`. At each lead the search asks the transposition table, then quick trick bounds,
 * then tries ordered plays, and stores what it proved with how many top cards of each suit the
 * proof rested on, so positions that differ only in lower cards share an entry. Best leads from
 * the table and killer leads per depth order the plays; PlayValues values each legal play by a
 * search after it.
 */
#include "analysis/Solver.h"

#include <algorithm>
#include <bit>

#include "analysis/Bits.h"
#include "analysis/PlayOrder.h"
#include "analysis/TrickBounds.h"

namespace fh::analysis {
namespace {
// 2^13 shapes of 32 entries each (about 7.5 MB): room for what a full
// hand's search learns. Positions of one shape are many, so a shape gets
// room for many entries rather than the table room for more shapes.
constexpr int kTableBits = 13;
}  // namespace

// kNone marks a depth with no killer lead yet.
Solver::Solver() : m_table(kTableBits) { m_killers.fill(kNone); }

void Solver::UseContract(const Position& position) {
  const JokerDeclaration& jokers = position.Jokers();
  const Contract contract{position.Kind(),
                          position.Trump(),
                          position.Maker(),
                          position.Teams(),
                          jokers.declare && jokers.notLedOnly,
                          {position.Plays(0), position.Plays(1), position.Plays(2), position.Plays(3)}};
  // Forget runs only when the contract differs from the last one used; an unchanged contract keeps
  // what the solver has learned.
  if (contract == m_contract) return;
  m_contract = contract;
  // Suits led enter the key only when they can change which suit a joker may name, under the
  // not-led rule in No Trump.
  m_suitsLedMatter = contract.jokersNotLed && contract.trump == kNoTrump;
  Forget();
}

namespace {
constexpr int kLeaderShift = 40;
constexpr int kSuitsLedShift = 42;
constexpr int kHolderBits = 2;
using SuitBits = Position::SuitBits;

// The suit's cards of a card set as ladder bits.
SuitBits LadderBits(const Position& position, Suit suit, CardSet cards) {
  SuitBits bits = 0;
  for (cards &= position.Order().SuitCards(suit); cards; cards &= cards - 1)
    bits |= SuitBits{1} << position.Order().LadderStep(std::countr_zero(cards));
  return bits;
}
}  // namespace

PositionKey Solver::KeyOf(const Position& position) const {
  // Word 1 holds the 5-bit lengths past the first kLengthsPerWord; they must end below bit 40,
  // where the leader and the suits-led mask go.
  static_assert(Position::kLengthBits * (kSeatCount * kKeySuits - Position::kLengthsPerWord) <= kLeaderShift);
  PositionKey key;
  key.shape.words = position.SuitLengths();
  key.shape.words[1] |= std::uint64_t(position.Leader()) << kLeaderShift;
  if (m_suitsLedMatter) key.shape.words[1] |= std::uint64_t(position.SuitsLedMask()) << kSuitsLedShift;
  for (Suit suit = 0; suit < kKeySuits; ++suit) {
    const ContractOrder::Ladder& ladder = position.Order().Cards(suit);
    SuitHolders holders = 0;
    int count = 0;
    // Records who holds each live card from the top down, two bits per card, not which card it is:
    // holders 2, 0 and 3 of a suit's top three cards give 2 | 0<<2 | 3<<4 = 50.
    for (SuitBits live = position.SuitLive(suit); live; ++count) {
      const int step = TopBit(live);
      holders |= SuitHolders(position.HolderOf(ladder.cards[step])) << (kHolderBits * count);
      live ^= SuitBits{1} << step;
    }
    key.holders[suit] = holders;
  }
  return key;
}

TopCardsKept Solver::KeptFor(const Position& position, CardSet relevant) {
  TopCardsKept kept{};
  for (Suit suit = 0; suit < kKeySuits; ++suit) {
    const SuitBits bits = LadderBits(position, suit, relevant);
    // The count of live cards from the top down to the lowest relevant card: live steps 1, 3 and 4
    // with the lowest relevant at step 3 give live >> 3 = 0b11, so 2 cards kept.
    if (bits) kept[suit] = static_cast<std::int8_t>(BitCount(position.SuitLive(suit) >> std::countr_zero(bits)));
  }
  return kept;
}

// The inverse of KeptFor in the position at hand: the top `kept[suit]` live cards of each suit,
// which are the cards a table answer rests on here.
CardSet Solver::KeptCards(const Position& position, const TopCardsKept& kept) {
  CardSet cards = 0;
  for (Suit suit = 0; suit < kKeySuits; ++suit) {
    const ContractOrder::Ladder& ladder = position.Order().Cards(suit);
    SuitBits live = position.SuitLive(suit);
    for (int left = kept[suit]; left > 0 && live; --left) {
      const int step = TopBit(live);
      cards |= CardBit(ladder.cards[step]);
      live ^= SuitBits{1} << step;
    }
  }
  return cards;
}

// With one card each, the last trick plays itself.
bool Solver::LastTrickToMaker(Position& position, CardSet& relevant) {
  std::array<Position::Undo, kSeatCount> undo;
  int played = 0;
  const int taken = position.MakerTricksTaken();
  do {
    const Seat seat = position.ToPlay();
    // With one card per hand each seat plays its only card.
    undo[played++] = position.MakePlay({static_cast<Card>(std::countr_zero(position.Hand(seat))), kNone});
  } while (!position.TrickEmpty());
  const bool toMaker = position.MakerTricksTaken() > taken;
  const Card winner = position.RankDecidedWinner(undo[played - 1]);
  // The trick rests on the winning card only when it beat a card of its own suit; a card no one
  // could follow or trump wins whatever its rank.
  relevant = winner == kNoCard ? 0 : CardBit(winner);
  while (played > 0) position.UndoPlay(undo[--played]);
  return toMaker;
}

int Solver::PlaceOf(const Position& position, Card card) {
  const Suit suit = position.Order().SuitOf(card);
  const int step = position.Order().LadderStep(card);
  // A place is the suit times kKeySlot plus the live cards above the card: live steps 1, 3 and 4
  // give the card at step 3 place 1 in its suit, which still finds the same relative card after
  // lower cards are played.
  return kKeySlot * suit + BitCount(position.SuitLive(suit) >> step >> 1);
}

Card Solver::CardAt(const Position& position, int place) {
  const Suit suit = place / kKeySlot;
  SuitBits live = position.SuitLive(suit);
  // Drops the top `above` live cards; the next is the card, or kNoCard when the suit has run out.
  for (int above = place % kKeySlot; above > 0 && live; --above) live ^= SuitBits{1} << TopBit(live);
  return live ? position.Order().Cards(suit).cards[TopBit(live)] : kNoCard;
}

bool Solver::Reach(Position& position, int need, CardSet& relevant) {
  relevant = 0;
  // A need already met or beyond the tricks left settles at once; mid-trick positions search
  // without the table, and one trick left is played out.
  if (need <= 0) return true;
  const int left = position.TricksLeft();
  if (need > left) return false;
  if (!position.TrickEmpty()) {
    Card best = kNoCard;
    return ReachByPlays(position, need, kNoCard, relevant, best);
  }
  if (left == 1) return LastTrickToMaker(position, relevant);
  return ReachAtLead(position, need, relevant);
}

bool Solver::ReachAtLead(Position& position, int need, CardSet& relevant) {
  // Nodes counts leads searched, the figure searchBudget is weighed against.
  ++m_nodes;
  const int left = position.TricksLeft();
  const PositionKey key = KeyOf(position);
  const TranspositionTable::Answer known = m_table.Look(key, need);
  if (known.known) {
    relevant = KeptCards(position, known.kept);
    return known.reached;
  }
  const TrickBounds bounds = BoundsAtLead(position);
  // Trick bounds may settle the probe without a search; the cards they rest on become the result's
  // relevant cards.
  if (bounds.lower >= need) {
    relevant = CardsOf(position, bounds.lowerRestsOn);
    return true;
  }
  if (bounds.upper < need) {
    relevant = CardsOf(position, bounds.upperRestsOn);
    return false;
  }
  // The lead that proved a bound of this position, else the one that last
  // refuted a position this deep in the hand.
  Card hint = known.bestLead != kNone ? CardAt(position, known.bestLead) : kNoCard;
  if (hint == kNoCard && m_killers[left] != kNone) hint = CardAt(position, m_killers[left]);
  Card best = kNoCard;
  const bool reached = ReachByPlays(position, need, hint, relevant, best);
  const int place = best == kNoCard ? kNone : PlaceOf(position, best);
  // The best lead becomes the killer for every position this many tricks from the end.
  if (place != kNone) m_killers[left] = place;
  const TopCardsKept kept = KeptFor(position, relevant);
  // Stores the range of maker tricks the search proved, need..left after success or 0..need-1
  // after failure, with the top cards it rested on.
  if (reached)
    m_table.Store(key, kept, left, need, left, place);
  else
    m_table.Store(key, kept, left, 0, need - 1, place);
  return reached;
}

bool Solver::ReachByPlays(Position& position, int need, Card hint, CardSet& relevant, Card& best) {
  PlayList plays;
  OrderedPlays(position, hint, plays);
  // True for a seat that wants the maker's side to reach `need`: the maker's side outside Misere,
  // a defender in Misere.
  const bool wantsMore = position.OnMakerSide(position.ToPlay()) != position.IsMisere();
  CardSet refuted = 0;
  for (int i = 0; i < plays.size; ++i) {
    const int taken = position.MakerTricksTaken();
    const Position::Undo undo = position.MakePlay(plays.plays[i]);
    CardSet below = 0;
    const bool answer = Reach(position, need - (position.MakerTricksTaken() - taken), below);
    // When the play completed a trick, the trick's winner joins the relevant cards if its rank
    // decided the trick.
    if (position.TrickEmpty()) {
      const Card winner = position.RankDecidedWinner(undo);
      if (winner != kNoCard) below |= CardBit(winner);
    }
    position.UndoPlay(undo);
    // The first play that reaches the seat's goal decides the node, and only the cards that play's
    // proof rested on are relevant.
    if (answer == wantsMore) {
      relevant = below;
      best = plays.plays[i].card;
      return answer;
    }
    refuted |= below;
  }
  // Every play failed. Each stood for its group of equal cards; the others
  // of a group play alike only while the lowest is as relevant as they are.
  for (int i = 0; i < plays.size; ++i) {
    const CardSet lowest = CardBit(plays.plays[i].card);
    // A play stood for its whole group; if a higher card of the group mattered to a refutation,
    // the lowest one played must count as well, or a table hit could treat the group as apart.
    if (refuted & EquivalentCards(position, plays.plays[i].card) & ~lowest) refuted |= lowest;
  }
  relevant = refuted;
  // Every play fails for the seat, so the node goes the other side's way, resting on the union of
  // all refutations.
  return !wantsMore;
}

int Solver::MakerTricks(Position& position) { return MakerTricksWithin(position, 0, position.TricksLeft()); }

int Solver::MakerTricksWithin(Position& position, int low, int high) {
  UseContract(position);
  if (position.TrickEmpty()) {
    const TrickBounds bounds = BoundsAtLead(position);
    low = std::max(low, bounds.lower);
    high = std::min(high, bounds.upper);
  }
  while (low < high) {
    // The midpoint rounds up so that setting low to mid always moves: low 0 and high 10 probe 5
    // first, then 8 or 2 and so on.
    const int mid = (low + high + 1) / 2;
    CardSet relevant = 0;
    if (Reach(position, mid, relevant))
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

int Solver::SideTricks(Position& position) {
  const int maker = MakerTricks(position);
  // Counted for the side of the seat to play: a defender's tricks are those left less the maker's.
  return position.OnMakerSide(position.ToPlay()) ? maker : position.TricksLeft() - maker;
}

std::vector<PlayValue> Solver::PlayValues(Position& position) {
  std::vector<PlayValue> values;
  const Seat seat = position.ToPlay();
  const int left = position.TricksLeft();
  // No play does better for the side to play than its best.
  const int best = MakerTricks(position);
  const bool wantsMore = position.OnMakerSide(seat) != position.IsMisere();
  for (const Play& play : position.LegalPlays()) {
    // Cards that play alike share the value of the first one solved.
    const CardSet alike = EquivalentCards(position, play.card);
    const auto same = std::find_if(values.begin(), values.end(), [&](const PlayValue& value) {
      // Equivalent cards are worked out from the position before the play, and a joker shares a
      // value only with a play naming the same suit.
      return value.play.declared == play.declared && (alike & CardBit(value.play.card));
    });
    if (same != values.end()) {
      values.push_back({play, same->tricks});
      continue;
    }
    const Position::Undo undo = position.MakePlay(play);
    const int won = position.MakerTricksTaken() - undo.makerTaken;
    const int after = position.TricksLeft();
    // For a seat wanting more, the maker's tricks after the play are at most best - won; for the
    // other side at least best - won. Example: best 6 and won 1 search 0..5 for the maker's side.
    const int maker = won + (wantsMore ? MakerTricksWithin(position, 0, std::min(after, best - won))
                                       : MakerTricksWithin(position, std::max(0, best - won), after));
    position.UndoPlay(undo);
    values.push_back({play, position.OnMakerSide(seat) ? maker : left - maker});
  }
  return values;
}

}  // namespace fh::analysis
