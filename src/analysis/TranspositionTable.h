#pragma once
// What the solver learnt about positions at the start of a trick: bounds on
// the tricks the maker's side wins from there, and the lead that proved one.
// Positions that differ only in cards no longer in play play alike, so a
// position is known by who holds each live card of every suit, from the top
// down (not by the cards themselves), the leader and (where the joker may
// only name a suit not yet led) the suits led so far.
#include <array>
#include <cstdint>
#include <vector>

#include "analysis/ContractOrder.h"
#include "cards/Vocabulary.h"

namespace fh::analysis {

// One suit (No Trump holding the jokers of a No Trump contract): the seat
// holding each live card, two bits each from the highest card in the lowest
// bits, and the number of live cards from bit kHolderCountShift on.
using SuitHolders = std::uint64_t;
constexpr int kKeySuits = kSuitsWithNoTrump;
constexpr int kHolderCountShift = 58;
// A card's place: kKeySlot * its suit + the live cards above it.
constexpr int kKeySlot = kMostCardsInSuit + 1;

struct PositionKey {
  std::array<SuitHolders, kKeySuits> suits{};
  std::int8_t leader = 0;
  std::uint8_t suitsLed = 0;
  bool operator==(const PositionKey&) const = default;
};

class TranspositionTable {
 public:
  // Room for 2^bits positions.
  explicit TranspositionTable(int bits);

  struct Entry {
    PositionKey key;
    std::uint32_t generation = 0;
    std::int8_t tricksLeft = 0;
    std::int8_t lower = 0;  // the maker's side wins at least this many tricks
    std::int8_t upper = 0;  // ... and at most this many
    std::int8_t bestLead = kNone;  // its place (see kKeySlot)
  };

  // The entry of a position, or nullptr.
  const Entry* Find(const PositionKey& key) const;
  // Narrows the bounds of a position; `tricksLeft` bounds them at first.
  void Store(const PositionKey& key, int tricksLeft, int lower, int upper, int bestLead);
  // Forgets every entry (in constant time).
  void Clear() { ++m_generation; }

 private:
  std::size_t SlotOf(const PositionKey& key) const;

  static constexpr int kProbes = 4;
  std::vector<Entry> m_entries;
  std::size_t m_mask;
  std::uint32_t m_generation = 1;
};

}  // namespace fh::analysis
