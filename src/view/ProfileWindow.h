#pragma once
// The profile dialog (`frmProfile`): the known players in a list that also
// takes a new name, where the chosen player plays from and a few words
// about him, "OK" (switch to that player), "Cancel" and "&Delete" (another
// player's profile). Refusals come from the profile operations as messages
// and leave the dialog open.
#include <QComboBox>
#include <QLineEdit>

#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;

class frmProfile : public SkinnedDialog {
  Q_OBJECT
 public:
  frmProfile(Core& core, const DialogLook& look, QWidget* parent = nullptr);

  // Lists the known players with the current one chosen.
  void Fill();
  // A name typed or chosen in the list: one starting with a digit is
  // refused and the previous name put back; otherwise its details are shown.
  void ChooseName(const QString& name);

  QComboBox& Names() { return m_names; }
  QLineEdit& From() { return m_from; }
  QLineEdit& Info() { return m_info; }

 private:
  void Confirm();
  void Delete();

  Core& m_core;
  QComboBox m_names;
  QLineEdit m_from, m_info;
  BrassButton m_ok, m_cancel, m_delete;
  QString m_chosen;
};

}  // namespace fh
