/*
 * Edits the personality a computer seat plays with: its name, a face and a happy face, and one
 * level for each trait. Edit sets the seat and calls Fill, which loads the current values from the
 * player, the bot and the face search. Clicks on the preview or the picture box run ChoosePicture.
 * OK builds a PersonalityEdit and, when the seat may be renamed, stores the faces and copies the
 * taunts under the new name. It then saves, closes the dialog, emits saved and shows the returned
 * message.
 */
#include "view/PersonalityEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <iterator>

#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/PersonalityEdits.h"
#include "media/CustomFaces.h"
#include "media/FileSearch.h"
#include "media/Pictures.h"
#include "media/TauntCopies.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "view/FaceFrame.h"
#include "view/ViewScale.h"

namespace fh {
namespace {

// The name box takes at most 10 characters; the picture box shows at most 16, so a longer file
// name is cut off in the box while m_facePath keeps the full path.
constexpr int kNameLength = 10;
constexpr int kPictureNameLength = 16;
constexpr int kBrassSize = 5;
constexpr int kMargin = 12;
constexpr int kRowGap = 6;
constexpr int kFieldWidth = 150;
constexpr int kButtonGap = 8;
constexpr double kTextPoints = 10;
// The happy face is looked up under the personality name with this prefix in front.
constexpr const char* kHappyPrefix = "Happy\\";
constexpr const char* kFaceFilter = "*.GIF";
constexpr const char* kHappyFaceFilter = "*.JPG";
constexpr const char* kBuiltInPicture =
    "You cannot customize the picture of the built-in players.  Change their name first if you want to customize "
    "their picture.";
constexpr const char* kAskHappyFace =
    "Please select a picture to be used for the happy face. You may also press cancel in the file selection dialog "
    "if you dont want a happy face";

// The labels of the name box, the picture box and the four level lists.
const std::array<const char*, kTraits.size() + 2> kLabels{"Personality name:", "Face bitmap file:", "Game Skill: ",
                                                          "Memory: ",          "Predictability:",   "Aggressiveness:"};

QFont LabelFont() { return TableFont("DejaVu Sans", kTextPoints, true); }

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The error_code overload turns a missing or unreadable path into false instead of an exception;
// an empty path is false before any lookup.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

frmEditPers::frmEditPers(Core& core, FileSearch& search, SoundManager* sounds, const QImage& frame,
                         const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_search(search),
      m_sounds(sounds),
      m_frame(frame),
      m_name(this),
      m_picture(this),
      m_ok(*look.buttons, this),
      m_cancel(*look.buttons, this),
      m_reset(*look.buttons, this) {
  setWindowTitle("Edit custom computer personality");
  setModal(true);
  m_name.setObjectName("txtName");
  m_name.setMaxLength(kNameLength);
  m_picture.setObjectName("txtPicture");
  m_picture.setMaxLength(kPictureNameLength);
  m_picture.setReadOnly(true);
  m_picture.setCursor(Qt::PointingHandCursor);
  m_picture.installEventFilter(this);
  for (size_t i = 0; i < kTraits.size(); ++i) {
    // Items are added for levels 0 to kTraitLevels - 1 in order, so a list's current index is the
    // level itself, both when Fill sets it and when Ok reads it.
    m_levels[i] = std::make_unique<QComboBox>(this);
    for (int level = 0; level < kTraitLevels; ++level)
      m_levels[i]->addItem(QString::fromStdString(TraitWord(kTraits[i], level)));
  }
  m_ok.setObjectName("butOK");
  m_cancel.setObjectName("butCancel");
  m_reset.setObjectName("butReset");
  // The buttons get their brass look and size here, before Layout, which reads m_ok's width and
  // height to place and centre them.
  MakeBrassButton(*look.buttons, m_ok, "&OK", kBrassSize, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_cancel, "&Cancel", kBrassSize, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_reset, "&Reset", kBrassSize, -1, 0, "Arial", false);
  connect(&m_ok, &QAbstractButton::clicked, this, &frmEditPers::Ok);
  connect(&m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
  connect(&m_reset, &QAbstractButton::clicked, this, &frmEditPers::Reset);
  Layout();
}

void frmEditPers::Edit(int seat, const QWidget* over) {
  // The seat must be set before Fill, which reads it for every value it loads.
  m_seat = seat;
  Fill();
  if (over) move(over->geometry().center() - QPoint(width() / 2, height() / 2));
}

void frmEditPers::Fill() {
  // A key released before any press reaches this dialog, such as the Enter that opened it, must
  // not count as OK or Cancel.
  m_keyWentDown = false;
  m_pers = EditedPersonality(m_core, m_seat);
  const std::string name = m_core.player->GetName(m_seat);
  m_name.setText(QString::fromStdString(name));
  // Both boxes follow this check, and ChoosePicture does nothing while the picture box is
  // disabled.
  const bool renamable = CanRenamePersonality(m_core, m_seat);
  m_name.setEnabled(renamable);
  m_picture.setEnabled(renamable);
  m_facePath = m_search.FindFacePicture(name);
  m_happyPath = m_search.FindFacePicture(kHappyPrefix + name);
  m_picture.setText(QString::fromStdString(FileNameOf(m_facePath)));
  const clsBot& bot = *m_core.bot;
  const int levels[] = {bot.GetSkill(m_pers), bot.GetMemory(m_pers), bot.GetPredict(m_pers), bot.GetAggress(m_pers)};
  // Stored levels outside the list are clamped: -1 shows as level 0, and kTraitLevels shows as the
  // last level.
  for (size_t i = 0; i < kTraits.size(); ++i) m_levels[i]->setCurrentIndex(std::clamp(levels[i], 0, kTraitLevels - 1));
  setWindowTitle(QString::fromStdString("Edit " + Trim(name) + "'s playing style"));
  m_face = m_facePath.empty() ? QImage() : ReadPictureFile(m_facePath);
  update();
}

void frmEditPers::Layout() {
  // Without a frame image the preview keeps a 116 by 136 box, so the layout does not depend on the
  // image.
  const QSize frame = m_frame.isNull() ? QSize(116, 136) : m_frame.size();
  m_previewBox = QRect(QPoint(LeftEdge() + kMargin, TopEdge() + kMargin), frame);
  const QFontMetrics metrics(LabelFont());
  int widest = 0;
  for (const char* label : kLabels) widest = std::max(widest, metrics.horizontalAdvance(label));
  const int labelLeft = m_previewBox.right() + 1 + kMargin;
  const int fieldLeft = labelLeft + widest + kMargin;
  QWidget* fields[] = {&m_name, &m_picture, m_levels[0].get(), m_levels[1].get(), m_levels[2].get(),
                       m_levels[3].get()};
  int y = m_previewBox.top();
  for (size_t i = 0; i < std::size(fields); ++i) {
    // Each row is as tall as the taller of its field's size hint and a line of label text; labels
    // share the widest label's width.
    const int rowH = std::max(fields[i]->sizeHint().height(), metrics.height());
    fields[i]->setGeometry(fieldLeft, y, kFieldWidth, rowH);
    m_labelBoxes[i] = QRect(labelLeft, y, widest, rowH);
    y += rowH + kRowGap;
  }
  // The buttons go below whichever ends lower, the field stack or the preview, and the three are
  // centred as if each were as wide as OK.
  const int buttonsTop = std::max(y, m_previewBox.bottom() + 1) + kMargin;
  const int width = fieldLeft + kFieldWidth + kMargin + RightEdge();
  const int buttonsWidth = 3 * m_ok.width() + 2 * kButtonGap;
  const int left = (width - buttonsWidth) / 2;
  m_ok.move(left, buttonsTop);
  m_cancel.move(left + m_ok.width() + kButtonGap, buttonsTop);
  m_reset.move(m_cancel.x() + m_cancel.width() + kButtonGap, buttonsTop);
  resize(width, buttonsTop + m_ok.height() + kMargin + BottomEdge());
}

void frmEditPers::ChoosePicture() {
  if (!m_picture.isEnabled()) return;
  Host& host = m_core.host;
  // The built-in check uses the name as typed now, so a built-in personality that has been renamed
  // in the box may get a picture.
  if (m_core.bot->IsDefaultBot(m_name.text().toStdString(), true)) {
    host.ShowMessage(kBuiltInPicture, kButtonsOk, windowTitle().toStdString());
    return;
  }
  const std::string face = host.ChooseFile(false, kFaceFilter, m_facePath);
  if (!IsFile(face)) return;
  m_facePath = face;
  m_picture.setText(QString::fromStdString(FileNameOf(face)));
  host.ShowMessage(kAskHappyFace, kButtonsOk, windowTitle().toStdString());
  const std::string proposal = m_search.FindFacePicture(kHappyPrefix + m_picture.text().toStdString());
  const std::string happy = host.ChooseFile(false, kHappyFaceFilter, proposal);
  // A happy face that is not an existing file falls back to the file found under the prefixed box
  // text, which may itself be empty.
  m_happyPath = IsFile(happy) ? happy : proposal;
  m_face = ReadPictureFile(m_facePath);
  update();
}

void frmEditPers::Ok() {
  PersonalityEdit edit;
  edit.seat = m_seat;
  edit.typedName = m_name.text().toStdString();
  for (size_t i = 0; i < kTraits.size(); ++i) edit.levels[i] = m_levels[i]->currentIndex();
  if (CanRenamePersonality(m_core, m_seat)) {
    // The faces go under the name the personality will carry, and its
    // taunts follow it there.
    const std::string name = PersonalityNameFrom(edit.typedName);
    // The taunts are copied from the personality's current name to the new one before the save;
    // the face is stored with false and the happy face with true.
    if (m_sounds) CopyTaunts(*m_sounds, m_core.bot->GetName(m_pers), name);
    StoreCustomFace(m_search, name, m_facePath, false);
    StoreCustomFace(m_search, name, m_happyPath, true);
  }
  const std::string message = SavePersonalityEdit(m_core, edit);
  // The dialog closes before saved is emitted and the message is shown.
  accept();
  emit saved();
  m_core.host.ShowMessage(message, kButtonsOk, "Personality saved");
}

void frmEditPers::Reset() {
  if (ResetEditedPersonality(m_core, m_pers)) Fill();
}

void frmEditPers::paintEvent(QPaintEvent*) {
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  // The preview shows the typed name, trimmed, as it stands at each repaint.
  DrawFaceFrame(surface, m_previewBox.x(), m_previewBox.y(), m_frame, m_face,
                QString::fromStdString(Trim(m_name.text().toStdString())));
  QPainter painter(&surface);
  painter.setFont(LabelFont());
  painter.setPen(Qt::white);
  for (size_t i = 0; i < m_labelBoxes.size(); ++i)
    painter.drawText(m_labelBoxes[i], Qt::AlignLeft | Qt::AlignVCenter, kLabels[i]);
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

void frmEditPers::mousePressEvent(QMouseEvent* event) {
  if (m_previewBox.contains(event->position().toPoint())) {
    ChoosePicture();
    return;
  }
  SkinnedDialog::mousePressEvent(event);
}

bool frmEditPers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_picture && event->type() == QEvent::MouseButtonPress) {
    ChoosePicture();
    // Consuming the press keeps it from reaching the read-only line edit.
    return true;
  }
  return SkinnedDialog::eventFilter(watched, event);
}

void frmEditPers::keyPressEvent(QKeyEvent* event) {
  m_keyWentDown = true;
  // Escape is handled on release, like Enter.
  if (event->key() != Qt::Key_Escape) SkinnedDialog::keyPressEvent(event);
}

void frmEditPers::keyReleaseEvent(QKeyEvent* event) {
  // Keys count only after one went down in this window.
  if (!m_keyWentDown) return;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    Ok();
  else if (event->key() == Qt::Key_Escape)
    reject();
}

}  // namespace fh
