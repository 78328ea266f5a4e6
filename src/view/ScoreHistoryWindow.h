#pragma once
// The score history window (`frmScoreHistory`, "Game Scoring History"): the
// game's scores hand by hand in fixed-width columns, and "OK".
#include <QLabel>

#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;

class frmScoreHistory : public SkinnedDialog {
  Q_OBJECT
 public:
  frmScoreHistory(Core& core, const DialogLook& look, QWidget* parent = nullptr);

  // Takes the current game's history.
  void Fill();
  QString Text() const { return m_text->text(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Core& m_core;
  QLabel* m_text;
  BrassButton m_ok;
};

}  // namespace fh
