/*
 * Formats taunt texts: it wraps a long remark onto two lines, works out how long the remark stays
 * on screen, and rewrites one key in the taunt file's text. SetTauntLine replaces the first line
 * whose key matches. Otherwise it inserts the line after the section following the kind-three
 * template comment, and it keeps the file's own line ends.
 */
#include "media/TauntText.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/core/TextUtil.h"

namespace fh {

namespace {

constexpr std::size_t kWrapFrom = 25;
constexpr std::size_t kKeyWidth = 14;
constexpr double kSecondsPerCharacter = 0.05;
constexpr double kRoundingLift = 0.1;
constexpr const char* kKindThreeTemplate = "; Name3 = I won a big trick";

std::string TauntLine(const std::string& key, const std::string& value) {
  std::string line = key;
  // Keys shorter than 14 characters are padded to 14 so that values line up; longer keys get no
  // separator at all.
  if (line.size() < kKeyWidth) line.append(kKeyWidth - line.size(), ' ');
  return line + value;
}

// A line that starts with the key (case ignored) and not with a longer key.
bool IsKeyLine(const std::string& line, const std::string& key) {
  if (line.size() < key.size() || ToLower(line.substr(0, key.size())) != ToLower(key)) return false;
  // A key ending in a quote is complete by itself, so any following text matches. A bare key needs
  // a blank, tab or "=" after it, so key "X1" does not match a line "X10 ...".
  if (line.size() == key.size() || key.back() == '"') return true;
  const char next = line[key.size()];
  return next == ' ' || next == '\t' || next == '=';
}

}  // namespace

std::string WrapTauntText(const std::string& text) {
  if (text.size() <= kWrapFrom) return text;
  // The search starts at index 24, so a 30-character text breaks at the first blank from the 25th
  // character on; with no blank there, it stays on one line.
  const std::size_t blank = text.find(' ', kWrapFrom - 1);
  if (blank == std::string::npos) return text;
  return text.substr(0, blank) + "\n" + text.substr(blank + 1);
}

int TauntSeconds(double delaySeconds, std::size_t length) {
  // For example, a 2-second delay and 40 characters give 0.1 + 2 × 40 × 0.05 = 4.1, which rounds
  // to 4; the result is never below 1.
  const double seconds = std::round(kRoundingLift + delaySeconds * static_cast<double>(length) * kSecondsPerCharacter);
  return std::max(1, static_cast<int>(seconds));
}

std::string SetTauntLine(const std::string& fileText, const std::string& key, const std::string& value) {
  // The file keeps its own line ends.
  const std::string lineEnd = fileText.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::vector<std::string> lines;
  std::istringstream in(fileText);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  const std::string newLine = TauntLine(key, value);
  auto existing = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return IsKeyLine(l, key); });
  if (existing != lines.end()) {
    *existing = newLine;
  } else {
    auto place = lines.end();
    auto comment = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind(kKindThreeTemplate, 0) == 0; });
    if (comment != lines.end()) {
      // The new line goes just after the first line following the template that ends in ";"; with
      // no such line, or no template at all, it goes at the end.
      place = std::find_if(comment + 1, lines.end(),
                           [](const std::string& l) { return !l.empty() && l.back() == ';'; });
      if (place != lines.end()) ++place;
    }
    lines.insert(place, newLine);
  }
  std::string out;
  // Every line, the last included, ends with the file's line end.
  for (const std::string& line : lines) out += line + lineEnd;
  return out;
}

}  // namespace fh
