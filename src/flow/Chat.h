#pragma once
// The chat panel's text (`clsChat`): a ring of the last lines shown, long
// messages wrapped to the panel's width, sound tags taken out of messages,
// the word filter, scrolling, and which clicked words are links. In this
// game the panel narrates the tutorial and only displays. The window
// measures the text in its font, draws the visible lines and reports clicks.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace fh {

class clsChat {
 public:
  static constexpr int kHistoryLines = 500;
  // What the word filter puts in place of a listed word.
  static constexpr const char* kFilterReplacement = "love";

  // The width in pixels of a text in the panel's font. Without it (no
  // window) nothing is wrapped.
  std::function<int(const std::string&)> measure;
  // Asked when the width is not yet known: the window lays the panel out.
  std::function<void()> layOut;

  int m_iLastMsg = -1;
  int m_iTopMsg = 0;
  int m_iTextLines = 0;
  int m_iWidth = 0;
  bool m_flgIsVisible = false;
  bool m_flgPlayEmoteSounds = true;
  bool m_flgFilterProfanity = true;
  // Settings store "Lobby"/"ChatColor"; -2 is the skin's colour.
  long m_lChatColor = -2;
  // The words the filter replaces, separated by ";".
  std::string m_strWordList;

  // Appends a message, wrapped into as many lines as it needs. With `roll`
  // a long message rolls in: the panel moves down a line and `roll` runs
  // (the window draws and the flow pauses) before each further line.
  // Returns the name of the sound its tag asks for ("" when none, or when
  // sound tags are off).
  std::string AddChat(const std::string& text, const std::function<void()>& roll = nullptr);
  void Clear();

  int GetHistoryLines() const { return m_iCount; }
  // The line stored at ring index i.
  const std::string& GetHistoryLine(int i) const { return m_lines[Wrap(i)]; }
  // The line at ring index i goes on in the next one.
  bool IsContinued(int i) const { return m_continued[Wrap(i)]; }
  // The lines held, oldest first.
  std::vector<std::string> GetHistory() const;
  // The visible lines, top first.
  std::vector<std::string> VisibleLines() const;

  std::string FilterProfanity(const std::string& text) const;

  // Scrolls by n lines (negative: back towards older lines); returns the
  // steps taken. Nothing moves while every line fits.
  int Scroll(int n);
  // The newest line is the last visible one.
  bool AtEnd() const;
  void ScrollToEnd();

  // The word (run of non-blank characters) under a character of the
  // visible line `row`, read across the lines of the same message.
  std::string WordAt(int row, int column) const;

 private:
  static int Wrap(int i) { return ((i % kHistoryLines) + kHistoryLines) % kHistoryLines; }
  // The number of leading characters of a line that fit with a blank after them.
  size_t FittingLength(const std::string& text) const;
  void Store(const std::string& line, bool continued);
  int Oldest() const { return m_iCount < kHistoryLines ? 0 : Wrap(m_iLastMsg + 1); }
  // How far the top line lies below the oldest line.
  int TopOffset() const { return Wrap(m_iTopMsg - Oldest()); }

  std::array<std::string, kHistoryLines> m_lines;
  std::array<bool, kHistoryLines> m_continued{};
  int m_iCount = 0;
};

// Whether a clicked word is a link: web and mail addresses always; while a
// tutorial runs also words written in capitals (not two-letter card texts).
bool IsChatLink(const std::string& word, bool tutorial);
// Where a link leads: "http://" before "www.", "mailto://" before an address.
std::string ChatLinkTarget(const std::string& word);

}  // namespace fh
