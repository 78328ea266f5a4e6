// Suit counts over the hands and the kitty, and the summaries the computer
// players read.
#include <algorithm>

#include "cards/CardModel.h"
#include "cards/Hand.h"

namespace fh {

namespace {
// Only the dealt slots take part in the suit counts.
constexpr int kCountedSlots = clsHand::kDealtSlots;

// Accepts the suit codes 0..4 and kAnySuit only; code 5 is refused, so callers that store kAnySuit
// at index 5 never mix it up with a real suit, and they answer 0 for anything refused.
bool CountableSuit(int suit) { return (suit >= kDiamonds && suit <= kNoTrump) || suit == kAnySuit; }
}  // namespace

// The suit is the card code divided by 13, so both jokers (52, 53) give 4 and are counted in the
// trump suit, which is kNone until the trump is set. With bowers on, the Jack of the suit of the
// other colour counts as trump, but only under a plain trump suit.
int clsHand::CountingSuit(int card, int trump, bool bowers) {
  if (card == kNoCard) return kNone;
  const int suit = card / kRanksPerSuit;
  if (suit == kNoTrump) return trump;  // a joker (none before the auction ends)
  if (bowers && card % kRanksPerSuit == kJack && trump != kNone && trump != kNoTrump && suit == OppositeColourSuit(trump))
    return trump;
  return suit;
}

// Only the dealt slots are read. kAnySuit counts every card there, whatever its suit; any other
// suit goes through CountingSuit under the contract's trump.
int clsHand::CountSuitIn(const Hand& hand, int suit, bool bowers) const {
  if (!CountableSuit(suit)) return 0;
  int count = 0;
  if (suit == kAnySuit) {
    for (int slot = 0; slot < kCountedSlots; ++slot)
      if (hand[slot] != kNoCard) ++count;
    return count;
  }
  const int trump = m_contract.m_iTrumpsuit;
  for (int slot = 0; slot < kCountedSlots; ++slot) {
    const int card = hand[slot];
    if (card != kNoCard && CountingSuit(card, trump, bowers) == suit) ++count;
  }
  return count;
}

const clsHand::SeatSummary& clsHand::ContractSummary(int seat) const {
  return Summary(seat, m_contract.m_iTrumpsuit, m_contract.m_iJokerSuit);
}

// Packs what FillSummary needs per card. The counting suit becomes 6 when it lies outside 0..4,
// such as a joker before the trump is set. The effective suit becomes 5 when the suit or rank is
// unknown, and in that case the rank bit is 0.
clsHand::CardKey clsHand::KeyOf(int card, int trump, int jokerSuit) {
  const int counted = CountingSuit(card, trump, true);
  const int suit = EffectiveSuit(card, trump, jokerSuit);
  const int rank = EffectiveRank(card, trump, jokerSuit);
  const bool known = suit >= kDiamonds && suit <= kNoTrump && rank >= 0 && rank <= kHighJokerRank;
  return {static_cast<std::int8_t>(counted >= kDiamonds && counted <= kNoTrump ? counted : 6),
          static_cast<std::int8_t>(known ? suit : 5), static_cast<std::int8_t>(rank), suit != trump,
          known ? std::uint32_t{1} << rank : 0};
}

// The index maps kNone to 0, suits 0..4 to 1..5 and anything else to -1. Two known values pick one
// of 36 tables, each built once. Example: Hearts trump (2) and no joker suit give t = 3, j = 0,
// table 18. Any other pair shares m_cardKeys, which is rebuilt only when the pair changes.
const clsHand::CardKeys& clsHand::KeysFor(int trump, int jokerSuit) const {
  const auto index = [](int suit) {
    if (suit == kNone) return 0;
    return suit >= kDiamonds && suit <= kNoTrump ? suit + 1 : -1;
  };
  const int t = index(trump), j = index(jokerSuit);
  CardKeys* keys = &m_cardKeys;
  if (t >= 0 && j >= 0) {
    keys = &m_keyTables[t * 6 + j];
    if (m_keyTableMade[t * 6 + j]) return *keys;
    m_keyTableMade[t * 6 + j] = true;
  } else if (trump == m_keysTrump && jokerSuit == m_keysJokerSuit) {
    return *keys;
  } else {
    m_keysTrump = trump;
    m_keysJokerSuit = jokerSuit;
  }
  // Every code from 0 to kHighJoker gets a key, so FillSummary can index the table directly.
  for (int card = 0; card <= kHighJoker; ++card) (*keys)[card] = KeyOf(card, trump, jokerSuit);
  return *keys;
}

// The computer players ask these many times per decision over the same
// hands: read the seat once and keep the result while nothing changes.
const clsHand::SeatSummary& clsHand::RebuildSummary(int seat, int trump, int jokerSuit) const {
  // The version, trump and joker suit stored with the contents record the state the summary was
  // built from.
  SeatSummary& sum = m_summaries[seat];
  FillSummary(sum, m_hands[seat], trump, jokerSuit);
  sum.version = m_versions[seat];
  sum.trump = trump;
  sum.jokerSuit = jokerSuit;
  return sum;
}

// Works on a copy of the seat's slots, so neither the hand nor its kept summary changes. Bit c of
// leaveOut removes card c. An invalid seat gives an empty summary that has only its trump and
// joker suit set.
clsHand::SeatSummary clsHand::SummaryWithout(int seat, CardSet leaveOut, int trump, int jokerSuit) const {
  SeatSummary sum;
  sum.trump = trump;
  sum.jokerSuit = jokerSuit;
  if (!ValidSeat(seat)) return sum;
  // The seat's slots with the left-out cards taken away.
  Hand rest = m_hands[seat];
  for (int& card : rest)
    if (IsCardCode(card) && ((leaveOut >> card) & 1u)) card = kNoCard;
  FillSummary(sum, rest, trump, jokerSuit);
  return sum;
}

// A single pass over every slot. The counted fields take only the dealt slots, where counted[5]
// counts all of them. The count, suit counts, rank bits, card grid and the high and low cards take
// every slot.
void clsHand::FillSummary(SeatSummary& sum, const Hand& hand, int trump, int jokerSuit) const {
  const CardKeys& keys = KeysFor(trump, jokerSuit);
  // Index 5 of the suits and 6 of the counting suits take what counts nowhere.
  std::array<int, 7> counted{};
  std::array<std::uint32_t, 6> countedRanks{}, ranks{};
  std::array<int, 6> suitCount{};
  int count = 0;
  bool ranked = true;
  int high = kNoCard, low = kNoCard, lowPlain = kNoCard;
  // Every rank lies between these, so the first card always takes the lead.
  int highRank = -1000, lowRank = 1000, lowPlainRank = 1000;
  for (int slot = 0; slot < kMaxCardsInHand; ++slot) {
    const int card = hand[slot];
    if (card == kNoCard) continue;
    // Codes outside the table are keyed directly instead of read from it.
    const CardKey key = card >= 0 && card <= kHighJoker ? keys[card] : KeyOf(card, trump, jokerSuit);
    if (slot < kCountedSlots) {
      ++counted[5];
      ++counted[key.counted];
      countedRanks[key.suit] |= key.bit;
    }
    ++count;
    ++suitCount[key.suit];
    // The summary stops being ranked once a card has an unknown suit or two cards share a suit and
    // rank bit.
    if (key.suit == 5 || (ranks[key.suit] & key.bit)) ranked = false;
    ranks[key.suit] |= key.bit;
    if (key.suit < 5) sum.cards[key.suit][key.rank] = static_cast<std::int8_t>(card);
    // The comparisons are strict, so on a tie the card in the earlier slot is kept.
    if (key.rank > highRank) {
      high = card;
      highRank = key.rank;
    }
    if (key.rank < lowRank) {
      low = card;
      lowRank = key.rank;
    }
    // Only cards outside the trump suit can be the low plain card.
    if (key.plain && key.rank < lowPlainRank) {
      lowPlain = card;
      lowPlainRank = key.rank;
    }
  }
  // Index 6 (cards counted in no suit) and index 5 of the per-suit arrays (unknown suit) are
  // dropped here.
  std::copy_n(counted.begin(), 6, sum.counted.begin());
  std::copy_n(countedRanks.begin(), 5, sum.countedRanks.begin());
  sum.count = count;
  sum.ranked = ranked;
  std::copy_n(suitCount.begin(), 5, sum.suitCount.begin());
  std::copy_n(ranks.begin(), 5, sum.ranks.begin());
  sum.high = high;
  sum.low = low;
  sum.lowPlain = lowPlain;
}

int clsHand::SuitCount(int seat, int suit) const {
  if (!ValidSeat(seat) || !CountableSuit(suit)) return 0;
  // kAnySuit reads slot 5, the count of all dealt cards.
  return ContractSummary(seat).counted[suit == kAnySuit ? 5 : suit];
}

// Counts the cards as dealt, not as held now. The counts are kept per seat and rebuilt when the
// dealt version or the trump changes.
int clsHand::SuitCountDealt(int seat, int suit) const {
  if (!ValidSeat(seat) || !CountableSuit(suit)) return 0;
  DealtCounts& dealt = m_dealtCounts[seat];
  const int trump = m_contract.m_iTrumpsuit;
  if (dealt.version != m_dealtVersion || dealt.trump != trump) {
    dealt.counts.fill(0);
    for (int slot = 0; slot < kCountedSlots; ++slot) {
      const int card = m_dealt[seat][slot];
      if (card == kNoCard) continue;
      ++dealt.counts[5];
      const int counted = CountingSuit(card, trump, true);
      if (counted >= kDiamonds && counted <= kNoTrump) ++dealt.counts[counted];
    }
    dealt.version = m_dealtVersion;
    dealt.trump = trump;
  }
  return dealt.counts[suit == kAnySuit ? 5 : suit];
}

// With bowers off the Jack stays in its printed suit, but the jokers still follow the trump.
int clsHand::SuitCountNoTrump(int seat, int suit) const {
  return ValidSeat(seat) ? CountSuitIn(m_hands[seat], suit, false) : 0;
}

// The maker's counts plus the kitty's. The cache is keyed on the kitty version, the maker, the
// maker's hand version and the trump. Without a valid maker, SuitCount gives 0, so only the kitty
// is counted.
int clsHand::SuitCountWithKitty(int suit) const {
  if (!CountableSuit(suit)) return 0;
  const int maker = Maker();
  const int trump = m_contract.m_iTrumpsuit;
  const std::uint64_t makerVersion = ValidSeat(maker) ? m_versions[maker] : 0;
  KittyCounts& cached = m_kittyCounts;
  if (cached.kittyVersion != m_kittyVersion || cached.maker != maker || cached.makerVersion != makerVersion ||
      cached.trump != trump) {
    for (int index = 0; index < 6; ++index) cached.counts[index] = SuitCount(maker, index == 5 ? kAnySuit : index);
    for (int card : m_kitty) {
      if (card == kNoCard) continue;
      ++cached.counts[5];
      const int counted = CountingSuit(card, trump, true);
      if (counted >= kDiamonds && counted <= kNoTrump) ++cached.counts[counted];
    }
    cached.kittyVersion = m_kittyVersion;
    cached.maker = maker;
    cached.makerVersion = makerVersion;
    cached.trump = trump;
  }
  return cached.counts[suit == kAnySuit ? 5 : suit];
}

// Sums over the seats that play this hand.
int clsHand::AllSuitCount(int suit) const {
  if (!CountableSuit(suit)) return 0;
  const int trump = m_contract.m_iTrumpsuit;
  const int jokerSuit = m_contract.m_iJokerSuit;
  const int index = suit == kAnySuit ? 5 : suit;
  int count = 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (!m_seats->IsNotPlaying(seat)) count += Summary(seat, trump, jokerSuit).counted[index];
  return count;
}

bool clsHand::HighestNotPlayed(int card) const {
  if (card == kNoCard) return false;
  const int suit = m_contract.EffectiveSuit(card);
  const int rank = m_contract.EffectiveRank(card);
  const int holder = WhoHasCardValue(card);
  // When the holder has every card of the suit still in play, nothing can beat the card.
  if (SuitCount(holder, suit) == AllSuitCount(suit)) return true;
  const bool ranked = suit >= kDiamonds && suit <= kNoTrump && rank >= 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (m_seats->IsNotPlaying(seat)) continue;
    if (ranked) {
      // Any card of the suit ranked above it.
      if (rank < kHighJokerRank && ContractSummary(seat).countedRanks[suit] >> (rank + 1)) return false;
      continue;
    }
    // A card with no known suit or rank is compared slot by slot instead.
    for (int slot = 0; slot < kCountedSlots; ++slot) {
      const int other = m_hands[seat][slot];
      if (other != kNoCard && m_contract.EffectiveSuit(other) == suit && m_contract.EffectiveRank(other) > rank)
        return false;
    }
  }
  return true;
}

}  // namespace fh
