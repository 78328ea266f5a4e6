/*
 * Two non-modal info windows. frmLast shows the last completed trick: PaintLastTrick reads it from
 * the playfield, Layout places the text column and OK button, and paintEvent draws the frame, the
 * cards and the text onto an image that is then copied to the window. The trick is re-read every
 * time the window becomes active. frmGameInfo shows the rules summary from the scorecard: Fill
 * sizes and centres the window, and keyReleaseEvent closes it or asks for help, counting a key
 * only if it went down while the window was open.
 */
#include "cards/Vocabulary.h"
#include "view/InfoWindows.h"

#include <QKeyEvent>
#include <QPainter>

#include "cards/Deck.h"
#include "flow/Core.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "view/TableScene.h"
#include "view/ViewScale.h"

namespace fh {

namespace {
// The bold table font at 10 points, underlined for labels and plain for names.
QFont LabelFont(bool underline) {
  QFont font = TableFont("DejaVu Sans", 10, true);
  font.setUnderline(underline);
  return font;
}
}  // namespace

frmLast::frmLast(Core& core, TableScene& scene, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent), m_core(core), m_scene(scene), m_ok(*look.buttons, this) {
  m_ok.setObjectName("butOK");
  MakeBrassButton(*look.buttons, m_ok, "OK", 5, -1, 0, "Arial", false);
  // OK only hides the window, so it can be shown again and refreshed later.
  connect(&m_ok, &QAbstractButton::clicked, this, &QWidget::hide);
  setModal(false);
}

void frmLast::PaintLastTrick() {
  const clsPlayfield* pf = m_core.playfield.get();
  // With no playfield this is 0, which takes the "Not yet" branch.
  m_trick = pf ? pf->GetRound() - 1 : 0;
  if (m_trick >= 1) {
    for (int seat = 0; seat < 4; ++seat) m_cards[seat] = pf->GetHistory(m_trick, seat);
    m_leaderSeat = pf->GetLeader(m_trick);
    m_leader = QString::fromStdString(m_core.player->GetName(m_leaderSeat));
    m_winner = QString::fromStdString(m_core.player->GetName(pf->GetWinner(m_trick)));
  } else {
    for (int& card : m_cards) card = kNoCard;
    m_leaderSeat = 0;
    m_leader = m_winner = "Not yet";
  }
  setWindowTitle(QString("Last trick played (#%1)").arg(m_trick));
  Layout();
  update();
}

void frmLast::Layout() {
  // Without a deck, a 71 by 96 card size is assumed; paintEvent uses the same fallback.
  const int cx = m_core.deck ? m_core.deck->m_iCardX : 71;
  const int cy = m_core.deck ? m_core.deck->m_iCardY : 96;
  const QFontMetrics labels(LabelFont(true));
  const int lineH = labels.height();
  int widest = labels.horizontalAdvance("Last trick was");
  for (const QString& text : {m_leader, m_winner, QString("Taken by:")})
    widest = std::max(widest, labels.horizontalAdvance(text));
  // The text column starts just right of three card widths, past the card area drawn in
  // paintEvent.
  const int left = 3 * cx + 4;
  m_textColumn = QRect(left, 40, widest, 4 * lineH + 2 * 16 + 2 * 2);
  // The OK button goes 1.8 card heights below the top margin. With cy = 96 that is 40 + 172.8 +
  // 10, truncated to 222.
  const int okTop = static_cast<int>(40 + 1.8 * cy + 10);
  // This is the top of the fifth text line, the winner's name. It sums the line heights and gaps
  // that paintEvent's line() calls use.
  const int winnerTop = 40 + lineH + 16 + lineH + 2 + lineH + 16 + lineH + 2;
  const int okLeft = left + widest / 2 - m_ok.width() / 2;
  // OK sits centred under the text column, at whichever is lower: the card-based top or just under
  // the winner's name.
  m_ok.move(okLeft, std::max(okTop, winnerTop + lineH + 4));
  resize(left + widest + RightEdge() + 8, m_ok.y() + m_ok.height() + 8 + BottomEdge());
}

void frmLast::paintEvent(QPaintEvent*) {
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  const int cx = m_core.deck ? m_core.deck->m_iCardX : 71;
  const int cy = m_core.deck ? m_core.deck->m_iCardY : 96;
  // Card positions by seat index: 0 below centre, 1 at the left, 2 at the top, 3 at the right.
  const QPoint places[4] = {{cx / 2 + 55, cy + 45}, {55, cy / 2 + 45}, {cx / 2 + 55, 45}, {cx + 55, cy / 2 + 45}};
  for (int i = 0; i < kSeatCount && m_trick >= 1; ++i) {
    // Cards are drawn in play order, starting at the leader, so each later card is painted over
    // earlier ones where they overlap.
    const int seat = (m_leaderSeat + i) % kSeatCount;
    // Skips empty slots and seats that sit out, when a player object exists.
    if (m_cards[seat] == kNoCard || (m_core.player && m_core.player->IsNotPlaying(seat))) continue;
    m_scene.DrawCard(surface, m_cards[seat], places[seat].x(), places[seat].y(), true, Qt::black, 255);
  }
  QPainter painter(&surface);
  const QFont label = LabelFont(true), name = LabelFont(false);
  const int lineH = QFontMetrics(label).height();
  int y = m_textColumn.top();
  // Draws one centred line at y, then moves y down by the line height plus `below` pixels.
  auto line = [&](const QString& text, const QFont& font, const QColor& colour, int below) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(m_textColumn.left(), y, m_textColumn.width(), lineH), Qt::AlignHCenter, text);
    y += lineH + below;
  };
  line("Last trick was", label, Qt::white, 16);
  line("Led by:", label, Qt::white, 2);
  line(m_leader, name, Qt::yellow, 16);
  line("Taken by:", label, Qt::white, 2);
  line(m_winner, name, Qt::yellow, 0);
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

