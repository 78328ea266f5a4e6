#include "records/KeyFile.h"

#include <optional>

#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

std::string ExpandValue(std::string value) {
  value = ReplaceAll(std::move(value), "|", "\n");
  value = ReplaceAll(std::move(value), "<GAME>", "Five Hundred");
  return ReplaceAll(std::move(value), "<LGAME>", "500");
}

// The value of `line` when it holds `key` with one of the accepted separators.
std::optional<std::string> PlainValue(const std::string& line, const std::string& key) {
  if (!StartsWithNoCase(line, key)) return std::nullopt;
  const std::string rest = line.substr(key.size());
  for (const char* separator : {" = ", " =", "="})
    if (rest.rfind(separator, 0) == 0) return rest.substr(std::string(separator).size());
  return std::nullopt;
}

std::optional<std::string> QuotedValue(const std::string& line, const std::string& key) {
  const std::string quoted = "\"" + key + "\"";
  if (!StartsWithNoCase(line, quoted)) return std::nullopt;
  const size_t open = line.find('"', quoted.size());
  if (open == std::string::npos) return std::string();
  const size_t close = line.find('"', open + 1);
  if (close == std::string::npos) return line.substr(open + 1);
  return line.substr(open + 1, close - open - 1);
}

std::string KeyOfLine(const std::string& line) {
  const size_t eq = line.find('=');
  return Trim(eq == std::string::npos ? line : line.substr(0, eq));
}

}  // namespace

std::string ReadKeyValueFromText(const std::string& text, const std::string& key) {
  if (key.empty()) return "";
  const std::vector<std::string> lines = Lines(text);

  if (key.back() == '*') {
    const std::string prefix = key.substr(0, key.size() - 1);
    for (const auto& line : lines) {
      if (line.find('=') == std::string::npos) continue;
      const std::string name = KeyOfLine(line);
      if (!name.empty() && StartsWithNoCase(name, prefix)) return name;
    }
    return "";
  }

  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto quoted = QuotedValue(lines[i], key)) return ExpandValue(*quoted);
    auto value = PlainValue(lines[i], key);
    if (!value) continue;
    if (*value != "START BLOCK") return ExpandValue(*value);
    std::string block;
    for (size_t j = i + 1; j < lines.size(); ++j) {
      if (EqualsNoCase(lines[j], key + "=END BLOCK")) break;
      if (j > i + 1) block += "\n";
      block += lines[j];
    }
    return ExpandValue(block);
  }
  return "";
}

std::string ReadKeyValue(const std::filesystem::path& keyFile, const std::string& key) {
  std::string text;
  if (!ReadTextFile(keyFile, text)) return "";
  return ReadKeyValueFromText(text, key);
}

}  // namespace fh
