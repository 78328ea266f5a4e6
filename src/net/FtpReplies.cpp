/*
 * Reads single FTP control-connection reply lines into values: the passive data address, the size
 * in a SIZE answer or in the message that opens the data connection, and whether a reply ends the
 * session. Words are matched in any letter case. A reply code counts only at the start of the
 * line, followed by a blank or a line end.
 */
#include "net/FtpReplies.h"

#include <array>
#include <vector>

#include "net/HttpReplies.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace {

constexpr int kPassiveNumbers = 6;
constexpr int kByteMax = 255;
constexpr int kPortHighFactor = 256;

// "2130 x" is not a 213 reply, and a line holding just "213" is too short to match.
bool StartsWithCode(std::string_view line, std::string_view code) {
  return line.size() > code.size() && line.substr(0, code.size()) == code &&
         (line[code.size()] == ' ' || line[code.size()] == '\r' || line[code.size()] == '\n');
}

}  // namespace

std::optional<PassiveAddress> ParsePassiveReply(std::string_view line) {
  const std::string lower = ToLower(line);
  const std::size_t words = lower.find("entering passive mode");
  if (words == std::string::npos) return std::nullopt;
  const std::size_t open = lower.find('(', words);
  if (open == std::string::npos) return std::nullopt;
  const std::size_t close = lower.find(')', open);
  if (close == std::string::npos) return std::nullopt;
  const std::vector<std::string> parts = Split(line.substr(open + 1, close - open - 1), ',');
  if (parts.size() != kPassiveNumbers) return std::nullopt;
  std::array<int, kPassiveNumbers> numbers{};
  for (int i = 0; i < kPassiveNumbers; ++i) {
    // ParseByteCount rejects negative or non-digit parts; the kByteMax check keeps each number
    // within one byte.
    const std::optional<long long> value = ParseByteCount(parts[static_cast<std::size_t>(i)]);
    if (!value || *value > kByteMax) return std::nullopt;
    numbers[static_cast<std::size_t>(i)] = static_cast<int>(*value);
  }
  PassiveAddress address;
  address.host = std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." +
                 std::to_string(numbers[2]) + "." + std::to_string(numbers[3]);
  address.port = numbers[4] * kPortHighFactor + numbers[5];
  if (address.port == 0) return std::nullopt;
  return address;
}

std::optional<long long> ParseOpeningSize(std::string_view line) {
  if (!ContainsNoCase(line, "opening binary mode data connection") && !ContainsNoCase(line, "ok to send data"))
    return std::nullopt;
  // The last '(' is used, so earlier parentheses in the line are skipped: "150 Opening BINARY mode
  // data connection for a.zip (12345 bytes)" gives 12345.
  const std::size_t open = line.rfind('(');
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t bytes = line.find(" bytes", open);
  if (bytes == std::string_view::npos) return std::nullopt;
  return ParseByteCount(line.substr(open + 1, bytes - open - 1));
}

std::optional<long long> ParseSizeReply(std::string_view line) {
  if (!StartsWithCode(line, "213")) return std::nullopt;
  // StartsWithCode guarantees a fifth character, so substr(4) skips "213" and the blank after it.
  return ParseByteCount(line.substr(4));
}

bool IsFatalFtpReply(std::string_view line) {
  static constexpr std::string_view kFatalCodes[] = {"425", "426", "530", "550", "551", "552", "553", "554"};
  if (ContainsNoCase(line, "login incorrect")) return true;
  for (std::string_view code : kFatalCodes)
    if (StartsWithCode(line, code)) return true;
  return false;
}

}  // namespace fh
