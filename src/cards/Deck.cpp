#include "cards/Deck.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {
constexpr std::int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr std::int64_t kMultiplier = 16807;
constexpr double kTwoTo31 = 2147483648.0;
constexpr int kCardsPerSeat = 10;
constexpr int kFourOfClubs = 15;
constexpr int kFourOfSpades = 41;
}  // namespace

clsDeck::clsDeck(Core& core)
    : m_core(core),
      m_general(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

// ---- random numbers ----

std::int32_t clsDeck::StateFromTicks() const {
  std::int64_t ticks = static_cast<std::int64_t>(m_core.host.TickCount()) % kModulus;
  if (ticks < 0) ticks = -ticks;
  return ticks == 0 ? 1 : static_cast<std::int32_t>(ticks);
}

std::int32_t clsDeck::SeedRandom(std::int32_t seed) {
  if (seed != 0)
    m_lRandomState = seed == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                      : std::abs(seed);
  if (m_lRandomState == 0) m_lRandomState = StateFromTicks();
  return m_lRandomState;
}

double clsDeck::NextRandom(int mode) {
  if (mode != kDealGenerator) return m_general() / 4294967296.0;
  if (m_lRandomState == 0)
    m_lRandomState = StateFromTicks();
  else if (m_lRandomState < 0)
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
  const double value = std::floor((static_cast<double>(hi) - lo + 1) * u + lo);
  // A draw of exactly 1 would give hi + 1.
  return value > hi ? hi : static_cast<int>(value);
}

void clsDeck::SeedGeneralRandom(std::uint32_t seed) { m_general.seed(seed); }

// ---- the deck ----

int clsDeck::LowRankInDeck() const {
  // Rounds halves to even: 42 and 44 cards start at the Four, 34 at the Six.
  return static_cast<int>(std::nearbyint((52 - m_core.scorecard->GetCardsInDeck()) / 4.0));
}

std::vector<int> clsDeck::BuildDeck() const {
  const int cardsInDeck = m_core.scorecard->GetCardsInDeck();
  const int lowRank = LowRankInDeck();
  // Decks other than 44 and 34 cards drop the two black Fours.
  const bool dropBlackFours = cardsInDeck != 44 && cardsInDeck != 34;
  std::vector<int> deck;
  for (int card = 0; card < 52; ++card) {
    if (card % 13 < lowRank) continue;
    if (dropBlackFours && (card == kFourOfClubs || card == kFourOfSpades)) continue;
    deck.push_back(card);
  }
  const int jokers = m_core.scorecard->m_iJokers;
  if (jokers >= 1) deck.push_back(kLowJoker);
  if (jokers >= 2) deck.push_back(kHighJoker);
  return deck;
}

bool clsDeck::IsCutOffered() const {
  return m_flgCutDeck && m_core.player->PreviousPlayer(m_core.player->GetDealer()) == 0;
}

int clsDeck::GetCutOverlap(int tableWidth) const {
  if (m_iDeckTop <= 0) return 0;
  return static_cast<int>((tableWidth - 1.15 * m_iCardX) / m_iDeckTop);
}

void clsDeck::ShuffleCards(std::int32_t seed, const std::function<void()>& cut) {
  const clsPlayer& players = *m_core.player;
  const int playing = players.GetNumPlaying();

  const std::vector<int> deck = BuildDeck();
  const int n = static_cast<int>(deck.size());
  const int top = n - 1;
  m_iDeckTop = top;
  m_lDealNumber = SeedRandom(seed);

  if (cut) cut();

  // Draw a card from the remaining pool; the pool's last card fills the hole.
  std::vector<int> pool = deck;
  std::vector<int> shuffled(n);
  for (int k = 0; k <= top; ++k) {
    const int i = RandomBetween(k, top, kDealGenerator) - k;
    shuffled[k] = pool[i];
    pool[i] = pool[top - k];
  }

  clsHand& hands = *m_core.hand;
  int dealt = 0;
  if (playing > 0) {
    // Ten cards a seat, one at a time from the dealer's left. A deck too
    // small for every seat leaves the last slots empty.
    int seat = players.NextPlayer(players.GetDealer());
    for (int l = 0; l < kCardsPerSeat * playing; ++l) {
      hands.SetCard(seat, l / playing, l < n ? shuffled[l] : kNoCard);
      seat = players.NextPlayer(seat);
    }
    dealt = kCardsPerSeat * playing;
  }
  const int kittySize = hands.GetKittySize();
  for (int k = 0; k < kittySize; ++k) {
    const int index = dealt + k;
    hands.SetKittyCard(k, index < n ? shuffled[index] : kNoCard);
  }
}

}  // namespace fh
