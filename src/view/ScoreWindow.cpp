/*
 * The dialog for a hand's result, whose first button position serves two rows: m_first is Continue
 * in the first row and Cancel in the second, and ShowRow swaps its label and the other buttons'
 * visibility. Fill sets the text, resets the answer, sizes the dialog and shows the first row; Ask
 * then runs it modally and returns the answer Finish recorded. Only Continue and PlayAgain are
 * ever returned.
 */
#include "view/ScoreWindow.h"

#include <QKeyEvent>
#include <algorithm>

#include "view/DialogText.h"

namespace fh {

namespace {
constexpr int kButtonSize = 5;
constexpr double kTextPoints = 11;
constexpr int kMargin = 12;
constexpr int kMinWidth = 380;
}  // namespace

frmScore::frmScore(const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_text(AddDialogLabel(*this, "", kTextPoints, true)),
      m_first(*look.buttons, this),
      m_other(*look.buttons, this),
      m_viewPlays(*look.buttons, this),
      m_report(*look.buttons, this),
      m_playAgain(*look.buttons, this) {
  setModal(true);
  m_first.setObjectName("butContinue");
  m_other.setObjectName("butOther");
  m_viewPlays.setObjectName("butViewPlays");
  m_report.setObjectName("butReport");
  m_playAgain.setObjectName("butPlayAgain");
  MakeBrassButton(*look.buttons, m_first, "&Continue", kButtonSize);
  MakeBrassButton(*look.buttons, m_other, "&Other", kButtonSize);
  MakeBrassButton(*look.buttons, m_viewPlays, "&View plays", kButtonSize);
  MakeBrassButton(*look.buttons, m_report, "&Report", kButtonSize);
  MakeBrassButton(*look.buttons, m_playAgain, "Rebid/&Play", kButtonSize);
  // In the second row the same button goes back to the first row instead of ending the dialog.
  connect(&m_first, &QAbstractButton::clicked, this, [this] {
    if (m_otherRow)
      ShowRow(false);
    else
      Finish(HandScoreAnswer::Continue);
  });
  connect(&m_other, &QAbstractButton::clicked, this, [this] { ShowRow(true); });
  connect(&m_viewPlays, &QAbstractButton::clicked, this, &frmScore::viewPlaysRequested);
  connect(&m_report, &QAbstractButton::clicked, this, [this] {
    emit reportRequested();
    ShowRow(false);
  });
  connect(&m_playAgain, &QAbstractButton::clicked, this, [this] {
    // Guarded by the flag as well as by the button's enabled state.
    if (m_playAgainAllowed) Finish(HandScoreAnswer::PlayAgain);
  });
}

void frmScore::Fill(const HandScoreNotice& notice) {
  setWindowTitle(QString::fromStdString(notice.title));
  QStringList lines;
  for (const std::string& line : notice.lines)
    if (!line.empty()) lines << DialogString(line);
  m_text->setText(lines.join("\n"));
  m_text->adjustSize();
  m_text->move(LeftEdge() + kMargin, TopEdge() + kMargin);
  m_playAgainAllowed = notice.playAgainAllowed;
  m_playAgain.setEnabled(m_playAgainAllowed);
  // Reset so a reused dialog does not return the previous hand's answer.
  m_answer = HandScoreAnswer::Continue;
  // At least 380 pixels wide, whatever the text's width.
  const int width = std::max(kMinWidth, m_text->width() + 2 * kMargin + LeftEdge() + RightEdge());
  const int buttonsTop = m_text->y() + m_text->height() + kMargin;
  resize(width, buttonsTop + m_first.height() + kMargin + BottomEdge());
  // ShowRow places the buttons from the dialog's height, so it comes after the resize.
  ShowRow(false);
}

HandScoreAnswer frmScore::Ask(const QWidget* over) {
  // Centres this dialog on the given widget's geometry before showing it.
  if (over) move(over->geometry().center() - QPoint(width() / 2, height() / 2));
  exec();
  return m_answer;
}

void frmScore::ShowRow(bool other) {
  m_otherRow = other;
  MakeBrassButton(*m_look.buttons, m_first, other ? "&Cancel" : "&Continue", kButtonSize);
  m_other.setVisible(!other);
  m_viewPlays.setVisible(other);
  m_report.setVisible(other);
  m_playAgain.setVisible(other);
  SpreadButtons({&m_first, &m_other, &m_viewPlays, &m_report, &m_playAgain}, width(),
                height() - BottomEdge() - kMargin - m_first.height());
  update();
}

void frmScore::Finish(HandScoreAnswer answer) {
  m_answer = answer;
  accept();
}

void frmScore::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // C clicks m_first, which is Continue in the first row and Cancel in the second.
    case Qt::Key_C:
      m_first.click();
      break;
    case Qt::Key_Escape:
      if (m_otherRow)
        ShowRow(false);
      else
        Finish(HandScoreAnswer::Continue);
      break;
    case Qt::Key_O:
      // Each letter acts only in the row where its button is shown.
      if (!m_otherRow) m_other.click();
      break;
    case Qt::Key_V:
      if (m_otherRow) m_viewPlays.click();
      break;
    case Qt::Key_R:
      if (m_otherRow) m_report.click();
      break;
    case Qt::Key_P:
      if (m_otherRow) m_playAgain.click();
      break;
    default:
      SkinnedDialog::keyPressEvent(event);
  }
}

}  // namespace fh
