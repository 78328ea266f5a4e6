#pragma once
// Small shared pieces of the computer players' code: quick access to the
// contract and the trick, and a guard that unhides exactly the cards it hid.
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::ai {

constexpr int kHandSlots = 17;

inline int Trump(const Core& core) { return core.trickcard->m_iTrumpsuit; }
inline bool IsSuitContract(const Core& core) { return Trump(core) >= 0 && Trump(core) <= 3; }
inline int ESuit(const Core& core, int card) {
  return EffectiveSuit(card, core.trickcard->m_iTrumpsuit, core.trickcard->m_iJokerSuit);
}
inline int ERank(const Core& core, int card) {
  return EffectiveRank(card, core.trickcard->m_iTrumpsuit, core.trickcard->m_iJokerSuit);
}
inline bool IsTrump(const Core& core, int card) {
  return card != kNoCard && Trump(core) != kNone && ESuit(core, card) == Trump(core);
}
inline bool IsJoker(int card) { return card == kLowJoker || card == kHighJoker; }
inline bool IsTeams(const Core& core) { return core.scorecard->m_flgIsTeams; }
inline bool TutorialRunning(const Core& core) { return core.engine->m_iTutorialStep != 0; }
inline int JokersInDeck(const Core& core) { return core.scorecard->m_iJokers; }
// The seat's visible cards in slot order, gathered without allocating.
struct SeatCards {
  std::array<int, kHandSlots> cards{};
  int count = 0;
  const int* begin() const { return cards.data(); }
  const int* end() const { return cards.data() + count; }
};
inline SeatCards CardsOf(const Core& core, int seat) {
  SeatCards held;
  if (seat < 0 || seat > 3) return held;
  for (int card : core.hand->HeldSlots(seat))
    if (card != kNoCard) held.cards[held.count++] = card;
  return held;
}

// The seat's cards under the contract (seat 0..3).
inline const clsHand::SeatSummary& SeatOf(const Core& core, int seat) {
  return core.hand->Summary(seat, core.trickcard->m_iTrumpsuit, core.trickcard->m_iJokerSuit);
}

// clsHand::SuitCount, read inline: the counted slots, the bowers and
// jokers with the trump.
inline int CountedSuit(const Core& core, int seat, int suit) {
  if (seat < 0 || seat > 3 || !((suit >= kDiamonds && suit <= kNoTrump) || suit == kAnySuit)) return 0;
  return SeatOf(core, seat).counted[suit == kAnySuit ? 5 : suit];
}

// Cards of an effective suit (6: all) among the seat's visible cards.
inline int SuitCards(const Core& core, int seat, int suit) {
  if (seat < 0 || seat > 3) return 0;
  const clsHand::SeatSummary& view = SeatOf(core, seat);
  if (suit == kAnySuit) return view.count;
  return suit >= 0 && suit <= 4 ? view.suitCount[suit] : 0;
}

// Whether the masks alone stand for all the seat's cards; otherwise the
// helpers go through the cards.
inline bool AllRanked(const clsHand::SeatSummary& view) { return view.ranked; }

// The effective ranks of a suit's ranks mask below `rank`, and above it.
inline std::uint32_t RanksBelow(std::uint32_t ranks, int rank) {
  if (rank <= 0) return 0;
  return rank >= 32 ? ranks : ranks & ((std::uint32_t{1} << rank) - 1);
}
inline std::uint32_t RanksAbove(std::uint32_t ranks, int rank) {
  if (rank < 0) return ranks;
  return rank >= 31 ? 0 : ranks & ~((std::uint32_t{2} << rank) - 1);
}
// The card of the highest or lowest rank in a mask of a seat's suit.
inline int HighestOf(const clsHand::SeatSummary& view, int suit, std::uint32_t ranks) {
  return ranks ? view.cards[suit][31 - std::countl_zero(ranks)] : kNoCard;
}
inline int LowestOf(const clsHand::SeatSummary& view, int suit, std::uint32_t ranks) {
  return ranks ? view.cards[suit][std::countr_zero(ranks)] : kNoCard;
}

// The card of effective rank `rank` in effective suit `suit` when `trump` is
// trumps: ranks 13..16 are the bowers and jokers of the trump suit.
inline int CardOfRankUnder(int rank, int suit, int trump) {
  if (rank >= 0 && rank <= 12) return (suit >= 0 && suit <= 3) ? MakeCard(rank, suit) : kNoCard;
  if (suit != trump || trump == kNone) return kNoCard;
  switch (rank) {
    case kLeftBowerRank:
      return trump <= 3 ? MakeCard(kJack, (suit + 2) % 4) : kNoCard;
    case kRightBowerRank:
      return trump <= 3 ? MakeCard(kJack, suit) : kNoCard;
    case kLowJokerRank:
      return kLowJoker;
    case kHighJokerRank:
      return kHighJoker;
    default:
      return kNoCard;
  }
}
inline int CardOfRank(const Core& core, int rank, int suit) { return CardOfRankUnder(rank, suit, Trump(core)); }

// Hides cards of a seat for a what-if question and unhides exactly those
// cards when it goes out of scope.
class HideGuard {
 public:
  explicit HideGuard(Core& core) : m_core(core) {}
  HideGuard(const HideGuard&) = delete;
  HideGuard& operator=(const HideGuard&) = delete;
  ~HideGuard() { Restore(); }

  void HideCard(int seat, int card) {
    for (int slot = 0; slot < kHandSlots; ++slot)
      if (m_core.hand->GetCard(seat, slot) == card) {
        m_core.hand->HideCard(seat, slot);
        m_hidden.emplace_back(seat, slot);
        return;
      }
  }
  void HideSuit(int seat, int suit) {
    for (int slot = 0; slot < kHandSlots; ++slot) {
      const int card = m_core.hand->GetCard(seat, slot);
      if (card != kNoCard && (suit == kAnySuit || ESuit(m_core, card) == suit)) {
        m_core.hand->HideCard(seat, slot);
        m_hidden.emplace_back(seat, slot);
      }
    }
  }
  void Restore() {
    for (auto it = m_hidden.rbegin(); it != m_hidden.rend(); ++it) m_core.hand->UnHideCard(it->first, it->second);
    m_hidden.clear();
  }

 private:
  Core& m_core;
  std::vector<std::pair<int, int>> m_hidden;
};

}  // namespace fh::ai
