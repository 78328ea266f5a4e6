/*
 * A non-modal skinned dialog that shows a report's text. Fill joins the lines, measures them
 * wrapped at 420 pixels, and sizes the window around the text with the OK button centred beneath.
 * paintEvent draws the frame and then the text onto the same surface. The OK button, Return, Enter
 * and Escape all hide the window rather than close it.
 */
#include "view/HandAnalysisWindow.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "view/ViewScale.h"

namespace fh {
namespace {
// The text wraps at this width; the window grows down as far as it needs.
constexpr int kTextWidth = 420;
// The height of the box handed to the measurement, well above the text expected.
constexpr int kTallestText = 2000;
constexpr int kMargin = 8;
constexpr double kTextPoints = 10;
QFont TextFont() { return TableFont("DejaVu Sans", kTextPoints, true); }
}  // namespace

// The "butOK" name lets DrawDialogFrame find the button, shadow it and draw it as brass.
frmHandAnalysis::frmHandAnalysis(const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent), m_ok(*look.buttons, this) {
  setWindowTitle("Analyse this hand");
  m_ok.setObjectName("butOK");
  MakeBrassButton(*look.buttons, m_ok, "OK", 5, -1, 0, "Arial", false);
  connect(&m_ok, &QAbstractButton::clicked, this, &QWidget::hide);
  setModal(false);
}

void frmHandAnalysis::Fill(const std::vector<std::string>& lines, const QWidget* over) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  m_text = text.join("\n");
  const QFontMetrics metrics(TextFont());
  const QRect box = metrics.boundingRect(QRect(0, 0, kTextWidth, kTallestText), Qt::TextWordWrap, m_text);
  // The box starts inside the frame's left and top edges, with a margin added to the measured
  // width.
  m_textBox = QRect(LeftEdge() + kMargin, TopEdge() + kMargin / 2, box.width() + kMargin, box.height());
  const int buttonsTop = m_textBox.bottom() + kMargin;
  // The window is as wide as the wider of the text plus margins and the button plus three margins,
  // each including both side edges.
  const int width = std::max(m_textBox.right() + kMargin + RightEdge(), LeftEdge() + m_ok.width() + 3 * kMargin + RightEdge());
  m_ok.move((width - m_ok.width()) / 2, buttonsTop);
  resize(width, buttonsTop + m_ok.height() + kMargin / 2 + BottomEdge());
  // With no widget given, the window keeps its position.
  if (over) move(over->geometry().center() - QPoint(width / 2, height() / 2));
  update();
}

void frmHandAnalysis::paintEvent(QPaintEvent*) {
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  QPainter painter(&surface);
  painter.setFont(TextFont());
  painter.setPen(Qt::white);
  painter.drawText(m_textBox, Qt::TextWordWrap | Qt::AlignLeft, m_text);
  // The surface's painter ends before the surface is copied to the window.
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

void frmHandAnalysis::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
    hide();
  else
    SkinnedDialog::keyPressEvent(event);
}

}  // namespace fh
