/*
 * Plain text parsers for HTTP replies, shared by the download client and, through ParseByteCount,
 * by the FTP and address code. ParseByteCount is the common digit reader and caps values at 2^50,
 * so later sums of sizes fit in a long long. HeaderValue walks lines split at CR or LF and stops
 * at the first empty one. ParseHttpDate turns a civil date into epoch seconds with an era-based
 * day count.
 */
#include "net/HttpReplies.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "platform/core/TextUtil.h"

namespace fh {

namespace {

constexpr std::string_view kHttpPrefix = "HTTP/";
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr int kStatusDigits = 3;
// A byte count beyond this is not a file size (and would overflow sums).
constexpr long long kMaxByteCount = 1LL << 50;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<int> ParseStatusCode(std::string_view reply) {
  if (!StartsWithNoCase(reply, kHttpPrefix)) return std::nullopt;
  // The version lies between "HTTP/" and the first blank: "HTTP/1.1 206 Partial Content" gives
  // 206.
  const std::size_t blank = reply.find(' ', kHttpPrefix.size());
  if (blank == std::string_view::npos || reply.size() < blank + 1 + kStatusDigits) return std::nullopt;
  const std::string_view version = reply.substr(kHttpPrefix.size(), blank - kHttpPrefix.size());
  if (version.empty() || version.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
  const std::string_view code = reply.substr(blank + 1, kStatusDigits);
  int value = 0;
  for (char c : code) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // "2000" is not a status code.
  if (reply.size() > blank + 1 + kStatusDigits && IsDigit(reply[blank + 1 + kStatusDigits])) return std::nullopt;
  return value;
}

std::optional<std::size_t> BodyStart(std::string_view reply) {
  const std::size_t end = reply.find(kHeaderEnd);
  if (end == std::string_view::npos) return std::nullopt;
  // "HTTP/1.0 200 OK\r\n\r\nabc" gives 19, the offset of "abc".
  return end + kHeaderEnd.size();
}

std::optional<std::string> HeaderValue(std::string_view block, std::string_view name) {
  std::size_t lineStart = 0;
  while (lineStart < block.size()) {
    std::size_t lineEnd = block.find_first_of("\r\n", lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = block.size();
    const std::string_view line = block.substr(lineStart, lineEnd - lineStart);
    // An empty first line is stepped over; an empty line later ends the block. Searching for '\n'
    // from lineEnd treats CR LF as a single break.
    if (line.empty() && lineStart > 0) break;  // the block ended
    // The colon must follow the name at once, so "Content-Length :" does not match, and neither
    // does "Content-Length-X:" when "Content-Length" is asked for.
    if (line.size() > name.size() && line[name.size()] == ':' && StartsWithNoCase(line, name))
      return Trim(line.substr(name.size() + 1));
    lineStart = block.find('\n', lineEnd);
    if (lineStart == std::string_view::npos) break;
    ++lineStart;
  }
  return std::nullopt;
}

std::optional<long long> ParseByteCount(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  long long value = 0;
  for (char c : trimmed) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // The cap is checked after each digit, so value*10 never exceeds about 2^50*10 and cannot
    // overflow.
    if (value > kMaxByteCount) return std::nullopt;
  }
  return value;
}

bool IsChunkedCoding(std::string_view value) { return EqualsNoCase(Trim(value), "chunked"); }

std::optional<long long> ContentRangeFirst(std::string_view value) {
  const std::string trimmed = Trim(value);
  constexpr std::string_view kUnit = "bytes ";
  if (!StartsWithNoCase(trimmed, kUnit)) return std::nullopt;
  const std::size_t dash = trimmed.find('-', kUnit.size());
  if (dash == std::string::npos) return std::nullopt;
  // "bytes 1000-1499/1500" gives 1000.
  return ParseByteCount(std::string_view(trimmed).substr(kUnit.size(), dash - kUnit.size()));
}

std::optional<long long> ParseHttpDate(std::string_view value) {
  static constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                               "jul", "aug", "sep", "oct", "nov", "dec"};
  const std::size_t comma = value.find(", ");
  // The weekday before ", " and the " GMT" are dropped, which leaves day, month, year and time.
  std::string text = Trim(comma == std::string_view::npos ? value : value.substr(comma + 2));
  text = Trim(ReplaceAll(text, " GMT", ""));
  const std::vector<std::string> parts = Split(text, ' ');
  if (parts.size() != 4) return std::nullopt;
  const std::optional<long long> day = ParseByteCount(parts[0]);
  const std::optional<long long> year = ParseByteCount(parts[2]);
  const auto month = std::find(kMonths.begin(), kMonths.end(), ToLower(parts[1]));
  const std::vector<std::string> clock = Split(parts[3], ':');
  if (!day || !year || month == kMonths.end() || clock.size() != 3) return std::nullopt;
  std::array<long long, 3> hms{};
  for (std::size_t i = 0; i < hms.size(); ++i) {
    const std::optional<long long> n = ParseByteCount(clock[i]);
    if (!n) return std::nullopt;
    hms[i] = *n;
  }
  // A second of 60 is allowed, for leap seconds.
  if (*day < 1 || *day > 31 || *year < 1970 || *year > 9999 || hms[0] > 23 || hms[1] > 59 || hms[2] > 60)
    return std::nullopt;
  // Days since 1970-01-01 of a civil date (the proleptic Gregorian calendar).
  const long long m = (month - kMonths.begin()) + 1;
  const long long y = *year - (m <= 2 ? 1 : 0);
  const long long era = y / 400;
  const long long yearOfEra = y - era * 400;
  // The year is counted from March, so the leap day falls at its end. For 06 Nov 1994: m = 11, era
  // 4, yearOfEra 394, dayOfYear = 1226/5 + 5 = 250.
  const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + *day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  constexpr long long kDaysTo1970 = 719468;
  constexpr long long kSecondsPerDay = 86400;
  // Continuing the example: 4*146097 + 144155 - 719468 = 9075 days, and 9075*86400 + 31777 =
  // 784111777 seconds.
  const long long days = era * 146097 + dayOfEra - kDaysTo1970;
  return days * kSecondsPerDay + hms[0] * 3600 + hms[1] * 60 + hms[2];
}

}  // namespace fh
