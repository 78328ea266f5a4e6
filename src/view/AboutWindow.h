#pragma once
// The about window: the program's title, version and credits over the
// table, closed with OK.
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class frmAbout : public SkinnedDialog {
  Q_OBJECT
 public:
  frmAbout(const DialogLook& look, QWidget* parent = nullptr);
  // Shows the window centred over `over` until it is closed.
  void Run(const QWidget* over);
  BrassButton& OkButton() { return m_ok; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BrassButton m_ok;
};

}  // namespace fh
