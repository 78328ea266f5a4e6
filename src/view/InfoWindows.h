#pragma once
// Two small windows over the table: the last trick (`frmLast`) and the
// summary of the game's rules (`frmGameInfo`). Both draw the skinned dialog
// frame and leave the table usable while they are open.
#include <QString>

#include "cards/Vocabulary.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class TableScene;

class frmLast : public SkinnedDialog {
  Q_OBJECT
 public:
  frmLast(Core& core, TableScene& scene, const DialogLook& look, QWidget* parent = nullptr);

  // Fills the window from the last completed trick ("Not yet" before one).
  void PaintLastTrick();
  // The number of the last completed trick, 0 before the first.
  int TrickNumber() const { return m_trick; }
  const QString& LeaderName() const { return m_leader; }
  const QString& WinnerName() const { return m_winner; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Layout();

  Core& m_core;
  TableScene& m_scene;
  BrassButton m_ok;
  int m_trick = 0;
  int m_cards[kSeatCount] = {kNoCard, kNoCard, kNoCard, kNoCard};
  int m_leaderSeat = 0;
  QString m_leader, m_winner;
  QRect m_textColumn;
};

class frmGameInfo : public SkinnedDialog {
  Q_OBJECT
 public:
  frmGameInfo(Core& core, const DialogLook& look, QWidget* parent = nullptr);

  // Takes the rules summary and centres the window over `over`.
  void Fill(const QWidget* over);
  const QString& Summary() const { return m_text; }

 signals:
  void helpRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  Core& m_core;
  BrassButton m_ok;
  BrassButton m_help;
  QString m_text;
  QRect m_textBox;
  bool m_keyWentDown = false;
};

}  // namespace fh
