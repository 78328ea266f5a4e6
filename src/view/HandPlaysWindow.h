#pragma once
// The plays of a hand (the score window's "&View plays"): each trick in
// order with the seat that led it, the card each seat played and the seat
// that won it.
#include <QLabel>
#include <QStringList>
#include <vector>

#include "records/SavedGame.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class clsPlayfield;

// The completed tricks of the hand in the playfield's history.
std::vector<SavedTrick> TricksOfHand(const clsPlayfield& playfield);

class frmHandPlays : public SkinnedDialog {
  Q_OBJECT
 public:
  frmHandPlays(Core& core, const DialogLook& look, QWidget* parent = nullptr);

  // Lists the tricks; only seats that played a card get a column.
  void Fill(const std::vector<SavedTrick>& tricks);

  // The heading and then one row per trick, cell by cell.
  const std::vector<QStringList>& Rows() const { return m_rows; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Layout();

  Core& m_core;
  std::vector<QStringList> m_rows;
  // One label per column, its cells on lines of their own.
  std::vector<QLabel*> m_columns;
  BrassButton m_ok;
};

}  // namespace fh
