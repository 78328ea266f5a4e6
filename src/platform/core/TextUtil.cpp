/*
 * Implements the shared text helpers on byte strings. Case changes go through the C library one
 * byte at a time, so only single-byte letters change case, and the no-case comparisons compare
 * lower-cased copies without touching their inputs. One number parser serves both ToLong and
 * IsLongText, so every text ToLong converts is one IsLongText accepts.
 */
#include "platform/core/TextUtil.h"

#include <algorithm>
#include <cctype>

namespace fh {

std::string ToLower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: passing a negative char (any byte above 127) to tolower is
  // undefined behaviour.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Lower-casing works byte by byte and keeps the length, so texts of different sizes can never
  // match and are turned away before any copy is made.
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test comes first, so a prefix longer than the text gives false instead of comparing a
  // shorter piece.
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
  return ToLower(text).find(ToLower(part)) != std::string::npos;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(b, e - b));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position and the loop would never end, so the text is
  // returned as it is.
  if (from.empty()) return text;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Scanning resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again: "aa" with "a" to "aa" gives "aaaa", not an endless loop.
    pos += to.size();
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t pos = text.find(separator, start);
    if (pos == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    // Adjacent separators give empty pieces: "a,,b" split at ',' gives "a", "" and "b", and "a,"
    // gives "a" and "".
    parts.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

static bool ParseLong(std::string_view text, long& value) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  size_t digits = 0;
  long v = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    // Once v reaches 1e11, further digits are read but not added, so v never overflows a long:
    // "123456789012345" gives 123456789012.
    if (v < 100000000000L) v = v * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  // Texts such as "", "-", " +" or "abc" have no digit; `value` is then left untouched.
  if (digits == 0) return false;
  value = negative ? -v : v;
  return true;
}

long ToLong(std::string_view text, long fallback) {
  long v = 0;
  return ParseLong(text, v) ? v : fallback;
}

bool IsLongText(std::string_view text) {
  long v = 0;
  return ParseLong(text, v);
}

}  // namespace fh
