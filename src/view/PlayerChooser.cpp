/*
 * Builds a grid of character faces in three skill groups and lets the player pick one, showing the
 * selected character's framed face, biography and trait levels. Build reads the taunt file's
 * character lists, adds the skin's personalities, and loads the faces at half size. PlaceFaces
 * lays out each group left to right, and Layout then sizes the window around them and places the
 * buttons, the face frame, the description and the trait rows. SetPosition calls Build on first
 * use and again whenever the skin changes, then SelectPlayer fills in the face, the description
 * and the trait words for one name. Clicking a face selects it. Return and Escape work only after
 * a key has gone down in this window. OK hands the selection to a computer seat.
 */
#include "view/PlayerChooser.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "flow/Core.h"
#include "flow/PersonalityEdits.h"
#include "media/FileSearch.h"
#include "media/Pictures.h"
#include "players/Player.h"
#include "records/KeyFile.h"
#include "view/FaceFrame.h"
#include "view/Raster.h"
#include "view/ViewScale.h"

namespace fh {
namespace {

// Besides the character lists, this file holds each character's biography under the key name plus
// "Bio".
constexpr const char* kTauntFile = "\\Taunts\\Taunts.txt";
constexpr const char* kBioSuffix = "Bio";
// The seat of the profile's chooser.
constexpr int kProfileSeat = 0;

// Indexed in the same order as m_groups: Beginner gets two columns, Intermediate and Expert three.
constexpr std::array<const char*, kSkillGroups> kGroupTitles{"Beginner", "Intermediate", "Expert"};
constexpr std::array<int, kSkillGroups> kGroupColumns{2, 3, 3};
// The grid: faces at half size, a cell for a character without a face.
constexpr double kFaceScale = 0.5;
// The cell size used for a group in which no face loaded.
constexpr int kEmptyCell = 50;
constexpr int kGroupsTop = 50;
constexpr int kGroupGap = 20;
constexpr int kGroupPadding = 10;
constexpr int kFacesBelowGroupTop = 30;
constexpr int kGroupExtraHeight = 40;
constexpr int kBelowGroupsFixed = 36;
constexpr int kButtonsAbove = 4;
constexpr int kButtonGap = 2;
constexpr int kTextGap = 20;
constexpr int kBrassSize = 5;
const QColor kGroupColour(255, 255, 97);
constexpr int kGroupRadius = 4;
constexpr int kShadowDepth = 8;
constexpr int kShadowRoundness = 4;
constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 9;

QFont TextFont(bool bold = false) { return TableFont("DejaVu Sans", kTextPoints, bold); }

std::string ReadWholeFile(const std::string& path) {
  if (path.empty()) return "";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

frmPlayerSelection::frmPlayerSelection(Core& core, FileSearch& search, const QImage& frame, const DialogLook& look,
                                       QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_search(search),
      m_frame(frame),
      m_ok(*look.buttons, this),
      m_cancel(*look.buttons, this),
      m_help(*look.buttons, this) {
  // SetPosition replaces this title with one naming the seat.
  setWindowTitle("Choose the player from the list");
  setModal(true);
  setMouseTracking(true);
  m_ok.setObjectName("butOK");
  m_cancel.setObjectName("butCancel");
  m_help.setObjectName("butHelp");
  MakeBrassButton(*look.buttons, m_ok, "OK", kBrassSize, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_cancel, "&Cancel", kBrassSize, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_help, "&Help", kBrassSize, -1, 0, "Arial", false);
  connect(&m_ok, &QAbstractButton::clicked, this, &frmPlayerSelection::Ok);
  connect(&m_cancel, &QAbstractButton::clicked, this, &frmPlayerSelection::Cancel);
  connect(&m_help, &QAbstractButton::clicked, this, &frmPlayerSelection::helpRequested);
}

void frmPlayerSelection::SetPosition(int seat, const std::string& name) {
  // The grid is built lazily and rebuilt when the current skin differs from the one it was built
  // for, since the skin decides which taunt file is found and which personality names apply.
  if (!m_built || m_builtForSkin != m_search.CurrentSkin()) Build();
  m_seat = seat;
  m_passedName = name;
  const std::string player = m_core.player->GetName(seat);
  setWindowTitle(QString::fromStdString("Choose replacement for " + player + " at " +
                                        GetSeatName(seat) + " position"));
  // An empty name selects the seat's current player.
  SelectPlayer(name.empty() ? player : name);
  // Reset here so that the release of a key that went down before this showing is ignored.
  m_keyWentDown = false;
}

// ---------------------------------------------------------------- the grid

void frmPlayerSelection::Build() {
  m_built = true;
  m_builtForSkin = m_search.CurrentSkin();
  CharacterGroups names = ListCharacters(ReadWholeFile(m_search.FindFile(kTauntFile)));
  // When a skin is in use, each personality's skinned name is appended to the group that
  // personality belongs to.
  if (!m_builtForSkin.empty())
    for (int pers = 0; pers < clsBot::kPersonalities; ++pers)
      names[static_cast<size_t>(GroupOfPersonality(pers))].push_back(m_core.bot->GetSkinnedName(pers));

  // The first group starts RightEdge() pixels from the left, the same margin Layout keeps on the
  // right.
  int left = RightEdge();
  for (size_t g = 0; g < m_groups.size(); ++g) {
    Group& group = m_groups[g];
    group.title = kGroupTitles[g];
    group.columns = kGroupColumns[g];
    group.faces.clear();
    for (const std::string& name : names[g]) {
      // A character with no face file keeps a null picture: an empty cell that is neither drawn
      // nor clickable.
      Face face{name, {}, {}};
      const std::string path = m_search.FindFacePicture(name);
      if (!path.empty()) {
        const QImage picture = ReadPictureFile(path);
        // A face that does not load is left out of the grid.
        if (picture.isNull()) continue;
        // Both sides are halved, so a 116x136 face becomes 58x68.
        face.picture = picture.scaled(picture.size() * kFaceScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      }
      group.faces.push_back(std::move(face));
    }
    PlaceFaces(group, left);
    // Each next group starts 20 pixels past the previous group's right edge.
    left = group.box.right() + 1 + kGroupGap;
  }
  Layout();
}

void frmPlayerSelection::PlaceFaces(Group& group, int left) {
  // All faces in a group share the size of its first loaded face; when none loaded, the cell is
  // 50x50.
  QSize cell(kEmptyCell, kEmptyCell);
  for (const Face& face : group.faces)
    if (!face.picture.isNull()) {
      cell = face.picture.size();
      break;
    }
  const int count = static_cast<int>(group.faces.size());
  // This rounds up: seven faces in three columns need three rows.
  const int rows = (count + group.columns - 1) / group.columns;
  // The box is the columns plus 10 pixels of padding on each side wide. Its height is the rows
  // plus 40, and the faces start 30 below its top, leaving room for the title.
  group.box = QRect(left, kGroupsTop, group.columns * cell.width() + 2 * kGroupPadding,
                    rows * cell.height() + kGroupExtraHeight);
  for (int k = 0; k < count; ++k) {
    const int column = k % group.columns, row = k / group.columns;
    // Cells step by their size plus one, leaving a one-pixel gap that paintEvent's outline fills.
    // With 58-wide cells and left 20, column 0 starts at 30 and column 1 at 89.
    group.faces[static_cast<size_t>(k)].box =
        QRect(left + kGroupPadding + column * (cell.width() + 1), kGroupsTop + kFacesBelowGroupTop + row * (cell.height() + 1),
              cell.width(), cell.height());
  }
}

void frmPlayerSelection::Layout() {
  const int b = RightEdge();
  int tallest = 0;
  for (const Group& group : m_groups) tallest = std::max(tallest, group.box.height());
  const int buttonH = m_ok.height();
  const int width = m_groups.back().box.right() + 1 + b;
  // The height is the tallest group, plus 50 above the groups, plus four button heights, plus 36,
  // plus the bottom margin.
  const int height = tallest + kGroupsTop + kButtonsAbove * buttonH + kBelowGroupsFixed + b;
  resize(width, height);
  // OK sits in the bottom right corner, with Cancel and then Help stacked above it 2 pixels apart.
  m_ok.move(width - b - m_ok.width(), height - b - buttonH);
  m_cancel.move(m_ok.x(), m_ok.y() - kButtonGap - buttonH);
  m_help.move(m_ok.x(), m_cancel.y() - kButtonGap - buttonH);

  // With no frame picture, a 116x136 box stands in.
  const QSize frame = m_frame.isNull() ? QSize(116, 136) : m_frame.size();
  // The face frame's bottom lines up with OK's bottom, and its left edge with the first group's
  // left edge.
  m_selectedBox = QRect(QPoint(m_groups.front().box.left(), m_ok.geometry().bottom() - frame.height() + 1), frame);
  const int textLeft = m_selectedBox.right() + 1 + kTextGap;
  m_descriptionBox = QRect(textLeft, m_selectedBox.top(), m_ok.x() - kTextGap - textLeft, m_selectedBox.height());

  const QFontMetrics metrics(TextFont(true));
  int widest = 0;
  // Labels are measured in bold, as they are drawn, so that every value starts in the same column.
  for (Trait trait : kTraits) widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(TraitLabel(trait))));
  const int rowH = metrics.height();
  for (size_t i = 0; i < kTraits.size(); ++i) {
    // Stacked upward from the box's bottom: aggressiveness lowest.
    const int rowsUp = static_cast<int>(kTraits.size() - i);
    // The rows stack upward. With four traits, i = 0 gives top = bottom + 1 - 4 rows - 3 gaps, and
    // i = 3 sits flush with the frame's bottom.
    const int top = m_selectedBox.bottom() + 1 - rowsUp * rowH - (rowsUp - 1) * kButtonGap;
    m_traitLabelBoxes[i] = QRect(textLeft, top, widest, rowH);
    m_traitValueBoxes[i] = QRect(textLeft + widest + kTextGap, top, m_ok.x() - kTextGap - (textLeft + widest + kTextGap), rowH);
  }
  // The description ends 2 pixels above the first trait row.
  m_descriptionBox.setBottom(m_traitLabelBoxes[0].top() - kButtonGap);
}

// A faceless character still has a box, so only a name missing from the grid gives an empty rect.
QRect frmPlayerSelection::FaceBox(const std::string& name) const {
  for (const Group& group : m_groups)
    for (const Face& face : group.faces)
      if (face.name == name) return face.box;
  return {};
}

// Empty cells are not hit targets.
const frmPlayerSelection::Face* frmPlayerSelection::FaceAt(const QPoint& at) const {
  for (const Group& group : m_groups)
    for (const Face& face : group.faces)
      if (!face.picture.isNull() && face.box.contains(at)) return &face;
  return nullptr;
}

// ---------------------------------------------------------------- selecting

std::string frmPlayerSelection::BiographyOf(const std::string& name) {
  const std::string key = name + kBioSuffix;
  std::string bio = ReadKeyValue(m_search.FindFile(kTauntFile), key);
  // If the found taunt file has no entry, the skin folder's own taunt file is read directly.
  if (bio.empty() && !m_search.CurrentSkin().empty())
    bio = ReadKeyValue(m_search.GetSkinFolder() / "Taunts" / "Taunts.txt", key);
  return bio;
}

void frmPlayerSelection::SelectPlayer(const std::string& chosen) {
  std::string name = chosen;
  // The profile's chooser maps the "own face" marker to the passed name. It maps the passed name
  // to South's picture name unless South uses its own face.
  if (m_seat == kProfileSeat) {
    // The chooser opens on the face the player uses.
    if (name == clsPlayer::kOwnFace)
      name = m_passedName;
    else if (name == m_passedName && m_core.player->GetSouthPicName() != clsPlayer::kOwnFace)
      name = m_core.player->GetSouthPicName();
  }
  const std::string path = m_search.FindFacePicture(name);
  // When there is no face file, the frame is drawn with a null picture.
  m_selectedFace = path.empty() ? QImage() : ReadPictureFile(path);

  Biography bio;
  int pers = PersonalityTable::kCustom;
  if (ParseBiography(BiographyOf(name), bio)) {
    pers = bio.personality;
    m_description = QString::fromStdString(bio.description);
  } else {
    m_description.clear();
    // Without a biography, the bot looks the name up; the profile's passed name stays custom.
    if (!(m_seat == kProfileSeat && name == m_passedName)) pers = m_core.bot->FindPerson(name);
  }
  m_selected = name;
  m_traitValues.clear();
  // For a custom personality, the trait list stays empty and the description is cleared, so
  // paintEvent draws neither.
  if (pers != PersonalityTable::kCustom) {
    const clsBot& bot = *m_core.bot;
    const int levels[] = {bot.GetSkill(pers), bot.GetMemory(pers), bot.GetPredict(pers), bot.GetAggress(pers)};
    for (size_t i = 0; i < kTraits.size(); ++i)
      m_traitValues.push_back(QString::fromStdString(TraitWord(kTraits[i], levels[i])));
  } else {
    m_description.clear();
  }
  update();
}

void frmPlayerSelection::Ok() {
  // Only seats above the profile seat are changed here; for seat 0 the selected name is left for
  // GetSelectedName.
  if (m_seat > kProfileSeat && !m_selected.empty()) ChangeSeatPlayer(m_core, m_seat, m_selected);
  accept();
}

void frmPlayerSelection::Cancel() {
  // Cleared so that GetSelectedName reports nothing after Cancel.
  m_selected.clear();
  m_passedName.clear();
  reject();
}

// ---------------------------------------------------------------- drawing and input

void frmPlayerSelection::paintEvent(QPaintEvent*) {
  // Everything is drawn on an off-screen surface and copied to the window in a single drawImage at
  // the end.
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  for (const Group& group : m_groups) {
    if (m_look.win32 && m_look.win32->ShadowsInPlay())
      m_look.win32->DrawShadow(surface, group.box.x(), group.box.y(), group.box.width(), group.box.height(),
                               kShadowDepth, kShadowRoundness);
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kGroupColour);
    // The half-pixel inset keeps the antialiased one-pixel outline inside the group box.
    painter.drawRoundedRect(QRectF(group.box).adjusted(0.5, 0.5, -0.5, -0.5), kGroupRadius, kGroupRadius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(TableFont("Comic Sans MS", kTitlePoints, false));
    painter.setPen(Qt::black);
    // The title is centred in the 30-pixel strip above the faces.
    painter.drawText(QRect(group.box.left(), group.box.top(), group.box.width(), kFacesBelowGroupTop),
                     Qt::AlignCenter, group.title);
    painter.setBrush(Qt::NoBrush);
    for (const Face& face : group.faces) {
      if (face.picture.isNull()) continue;
      painter.drawImage(face.box.topLeft(), face.picture);
      // The outline falls in the one-pixel gaps around the picture that PlaceFaces leaves.
      painter.drawRect(face.box.adjusted(-1, -1, 0, 0));
    }
  }
  DrawFaceFrame(surface, m_selectedBox.x(), m_selectedBox.y(), m_frame, m_selectedFace,
                QString::fromStdString(m_selected));
  QPainter painter(&surface);
  painter.setPen(Qt::white);
  painter.setFont(TextFont());
  // The description and the trait rows appear only for a non-custom personality.
  if (!m_traitValues.empty()) {
    painter.drawText(m_descriptionBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_description);
    painter.setFont(TextFont(true));
    for (size_t i = 0; i < kTraits.size(); ++i) {
      painter.drawText(m_traitLabelBoxes[i], Qt::AlignLeft, QString::fromStdString(TraitLabel(kTraits[i])));
      painter.drawText(m_traitValueBoxes[i], Qt::AlignLeft, m_traitValues[i]);
    }
  }
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

void frmPlayerSelection::mousePressEvent(QMouseEvent* event) {
  // A click on a loaded face selects it; any other click goes to the base dialog.
  if (const Face* face = FaceAt(event->position().toPoint())) {
    SelectPlayer(face->name);
    return;
  }
  SkinnedDialog::mousePressEvent(event);
}

void frmPlayerSelection::mouseMoveEvent(QMouseEvent* event) {
  setCursor(FaceAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  SkinnedDialog::mouseMoveEvent(event);
}

void frmPlayerSelection::keyPressEvent(QKeyEvent*) { m_keyWentDown = true; }

void frmPlayerSelection::keyReleaseEvent(QKeyEvent* event) {
  // Keys count only after one went down in this window.
  if (!m_keyWentDown) return;
  // Return and Enter act as OK, Escape as Cancel; all other keys are ignored.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    Ok();
  else if (event->key() == Qt::Key_Escape)
    Cancel();
}

}  // namespace fh