void frmLast::mousePressEvent(QMouseEvent* event) {
  SkinnedDialog::mousePressEvent(event);
  // Any click in the window, not only on OK, hides it after the base handling.
  hide();
}

void frmLast::keyPressEvent(QKeyEvent*) { hide(); }

void frmLast::changeEvent(QEvent* event) {
  SkinnedDialog::changeEvent(event);
  // Re-reading on each activation keeps the window showing the latest completed trick.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) PaintLastTrick();
}

frmGameInfo::frmGameInfo(Core& core, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent), m_core(core), m_ok(*look.buttons, this), m_help(*look.buttons, this) {
  setWindowTitle("Current Game Variation Summary");
  m_ok.setObjectName("butOK");
  m_help.setObjectName("butHelp");
  MakeBrassButton(*look.buttons, m_ok, "OK", 5, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_help, "&Help", 5, -1, 0, "Arial", false);
  connect(&m_ok, &QAbstractButton::clicked, this, &QWidget::hide);
  connect(&m_help, &QAbstractButton::clicked, this, &frmGameInfo::helpRequested);
  setModal(false);
}

void frmGameInfo::Fill(const QWidget* over) {
  // Without a scorecard the summary is empty.
  m_text = m_core.scorecard ? QString::fromStdString(m_core.scorecard->GetGameInfoString()) : QString();
  // CRLF line ends become single newlines, so no stray carriage returns are measured or drawn.
  m_text.replace("\r\n", "\n");
  const QFontMetrics metrics(LabelFont(false));
  // The text is measured word-wrapped inside a box 600 pixels wide, the same flags paintEvent uses
  // to draw it.
  const QRect text = metrics.boundingRect(QRect(0, 0, 600, 2000), Qt::TextWordWrap, m_text);
  m_textBox = QRect(LeftEdge() + 8, TopEdge() + 4, text.width() + 8, text.height());
  const int buttonsTop = m_textBox.bottom() + 8;
  // The window is wide enough for the text, or for both buttons side by side, whichever is wider.
  const int width = std::max(m_textBox.right() + 8 + RightEdge(), LeftEdge() + 2 * m_ok.width() + 24 + RightEdge());
  // The two buttons sit either side of the centre, 12 pixels apart.
  m_ok.move(width / 2 - m_ok.width() - 6, buttonsTop);
  m_help.move(width / 2 + 6, buttonsTop);
  resize(width, buttonsTop + m_ok.height() + 4 + BottomEdge());
  if (over) move(over->geometry().center() - QPoint(width / 2, height() / 2));
  // Cleared on each Fill, so the release of a key that went down before the window opened is
  // ignored.
  m_keyWentDown = false;
  update();
}

void frmGameInfo::paintEvent(QPaintEvent*) {
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  QPainter painter(&surface);
  painter.setFont(LabelFont(false));
  painter.setPen(Qt::white);
  painter.drawText(m_textBox, Qt::TextWordWrap | Qt::AlignLeft, m_text);
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

void frmGameInfo::keyPressEvent(QKeyEvent*) { m_keyWentDown = true; }

void frmGameInfo::keyReleaseEvent(QKeyEvent* event) {
  // Keys count only after one went down in this window.
  if (!m_keyWentDown) return;
  // Return, Enter and Escape close the window; H asks for help through the signal.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
    hide();
  else if (event->key() == Qt::Key_H)
    emit helpRequested();
}

}  // namespace fh
