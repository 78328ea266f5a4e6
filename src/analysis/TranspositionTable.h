#pragma once
// What the solver learnt about positions at the start of a trick: bounds on
// the tricks the maker's side wins from there, and the lead that proved one.
//
// A position is known by its shape (how many cards of each suit every seat
// holds, the leader and, where the joker may only name a suit not yet led,
// the suits led so far) and by who holds each live card of every suit, from
// the top down. A bound rarely depends on every card: when the low cards of
// a suit never decided a trick, any position of the same shape whose top
// cards lie in the same hands has the same bound. So an entry keeps, per
// suit, only the top cards that mattered, and answers for every position of
// its shape that agrees with it there.
#include <array>
#include <cstdint>
#include <vector>

#include "analysis/ContractOrder.h"
#include "cards/Vocabulary.h"

namespace fh::analysis {

// One suit (No Trump holding the jokers of a No Trump contract): the seat
// holding each live card, two bits each from the highest card in the lowest
// bits. A suit holds at most sixteen cards.
using SuitHolders = std::uint32_t;
constexpr int kKeySuits = kSuitsWithNoTrump;
// A card's place: kKeySlot * its suit + the live cards above it.
constexpr int kKeySlot = kMostCardsInSuit + 1;

// Each seat's suit lengths, the leader and the suits led, packed.
struct PositionShape {
  std::array<std::uint64_t, 2> words{};
  bool operator==(const PositionShape&) const = default;
};

struct PositionKey {
  PositionShape shape;
  std::array<SuitHolders, kKeySuits> holders{};
};

// Per suit, how many of its live cards, from the top, a bound depends on.
using TopCardsKept = std::array<std::int8_t, kKeySuits>;

class TranspositionTable {
 public:
  // Room for 2^bits shapes.
  explicit TranspositionTable(int bits);

  // What the table knows of a position against the question "does the
  // maker's side win at least `need` tricks?".
  struct Answer {
    bool known = false;
    bool reached = false;
    // When known: the top cards the answer rests on.
    TopCardsKept kept{};
    // A lead that proved a bound before (its place), or kNone.
    int bestLead = kNone;
  };
  Answer Look(const PositionKey& key, int need) const;
  // Records that the maker's side wins between `lower` and `upper` tricks
  // from every position of the key's shape that agrees with it in the top
  // `kept` cards of each suit; `tricksLeft` bounds them at first.
  void Store(const PositionKey& key, const TopCardsKept& kept, int tricksLeft, int lower, int upper, int bestLead);
  // Forgets every entry (in constant time).
  void Clear() { ++m_generation; }

 private:
  struct Entry {
    std::array<SuitHolders, kKeySuits> holders;  // only the kept cards' bits
    TopCardsKept kept;
    std::int8_t lower;
    std::int8_t upper;
    std::int8_t bestLead;
  };
  static constexpr int kEntriesPerBucket = 32;
  // Every entry of a bucket has the bucket's shape.
  struct Bucket {
    PositionShape shape;
    std::uint32_t generation = 0;
    std::uint8_t count = 0;
    std::uint8_t next = 0;  // the entry a full bucket replaces next
    std::int8_t tricksLeft = 0;
    std::array<Entry, kEntriesPerBucket> entries;
  };

  static bool Agrees(const Entry& entry, const PositionKey& key);
  std::size_t SlotOf(const PositionShape& shape) const;
  // The bucket of a shape, or nullptr.
  template <typename Table>
  static auto* Find(Table& table, const PositionShape& shape);

  // A shape may sit in its slot or the one next to it.
  static constexpr std::size_t kNeighbour = 1;
  std::vector<Bucket> m_buckets;
  std::size_t m_mask;
  std::uint32_t m_generation = 1;
};

}  // namespace fh::analysis
