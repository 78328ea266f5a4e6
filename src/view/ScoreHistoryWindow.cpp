/*
 * Shows the current game's scoring history as one fixed-width label above an OK button. Fill
 * fetches the text from ScoreHistoryText using the core's scorecard and player, both of which it
 * dereferences, then sizes the dialog around the label and places the button below it, so it runs
 * before the dialog is shown.
 */
#include "view/ScoreHistoryWindow.h"

#include <QKeyEvent>

#include "flow/Core.h"
#include "flow/PlayerNames.h"
#include "players/Player.h"
#include "rules/ScoreHistoryText.h"
#include "view/DialogText.h"

namespace fh {

namespace {
constexpr int kButtonSize = 5;
constexpr double kTextPoints = 10;
constexpr int kMargin = 12;
}  // namespace

frmScoreHistory::frmScoreHistory(Core& core, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_text(AddDialogLabel(*this, "", kTextPoints, false)),
      m_ok(*look.buttons, this) {
  setModal(true);
  setWindowTitle("Game Scoring History");
  // The columns line up only in a font of one width.
  QFont fixed("DejaVu Sans Mono");
  fixed.setStyleHint(QFont::Monospace);
  // Keeps the pixel size AddDialogLabel gave the label; only the family changes.
  fixed.setPixelSize(m_text->font().pixelSize());
  m_text->setFont(fixed);
  m_ok.setObjectName("butOK");
  MakeBrassButton(*look.buttons, m_ok, "OK", kButtonSize);
  connect(&m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
}

void frmScoreHistory::Fill() {
  const std::string text = ScoreHistoryText(*m_core.scorecard, *m_core.player, PlayerNames(*m_core.player));
  QString shown = DialogString(text);
  // A trailing newline would leave an empty last line under the table.
  if (shown.endsWith('\n')) shown.chop(1);
  m_text->setText(shown);
  m_text->adjustSize();
  m_text->move(LeftEdge() + kMargin, TopEdge() + kMargin);
  const int width = LeftEdge() + 2 * kMargin + m_text->width() + RightEdge();
  const int buttonsTop = m_text->y() + m_text->height() + kMargin;
  resize(width, buttonsTop + m_ok.height() + kMargin + BottomEdge());
  SpreadButtons({&m_ok}, width, buttonsTop);
  update();
}

void frmScoreHistory::keyPressEvent(QKeyEvent* event) {
  // Return, Enter and Escape all close through accept, as OK does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
    accept();
  else
    SkinnedDialog::keyPressEvent(event);
}

}  // namespace fh
