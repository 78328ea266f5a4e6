#pragma once
// The winner window (`frmWinner`) at the end of a game: a medal and a
// trophy either side of the winner's text (with its shadow) and the
// player's record, and the buttons "&Continue", "&Statistics", "&History"
// and "&Exit Game".
#include <QImage>
#include <QLabel>

#include "platform/core/Host.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class frmWinner : public SkinnedDialog {
  Q_OBJECT
 public:
  // The pictures may be null (then the window shows the texts alone).
  frmWinner(const DialogLook& look, const QImage& medal, const QImage& trophy, QWidget* parent = nullptr);

  void Fill(const WinnerNotice& notice);
  QString WinnerText() const { return m_text->text(); }
  QString RecordText() const { return m_record->text(); }

 signals:
  void statisticsRequested();
  void historyRequested();
  void exitRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage m_medal, m_trophy;
  QLabel* m_shadow;
  QLabel* m_text;
  QLabel* m_record;
  BrassButton m_continue, m_statistics, m_history, m_exit;
};

}  // namespace fh
