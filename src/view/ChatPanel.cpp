#include "view/ChatPanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "flow/Chat.h"
#include "view/TableLayout.h"
#include "view/ViewScale.h"

namespace fh {

namespace {
// Margins and the arrow column, in pixels at scale 1.
constexpr int kMargin = 4;
constexpr int kTopMargin = 8;
constexpr int kArrowsWidth = 24;
constexpr double kFontPoints = 9;
constexpr int kScrollRepeatMs = 120;
const QColor kPanelColour(250, 246, 226);
const QColor kTextColour(20, 20, 60);
const QColor kArrowColour(120, 110, 80);

int Scaled(int pixels, double scale) { return static_cast<int>(pixels * scale + 0.5); }

QColor TextColour(long chatColour) {
  // -2 is the skin's colour; otherwise a colour written as 0xBBGGRR.
  if (chatColour < 0) return kTextColour;
  return QColor(chatColour & 0xFF, (chatColour >> 8) & 0xFF, (chatColour >> 16) & 0xFF);
}
}  // namespace

ChatPanel::ChatPanel(clsChat& chat) : m_chat(chat) {
  m_scrollRepeat.setInterval(kScrollRepeatMs);
  QObject::connect(&m_scrollRepeat, &QTimer::timeout, [this] {
    if (m_chat.Scroll(m_repeatLines) > 0 && m_repeatRefresh) m_repeatRefresh();
  });
}

void ChatPanel::RepeatScroll(int lines, std::function<void()> refresh) {
  m_repeatLines = lines;
  m_repeatRefresh = std::move(refresh);
  m_scrollRepeat.start();
}

void ChatPanel::Resize(const TableGeometry& geo, const LayoutInput& in) {
  const double s = in.s;
  m_font = TableFont("DejaVu Sans", kFontPoints * s, false);
  m_lineH = std::max(QFontMetrics(m_font).height() - 1, 1);
  // The chat keeps its own copy of the font, so it may outlive the panel.
  m_chat.measure = [font = m_font](const std::string& text) {
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
  };
  // The score pad and the trick card sit at the top of this table, so the
  // strip under it takes the whole width.
  const int margin = Scaled(kMargin, s);
  m_area = QRect(margin, in.viewH - geo.chatH, std::max(in.viewW - 2 * margin, 0), geo.chatH);
  m_textLeft = margin;
  m_topMargin = Scaled(kTopMargin, s);
  m_arrowsW = Scaled(kArrowsWidth, s) + 2 * margin;
  m_chat.m_iWidth = std::max(m_area.width() - m_textLeft - m_arrowsW, 0);
  m_chat.m_iTextLines = std::max((geo.chatH - m_topMargin) / m_lineH, 0);
}

void ChatPanel::Draw(QImage& dest) const {
  if (!m_chat.m_flgIsVisible || m_area.isEmpty()) return;
  QPainter painter(&dest);
  painter.fillRect(m_area, kPanelColour);
  painter.setPen(kArrowColour);
  painter.drawRect(m_area.adjusted(0, 0, -1, -1));
  painter.setFont(m_font);
  painter.setPen(TextColour(m_chat.m_lChatColor));
  const QFontMetrics metrics(m_font);
  int y = m_area.top() + m_topMargin + metrics.ascent();
  for (const std::string& line : m_chat.VisibleLines()) {
    painter.drawText(m_area.left() + m_textLeft, y, QString::fromStdString(line));
    y += m_lineH;
  }
  // The scroll arrows at the right end: up and down.
  const int w = m_arrowsW / 2, x = m_area.right() - m_arrowsW + w / 2;
  const int top = m_area.top() + m_topMargin, bottom = m_area.bottom() - m_topMargin;
  painter.setBrush(kArrowColour);
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(QPolygon({QPoint(x, top + w), QPoint(x + w, top + w), QPoint(x + w / 2, top)}));
  painter.drawPolygon(QPolygon({QPoint(x, bottom - w), QPoint(x + w, bottom - w), QPoint(x + w / 2, bottom)}));
}

ChatPanel::Click ChatPanel::ClickAt(int x, int y, bool tutorial, bool pageOne) {
  Click click;
  if (!m_chat.m_flgIsVisible || !m_area.contains(x, y)) return click;
  // The arrow column does nothing.
  if (x >= m_area.right() - m_arrowsW) return click;
  const int row = (y - m_area.top() - m_topMargin) / m_lineH;
  const std::vector<std::string> lines = m_chat.VisibleLines();
  std::string word;
  if (y >= m_area.top() + m_topMargin && row < static_cast<int>(lines.size())) {
    const QString line = QString::fromStdString(lines[row]);
    const QFontMetrics metrics(m_font);
    const int dx = x - m_area.left() - m_textLeft;
    int column = 0;
    while (column < line.size() && metrics.horizontalAdvance(line.left(column + 1)) <= dx) ++column;
    word = m_chat.WordAt(row, column);
  }
  // Addresses are followed; during the tutorial a word in capitals leads to
  // the rules of the game.
  if (IsChatLink(word, false)) {
    click.outcome = ClickOutcome::OpenLink;
    click.link = ChatLinkTarget(word);
    return click;
  }
  if (tutorial && IsChatLink(word, true)) {
    click.outcome = ClickOutcome::OpenRules;
    return click;
  }
  const bool lowerHalf = y >= m_area.center().y();
  if (lowerHalf && tutorial && (pageOne || m_chat.AtEnd())) {
    click.outcome = ClickOutcome::EndWait;
    return click;
  }
  const int step = lowerHalf ? 1 : -1;
  if (m_chat.Scroll(step) > 0) {
    click.outcome = ClickOutcome::Scrolled;
    click.scrolled = step;
  }
  return click;
}

}  // namespace fh
