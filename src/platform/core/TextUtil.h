#pragma once
// Small text helpers shared by every layer.
#include <string>
#include <string_view>
#include <vector>

namespace fh {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool ContainsNoCase(std::string_view text, std::string_view part);
std::string Trim(std::string_view text);
// Replaces every occurrence of `from` by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Splits at every separator; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
// Converts a decimal text the way the program's option strings expect:
// leading blanks skipped, an optional sign, digits up to the first other
// character; `fallback` when there is no digit at all.
long ToLong(std::string_view text, long fallback = 0);
bool IsLongText(std::string_view text);

}  // namespace fh
