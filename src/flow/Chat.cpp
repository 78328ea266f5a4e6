/*
 * Keeps the chat panel's text in a fixed ring of kHistoryLines lines, each flagged when its
 * message goes on in the next line. AddChat strips a sound tag, filters listed words and wraps the
 * text with FittingLength, using the window's measure callback. Store then writes each piece,
 * advancing m_iLastMsg and capping m_iCount. m_iTopMsg is the ring index of the first visible
 * line. Reading, scrolling and word lookup turn ring indices into offsets from the oldest line
 * through Oldest and TopOffset, so they stay right after the ring has wrapped.
 */
#include "flow/Chat.h"

#include <algorithm>

#include "cards/CardModel.h"
#include "cards/Vocabulary.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace {
constexpr std::string_view kSoundTagStart = "[/";
constexpr char kSoundTagEnd = ']';
// A new line that lies at most this far below the visible ones scrolls into view.
constexpr int kFollowDistance = 3;

// Checking rfind at position 0 matches only at the start of the text.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

void clsChat::Clear() {
  m_iCount = 0;
  // Starting at -1 makes the first Store land at index 0.
  m_iLastMsg = -1;
  m_iTopMsg = 0;
  for (std::string& line : m_lines) line.clear();
  m_continued.fill(false);
}

std::string clsChat::AddChat(const std::string& message, const std::function<void()>& roll) {
  if (message.empty()) return "";
  std::string text = message;
  std::string sound;
  // A sound tag "[/name]" is cut off, played or not.
  if (size_t tag = text.find(kSoundTagStart); tag != std::string::npos) {
    // A "[/" with no "]" after it is left in the text.
    const size_t end = text.find(kSoundTagEnd, tag);
    if (end != std::string::npos) {
      // The sound name is the text between "[/" and "]".
      if (m_flgPlayEmoteSounds) sound = text.substr(tag + kSoundTagStart.size(), end - tag - kSoundTagStart.size());
      // Everything from the tag's start to the end of the message is removed, not just the tag.
      text.erase(tag);
    }
  }
  if (m_flgFilterProfanity) text = FilterProfanity(text);
  // The window is asked to lay out only while the width is still unknown.
  if (m_iWidth <= 0 && layOut) layOut();

  // The message is stored a line at a time; a cut line ends in a blank.
  for (;;) {
    const size_t n = FittingLength(text);
    // When nothing fits (n == 0) or the rest fits, the remainder becomes one line. This also keeps
    // the loop from running forever.
    if (n == 0 || n >= text.size()) {
      Store(text, false);
      break;
    }
    std::string line = text.substr(0, n);
    // The trailing blank keeps words apart when WordAt joins the lines of a message.
    if (line.back() != ' ') line += ' ';
    Store(line, true);
    text.erase(0, n);
    if (roll) {
      Scroll(1);
      roll();
    }
  }
  // The view follows a new line only when it lies fewer than kFollowDistance lines below the view.
  // For example, with 10 text lines, top 0 and last 11: Wrap(1) = 1 < 3, so the top becomes 2.
  // With last 5, Wrap(-5) = 495, so nothing moves while there is room.
  if (m_iTextLines > 0 && Wrap(m_iLastMsg - m_iTopMsg - m_iTextLines) < kFollowDistance)
    m_iTopMsg = Wrap(m_iLastMsg - m_iTextLines + 1);
  return sound;
}

size_t clsChat::FittingLength(const std::string& text) const {
  if (!measure || m_iWidth <= 0) return text.size();
  size_t n = 0;
  while (n < text.size() && measure(text.substr(0, n + 1) + " ") <= m_iWidth) ++n;
  if (n == 0 || n >= text.size()) return n;
  // Words stay whole where a blank allows it.
  const size_t blank = text.rfind(' ', n - 1);
  return blank == std::string::npos ? n : blank + 1;
}

void clsChat::Store(const std::string& line, bool continued) {
  // Once the ring is full, each new line overwrites the oldest one.
  m_iLastMsg = Wrap(m_iLastMsg + 1);
  m_iCount = std::min(m_iCount + 1, kHistoryLines);
  m_lines[m_iLastMsg] = line;
  m_continued[m_iLastMsg] = continued;
}

