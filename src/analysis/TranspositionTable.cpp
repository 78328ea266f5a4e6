#include "analysis/TranspositionTable.h"

#include <algorithm>

namespace fh::analysis {

TranspositionTable::TranspositionTable(int bits)
    : m_entries((std::size_t{1} << bits) + kProbes), m_mask((std::size_t{1} << bits) - 1) {}

std::size_t TranspositionTable::SlotOf(const PositionKey& key) const {
  std::uint64_t hash = key.leader * 0x9E3779B97F4A7C15ull ^ key.suitsLed;
  for (SuitHolders suit : key.suits) {
    hash ^= suit + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    hash *= 0xBF58476D1CE4E5B9ull;
  }
  return static_cast<std::size_t>(hash ^ (hash >> 31)) & m_mask;
}

const TranspositionTable::Entry* TranspositionTable::Find(const PositionKey& key) const {
  const std::size_t slot = SlotOf(key);
  for (int probe = 0; probe < kProbes; ++probe) {
    const Entry& entry = m_entries[slot + probe];
    if (entry.generation == m_generation && entry.key == key) return &entry;
  }
  return nullptr;
}

void TranspositionTable::Store(const PositionKey& key, int tricksLeft, int lower, int upper, int bestLead) {
  const std::size_t slot = SlotOf(key);
  Entry* target = nullptr;
  for (int probe = 0; probe < kProbes && !target; ++probe) {
    Entry& entry = m_entries[slot + probe];
    if (entry.generation == m_generation && entry.key == key) target = &entry;
  }
  if (target) {
    target->lower = static_cast<std::int8_t>(std::max<int>(target->lower, lower));
    target->upper = static_cast<std::int8_t>(std::min<int>(target->upper, upper));
    if (bestLead != kNone) target->bestLead = static_cast<std::int8_t>(bestLead);
    return;
  }
  // Replace a stale entry, else the one nearest the end of the hand: it is
  // the cheapest to find again.
  target = &m_entries[slot];
  for (int probe = 0; probe < kProbes; ++probe) {
    Entry& entry = m_entries[slot + probe];
    if (entry.generation != m_generation) {
      target = &entry;
      break;
    }
    if (entry.tricksLeft < target->tricksLeft) target = &entry;
  }
  target->key = key;
  target->generation = m_generation;
  target->tricksLeft = static_cast<std::int8_t>(tricksLeft);
  target->lower = static_cast<std::int8_t>(std::max(0, lower));
  target->upper = static_cast<std::int8_t>(std::min(tricksLeft, upper));
  target->bestLead = static_cast<std::int8_t>(bestLead);
}

}  // namespace fh::analysis
