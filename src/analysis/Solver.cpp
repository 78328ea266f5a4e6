#include "analysis/Solver.h"

#include <algorithm>
#include <bit>

#include "analysis/PlayOrder.h"
#include "analysis/TrickBounds.h"

namespace fh::analysis {
namespace {
// 2^17 positions (about 7 MB): room for what a full hand's search learns, and
// small enough to stay in the processor's cache.
constexpr int kTableBits = 17;
}  // namespace

Solver::Solver() : m_table(kTableBits) { m_killers.fill(kNone); }

void Solver::UseContract(const Position& position) {
  const JokerDeclaration& jokers = position.Jokers();
  const Contract contract{position.Kind(),
                          position.Trump(),
                          position.Maker(),
                          position.Teams(),
                          jokers.declare && jokers.notLedOnly,
                          {position.Plays(0), position.Plays(1), position.Plays(2), position.Plays(3)}};
  if (contract == m_contract) return;
  m_contract = contract;
  m_suitsLedMatter = contract.jokersNotLed && contract.trump == kNoTrump;
  Forget();
}

namespace {
Seat HolderOf(const Position& position, CardSet bit) {
  Seat seat = 0;
  while (!(position.Hand(seat) & bit)) ++seat;
  return seat;
}
}  // namespace

PositionKey Solver::KeyOf(const Position& position) const {
  PositionKey key;
  const CardSet live = position.Remaining();
  for (Suit suit = 0; suit < kKeySuits; ++suit) {
    const ContractOrder::Ladder& ladder = position.Order().Cards(suit);
    SuitHolders holders = 0;
    int count = 0;
    for (int i = ladder.size - 1; i >= 0; --i) {
      const CardSet bit = CardBit(ladder.cards[i]);
      if (!(live & bit)) continue;
      holders |= SuitHolders(HolderOf(position, bit)) << (2 * count++);
    }
    key.suits[suit] = holders | SuitHolders(count) << kHolderCountShift;
  }
  key.leader = static_cast<std::int8_t>(position.Leader());
  key.suitsLed = static_cast<std::uint8_t>(m_suitsLedMatter ? position.SuitsLedMask() : 0);
  return key;
}

// With one card each, the last trick plays itself.
bool Solver::LastTrickToMaker(Position& position) {
  std::array<Position::Undo, kSeatCount> undo;
  int played = 0;
  const int taken = position.MakerTricksTaken();
  do {
    const Seat seat = position.ToPlay();
    undo[played++] = position.MakePlay({static_cast<Card>(std::countr_zero(position.Hand(seat))), kNone});
  } while (!position.TrickEmpty());
  const bool toMaker = position.MakerTricksTaken() > taken;
  while (played > 0) position.UndoPlay(undo[--played]);
  return toMaker;
}

int Solver::PlaceOf(const Position& position, Card card) {
  const Suit suit = position.Order().SuitOf(card);
  const ContractOrder::Ladder& ladder = position.Order().Cards(suit);
  const CardSet live = position.Remaining() | CardBit(card);
  int above = 0;
  for (int i = ladder.size - 1; ladder.cards[i] != card; --i)
    if (live & CardBit(ladder.cards[i])) ++above;
  return kKeySlot * suit + above;
}

Card Solver::CardAt(const Position& position, int place) {
  const ContractOrder::Ladder& ladder = position.Order().Cards(place / kKeySlot);
  const CardSet live = position.Remaining();
  int above = place % kKeySlot;
  for (int i = ladder.size - 1; i >= 0; --i) {
    if (!(live & CardBit(ladder.cards[i]))) continue;
    if (above-- == 0) return ladder.cards[i];
  }
  return kNoCard;
}

bool Solver::Reach(Position& position, int need) {
  if (need <= 0) return true;
  const int left = position.TricksLeft();
  if (need > left) return false;
  if (left == 1 && position.TrickEmpty()) return LastTrickToMaker(position);
  Card hint = kNoCard;
  const bool atLead = position.TrickEmpty();
  PositionKey key;
  if (atLead) {
    ++m_nodes;
    key = KeyOf(position);
    if (const TranspositionTable::Entry* entry = m_table.Find(key)) {
      if (entry->lower >= need) return true;
      if (entry->upper < need) return false;
      if (entry->bestLead != kNone) hint = CardAt(position, entry->bestLead);
    }
    // Else the lead that last refuted a position this deep in the hand.
    if (hint == kNoCard && m_killers[left] != kNone) hint = CardAt(position, m_killers[left]);
    const TrickBounds bounds = BoundsAtLead(position);
    if (bounds.lower >= need) return true;
    if (bounds.upper < need) return false;
  }
  PlayList plays;
  OrderedPlays(position, hint, plays);
  const bool wantsMore = position.OnMakerSide(position.ToPlay()) != position.IsMisere();
  bool reached = !wantsMore;
  Card best = kNoCard;
  for (int i = 0; i < plays.size; ++i) {
    const int taken = position.MakerTricksTaken();
    const Position::Undo undo = position.MakePlay(plays.plays[i]);
    const bool answer = Reach(position, need - (position.MakerTricksTaken() - taken));
    position.UndoPlay(undo);
    if (answer == wantsMore) {
      reached = answer;
      best = plays.plays[i].card;
      break;
    }
  }
  if (atLead) {
    const int place = best == kNoCard ? kNone : PlaceOf(position, best);
    if (place != kNone) m_killers[left] = place;
    if (reached)
      m_table.Store(key, left, need, left, place);
    else
      m_table.Store(key, left, 0, need - 1, place);
  }
  return reached;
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
    const int mid = (low + high + 1) / 2;
    if (Reach(position, mid))
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

int Solver::SideTricks(Position& position) {
  const int maker = MakerTricks(position);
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
      return value.play.declared == play.declared && (alike & CardBit(value.play.card));
    });
    if (same != values.end()) {
      values.push_back({play, same->tricks});
      continue;
    }
    const Position::Undo undo = position.MakePlay(play);
    const int won = position.MakerTricksTaken() - undo.makerTaken;
    const int after = position.TricksLeft();
    const int maker = won + (wantsMore ? MakerTricksWithin(position, 0, std::min(after, best - won))
                                       : MakerTricksWithin(position, std::max(0, best - won), after));
    position.UndoPlay(undo);
    values.push_back({play, position.OnMakerSide(seat) ? maker : left - maker});
  }
  return values;
}

}  // namespace fh::analysis
