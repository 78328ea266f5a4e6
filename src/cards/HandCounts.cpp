// Suit counts and rank picks over the hands and the kitty.
#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "players/Player.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
// Only the dealt slots take part in the suit counts.
constexpr int kCountedSlots = 10;

bool CountableSuit(int suit) { return (suit >= kDiamonds && suit <= kNoTrump) || suit == kAnySuit; }
}  // namespace

int clsHand::CountingSuit(int card, int trump, bool bowers) {
  if (card == kNoCard) return kNone;
  const int suit = card / 13;
  if (suit == kNoTrump) return trump;  // a joker (none before the auction ends)
  if (bowers && card % 13 == kJack && trump != kNone && trump != kNoTrump && suit == (trump + 2) % 4) return trump;
  return suit;
}

int clsHand::CountSuitIn(const Hand& hand, int suit, bool bowers) const {
  if (!CountableSuit(suit)) return 0;
  int count = 0;
  if (suit == kAnySuit) {
    for (int slot = 0; slot < kCountedSlots; ++slot)
      if (hand[slot] != kNoCard) ++count;
    return count;
  }
  const int trump = m_core.trickcard->m_iTrumpsuit;
  for (int slot = 0; slot < kCountedSlots; ++slot) {
    const int card = hand[slot];
    if (card != kNoCard && CountingSuit(card, trump, bowers) == suit) ++count;
  }
  return count;
}

const clsHand::SeatSummary& clsHand::ContractSummary(int seat) const {
  return Summary(seat, m_core.trickcard->m_iTrumpsuit, m_core.trickcard->m_iJokerSuit);
}

// The computer players ask these many times per decision over the same
// hands: read the seat once and keep the result while nothing changes.
const clsHand::SeatSummary& clsHand::RebuildSummary(int seat, int trump, int jokerSuit) const {
  SeatSummary& sum = m_summaries[seat];
  if (trump != m_keysTrump || jokerSuit != m_keysJokerSuit) {
    for (int card = 0; card <= kHighJoker; ++card)
      m_cardKeys[card] = {static_cast<std::int8_t>(CountingSuit(card, trump, true)),
                          static_cast<std::int8_t>(EffectiveSuit(card, trump, jokerSuit)),
                          static_cast<std::int8_t>(EffectiveRank(card, trump, jokerSuit))};
    m_keysTrump = trump;
    m_keysJokerSuit = jokerSuit;
  }
  sum.version = m_versions[seat];
  sum.trump = trump;
  sum.jokerSuit = jokerSuit;
  sum.counted.fill(0);
  sum.countedRanks.fill(0);
  sum.count = 0;
  sum.suitCount.fill(0);
  sum.ranks.fill(0);
  sum.high = sum.low = sum.lowPlain = kNoCard;
  int highRank = 0, lowRank = 0, lowPlainRank = 0;
  for (int slot = 0; slot < kMaxCardsInHand; ++slot) {
    const int card = m_hands[seat][slot];
    if (card == kNoCard) continue;
    int counted, suit, rank;
    if (card >= 0 && card <= kHighJoker) {
      const CardKey key = m_cardKeys[card];
      counted = key.counted;
      suit = key.suit;
      rank = key.rank;
    } else {
      counted = CountingSuit(card, trump, true);
      suit = EffectiveSuit(card, trump, jokerSuit);
      rank = EffectiveRank(card, trump, jokerSuit);
    }
    const bool known = suit >= kDiamonds && suit <= kNoTrump && rank >= 0 && rank <= kHighJokerRank;
    const std::uint32_t bit = known ? std::uint32_t{1} << rank : 0;
    if (slot < kCountedSlots) {
      ++sum.counted[5];
      if (counted >= kDiamonds && counted <= kNoTrump) ++sum.counted[counted];
      if (known) sum.countedRanks[suit] |= bit;
    }
    ++sum.count;
    if (known) {
      ++sum.suitCount[suit];
      sum.ranks[suit] |= bit;
      sum.cards[suit][rank] = static_cast<std::int8_t>(card);
    }
    if (sum.high == kNoCard || rank > highRank) {
      sum.high = card;
      highRank = rank;
    }
    if (sum.low == kNoCard || rank < lowRank) {
      sum.low = card;
      lowRank = rank;
    }
    if (suit != trump && (sum.lowPlain == kNoCard || rank < lowPlainRank)) {
      sum.lowPlain = card;
      lowPlainRank = rank;
    }
  }
  return sum;
}

