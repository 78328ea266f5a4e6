/*
 * Shows the end-of-game winner dialog and lays it out around its content. The constructor builds
 * the labels and brass buttons and wires each button to accepting the dialog or to a signal. Fill
 * must run before showing: it sets the texts, measures them and positions labels, buttons and the
 * window size. The medal and trophy are painted in side columns wide enough for the wider picture.
 * Keys map onto button clicks.
 */
#include "view/WinnerWindow.h"

#include <QKeyEvent>
#include <algorithm>
#include <QPainter>

#include "view/DialogText.h"
#include "view/ViewScale.h"

namespace fh {

namespace {
constexpr int kButtonSize = 5;
constexpr double kTextPoints = 14;
constexpr double kLongTextPoints = 12;
constexpr double kRecordPoints = 10;
constexpr int kMargin = 12;
constexpr int kMinTextWidth = 300;
}  // namespace

// Members are built in declaration order, so the shadow label exists before the text label it sits
// under.
frmWinner::frmWinner(const DialogLook& look, const QImage& medal, const QImage& trophy, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_medal(medal),
      m_trophy(trophy),
      m_shadow(AddDialogLabel(*this, "", kTextPoints, true)),
      m_text(AddDialogLabel(*this, "", kTextPoints, true)),
      m_record(AddDialogLabel(*this, "", kRecordPoints, false)),
      m_continue(*look.buttons, this),
      m_statistics(*look.buttons, this),
      m_history(*look.buttons, this),
      m_exit(*look.buttons, this) {
  setModal(true);
  setWindowTitle("We have a winner!");
  // A black copy of the winner's text, offset by one pixel in Fill, draws its shadow.
  QPalette shadow = m_shadow->palette();
  shadow.setColor(QPalette::WindowText, Qt::black);
  m_shadow->setPalette(shadow);
  for (QLabel* label : {m_shadow, m_text, m_record}) label->setAlignment(Qt::AlignHCenter);
  m_continue.setObjectName("butContinue");
  m_statistics.setObjectName("butStatistics");
  m_history.setObjectName("butHistory");
  m_exit.setObjectName("butExit");
  MakeBrassButton(*look.buttons, m_continue, "&Continue", kButtonSize);
  MakeBrassButton(*look.buttons, m_statistics, "&Statistics", kButtonSize);
  MakeBrassButton(*look.buttons, m_history, "&History", kButtonSize);
  MakeBrassButton(*look.buttons, m_exit, "&Exit Game", kButtonSize);
  connect(&m_continue, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(&m_statistics, &QAbstractButton::clicked, this, &frmWinner::statisticsRequested);
  connect(&m_history, &QAbstractButton::clicked, this, &frmWinner::historyRequested);
  // The dialog is accepted before exitRequested is emitted, so it has already closed when the exit
  // is handled.
  connect(&m_exit, &QAbstractButton::clicked, this, [this] {
    accept();
    emit exitRequested();
  });
}

void frmWinner::Fill(const WinnerNotice& notice) {
  // Both labels get the same font and text, so the shadow matches the text exactly; the long form
  // drops from 14 to 12 points.
  const QFont sized = TableFont("DejaVu Sans", notice.longForm ? kLongTextPoints : kTextPoints, true);
  for (QLabel* label : {m_shadow, m_text}) {
    label->setFont(sized);
    label->setText(DialogString(notice.text));
    label->adjustSize();
  }
  m_record->setText(DialogString(notice.record));
  m_record->adjustSize();

  // Each side reserves the wider picture's width, so the text column stays centred between two
  // equal columns.
  const int sideWidth = std::max(m_medal.width(), m_trophy.width());
  const int textWidth = std::max({kMinTextWidth, m_text->width(), m_record->width()});
  // For pictures 64 wide and text 300 wide, the width is the two edges plus 2 × (64 + 12) + 300,
  // that is edges plus 452.
  const int width = LeftEdge() + 2 * (sideWidth + kMargin) + textWidth + RightEdge();
  const int textLeft = LeftEdge() + sideWidth + kMargin;
  const int top = TopEdge() + kMargin;
  m_text->setGeometry(textLeft, top, textWidth, m_text->height());
  m_shadow->setGeometry(m_text->geometry().translated(1, 1));
  // The record stands below the winner's text, however tall that is.
  const int recordTop = top + m_text->height() + kMargin;
  m_record->setGeometry(textLeft, recordTop, textWidth, m_record->height());
  // The buttons start below whichever is lower, the record or the medal, plus a margin.
  const int buttonsTop = std::max(m_record->y() + m_record->height(), top + m_medal.height()) + kMargin;
  resize(width, buttonsTop + m_continue.height() + kMargin + BottomEdge());
  SpreadButtons({&m_continue, &m_statistics, &m_history, &m_exit}, width, buttonsTop);
  // Lowering the shadow keeps the winner's text painted above it.
  m_shadow->lower();
  update();
}

void frmWinner::paintEvent(QPaintEvent* event) {
  SkinnedDialog::paintEvent(event);
  QPainter painter(this);
  const int top = TopEdge() + kMargin;
  if (!m_medal.isNull()) painter.drawImage(LeftEdge() + kMargin / 2, top, m_medal);
  // The trophy is right-aligned half a margin in from the right edge, mirroring the medal's place
  // on the left.
  if (!m_trophy.isNull()) painter.drawImage(width() - RightEdge() - kMargin / 2 - m_trophy.width(), top, m_trophy);
}

void frmWinner::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Escape goes through the Continue button, so it accepts rather than rejects the dialog.
    case Qt::Key_Escape:
    case Qt::Key_C:
      m_continue.click();
      break;
    case Qt::Key_S:
      m_statistics.click();
      break;
    case Qt::Key_H:
      m_history.click();
      break;
    case Qt::Key_E:
      m_exit.click();
      break;
    // Any other key goes to the base dialog's handling.
    default:
      SkinnedDialog::keyPressEvent(event);
  }
}

}  // namespace fh
