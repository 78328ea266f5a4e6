/*
 * Checks a settings file's text before the store reads it, and moves an unfit file aside.
 * InspectSettingsText walks the text line by line: KindOf classes each line outside a value, and a
 * ValueScanner follows a key's value across continuation lines, flagging typed values and unclosed
 * quotes. The first problem found ends the walk with its reason.
 */
#include "platform/core/SettingsFileGuard.h"

#include <fstream>
#include <system_error>

namespace fh {

namespace fs = std::filesystem;

namespace {

// Caps the search for a set-aside name; when all 1000 are taken, the file stays where it is.
constexpr int kMaxSetAsideNames = 1000;
// The reader keeps characters in 16 bits; an escape's number wraps there.
constexpr unsigned kCharMask = 0xFFFF;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(unsigned c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// Follows a value the way the store's reader takes it apart: escapes are
// decoded, quotes group, unquoted commas separate list elements. An element
// that starts with "@Name(" is read as a typed value. Errs on the side of
// seeing one: leading blanks inside quotes are skipped too.
class ValueScanner {
 public:
  // Takes one physical line of the value; true when it ends in a
  // continuation (a backslash before the line end).
  bool Feed(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '"') {
        m_inQuotes = !m_inQuotes;
      } else if (c == ',' && !m_inQuotes) {
        m_phase = Phase::kStart;
      } else if (c == '\\') {
        // A backslash as the last character is a continuation: the value goes on in the next line.
        if (i + 1 == line.size()) return true;
        i = DecodeEscape(line, i + 1);
      } else {
        Take(static_cast<unsigned char>(c));
      }
    }
    return false;
  }
  bool TypedValue() const { return m_typed; }
  bool OpenQuote() const { return m_inQuotes; }

 private:
  enum class Phase { kStart, kSawAt, kTypeName, kBody };

  // Decodes the escape whose letter is at `at`; returns the index of its
  // last character.
  size_t DecodeEscape(std::string_view line, size_t at) {
    const char letter = line[at];
    unsigned code = 0;
    if (letter == 'x') {
      size_t i = at + 1;
      for (; i < line.size() && HexDigit(line[i]) >= 0; ++i)
        code = (code * 16 + static_cast<unsigned>(HexDigit(line[i]))) & kCharMask;
      Take(code);
      return i - 1;
    }
    if (IsOctalDigit(letter)) {
      size_t i = at;
      for (; i < line.size() && IsOctalDigit(line[i]); ++i)
        code = (code * 8 + static_cast<unsigned>(line[i] - '0')) & kCharMask;
      Take(code);
      return i - 1;
    }
    // Any other escaped character stands for itself, so "\@" can still start a typed value.
    Take(static_cast<unsigned char>(letter));
    return at;
  }

  void Take(unsigned c) {
    switch (m_phase) {
      case Phase::kStart:
        if (c == ' ' || c == '\t') return;
        // Blanks before an element are skipped; its first other character decides whether it may
        // be typed.
        m_phase = c == '@' ? Phase::kSawAt : Phase::kBody;
        return;
      case Phase::kSawAt:
        m_phase = IsLetter(c) ? Phase::kTypeName : Phase::kBody;
        return;
      case Phase::kTypeName:
        // Example: "@Rect(" goes from kStart to kSawAt on '@', to kTypeName on 'R', stays there
        // over "ect", and sets m_typed on '('.
        if (c == '(') m_typed = true;
        if (!IsLetter(c)) m_phase = Phase::kBody;
        return;
      case Phase::kBody:
        return;
    }
  }

  Phase m_phase = Phase::kStart;
  bool m_inQuotes = false;
  bool m_typed = false;
};

SettingsFileVerdict Unfit(std::string reason) {
  SettingsFileVerdict verdict;
  verdict.fine = false;
  verdict.reason = std::move(reason);
  return verdict;
}

std::string LineText(size_t lineNumber) { return "line " + std::to_string(lineNumber); }

// A line outside a value: blank, a comment, a section or a key with its value.
enum class LineKind { kNothing, kSection, kKey, kUnreadable };

LineKind KindOf(std::string_view line, size_t& valueStart) {
  size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] == ';') return LineKind::kNothing;
  if (line[first] == '[')
    return line.find(']', first) == std::string_view::npos ? LineKind::kUnreadable
                                                           : LineKind::kSection;
  const size_t equals = line.find('=', first);
  if (equals == std::string_view::npos) return LineKind::kUnreadable;
  size_t keyEnd = equals;
  while (keyEnd > first && IsBlank(line[keyEnd - 1])) --keyEnd;
  // A line such as "  = 5" has an empty key and cannot be read.
  if (keyEnd == first) return LineKind::kUnreadable;
  valueStart = equals + 1;
  return LineKind::kKey;
}

fs::path FreeSetAsideName(const fs::path& file) {
  std::error_code ec;
  for (int n = 1; n <= kMaxSetAsideNames; ++n) {
    fs::path candidate = file;
    candidate += ".set-aside-" + std::to_string(n);
    // symlink_status makes a name held by a link, even a broken one, count as taken.
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  return {};
}

}  // namespace

SettingsFileVerdict InspectSettingsText(std::string_view text) {
  // Size is checked first, so an oversized text is refused without being scanned.
  if (text.size() > kMaxSettingsFileBytes)
    return Unfit("it is larger than the program ever makes it.");
  if (text.find('\0') != std::string_view::npos) return Unfit("it holds bytes that are not text.");
  size_t sections = 0;
  size_t lineNumber = 0;
  bool inValue = false;
  ValueScanner value;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    ++lineNumber;
    if (!inValue) {
      size_t valueStart = 0;
      switch (KindOf(line, valueStart)) {
        case LineKind::kNothing:
          continue;
        case LineKind::kUnreadable:
          return Unfit(LineText(lineNumber) + " cannot be read.");
        case LineKind::kSection:
          if (++sections > kMaxSettingsSections)
            return Unfit("it holds more sections than the program ever makes.");
          continue;
        case LineKind::kKey:
          // Each key starts a fresh scanner, so quote and typed state never carry over from an
          // earlier value.
          value = ValueScanner();
          line.remove_prefix(valueStart);
          break;
      }
    }
    // A continued value keeps inValue set, so its next line is fed to the scanner without being
    // classed.
    inValue = value.Feed(line);
    if (value.TypedValue())
      return Unfit(LineText(lineNumber) + " holds a stored value of a kind the program never writes.");
    // An open quote is an error only at the value's last line; a later continuation line may still
    // close it.
    if (!inValue && value.OpenQuote())
      return Unfit(LineText(lineNumber) + " has a quote that is never closed.");
  }
  return {};
}

SettingsFileVerdict InspectSettingsFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened, such as a missing one, passes as fine.
  if (!in) return {};
  // Reads one byte more than the limit, so an oversized file still fails the size check without
  // the rest being read.
  std::string text(kMaxSettingsFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return InspectSettingsText(text);
}

SettingsFileVerdict SetAsideUnfitSettingsFile(const fs::path& file) {
  SettingsFileVerdict verdict = InspectSettingsFile(file);
  if (verdict.fine) return verdict;
  const fs::path aside = FreeSetAsideName(file);
  std::error_code ec;
  // When no name is free or the rename fails, setAsideAs stays empty and the file keeps its name.
  if (!aside.empty()) fs::rename(file, aside, ec);
  if (!aside.empty() && !ec) verdict.setAsideAs = aside;
  return verdict;
}

}  // namespace fh
