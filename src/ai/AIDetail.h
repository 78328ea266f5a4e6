#pragma once
// Small shared pieces of the computer players' code: quick access to the
// contract and the trick, questions on a seat's summary (also on one read as
// if some cards were gone), and a guard that unhides exactly the cards it hid.
#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "ai/AIGame.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "cards/PlayPhase.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::ai {

constexpr int kHandSlots = 17;

inline int Trump(const AIGame& game) { return game.trickcard->m_iTrumpsuit; }
inline bool IsSuitContract(const AIGame& game) { return Trump(game) >= 0 && Trump(game) <= 3; }
inline int ESuit(const AIGame& game, int card) {
  return EffectiveSuit(card, game.trickcard->m_iTrumpsuit, game.trickcard->m_iJokerSuit);
}
inline int ERank(const AIGame& game, int card) {
  return EffectiveRank(card, game.trickcard->m_iTrumpsuit, game.trickcard->m_iJokerSuit);
}
inline bool IsTrump(const AIGame& game, int card) {
  return card != kNoCard && Trump(game) != kNone && ESuit(game, card) == Trump(game);
}
inline bool IsJoker(int card) { return card == kLowJoker || card == kHighJoker; }
inline bool IsTeams(const AIGame& game) { return game.scorecard->m_flgIsTeams; }
inline bool TutorialRunning(const AIGame& game) { return game.phase->m_iTutorialStep != 0; }
inline int JokersInDeck(const AIGame& game) { return game.scorecard->m_iJokers; }
// The seat's visible cards in slot order, gathered without allocating.
struct SeatCards {
  std::array<int, kHandSlots> cards{};
  int count = 0;
  const int* begin() const { return cards.data(); }
  const int* end() const { return cards.data() + count; }
};
inline SeatCards CardsOf(const AIGame& game, int seat) {
  SeatCards held;
  if (seat < 0 || seat > 3) return held;
  for (int card : game.hand->HeldSlots(seat))
    if (card != kNoCard) held.cards[held.count++] = card;
  return held;
}

// The seat's cards under the contract (seat 0..3).
inline const clsHand::SeatSummary& SeatOf(const AIGame& game, int seat) {
  return game.hand->Summary(seat, game.trickcard->m_iTrumpsuit, game.trickcard->m_iJokerSuit);
}

// The seat's cards under the contract as if the cards of `leaveOut` were
// gone: a what-if question that leaves the hand as it is.
inline clsHand::SeatSummary SeatWithout(const AIGame& game, int seat, CardSet leaveOut) {
  return game.hand->SummaryWithout(seat, leaveOut, game.trickcard->m_iTrumpsuit, game.trickcard->m_iJokerSuit);
}
constexpr CardSet kJokers = CardBit(kLowJoker) | CardBit(kHighJoker);
// The cards of an effective suit (0..4) in a summary.
inline CardSet SuitSetOf(const clsHand::SeatSummary& view, int suit) {
  CardSet cards = 0;
  for (std::uint32_t ranks = view.ranks[suit]; ranks != 0; ranks &= ranks - 1)
    cards |= CardBit(view.cards[suit][std::countr_zero(ranks)]);
  return cards;
}

// clsHand::SuitCount, read inline: the counted slots, the bowers and
// jokers with the trump.
inline int CountedSuit(const AIGame& game, int seat, int suit) {
  if (seat < 0 || seat > 3 || !((suit >= kDiamonds && suit <= kNoTrump) || suit == kAnySuit)) return 0;
  return SeatOf(game, seat).counted[suit == kAnySuit ? 5 : suit];
}

// Cards of an effective suit (6: all) among the seat's visible cards.
inline int SuitCards(const AIGame& game, int seat, int suit) {
  if (seat < 0 || seat > 3) return 0;
  const clsHand::SeatSummary& view = SeatOf(game, seat);
  if (suit == kAnySuit) return view.count;
  return suit >= 0 && suit <= 4 ? view.suitCount[suit] : 0;
}

