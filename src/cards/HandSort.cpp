// Sorting the hands and the kitty in the order the human chose.
//
// For a suit order the sort suit goes rightmost and the colours alternate;
// jokers without a suit go after every suit. Within a suit the cards rise by
// effective rank, so with a trump the bowers and jokers end up at the right.
#include <algorithm>
#include <array>
#include <utility>

#include "cards/CardModel.h"
#include "cards/Hand.h"

namespace fh {

namespace {
constexpr int kSortBySuitSpades = 3;
constexpr int kSortByRank = 4;
constexpr int kSortManual = 6;
// The dealt slots are the ones the program arranges.
constexpr int kSortedSlots = clsHand::kDealtSlots;
// By rank, the rank counts before the suit.
constexpr int kRankWeight = 100;

struct SortKey {
  int suit = kNone;
  int rank = kNone;
};

// For the suit orders 0..3 the order of the suits 0..4 below is a total
// order (the suit of the order last but No Trump), so the exchange sort
// comes out the same as any sort by this position and the rank.
constexpr int kSuitPosition[4][5] = {
    {3, 0, 1, 2, 4},  // Diamonds rightmost: Clubs, Hearts, Spades, Diamonds
    {0, 3, 2, 1, 4},  // Clubs: Diamonds, Spades, Hearts, Clubs
    {1, 0, 3, 2, 4},  // Hearts: Clubs, Diamonds, Spades, Hearts
    {0, 1, 2, 3, 4},  // Spades: Diamonds, Clubs, Hearts, Spades
};
}  // namespace

bool clsHand::SortByPosition(int* cards, int count, int s) const {
  if (s < 0 || s > 3 || count > kMaxCardsInHand) return false;
  std::array<int, kMaxCardsInHand> keys;
  for (int k = 0; k < count; ++k) {
    const int card = cards[k];
    if (card < 0 || card > kHighJoker) return false;  // an empty slot
    const int suit = m_contract.EffectiveSuit(card);
    if (suit < kDiamonds || suit > kNoTrump) return false;
    keys[k] = kSuitPosition[s][suit] * 32 + m_contract.EffectiveRank(card);
  }
  for (int k = 1; k < count; ++k) {
    const int card = cards[k], key = keys[k];
    int l = k;
    for (; l > 0 && keys[l - 1] > key; --l) {
      cards[l] = cards[l - 1];
      keys[l] = keys[l - 1];
    }
    cards[l] = card;
    keys[l] = key;
  }
  return true;
}

void clsHand::ExchangeSort(int* cards, int count, int s) const {
  if (SortByPosition(cards, count, s)) return;
  // The keys travel with their cards.
  std::array<SortKey, kMaxCardsInHand> keys;
  count = std::min(count, kMaxCardsInHand);
  for (int k = 0; k < count; ++k) {
    const int card = cards[k];
    keys[k] = card >= 0 && card <= kHighJoker
                  ? SortKey{m_contract.EffectiveSuit(card), m_contract.EffectiveRank(card)}
                  : SortKey{};
  }

  // The remainders keep the sign of the dividend, as the stored order kNone of
  // the kitty relies on.
  int g = (s + 1) % 4;
  int h = (g + 2) % 4;
  if (s <= 0 || s > 2) std::swap(g, h);
  auto belongsBefore = [&](const SortKey& l, const SortKey& k) {
    if (l.suit == k.suit) return l.rank < k.rank;
    if (l.suit == kNoTrump) return false;
    return l.suit == h || k.suit == kNoTrump || (l.suit == (s + 2) % 4 && k.suit == g) || k.suit == s;
  };

  for (int k = 0; k < count; ++k)
    for (int l = k + 1; l < count; ++l)
      if (belongsBefore(keys[l], keys[k])) {
        std::swap(cards[k], cards[l]);
        std::swap(keys[k], keys[l]);
      }
}

void clsHand::SortSouthByRank() {
  const int count = CountCards(0);
  auto key = [&](int card) {
    if (card == kNoCard) return kNone + kRankWeight * kNone;
    return m_contract.EffectiveSuit(card) + kRankWeight * m_contract.EffectiveRank(card);
  };
  std::sort(m_hands[0].begin(), m_hands[0].begin() + count, [&](int a, int b) { return key(a) < key(b); });
  Touch(0);
}

void clsHand::SortHands() {
  if (m_phase.m_flgReplayToRound) return;
  if (m_iSortSuit == kNone) m_iSortSuit = kSortBySuitSpades;
  if (m_iSortSuit == kSortManual) return;
  if (m_iSortSuit == kSortByRank) {
    SortSouthByRank();
    return;
  }
  for (Hand& hand : m_hands) ExchangeSort(hand.data(), kSortedSlots, m_iSortSuit);
  TouchAll();
}

void clsHand::SortKitty() {
  ExchangeSort(m_kitty.data(), KittySlots(), m_iSortSuit);
  ++m_kittyVersion;
}

void clsHand::SetSortHandAlgo(int sortValue) {
  m_iSortSuit = sortValue;
  SortHands();
}

}  // namespace fh