std::vector<std::string> clsChat::GetHistory() const {
  std::vector<std::string> lines;
  for (int i = 0; i < m_iCount; ++i) lines.push_back(m_lines[Wrap(Oldest() + i)]);
  return lines;
}

std::vector<std::string> clsChat::VisibleLines() const {
  std::vector<std::string> lines;
  // Stops early when fewer lines are held than the panel shows.
  for (int i = 0; i < m_iTextLines && TopOffset() + i < m_iCount; ++i) lines.push_back(m_lines[Wrap(m_iTopMsg + i)]);
  return lines;
}

std::string clsChat::FilterProfanity(const std::string& text) const {
  std::string result = text;
  for (const std::string& entry : Split(m_strWordList, ';')) {
    const std::string word = ToLower(Trim(entry));
    if (word.empty()) continue;
    // Each search lowers the whole text, so matching ignores case. The next search starts after
    // the inserted replacement.
    for (size_t at = ToLower(result).find(word); at != std::string::npos;
         at = ToLower(result).find(word, at + std::string_view(kFilterReplacement).size()))
      result.replace(at, word.size(), kFilterReplacement);
  }
  return result;
}

int clsChat::Scroll(int n) {
  if (m_iCount <= m_iTextLines) return 0;
  const int step = n < 0 ? -1 : 1;
  // The greatest top offset still leaves a full panel of lines.
  const int lastTop = m_iCount - m_iTextLines;
  int steps = 0;
  for (int i = 0; i < std::abs(n); ++i) {
    const int offset = TopOffset() + step;
    // Scrolling stops at either end, so fewer steps than asked may be taken.
    if (offset < 0 || offset > lastTop) break;
    m_iTopMsg = Wrap(m_iTopMsg + step);
    ++steps;
  }
  return steps;
}

bool clsChat::AtEnd() const { return TopOffset() + m_iTextLines >= m_iCount; }

void clsChat::ScrollToEnd() {
  // Puts the newest m_iTextLines lines in view.
  if (m_iCount > m_iTextLines) m_iTopMsg = Wrap(Oldest() + m_iCount - m_iTextLines);
}

std::string clsChat::WordAt(int row, int column) const {
  // A row outside the visible lines or a negative column gives "".
  if (row < 0 || row >= m_iTextLines || TopOffset() + row >= m_iCount || column < 0) return "";
  // The message's lines around the clicked one.
  const int clicked = TopOffset() + row;
  int first = clicked, last = clicked;
  while (first > 0 && m_continued[Wrap(Oldest() + first - 1)]) --first;
  while (last + 1 < m_iCount && m_continued[Wrap(Oldest() + last)]) ++last;
  std::string message;
  size_t at = 0;
  for (int i = first; i <= last; ++i) {
    // The column becomes an offset into the joined message.
    if (i == clicked) at = message.size() + static_cast<size_t>(column);
    message += m_lines[Wrap(Oldest() + i)];
  }
  // A click past the end of the message or on a blank gives "".
  if (at >= message.size() || message[at] == ' ') return "";
  const size_t begin = message.rfind(' ', at);
  const size_t end = message.find(' ', at);
  const size_t from = begin == std::string::npos ? 0 : begin + 1;
  return message.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

bool IsChatLink(const std::string& word, bool tutorial) {
  for (std::string_view prefix : {"www.", "http://", "ftp://", "mailto://"})
    if (StartsWith(word, prefix)) return true;
  // A word with "@" is a link only if it also has a dot.
  if (word.find('@') != std::string::npos) return word.find('.') != std::string::npos;
  if (!tutorial || word.size() < 2) return false;
  // In the tutorial, short words other than the four listed are rejected. A three-letter word is
  // still allowed when its first two letters are not a card text.
  if (word.size() < 4 && word != "TO" && word != "GO" && word != "NO" && word != "IT") {
    const bool threeNotCard = word.size() == 3 && CardFromText(word.substr(0, 2)) == kNoCard;
    if (!threeNotCard) return false;
  }
  // The word must be unchanged by ToUpper, so it must be written in capitals.
  return word == ToUpper(word);
}

std::string ChatLinkTarget(const std::string& word) {
  if (StartsWith(word, "www.")) return "http://" + word;
  if (word.find('@') != std::string::npos && !StartsWith(word, "mailto://")) return "mailto://" + word;
  return word;
}

}  // namespace fh
