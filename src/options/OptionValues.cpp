/*
 * Converts option values between text and flags, numbers and folder paths. Each function stands
 * alone.
 */
#include "options/OptionValues.h"

#include <limits>

#include "platform/core/TextUtil.h"

namespace fh {
namespace {
constexpr char kPathColon = ':';
constexpr char kPathColonInValue = '`';
}  // namespace

bool ParseOptionFlag(std::string_view value) {
  // Only these exact forms count, so "yes" or "N" reads false.
  return value == "y" || value == "Y" || value == "-1" || value == "T" || value == "t" ||
         EqualsNoCase(value, "true");
}

std::string OptionFlagText(bool on) { return on ? "Y" : "N"; }

int ParseOptionNumber(std::string_view value) {
  const long number = ToLong(value);
  // This clamps only where long is wider than int, e.g. 5000000000 becomes 2147483647.
  if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (number < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(number);
}

std::string PathToOptionValue(std::string_view path) {
  std::string value(path);
  // A path that already holds a grave accent reads back with a colon there.
  for (char& c : value)
    if (c == kPathColon) c = kPathColonInValue;
  return value;
}

std::string OptionValueToPath(std::string_view value) {
  std::string path(value);
  for (char& c : path)
    if (c == kPathColonInValue) c = kPathColon;
  return path;
}

}  // namespace fh
