#pragma once
// The main menu shown over the table at the end of startup: a borderless
// modal window in the dialog frame with three brass buttons. It only
// reports the choice; the program acts on it once the window has closed.
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

enum class MainMenuChoice { kNone, kContinue, kNewGame, kExit };

class frmMainMenu : public SkinnedDialog {
  Q_OBJECT
 public:
  explicit frmMainMenu(const DialogLook& look, QWidget* parent = nullptr);

  // Shows the window centred over `over` and waits until a button was
  // chosen; kNone when the window was closed otherwise (the program
  // shutting down).
  MainMenuChoice Run(const QWidget* over);
  MainMenuChoice Choice() const { return m_choice; }

  BrassButton& ContinueButton() { return m_continue; }
  BrassButton& NewGameButton() { return m_newGame; }
  BrassButton& ExitButton() { return m_exit; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose(MainMenuChoice choice);
  void Layout();

  BrassButton m_continue;
  BrassButton m_newGame;
  BrassButton m_exit;
  MainMenuChoice m_choice = MainMenuChoice::kNone;
};

}  // namespace fh
