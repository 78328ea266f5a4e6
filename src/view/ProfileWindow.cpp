#include "view/ProfileWindow.h"

#include <QLineEdit>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Profiles.h"
#include "platform/core/SettingsStore.h"
#include "players/Player.h"
#include "players/Profiles.h"
#include "view/DialogText.h"

namespace fh {

namespace {
constexpr int kButtonSize = 5;
constexpr double kTextPoints = 10;
constexpr int kMargin = 12;
constexpr int kLabelWidth = 110;
constexpr int kFieldWidth = 260;
constexpr int kRowHeight = 28;
constexpr const char* kSomewhere = "Somewhere out there";
// The "from" text of profiles of an old make, shown as ours.
constexpr const char* kOldSomewhere = "Someplace, USA?";
// An empty name at the first game of a run plays as the guest.
constexpr const char* kGuest = "Guest";

std::string Std(const QString& text) { return text.toStdString(); }
}  // namespace

frmProfile::frmProfile(Core& core, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_names(this),
      m_from(this),
      m_info(this),
      m_ok(*look.buttons, this),
      m_cancel(*look.buttons, this),
      m_delete(*look.buttons, this) {
  setModal(true);
  m_names.setObjectName("cmbName");
  m_from.setObjectName("txtFrom");
  m_info.setObjectName("txtInfo");
  m_names.setEditable(true);
  m_names.setInsertPolicy(QComboBox::NoInsert);
  const char* labels[] = {"Player name:", "Playing from:", "Info:"};
  QWidget* fields[] = {&m_names, &m_from, &m_info};
  for (int row = 0; row < 3; ++row) {
    const int y = TopEdge() + kMargin + row * kRowHeight;
    AddDialogLabel(*this, labels[row], kTextPoints, true)->setGeometry(LeftEdge() + kMargin, y, kLabelWidth, 24);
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
  connect(&m_names, &QComboBox::textActivated, this, &frmProfile::ChooseName);
  connect(m_names.lineEdit(), &QLineEdit::editingFinished, this, [this] { ChooseName(m_names.currentText()); });
  const int width = LeftEdge() + 2 * kMargin + kLabelWidth + kFieldWidth + RightEdge();
  const int buttonsTop = TopEdge() + kMargin + 3 * kRowHeight + kMargin;
  resize(width, buttonsTop + m_ok.height() + kMargin + BottomEdge());
  SpreadButtons({&m_ok, &m_cancel, &m_delete}, width, buttonsTop);
}

void frmProfile::Fill() {
  const std::string current = m_core.player->GetMyOfflineName();
  m_names.clear();
  for (const std::string& name : KnownProfiles(m_core.host.Settings(), current))
    m_names.addItem(QString::fromStdString(name));
  m_chosen.clear();
  m_names.setCurrentIndex(0);
  ChooseName(QString::fromStdString(current));
}

void frmProfile::ChooseName(const QString& typed) {
  const QString name = typed.trimmed();
  if (name == m_chosen) return;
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
  setWindowTitle("Player profile information for " + name);
  update();
}

void frmProfile::Confirm() {
  ChooseName(m_names.currentText());
  clsPlayer& pl = *m_core.player;
  std::string name = Std(m_chosen);
  if (name.empty() && m_core.engine->m_flgFirstGame) name = kGuest;
  if (!ChangeProfile(m_core, name)) return;
  pl.SetMyProfileInfo(pl.GetMyOfflineName(), Std(m_from.text()), Std(m_info.text()), pl.GetRating(kSouth),
                      pl.GetPicture(kSouth));
  pl.SaveProfileInfo();
  accept();
}

void frmProfile::Delete() {
  ChooseName(m_names.currentText());
  if (!DeleteProfile(m_core, Std(m_chosen))) return;
  const int at = m_names.findText(m_chosen);
  if (at >= 0) m_names.removeItem(at);
  m_chosen.clear();
  m_names.setCurrentIndex(0);
  ChooseName(m_names.currentText());
}

}  // namespace fh
