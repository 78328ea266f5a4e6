#pragma once
// The score window (`frmScore`) shown after every hand: the scoring's
// result lines with "&Continue" and "&Other". "&Other" brings the second
// row: "&View plays" (the tricks of the hand), "&Report" (a bug report of the hand, after which the first row comes
// back), "Rebid/&Play" (the same hand again, when allowed) and "&Cancel",
// which brings back the first.
#include <QLabel>

#include "platform/core/Host.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class frmScore : public SkinnedDialog {
  Q_OBJECT
 public:
  frmScore(const DialogLook& look, QWidget* parent = nullptr);

  // Takes the title and lines and shows the first row of buttons.
  void Fill(const HandScoreNotice& notice);
  // Shows it modally over `over`; the player's answer.
  HandScoreAnswer Ask(const QWidget* over);

  HandScoreAnswer Answer() const { return m_answer; }
  bool OtherRowShown() const { return m_otherRow; }
  QString Text() const { return m_text->text(); }

 signals:
  void reportRequested();
  void viewPlaysRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowRow(bool other);
  void Finish(HandScoreAnswer answer);

  QLabel* m_text;
  BrassButton m_first;  // "&Continue", or "&Cancel" in the second row
  BrassButton m_other;
  BrassButton m_viewPlays;
  BrassButton m_report;
  BrassButton m_playAgain;
  bool m_otherRow = false;
  bool m_playAgainAllowed = false;
  HandScoreAnswer m_answer = HandScoreAnswer::Continue;
};

}  // namespace fh
