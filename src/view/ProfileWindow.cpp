/*
 * Edits the human player's profile: a name chosen from or typed into a combo box of known
 * profiles, "from" and info text, and a picture. ChooseName reloads the stored fields whenever the
 * chosen name changes, and Confirm, Delete and ChangeFace each call it first so they act on the
 * text as it is currently typed. The picture waits in m_portrait and m_picName until Confirm
 * writes it through ChangeProfile and the player's profile setters. Fill resets the list and the
 * picture to the current player's, and is meant to run before the window is shown.
 */
#include "view/ProfileWindow.h"

#include <QLineEdit>

#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Profiles.h"
#include "media/CustomFaces.h"
#include "media/SkinManager.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "players/Profiles.h"
#include "view/DialogText.h"
#include "view/PlayerChooser.h"

namespace fh {

namespace {
constexpr int kButtonSize = 5;
constexpr double kTextPoints = 10;
constexpr int kMargin = 12;
constexpr int kLabelWidth = 110;
constexpr int kFieldWidth = 260;
constexpr int kRowHeight = 28;
// The "from" text given to a name that has no stored profile.
constexpr const char* kSomewhere = "Somewhere out there";
// The "from" text of profiles of an old make, shown as ours.
constexpr const char* kOldSomewhere = "Someplace, USA?";
// An empty name at the first game of a run plays as the guest.
constexpr const char* kGuest = "Guest";
constexpr const char* kNameBeforePicture = "Please enter your player name before selecting a picture";
constexpr int kRows = 4;

std::string Std(const QString& text) { return text.toStdString(); }
}  // namespace

frmProfile::frmProfile(Core& core, const DialogLook& look, SkinManager* skins, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_skins(skins),
      m_names(this),
      m_from(this),
      m_info(this),
      m_face(*look.buttons, this),
      m_ok(*look.buttons, this),
      m_cancel(*look.buttons, this),
      m_delete(*look.buttons, this) {
  setModal(true);
  m_names.setObjectName("cmbName");
  m_from.setObjectName("txtFrom");
  m_info.setObjectName("txtInfo");
  m_names.setEditable(true);
  // Typed names are not added to the list.
  m_names.setInsertPolicy(QComboBox::NoInsert);
  m_face.setObjectName("butChangeFace");
  MakeBrassButton(*look.buttons, m_face, "Change Face...", kButtonSize);
  connect(&m_face, &QAbstractButton::clicked, this, &frmProfile::ChangeFace);
  const char* labels[kRows] = {"Player name:", "Playing from:", "Info:", "Picture:"};
  QWidget* fields[kRows] = {&m_names, &m_from, &m_info, &m_face};
  // Rows are 28 pixels apart, starting 12 below the top edge; each label is 110 wide and its field
  // starts 122 pixels in from the left edge.
  for (int row = 0; row < kRows; ++row) {
    const int y = TopEdge() + kMargin + row * kRowHeight;
    AddDialogLabel(*this, labels[row], kTextPoints, true)->setGeometry(LeftEdge() + kMargin, y, kLabelWidth, 24);
    // The button keeps the size of its picture.
    if (fields[row] == &m_face)
      m_face.move(LeftEdge() + kMargin + kLabelWidth, y);
    else
      fields[row]->setGeometry(LeftEdge() + kMargin + kLabelWidth, y, kFieldWidth, 24);
  }
  m_ok.setObjectName("butOK");
  m_cancel.setObjectName("butCancel");
  m_delete.setObjectName("butDelete");
  MakeBrassButton(*look.buttons, m_ok, "OK", kButtonSize);
  MakeBrassButton(*look.buttons, m_cancel, "Cancel", kButtonSize);
  MakeBrassButton(*look.buttons, m_delete, "&Delete", kButtonSize);
  connect(&m_ok, &QAbstractButton::clicked, this, &frmProfile::Confirm);
  connect(&m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
  connect(&m_delete, &QAbstractButton::clicked, this, &frmProfile::Delete);
  // ChooseName runs both on a pick from the list and when typing in the edit box ends.
  connect(&m_names, &QComboBox::textActivated, this, &frmProfile::ChooseName);
  connect(m_names.lineEdit(), &QLineEdit::editingFinished, this, [this] { ChooseName(m_names.currentText()); });
  const int width = LeftEdge() + 2 * kMargin + kLabelWidth + kFieldWidth + RightEdge();
  // The buttons sit 12 pixels below the face button, which is the last row.
  const int buttonsTop = m_face.y() + m_face.height() + kMargin;
  resize(width, buttonsTop + m_ok.height() + kMargin + BottomEdge());
  SpreadButtons({&m_ok, &m_cancel, &m_delete}, width, buttonsTop);
}

frmProfile::~frmProfile() = default;

void frmProfile::Fill() {
  const std::string current = m_core.player->GetMyOfflineName();
  m_names.clear();
  for (const std::string& name : KnownProfiles(m_core.host.Settings(), current))
    m_names.addItem(QString::fromStdString(name));
  // Clearing m_chosen makes sure the ChooseName call below never returns early because the name is
  // unchanged.
  m_chosen.clear();
  // The picture starts as the current player's; ChooseName replaces it only for a name that has a
  // stored profile.
  m_portrait = m_core.player->GetPicture(kSouth);
  m_picName = m_core.player->GetSouthPicName();
  m_names.setCurrentIndex(0);
  ChooseName(QString::fromStdString(current));
}

void frmProfile::ChooseName(const QString& typed) {
  const QString name = typed.trimmed();
  // An unchanged name does nothing, so the repeated calls from Confirm, Delete and ChangeFace
  // never reload stored fields over the user's edits.
  if (name == m_chosen) return;
  // A name that starts with a digit is refused: a message is shown, the previous choice is put
  // back in the edit box, and m_chosen stays as it was.
  if (!name.isEmpty() && name[0].isDigit()) {
    m_core.engine->ShowMessage(kNameStartsWithDigit);
    m_names.setEditText(m_chosen);
    return;
  }
  m_chosen = name;
  m_names.setEditText(name);
  const SettingsStore& store = m_core.host.Settings();
  const std::string who = Std(name);
  // A name without a picture key is a new player.
  const bool known = store.HasSetting(kProfileSection, who + "-Picture");
  std::string from = known ? store.GetSetting(kProfileSection, who + "-From") : kSomewhere;
  if (from == kOldSomewhere) from = kSomewhere;
  m_from.setText(QString::fromStdString(from));
  m_info.setText(known ? QString::fromStdString(store.GetSetting(kProfileSection, who + "-Info")) : QString());
  if (known) {
    m_portrait = static_cast<int>(ToLong(store.GetSetting(kProfileSection, who + "-Picture")));
    // When no picture name is stored, the current m_picName is kept.
    m_picName = store.GetSetting(kProfileSection, who + "-PicName", m_picName);
  }
  setWindowTitle("Player profile information for " + name);
  update();
}

void frmProfile::Confirm() {
  ChooseName(m_names.currentText());
  clsPlayer& pl = *m_core.player;
  std::string name = Std(m_chosen);
  // An empty name at the first game of a run becomes the guest; if ChangeProfile fails, the window
  // stays open.
  if (name.empty() && m_core.engine->m_flgFirstGame) name = kGuest;
  if (!ChangeProfile(m_core, name)) return;
  // Loading the player's identity brought back the picture stored with it.
  pl.SetSouthPicName(m_picName);
  // The rating is carried over unchanged.
  pl.SetMyProfileInfo(pl.GetMyOfflineName(), Std(m_from.text()), Std(m_info.text()), pl.GetRating(kSouth),
                      m_portrait);
  pl.SaveProfileInfo();
  // A character's face replaces the one the player had of his own.
  if (m_portrait != PersonalityTable::kCustom && m_skins) RemoveProfileFace(m_skins->search, pl.GetMyOfflineName());
  accept();
}

void frmProfile::Delete() {
  ChooseName(m_names.currentText());
  // If DeleteProfile refuses, nothing changes; otherwise the entry is removed and the first name
  // left in the list is chosen.
  if (!DeleteProfile(m_core, Std(m_chosen))) return;
  const int at = m_names.findText(m_chosen);
  if (at >= 0) m_names.removeItem(at);
  // Cleared so the ChooseName below reloads the fields even if the name matches the deleted one.
  m_chosen.clear();
  m_names.setCurrentIndex(0);
  ChooseName(m_names.currentText());
}

void frmProfile::ChangeFace() {
  ChooseName(m_names.currentText());
  // The face is kept under the name as the profile keeps it.
  const std::string name = CleanProfileName(Std(m_chosen));
  if (name.empty()) {
    m_core.engine->ShowMessage(kNameBeforePicture);
    return;
  }
  if (!m_skins) return;
  // The chooser is built once and kept for later calls.
  if (!m_chooser)
    m_chooser = std::make_unique<frmPlayerSelection>(m_core, m_skins->search, m_skins->pictures.frame.image, m_look,
                                                     this);
  m_chooser->SetPosition(kSouth, name);
  m_chooser->move(geometry().center() - QPoint(m_chooser->width() / 2, m_chooser->height() / 2));
  m_chooser->exec();
  const std::string face = m_chooser->GetSelectedName();
  if (face.empty()) return;
  // A face that belongs to a character stores that character's index; any other face is copied as
  // this profile's own face and marked kCustom.
  const int character = m_core.bot->FindPerson(face);
  if (character != kNone) {
    m_portrait = character;
  } else {
    StoreProfileFace(m_skins->search, name, m_skins->search.FindFacePicture(face));
    m_portrait = PersonalityTable::kCustom;
  }
  // Picking the face named like the profile stores kOwnFace; the picture name goes to the player
  // at once, while the portrait waits for Confirm.
  m_picName = face == name ? clsPlayer::kOwnFace : face;
  m_core.player->SetSouthPicName(m_picName);
}

}  // namespace fh
