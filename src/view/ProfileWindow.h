#pragma once
// The profile dialog (`frmProfile`): the known players in a list that also
// takes a new name, where the chosen player plays from and a few words
// about him, his picture ("Change Face..." opens the face chooser), "OK"
// (switch to that player), "Cancel" and "&Delete" (another player's
// profile). Refusals come from the profile operations as messages and leave
// the dialog open.
#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <string>

#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class SkinManager;
class frmPlayerSelection;

class frmProfile : public SkinnedDialog {
  Q_OBJECT
 public:
  // `skins` gives the face chooser its faces; without it no face is chosen.
  frmProfile(Core& core, const DialogLook& look, SkinManager* skins, QWidget* parent = nullptr);
  ~frmProfile() override;

  // Lists the known players with the current one chosen.
  void Fill();
  // A name typed or chosen in the list: one starting with a digit is
  // refused and the previous name put back; otherwise its details are shown.
  void ChooseName(const QString& name);

  QComboBox& Names() { return m_names; }
  QLineEdit& From() { return m_from; }
  QLineEdit& Info() { return m_info; }
  // The portrait the player is to have: a built-in character's number, or
  // 8 for a face of his own.
  int Portrait() const { return m_portrait; }
  // "Change Face...": the face chooser for the player named in the dialog.
  void ChangeFace();

 private:
  void Confirm();
  void Delete();

  Core& m_core;
  SkinManager* m_skins;
  QComboBox m_names;
  QLineEdit m_from, m_info;
  BrassButton m_face;
  BrassButton m_ok, m_cancel, m_delete;
  QString m_chosen;
  int m_portrait = 0;
  std::string m_picName;
  // Kept between uses: its grid is built once per skin.
  std::unique_ptr<frmPlayerSelection> m_chooser;
};

}  // namespace fh
