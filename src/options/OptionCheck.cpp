#include "options/OptionCheck.h"

#include <initializer_list>
#include <vector>

#include "options/OptionDescriptors.h"
#include "options/Opts.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr char kEntrySeparator = ',';
constexpr char kKeySeparator = ':';
constexpr char kField = '`';
constexpr char kHandicapSeparator = '+';
// The head of every game option string and preset; it carries no value.
constexpr std::string_view kHeadKey = "*Opts";
// A game end score of this form belongs to another card game and is ignored.
constexpr std::string_view kForeignGameEnd = "121";
constexpr std::string_view kNoJokers = "+0";
// The settings dialog's game list: a choice descriptor has the prompt, the
// key, pairs of label and value, and the chosen pair.
constexpr std::string_view kGameList = "Game Options";
constexpr size_t kChoiceHeadFields = 2;

bool OneOf(std::string_view value, std::initializer_list<std::string_view> allowed) {
  for (std::string_view one : allowed)
    if (value == one) return true;
  return false;
}

// A decimal whole number with an optional sign, small enough for an int.
std::optional<int> WholeNumber(std::string_view text) {
  size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  constexpr size_t kMostDigits = 9;
  if (digits >= text.size() || text.size() - digits > kMostDigits) return std::nullopt;
  for (size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  return static_cast<int>(ToLong(text));
}

bool InRange(std::string_view text, int low, int high) {
  const auto number = WholeNumber(text);
  return number && *number >= low && *number <= high;
}

bool IsFlag(std::string_view v) {
  return OneOf(v, {"Y", "y", "N", "n", "T", "t", "F", "f", "-1", "0"}) || EqualsNoCase(v, "true") ||
         EqualsNoCase(v, "false");
}

bool IsGameEnd(std::string_view v) {
  if (v.substr(0, kForeignGameEnd.size()) == kForeignGameEnd) return false;
  const auto plus = v.find(kHandicapSeparator);
  const auto score = WholeNumber(v.substr(0, plus));
  return score && *score > 0 && (plus == std::string_view::npos || WholeNumber(v.substr(plus + 1)));
}

struct RuleValues {
  std::string_view key;
  bool (*takes)(std::string_view value);
  const char* expected;
};

constexpr int kLowestJokerSuit = -2;  // the trump suit
constexpr int kHighestJokerSuit = 4;  // No Trump
constexpr int kMostJokers = 2;
constexpr int kMostCardsInHand = 13;

// The rules whose values are not choices of the settings dialog.
const RuleValues kRuleValues[] = {
    {"Players", [](std::string_view v) { return OneOf(v, {"3", "4"}); }, "3 or 4"},
    {"CD", [](std::string_view v) { return OneOf(v, {"32", "42", "44"}); }, "32, 42 or 44"},
    {"CH", [](std::string_view v) { return InRange(v, 1, kMostCardsInHand); }, "a number of cards from 1 to 13"},
    {"Jk", [](std::string_view v) { return InRange(v, 0, kMostJokers); }, "0, 1 or 2"},
    {"JkSuit", [](std::string_view v) { return InRange(v, kLowestJokerSuit, kHighestJokerSuit); },
     "a suit number from -2 to 4"},
    {"Bid", [](std::string_view) { return true; }, ""},
    {"G", IsGameEnd, "a game end score above 0, maybe with \"+\" and handicap points, not starting 121"},
    {"MSD", [](std::string_view v) { return WholeNumber(v).has_value(); }, "a whole number"},
    {"PFT", [](std::string_view v) { return WholeNumber(v).has_value(); }, "a whole number"},
    {"PtOM", [](std::string_view v) { return WholeNumber(v).has_value(); }, "a whole number"},
    {"Neg", [](std::string_view v) { return WholeNumber(v).has_value(); }, "a whole number"},
    {"SB", [](std::string_view v) { return WholeNumber(v).has_value(); }, "a whole number"},
    {"Hands", [](std::string_view v) { return WholeNumber(v).has_value(); }, "a whole number"},
    {"Hcap", [](std::string_view v) { return WholeNumber(v).has_value(); }, "a whole number"},
};

constexpr std::string_view kFlagKeys[] = {"3P", "Team", "Cut", "CUT", "Aus", "AUS", "Am", "AM",
                                          "FH", "SD", "S",   "Ink", "NT", "L",   "M7", "M",
                                          "O8", "OM", "OpenMisereOK", "OpenMisere", "MWC", "8S"};

// The values the settings dialog offers for a key of its game list; empty
// when the list has no choice for the key.
std::vector<std::string> DialogChoices(const clsOpts& opts, std::string_view key) {
  std::vector<std::string> values;
  for (int slot = 0; slot < OptionLists::kGameSlots; ++slot) {
    const std::vector<std::string> fields = Split(opts.GetOptions(kGameList, slot), kField);
    // Prompt, key, pairs of label and value, the chosen pair.
    if (fields.size() < kChoiceHeadFields + 3 || (fields.size() - kChoiceHeadFields) % 2 != 1 || fields[1] != key)
      continue;
    for (size_t i = kChoiceHeadFields; i + 1 < fields.size(); i += 2)
      values.push_back(fields[i + 1].empty() ? fields[i] : fields[i + 1]);
    // The Misere choice also reads back as its label.
    if (key == "Mis")
      for (size_t i = kChoiceHeadFields; i + 1 < fields.size(); i += 2)
        if (!fields[i + 1].empty()) values.push_back(fields[i]);
  }
  return values;
}

// Why a rule key cannot take the value; empty when it can (or the key is
// not a rule of fixed values).
std::string RuleValueFault(const clsOpts& opts, std::string_view key, std::string_view value) {
  for (std::string_view flag : kFlagKeys)
    if (key == flag) return IsFlag(value) ? "" : "takes Y or N";
  for (const RuleValues& rule : kRuleValues)
    if (key == rule.key) return rule.takes(value) ? "" : std::string("takes ") + rule.expected;
  const std::vector<std::string> choices = DialogChoices(opts, key);
  if (choices.empty()) return "";
  for (const std::string& choice : choices)
    if (value == choice || (key == "CDj" && std::string(value) + std::string(kNoJokers) == choice)) return "";
  std::string list;
  for (size_t i = 0; i < choices.size(); ++i) list += (i ? ", " : "") + choices[i];
  return "takes one of " + list;
}

}  // namespace

std::optional<OptionFault> FindBadOption(const clsOpts& opts, std::string_view options) {
  for (const std::string& entry : Split(options, kEntrySeparator)) {
    if (entry.empty()) continue;
    const auto colon = entry.find(kKeySeparator);
    if (colon == std::string::npos || colon == 0) return OptionFault{entry, "not a key, \":\" and a value"};
    const std::string key = entry.substr(0, colon);
    const std::string value = entry.substr(colon + 1);
    if (key == kHeadKey) continue;
    if (!opts.IsRegistered(key)) return OptionFault{entry, "unknown key " + key};
    if (value.empty()) return OptionFault{entry, "no value for " + key};
    if (std::string why = RuleValueFault(opts, key, value); !why.empty()) return OptionFault{entry, key + " " + why};
  }
  return std::nullopt;
}

}  // namespace fh
