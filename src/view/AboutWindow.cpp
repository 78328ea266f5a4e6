/*
 * Builds the modal about window: a bold title with the program version, two lines of credits and
 * an OK button centred below them, placed by hand inside the skinned frame's edges. The
 * constructor stacks these top to bottom and fixes the window size to fit. Run centres the window
 * over a widget and blocks in exec until it is accepted.
 */
#include "view/AboutWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "players/ProgramVersion.h"
#include "view/DialogText.h"

namespace fh {
namespace {

constexpr int kOkButtonSize = 7;
constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 9.5;
constexpr const char* kCredits =
    "The card game Five Hundred against seven computer characters,\n"
    "with a coach, a tutorial, statistics and our own art and sounds.";

}  // namespace

frmAbout::frmAbout(const DialogLook& look, QWidget* parent) : SkinnedDialog(look, parent), m_ok(*look.buttons, this) {
  setModal(true);
  setWindowTitle(QStringLiteral("About Five Hundred"));
  m_ok.setObjectName("cmdOK");
  MakeBrassButton(*look.buttons, m_ok, "OK", kOkButtonSize, -1, 0, QString(), false);
  connect(&m_ok, &QAbstractButton::clicked, this, &QDialog::accept);

  QLabel* title = AddDialogLabel(*this, QString("Five Hundred v%1").arg(QString::fromStdString(ProgramVersion())),
                                 kTitlePoints, true);
  QLabel* credits = AddDialogLabel(*this, kCredits, kTextPoints, false);
  int y = TopEdge() + kMargin;
  title->move(LeftEdge() + kMargin, y);
  y += title->sizeHint().height() + kGap;
  credits->move(LeftEdge() + kMargin, y);
  y += credits->sizeHint().height() + kGap;
  // The content width is the wider label plus a margin on each side. For example, labels 200 and
  // 300 pixels wide give 300 + 32 = 332.
  const int width = std::max(title->sizeHint().width(), credits->sizeHint().width()) + 2 * kMargin;
  // Centres OK under the labels. With a width of 332 and a 60-pixel button, it sits (332 - 32 -
  // 60) / 2 = 120 pixels past the left margin.
  m_ok.move(LeftEdge() + kMargin + (width - 2 * kMargin - m_ok.width()) / 2, y);
  setFixedSize(LeftEdge() + width + RightEdge(), y + m_ok.height() + kMargin + BottomEdge());
}

void frmAbout::Run(const QWidget* over) {
  // Without `over`, the window keeps whatever position it already has.
  if (over) move(over->geometry().center() - QPoint(width() / 2, height() / 2));
  exec();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  // Escape accepts as well, so these keys close the window the same way OK does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    accept();
    return;
  }
  SkinnedDialog::keyPressEvent(event);
}

}  // namespace fh