// Whether the masks alone stand for all the seat's cards; otherwise the
// helpers go through the cards.
inline bool AllRanked(const clsHand::SeatSummary& view) { return view.ranked; }

// What a seat outside 0..3 reads as: no cards.
inline const clsHand::SeatSummary kNoSeatCards{};
inline const clsHand::SeatSummary& SeatOrNone(const AIGame& game, int seat) {
  return seat >= 0 && seat <= 3 ? SeatOf(game, seat) : kNoSeatCards;
}

// The shortest and the longest counted suit of 0..3 (the last of equally
// long ones), and its length.
inline int ShortestCount(const clsHand::SeatSummary& view) {
  return std::min({view.counted[0], view.counted[1], view.counted[2], view.counted[3]});
}
inline int LongestCount(const clsHand::SeatSummary& view) {
  return std::max({view.counted[0], view.counted[1], view.counted[2], view.counted[3]});
}
inline int LongestSuitOf(const clsHand::SeatSummary& view) {
  int best = kNone, bestCount = -1;
  for (int s = 0; s < 4; ++s)
    if (view.counted[s] >= bestCount) {
      best = s;
      bestCount = view.counted[s];
    }
  return best;
}
// Of the suits 0..3 the seat still holds (counted), the one it was dealt
// most of (the last of equally long ones).
inline int LongestDealtOf(const AIGame& game, int seat, const clsHand::SeatSummary& view) {
  int best = kNone, bestCount = -1;
  for (int s = 0; s < 4; ++s) {
    if (view.counted[s] == 0) continue;
    const int c = game.hand->SuitCountDealt(seat, s);
    if (c >= bestCount) {
      best = s;
      bestCount = c;
    }
  }
  return best;
}
// The mean effective rank of a suit (6: all), read from the masks of a
// summary whose masks stand for all its cards.
inline float MeanRankOf(const clsHand::SeatSummary& view, int suit) {
  int n = 0, sum = 0;
  for (int s = kDiamonds; s <= kNoTrump; ++s) {
    if (suit != kAnySuit && suit != s) continue;
    for (std::uint32_t ranks = view.ranks[s]; ranks != 0; ranks &= ranks - 1) {
      ++n;
      sum += std::countr_zero(ranks);
    }
  }
  return n ? static_cast<float>(sum) / static_cast<float>(n) : 0.0f;
}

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
inline int CardOfRank(const AIGame& game, int rank, int suit) { return CardOfRankUnder(rank, suit, Trump(game)); }

// Hides cards of a seat for a what-if question and unhides exactly those
// cards when it goes out of scope.
class HideGuard {
 public:
  explicit HideGuard(const AIGame& game) : m_game(game) {}
  HideGuard(const HideGuard&) = delete;
  HideGuard& operator=(const HideGuard&) = delete;
  ~HideGuard() { Restore(); }

  void HideCard(int seat, int card) {
    for (int slot = 0; slot < kHandSlots; ++slot)
      if (m_game.hand->GetCard(seat, slot) == card) {
        m_game.hand->HideCard(seat, slot);
        m_hidden.emplace_back(seat, slot);
        return;
      }
  }
  void HideSuit(int seat, int suit) {
    for (int slot = 0; slot < kHandSlots; ++slot) {
      const int card = m_game.hand->GetCard(seat, slot);
      if (card != kNoCard && (suit == kAnySuit || ESuit(m_game, card) == suit)) {
        m_game.hand->HideCard(seat, slot);
        m_hidden.emplace_back(seat, slot);
      }
    }
  }
  void Restore() {
    for (auto it = m_hidden.rbegin(); it != m_hidden.rend(); ++it) m_game.hand->UnHideCard(it->first, it->second);
    m_hidden.clear();
  }

 private:
  const AIGame& m_game;
  std::vector<std::pair<int, int>> m_hidden;
};

}  // namespace fh::ai
