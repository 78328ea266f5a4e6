#pragma once
// The chat panel under the table: a strip at the bottom of the table view
// that shows the chat's visible lines, with the scroll arrows at its right
// end. It measures the text for the chat's wrapping and turns a click into
// what the panel's rules ask: a link followed, the flow's wait ended, or a
// line scrolled.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <functional>
#include <string>

namespace fh {

class clsChat;
struct LayoutInput;
struct TableGeometry;

class ChatPanel {
 public:
  explicit ChatPanel(clsChat& chat);
  bool Shows(const clsChat& chat) const { return &m_chat == &chat; }

  // Lays the panel out under the table of the given geometry, with the font
  // scaled to the drawing scale; the chat's lines fit its width afterwards.
  void Resize(const TableGeometry& geo, const LayoutInput& in);
  const QRect& Area() const { return m_area; }
  int LineHeight() const { return m_lineH; }
  // The first text column, from the panel's left edge.
  int TextLeft() const { return m_textLeft; }
  const QFont& Font() const { return m_font; }

  void Draw(QImage& dest) const;

  // OpenRules: a word in capitals clicked during the tutorial leads to the rules.
  enum class ClickOutcome { Ignored, OpenLink, OpenRules, EndWait, Scrolled };
  struct Click {
    ClickOutcome outcome = ClickOutcome::Ignored;
    std::string link;  // for OpenLink
    int scrolled = 0;  // for Scrolled: a line back (-1) or forward (1)
  };
  // A left click at a point of the table view. While a tutorial runs, a
  // click in the lower half ends the flow's wait when the tutorial shows
  // its first page (`pageOne`) or the panel shows its newest line.
  Click ClickAt(int x, int y, bool tutorial, bool pageOne);

  // While the button that scrolled stays down, the scroll repeats a line at
  // a time; `refresh` shows each step. The button's release stops it.
  void RepeatScroll(int lines, std::function<void()> refresh);
  void StopScrollRepeat() { m_scrollRepeat.stop(); }
  bool ScrollRepeats() const { return m_scrollRepeat.isActive(); }

 private:
  clsChat& m_chat;
  QFont m_font;
  QRect m_area;
  int m_lineH = 1;
  int m_textLeft = 0, m_topMargin = 0, m_arrowsW = 0;
  QTimer m_scrollRepeat;
  int m_repeatLines = 0;
  std::function<void()> m_repeatRefresh;
};

}  // namespace fh
