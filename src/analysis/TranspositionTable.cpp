/*
 * Keeps bounds on the maker's tricks for positions at the start of a trick, in a power-of-two
 * array of buckets, one shape per bucket. A shape lives in its hashed slot or the slot paired with
 * it, and Find checks both. Only buckets of the current generation count, so bumping the
 * generation in Clear empties the table without touching memory. Look answers from the first
 * agreeing entry whose bounds settle the question. Store either tightens an entry with the same
 * kept cards and holders or adds a new one.
 */
#include "analysis/TranspositionTable.h"

#include <algorithm>

namespace fh::analysis {
namespace {

// The bits of the top `kept` cards of a suit.
constexpr SuitHolders KeptMask(int kept) {
  constexpr int kBitsPerCard = 2;
  constexpr int kAllBits = 32;
  // Two bits per card: kept 3 gives (1 << 6) - 1 = 0x3F, the holders of the top three cards; at 16
  // kept all 32 bits count, and shifting a 32-bit value by 32 is undefined, so that case takes the
  // full mask.
  return kept * kBitsPerCard >= kAllBits ? ~SuitHolders{0} : (SuitHolders{1} << (kept * kBitsPerCard)) - 1;
}

}  // namespace

TranspositionTable::TranspositionTable(int bits)
    : m_buckets(std::size_t{1} << bits), m_mask((std::size_t{1} << bits) - 1) {}

std::size_t TranspositionTable::SlotOf(const PositionShape& shape) const {
  std::uint64_t hash = shape.words[0] * 0x9E3779B97F4A7C15ull;
  hash ^= (hash >> 29) + shape.words[1] * 0xBF58476D1CE4E5B9ull;
  hash ^= hash >> 32;
  // Masking the low bits picks a slot only because the bucket count is a power of two.
  return static_cast<std::size_t>(hash) & m_mask;
}

bool TranspositionTable::Agrees(const Entry& entry, const PositionKey& key) {
  for (int suit = 0; suit < kKeySuits; ++suit)
    if ((key.holders[suit] & KeptMask(entry.kept[suit])) != entry.holders[suit]) return false;
  return true;
}

template <typename Table>
auto* TranspositionTable::Find(Table& table, const PositionShape& shape) {
  const std::size_t slot = table.SlotOf(shape);
  // XOR with 1 pairs slots 2k and 2k+1, so a shape is sought in exactly two places.
  for (const std::size_t at : {slot, slot ^ kNeighbour}) {
    auto& bucket = table.m_buckets[at];
    if (bucket.generation == table.m_generation && bucket.shape == shape) return &bucket;
  }
  // The null pointer is cast to the bucket pointer type so that the const and non-const tables
  // deduce matching return types.
  return static_cast<decltype(&table.m_buckets[0])>(nullptr);
}

TranspositionTable::Answer TranspositionTable::Look(const PositionKey& key, int need) const {
  Answer answer;
  const Bucket* bucket = Find(*this, key.shape);
  if (!bucket) return answer;
  for (int i = 0; i < bucket->count; ++i) {
    const Entry& entry = bucket->entries[i];
    if (!Agrees(entry, key)) continue;
    // With lower 5 and upper 7: need 5 is known reached, need 8 is known not reached, and need 6
    // stays unknown.
    if (entry.lower >= need || entry.upper < need) {
      answer.known = true;
      answer.reached = entry.lower >= need;
      answer.kept = entry.kept;
      return answer;
    }
    // A later agreeing entry's lead overrides an earlier one's as the hint.
    if (entry.bestLead != kNone) answer.bestLead = entry.bestLead;
  }
  return answer;
}

void TranspositionTable::Store(const PositionKey& key, const TopCardsKept& kept, int tricksLeft, int lower, int upper,
                               int bestLead) {
  Entry fresh{};
  for (int suit = 0; suit < kKeySuits; ++suit) fresh.holders[suit] = key.holders[suit] & KeptMask(kept[suit]);
  fresh.kept = kept;
  // Bounds are clamped into [0, tricksLeft] before narrowing to int8.
  fresh.lower = static_cast<std::int8_t>(std::max(0, lower));
  fresh.upper = static_cast<std::int8_t>(std::min(tricksLeft, upper));
  fresh.bestLead = static_cast<std::int8_t>(bestLead);

  Bucket* bucket = Find(*this, key.shape);
  if (bucket) {
    for (int i = 0; i < bucket->count; ++i) {
      Entry& entry = bucket->entries[i];
      // Only an entry with the same kept counts and masked holders is merged; anything else
      // becomes a new entry.
      if (entry.kept != kept || entry.holders != fresh.holders) continue;
      entry.lower = std::max(entry.lower, fresh.lower);
      entry.upper = std::min(entry.upper, fresh.upper);
      if (bestLead != kNone) entry.bestLead = fresh.bestLead;
      return;
    }
  } else {
    // Take a stale slot, else the one nearer the end of the hand: it is the
    // cheaper to find again.
    const std::size_t slot = SlotOf(key.shape);
    Bucket& first = m_buckets[slot];
    Bucket& second = m_buckets[slot ^ kNeighbour];
    if (first.generation != m_generation)
      bucket = &first;
    else if (second.generation != m_generation)
      bucket = &second;
    else
      bucket = first.tricksLeft <= second.tricksLeft ? &first : &second;
    bucket->shape = key.shape;
    bucket->generation = m_generation;
    bucket->count = 0;
    bucket->next = 0;
    bucket->tricksLeft = static_cast<std::int8_t>(tricksLeft);
  }
  if (bucket->count < kEntriesPerBucket) {
    bucket->entries[bucket->count++] = fresh;
    return;
  }
  // A full bucket overwrites its entries round-robin.
  bucket->entries[bucket->next] = fresh;
  bucket->next = static_cast<std::uint8_t>((bucket->next + 1) % kEntriesPerBucket);
}

}  // namespace fh::analysis
