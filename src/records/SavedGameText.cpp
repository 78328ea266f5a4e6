/*
 * Turns the raw text of a saved game into the lines a reader would see, whether it was saved by
 * the program, pasted into an e-mail or put on a web page. PageLinesOf first rejects text that is
 * too large or holds control bytes, then splits it at CR, LF or CRLF and splits each of those
 * lines again at line-break tags. Each piece then has its markup removed (once "<html" has been
 * seen), its entities decoded, its blanks made plain and its quote marks and outer blanks
 * stripped. Empty results are dropped, and reading stops at the line limit.
 */
#include "records/SavedGameText.h"

#include <array>
#include <utility>

#include "platform/core/TextUtil.h"
#include "records/SavedGame.h"

namespace fh {
namespace {

constexpr unsigned char kNoBreakSpace = 0xA0;
constexpr const char* kUtf8NoBreakSpace = "\xC2\xA0";
constexpr const char* kHtmlStart = "<html";

// Control characters other than these mean the file is not text.
bool IsBinaryByte(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v'; }

// The position of the first byte that cannot be in a text, or npos.
std::size_t FirstBinaryByte(std::string_view text) {
  // Returns the zero-based index of the first byte below 0x20 that is not one of the five allowed
  // whitespace controls.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsBinaryByte(static_cast<unsigned char>(text[i]))) return i;
  return std::string_view::npos;
}

// A CRLF pair counts as one break, while CR and LF alone each end a line; "a\r\nb\n" gives "a",
// "b" and a final empty line, and empty text gives one empty line.
std::vector<std::string_view> PhysicalLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Where a line-break tag ("<br>", "<BR/>", "<br />") starts at or after
// `from` in the lower-case line, and its length; npos when there is none.
std::pair<std::size_t, std::size_t> FindLineBreakTag(std::string_view lower, std::size_t from) {
  for (std::size_t at = lower.find("<br", from); at != std::string::npos; at = lower.find("<br", at + 1)) {
    std::size_t end = at + 3;
    while (end < lower.size() && lower[end] == ' ') ++end;
    if (end < lower.size() && lower[end] == '/') ++end;
    if (end < lower.size() && lower[end] == '>') return {at, end + 1 - at};
  }
  return {std::string::npos, 0};
}

std::vector<std::string> SplitAtLineBreakTags(std::string_view line) {
  std::vector<std::string> pieces;
  // Tags are looked for in the lower-case copy, but the pieces are cut from the original line, so
  // their case is kept.
  const std::string lower = ToLower(line);
  std::size_t start = 0;
  for (;;) {
    const auto [at, length] = FindLineBreakTag(lower, start);
    if (at == std::string::npos) break;
    pieces.emplace_back(line.substr(start, at - start));
    start = at + length;
  }
  pieces.emplace_back(line.substr(start));
  return pieces;
}

// Drops everything from a "<" through the next ">"; an unclosed "<" drops the rest of the line. A
// ">" outside a tag is kept, and each call starts outside a tag.
std::string WithoutTags(const std::string& line) {
  std::string text;
  bool inTag = false;
  for (char c : line) {
    if (inTag) {
      inTag = c != '>';
    } else if (c == '<') {
      inTag = true;
    } else {
      text += c;
    }
  }
  return text;
}

// The output is built from the original text between matches. Searching resumes after each match,
// so the replacement itself is never rescanned.
std::string ReplaceAllNoCase(const std::string& text, std::string_view from, std::string_view to) {
  std::string result;
  const std::string lower = ToLower(text);
  const std::string wanted = ToLower(from);
  std::size_t start = 0;
  for (std::size_t at = lower.find(wanted); at != std::string::npos; at = lower.find(wanted, start)) {
    result.append(text, start, at - start);
    result += to;
    start = at + wanted.size();
  }
  return result + text.substr(start);
}

std::string DecodeEntities(std::string text) {
  // "&amp;" last, so that "&amp;lt;" stays the text "&lt;".
  static constexpr std::array<std::pair<const char*, const char*>, 7> kEntities{{
      {"&nbsp;", " "},
      {"&#160;", " "},
      {"&lt;", "<"},
      {"&gt;", ">"},
      {"&quot;", "\""},
      {"&#39;", "'"},
      {"&amp;", "&"},
  }};
  // Each entity is matched regardless of case and replaced everywhere before the next one is
  // tried.
  for (const auto& [entity, plain] : kEntities) text = ReplaceAllNoCase(text, entity, plain);
  return text;
}

// Tabs and no-break spaces (UTF-8 or a single byte 160 after plain text)
// become blanks.
std::string WithPlainBlanks(std::string text) {
  // UTF-8 no-break spaces are replaced first, so the byte loop below only sees single 0xA0 bytes.
  text = ReplaceAll(std::move(text), kUtf8NoBreakSpace, " ");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A 0xA0 byte that follows a byte of 0x80 or above is taken as part of a multi-byte UTF-8
    // character and is kept.
    const bool loneNoBreak = c == kNoBreakSpace && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80);
    if (c == '\t' || c == '\f' || c == '\v' || loneNoBreak) text[i] = ' ';
  }
  return text;
}

// Quote marks of e-mail replies ("> > ") and blanks before the text go;
// so do blanks after it.
std::string WithoutQuoteMarks(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '>')) ++start;
  std::size_t end = text.size();
  while (end > start && text[end - 1] == ' ') --end;
  return text.substr(start, end - start);
}

}  // namespace

PageLines PageLinesOf(std::string_view text) {
  PageLines page;
  // The size check comes before any scanning; the KB figures are integer divisions by 1024.
  if (text.size() > kMaxSavedGameBytes) {
    page.error = "The file is " + std::to_string(text.size() / 1024) +
                 " KB long; a saved game is never larger than " + std::to_string(kMaxSavedGameBytes / 1024) + " KB.";
    return page;
  }
  if (const std::size_t at = FirstBinaryByte(text); at != std::string_view::npos) {
    page.error = "The file is not text: it holds binary data at byte " + std::to_string(at) + ".";
    return page;
  }
  bool html = false;
  std::size_t physical = 0;
  for (std::string_view raw : PhysicalLines(text)) {
    ++physical;
    // The flag is set before this line is processed and stays set for the rest of the file, so the
    // "<html" line and every later line lose their tags.
    if (ContainsNoCase(raw, kHtmlStart)) html = true;
    for (const std::string& piece : SplitAtLineBreakTags(raw)) {
      // Tags go before entities are decoded, so "&lt;b&gt;" survives as the text "<b>". Quote
      // marks go after blanks are made plain, so a tab before ">" is stripped too.
      const std::string line = WithoutQuoteMarks(WithPlainBlanks(DecodeEntities(html ? WithoutTags(piece) : piece)));
      if (line.empty()) continue;
      // The limit applies to the cleaned line, but the message gives the one-based physical line
      // number. The lines read so far are cleared, so an error always comes with no lines.
      if (line.size() > kMaxSavedGameLineLength) {
        page.error = "Line " + std::to_string(physical) + " is " + std::to_string(line.size()) +
                     " characters long; no line of a saved game is longer than " +
                     std::to_string(kMaxSavedGameLineLength) + ".";
        page.lines.clear();
        return page;
      }
      page.lines.push_back(line);
      // Text past the line limit is ignored without an error.
      if (page.lines.size() == kMaxSavedGameLines) return page;
    }
  }
  return page;
}

}  // namespace fh