int clsHand::SuitCount(int seat, int suit) const {
  if (!ValidSeat(seat) || !CountableSuit(suit)) return 0;
  return ContractSummary(seat).counted[suit == kAnySuit ? 5 : suit];
}

int clsHand::SuitCountDealt(int seat, int suit) const {
  return ValidSeat(seat) ? CountSuitIn(m_dealt[seat], suit, true) : 0;
}

int clsHand::SuitCountNoTrump(int seat, int suit) const {
  return ValidSeat(seat) ? CountSuitIn(m_hands[seat], suit, false) : 0;
}

int clsHand::SuitCountWithKitty(int suit) const {
  if (!CountableSuit(suit)) return 0;
  int count = SuitCount(Maker(), suit);
  for (int card : m_kitty) {
    if (card == kNoCard) continue;
    if (suit == kAnySuit || CountingSuit(card, m_core.trickcard->m_iTrumpsuit, true) == suit) ++count;
  }
  return count;
}

int clsHand::AllSuitCount(int suit) const {
  int count = 0;
  for (int seat = 0; seat < kSeats; ++seat)
    if (!m_core.player->IsNotPlaying(seat)) count += SuitCount(seat, suit);
  return count;
}

bool clsHand::HighestNotPlayed(int card) const {
  if (card == kNoCard) return false;
  const clsTrickcard& contract = *m_core.trickcard;
  const int suit = contract.EffectiveSuit(card);
  const int rank = contract.EffectiveRank(card);
  const int holder = WhoHasCardValue(card);
  if (SuitCount(holder, suit) == AllSuitCount(suit)) return true;
  const bool ranked = suit >= kDiamonds && suit <= kNoTrump && rank >= 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (m_core.player->IsNotPlaying(seat)) continue;
    if (ranked) {
      // Any card of the suit ranked above it.
      if (rank < kHighJokerRank && ContractSummary(seat).countedRanks[suit] >> (rank + 1)) return false;
      continue;
    }
    for (int slot = 0; slot < kCountedSlots; ++slot) {
      const int other = m_hands[seat][slot];
      if (other != kNoCard && contract.EffectiveSuit(other) == suit && contract.EffectiveRank(other) > rank)
        return false;
    }
  }
  return true;
}

int clsHand::PickWithKitty(int suit, bool high) const {
  const clsTrickcard& contract = *m_core.trickcard;
  const int trump = contract.m_iTrumpsuit;
  const int maker = Maker();

  if (suit == kAnySuit) {
    bool allTrumps = true;
    auto check = [&](int card) {
      if (card != kNoCard && contract.EffectiveSuit(card) != trump) allTrumps = false;
    };
    if (ValidSeat(maker))
      for (int card : m_hands[maker]) check(card);
    for (int card : m_kitty) check(card);
    if (allTrumps) suit = trump;
  }

  bool trumpsAllowed = suit == trump || trump == kNoTrump;
  if (suit == kAnySuit && (high || (m_core.engine && m_core.engine->m_strGameState == "NewHand")))
    trumpsAllowed = true;

  auto qualifies = [&](int card) {
    if (card == kNoCard) return false;
    const int cardSuit = contract.EffectiveSuit(card);
    if (suit != kAnySuit && cardSuit != suit) return false;
    return cardSuit != trump || trumpsAllowed;
  };
  auto better = [&](int card, int than) {
    const int a = contract.EffectiveRank(card);
    const int b = contract.EffectiveRank(than);
    return high ? a > b : a < b;
  };

  int best = kNoCard;
  for (int card : m_kitty)
    if (qualifies(card) && (best == kNoCard || better(card, best))) best = card;

  const int own = high ? m_core.aiShared->PickHighRank(maker, suit) : m_core.aiShared->PickLowRank(maker, suit);
  if (qualifies(own) && (best == kNoCard || better(own, best))) return own;
  return best;
}

int clsHand::PickHighRankWithKitty(int suit) const { return PickWithKitty(suit, true); }

int clsHand::PickLowRankWithKitty(int suit) const { return PickWithKitty(suit, false); }

}  // namespace fh
