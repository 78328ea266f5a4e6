/*
 * Counters are saved as decimal text and read with "0" as the default handed to the store.
 * Counting saves one more than the clamped value, so a counter at kMaxStatistic stays there when
 * read.
 */
#include "rules/Statistics.h"

#include <algorithm>

#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace {
const char kSection[] = "Statistics";
}  // namespace

int ReadStatistic(const SettingsStore& store, const std::string& key) {
  const long value = ToLong(store.GetSetting(kSection, key, "0"));
  return static_cast<int>(std::clamp<long>(value, 0, kMaxStatistic));
}

void CountStatistic(SettingsStore& store, const std::string& key) {
  store.SaveSetting(kSection, key, std::to_string(ReadStatistic(store, key) + 1));
}

}  // namespace fh
