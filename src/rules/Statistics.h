#pragma once
// The statistics counters kept in the settings store's "Statistics" section.
//
// The store is the user's to edit: a counter is read back within
// 0..kMaxStatistic, so counting on from whatever it holds never overflows.
#include <string>

namespace fh {

class SettingsStore;

inline constexpr int kMaxStatistic = 999999999;

int ReadStatistic(const SettingsStore& store, const std::string& key);
// Adds one to the counter.
void CountStatistic(SettingsStore& store, const std::string& key);

}  // namespace fh
