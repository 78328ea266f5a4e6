/*
 * Builds the variation's deck, shuffles it with the seeded deal generator and deals it into the
 * hands and the kitty. ShuffleCards fixes the order of steps: build the deck and record its top
 * index, seed the deal generator and keep the resulting state as the deal number, run the cut
 * callback, then draw the shuffle and deal. Only mode kDealGenerator steps m_lRandomState; every
 * other mode draws from the Mersenne Twister m_general.
 */
#include "cards/Deck.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "cards/CardModel.h"
#include "cards/Hand.h"

namespace fh {

namespace {
constexpr std::int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr std::int64_t kMultiplier = 16807;
constexpr double kTwoTo31 = 2147483648.0;
constexpr double kTwoTo32 = 4294967296.0;
constexpr int kCardsPerSeat = clsHand::kDealtSlots;
constexpr int kPlainCards = kPlainSuits * kRanksPerSuit;
constexpr int kFourOfClubs = kClubs * kRanksPerSuit + kFour;
constexpr int kFourOfSpades = kSpades * kRanksPerSuit + kFour;
}  // namespace

// The general generator starts from the steady clock's tick count, cut to 32 bits, until
// SeedGeneralRandom replaces it.
clsDeck::clsDeck(const DeckRules& deckRules, const SeatRoster& seats, clsHand& hands)
    : m_deckRules(deckRules),
      m_seats(seats),
      m_hands(hands),
      m_general(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

// ---- random numbers ----

std::int32_t clsDeck::StateFromTicks(long ticks) {
  // A state of 0 would stay 0 under the multiply-and-reduce step, so it becomes 1; a negative
  // remainder is taken by its absolute value.
  std::int64_t state = static_cast<std::int64_t>(ticks) % kModulus;
  if (state < 0) state = -state;
  return state == 0 ? 1 : static_cast<std::int32_t>(state);
}

std::int32_t clsDeck::SeedRandom(std::int32_t seed, long ticks) {
  // Seed 0 keeps the running state. The lowest int32 has no positive absolute value, so it maps to
  // the largest.
  if (seed != 0)
    m_lRandomState = seed == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                      : std::abs(seed);
  if (m_lRandomState == 0) m_lRandomState = StateFromTicks(ticks);
  return m_lRandomState;
}

double clsDeck::NextRandom(int mode) {
  if (mode != kDealGenerator) return m_general() / kTwoTo32;
  // The product is formed in 64 bits because kMultiplier is std::int64_t, so it cannot overflow
  // before the reduction. A state in 1..2^31-2 stays in that range, and a state of 0 stays 0. A
  // negative state is replaced by its absolute value instead of being stepped.
  if (m_lRandomState < 0)
    m_lRandomState = m_lRandomState == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                                : -m_lRandomState;
  else
    m_lRandomState = static_cast<std::int32_t>(m_lRandomState * kMultiplier % kModulus);
  // Single precision, as the deals have always been drawn; it can give 1.
  return static_cast<float>(m_lRandomState / kTwoTo31);
}

int clsDeck::RandomBetween(int a, int b, int mode) {
  const int hi = std::max(a, b);
  const int lo = std::min(a, b);
  const double u = NextRandom(mode);
  // Example: a = 7, b = 3 and u = 0.5 give floor(5 * 0.5 + 3) = 5.
  const double value = std::floor((static_cast<double>(hi) - lo + 1) * u + lo);
  // A draw of exactly 1 would give hi + 1.
  return value > hi ? hi : static_cast<int>(value);
}

void clsDeck::SeedGeneralRandom(std::uint32_t seed) { m_general.seed(seed); }

// ---- the deck ----

int clsDeck::LowRankInDeck() const {
  // Rounds halves to even: 42 and 44 cards start at the Four, 34 at the Six.
  return static_cast<int>(std::nearbyint((kPlainCards - m_deckRules.GetCardsInDeck()) / 4.0));
}

std::vector<int> clsDeck::BuildDeck() const {
  const int cardsInDeck = m_deckRules.GetCardsInDeck();
  const int lowRank = LowRankInDeck();
  // Decks other than 44 and 34 cards drop the two black Fours.
  const bool dropBlackFours = cardsInDeck != 44 && cardsInDeck != 34;
  std::vector<int> deck;
  // Cards are taken suit by suit in code order, and ranks below the low rank are skipped; any
  // jokers come last.
  for (int card = 0; card < kPlainCards; ++card) {
    if (card % kRanksPerSuit < lowRank) continue;
    if (dropBlackFours && (card == kFourOfClubs || card == kFourOfSpades)) continue;
    deck.push_back(card);
  }
  const int jokers = m_deckRules.m_iJokers;
  if (jokers >= 1) deck.push_back(kLowJoker);
  if (jokers >= 2) deck.push_back(kHighJoker);
  return deck;
}

bool clsDeck::IsCutOffered() const {
  return m_flgCutDeck && m_seats.PreviousPlayer(m_seats.GetDealer()) == kSouth;
}

int clsDeck::GetCutOverlap(int tableWidth) const {
  // Before the first shuffle m_iDeckTop is -1, so there is no spread and no division; otherwise
  // the width left after 1.15 card widths is shared out over the top index.
  if (m_iDeckTop <= 0) return 0;
  return static_cast<int>((tableWidth - 1.15 * m_iCardX) / m_iDeckTop);
}

void clsDeck::ShuffleCards(std::int32_t seed, long ticks, const std::function<void()>& cut) {
  const int playing = m_seats.GetNumPlaying();

  const std::vector<int> deck = BuildDeck();
  const int n = static_cast<int>(deck.size());
  const int top = n - 1;
  m_iDeckTop = top;
  m_lDealNumber = SeedRandom(seed, ticks);

  if (cut) cut();

  // Draw a card from the remaining pool; the pool's last card fills the hole.
  std::vector<int> pool = deck;
  std::vector<int> shuffled(n);
  // Position k is drawn from the top - k + 1 cards still in pool[0..top-k]. Example with three
  // cards: k = 0 picks i in 0..2 and moves pool[2] into slot i; k = 1 picks from the two left; k =
  // 2 takes the last one.
  for (int k = 0; k <= top; ++k) {
    const int i = RandomBetween(k, top, kDealGenerator) - k;
    shuffled[k] = pool[i];
    pool[i] = pool[top - k];
  }

  int dealt = 0;
  if (playing > 0) {
    // Ten cards a seat, one at a time from the dealer's left. A deck too
    // small for every seat leaves the last slots empty.
    int seat = m_seats.NextPlayer(m_seats.GetDealer());
    // Card l goes to slot l / playing of the current seat. With four players, cards 0..3 fill slot
    // 0 of each seat, starting at the dealer's left.
    for (int l = 0; l < kCardsPerSeat * playing; ++l) {
      m_hands.SetCard(seat, l / playing, l < n ? shuffled[l] : kNoCard);
      seat = m_seats.NextPlayer(seat);
    }
    dealt = kCardsPerSeat * playing;
  }
  const int kittySize = m_hands.GetKittySize();
  // The kitty takes the cards right after the dealt ones; an index past the deck leaves that kitty
  // slot empty.
  for (int k = 0; k < kittySize; ++k) {
    const int index = dealt + k;
    m_hands.SetKittyCard(k, index < n ? shuffled[index] : kNoCard);
  }
}

}  // namespace fh
