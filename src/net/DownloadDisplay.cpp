#include "net/DownloadDisplay.h"

namespace fh {

std::string FormatPercent(long long received, long long expected) {
  constexpr long long kWhole = 100;
  if (expected <= 0) return "0%";
  // Rounded to the nearest whole percent, as a "##0%" format does.
  return std::to_string((2 * kWhole * received + expected) / (2 * expected)) + "%";
}

}  // namespace fh
