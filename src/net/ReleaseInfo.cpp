/*
 * Turns the key=value text of the configuration page into version numbers, a validation flag,
 * installer names and checksums. ReadReleaseInfo reads each version through FirstValue, which
 * falls back to the second key only when the first is missing or blank after trimming, and then
 * through VersionValue.
 */
#include "net/ReleaseInfo.h"

#include <cctype>
#include <cstdio>

#include "platform/core/TextUtil.h"
#include "records/KeyFile.h"

namespace fh {

namespace {

constexpr const char* kGameVersionKey = "Five HundredVersion";
constexpr const char* kProductLineVersionKey = "VXVersion";
constexpr const char* kGameMinPatchKey = "MinFive HundredVersionToPatch";
constexpr const char* kMinPatchKey = "MinVersionToPatch";
constexpr const char* kEndKey = "EOF";
constexpr const char* kEndValue = "Validated";
constexpr const char* kChecksumKeyPrefix = "SHA256-";
constexpr std::size_t kSha256HexDigits = 64;
constexpr double kMinorScale = 100.0;

// The whole number at the start of the text (blanks skipped); 0 when none.
double LeadingNumber(std::string_view text) {
  // Blanks are skipped, then digits are read until the first non-digit, so "12b" is 12; a sign is
  // not read, so "-3" and "" are 0.
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  double value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
    value = value * 10 + (text[at] - '0');
  return value;
}

std::string FirstValue(const std::string& text, const char* key, const char* fallbackKey) {
  const std::string value = Trim(ReadKeyValueFromText(text, key));
  return value.empty() ? Trim(ReadKeyValueFromText(text, fallbackKey)) : value;
}

}  // namespace

double VersionValue(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return LeadingNumber(text);
  // Each side of the first "." is read separately: "10.3" is 10 + 3 / 100 = 10.03.
  return LeadingNumber(text.substr(0, dot)) + LeadingNumber(text.substr(dot + 1)) / kMinorScale;
}

std::string FormatVersion(double version) {
  char text[32];
  // snprintf cuts the text to the buffer rather than writing past it.
  std::snprintf(text, sizeof text, "%.2f", version);
  return text;
}

ReleaseInfo ReadReleaseInfo(const std::string& configText) {
  ReleaseInfo info;
  info.latest = VersionValue(FirstValue(configText, kGameVersionKey, kProductLineVersionKey));
  info.minVersionToPatch = VersionValue(FirstValue(configText, kGameMinPatchKey, kMinPatchKey));
  // The comparison is exact and letter case counts.
  info.validated = Trim(ReadKeyValueFromText(configText, kEndKey)) == kEndValue;
  return info;
}

std::string InstallerFileName(const std::string& gameName, bool full) {
  // Only the substring "Five Hundred" is replaced, and the rest is kept: "Five Hundred Deluxe"
  // gives "Install-500 Deluxe.exe".
  return "Install-" + ReplaceAll(gameName, "Five Hundred", "500") + (full ? "" : "-Patch") + ".exe";
}

std::string PublishedChecksum(const std::string& configText, const std::string& fileName) {
  // The key is the prefix and the file name exactly, as in "SHA256-Install-500.exe".
  std::string hex = Trim(ReadKeyValueFromText(configText, kChecksumKeyPrefix + fileName));
  if (hex.size() != kSha256HexDigits) return "";
  // Every character is checked and lowered in one pass, so any non-hex character yields "" and a
  // valid digest comes back in one letter case whatever the page used.
  for (char& c : hex) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return "";
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return hex;
}

}  // namespace fh
