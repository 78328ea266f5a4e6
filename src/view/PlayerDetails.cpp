/*
 * Shows one seat's computer personality: the table's player frame, one row per trait level, and a
 * link row that emits a stats address. ShowDetails fills in the text for a seat, calls Layout to
 * size the dialog, and can centre it over another widget. OK, Change, a click on the face, and the
 * keys all close it through CloseAsking. CloseAsking only records a Request and hides, so the
 * outcome is read from m_request after the dialog closes.
 */
#include "view/PlayerDetails.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrlQuery>
#include <algorithm>

#include "ai/Bot.h"
#include "flow/Core.h"
#include "players/Player.h"
#include "view/TableScene.h"
#include "view/ViewScale.h"

namespace fh {
namespace {

constexpr const char* kStatsPage = "https://fivehundred.example.org/cgi-bin/viewstats.pl";
constexpr int kBrassSize = 5;
constexpr int kEditBrassSize = 10;
// The Edit button's bottom above the face box's bottom.
constexpr int kEditAboveBottom = 20;
constexpr int kMargin = 12;
constexpr int kRowGap = 4;
constexpr int kButtonGap = 8;
constexpr double kTextPoints = 10;

QFont RowFont(bool underline = false) {
  QFont font = TableFont("DejaVu Sans", kTextPoints, true);
  font.setUnderline(underline);
  return font;
}

}  // namespace

// The name is added as the "name" query item, and QUrlQuery takes care of its encoding.
QUrl StatsAddress(const std::string& name) {
  QUrl address(kStatsPage);
  QUrlQuery query;
  query.addQueryItem("name", QString::fromStdString(name));
  address.setQuery(query);
  return address;
}

frmDetails::frmDetails(Core& core, TableScene& scene, const QSize& frame, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_scene(scene),
      m_frame(frame),
      m_ok(*look.buttons, this),
      m_change(*look.buttons, this),
      m_help(*look.buttons, this),
      m_seat(kNone) {
  setWindowTitle("Details on computer personality");
  setModal(true);
  setMouseTracking(true);
  m_ok.setObjectName("butOK");
  m_change.setObjectName("butChange");
  m_help.setObjectName("butHelp");
  MakeBrassButton(*look.buttons, m_ok, "OK", kBrassSize, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_change, "&Change", kBrassSize, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_help, "&Help", kBrassSize, -1, 0, "Arial", false);
  // OK and Change close the dialog with their request; Help only emits a signal and leaves the
  // dialog open.
  connect(&m_ok, &QAbstractButton::clicked, this, [this] { CloseAsking(Request::None); });
  connect(&m_change, &QAbstractButton::clicked, this, [this] { CloseAsking(Request::Change); });
  connect(&m_help, &QAbstractButton::clicked, this, &frmDetails::helpRequested);
}

void frmDetails::ShowDetails(int seat, bool canChange, const QWidget* over) {
  m_seat = seat;
  // Reset on each showing so that a request from an earlier close is not reported again.
  m_request = Request::None;
  m_keyWentDown = false;
  const clsPlayer& players = *m_core.player;
  const clsBot& bot = *m_core.bot;
  const int pers = players.GetStyle(seat);
  const int levels[] = {bot.GetSkill(pers), bot.GetMemory(pers), bot.GetPredict(pers), bot.GetAggress(pers)};
  for (size_t i = 0; i < kTraits.size(); ++i)
    m_rows[i] = QString::fromStdString(TraitLabel(kTraits[i]) + " " + TraitWord(kTraits[i], levels[i]));
  setWindowTitle(QString::fromStdString("Details on " + players.GetName(seat) + "'s playing style"));

  // The link always opens stats for the picture's original name. It reads "Stats..." when the
  // player still has that name and shows the original name when the player was renamed.
  const std::string original = bot.GetOriginalName(players.GetPicture(seat));
  m_statsName = original;
  if (players.GetName(seat) == original) {
    m_linkLabel = "'Bot' profile:";
    m_linkText = "Stats...";
  } else {
    m_linkLabel = "Plays like:";
    m_linkText = QString::fromStdString(original);
  }
  // A disabled Change button also makes the E key do nothing.
  m_change.setEnabled(canChange);
  Layout();
  if (over) move(over->geometry().center() - QPoint(width() / 2, height() / 2));
  update();
}

void frmDetails::Layout() {
  const QFontMetrics metrics(RowFont());
  const int rowH = metrics.height();
  m_faceBox = QRect(QPoint(LeftEdge() + kMargin, TopEdge() + kMargin), m_frame);
  const int textLeft = m_faceBox.right() + 1 + kMargin;
  int widest = metrics.horizontalAdvance(m_linkLabel + " " + m_linkText);
  for (const QString& row : m_rows) widest = std::max(widest, metrics.horizontalAdvance(row));
  // The four trait rows plus the link row: with rowH 16 the block is 5*16 + 4*4 = 96 pixels tall.
  const int rows = static_cast<int>(m_rows.size()) + 1;
  m_rowsBox = QRect(textLeft, m_faceBox.top(), widest, rows * rowH + (rows - 1) * kRowGap);
  const int linkTop = m_rowsBox.top() + (rows - 1) * (rowH + kRowGap);
  // The link box starts after the label and a space, measured in the plain font, and its width is
  // measured in the underlined font, so only the link text can be clicked.
  const int linkLeft = textLeft + metrics.horizontalAdvance(m_linkLabel + " ");
  m_linkBox = QRect(linkLeft, linkTop, QFontMetrics(RowFont(true)).horizontalAdvance(m_linkText), rowH);

  const int buttonsTop = std::max(m_faceBox.bottom(), m_rowsBox.bottom()) + 1 + kMargin;
  const int buttonsWidth = 3 * m_ok.width() + 2 * kButtonGap;
  // The dialog is as wide as the text block or the three buttons, whichever needs more, each with
  // its margins and frame edges.
  const int width = std::max(m_rowsBox.right() + 1 + kMargin + RightEdge(), LeftEdge() + buttonsWidth + 2 * kMargin + RightEdge());
  // The buttons are centred over the whole width, and the button row assumes all three are as wide
  // as OK.
  const int left = (width - buttonsWidth) / 2;
  m_ok.move(left, buttonsTop);
  m_change.move(left + m_ok.width() + kButtonGap, buttonsTop);
  m_help.move(m_change.x() + m_change.width() + kButtonGap, buttonsTop);
  resize(width, buttonsTop + m_ok.height() + kMargin + BottomEdge());
}

// The face can be clicked only when a seat is set and that seat has a picture index of 0 or more.
bool frmDetails::FaceClickable() const { return m_seat != kNone && m_core.player->GetPicture(m_seat) >= 0; }

void frmDetails::CloseAsking(Request request) {
  m_request = request;
  hide();
}

void frmDetails::paintEvent(QPaintEvent*) {
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  if (m_seat != kNone) m_scene.DrawPlayerFrame(m_seat, surface, m_faceBox.x(), m_faceBox.y());
  if (m_look.buttons) {
    const int w = m_look.buttons->GetBrassButtonWidth(kEditBrassSize);
    const int h = m_look.buttons->GetBrassButtonHeight(kEditBrassSize);
    // "Edit" is a painted brass image, not a widget. It is centred under the face with its bottom
    // 20 pixels above the box's bottom, and a click anywhere in the face box acts on it.
    m_look.buttons->DrawBrassButton(surface, m_faceBox.center().x() - w / 2, m_faceBox.bottom() + 1 - kEditAboveBottom - h,
                                    "Edit", kEditBrassSize);
  }
  QPainter painter(&surface);
  painter.setPen(Qt::white);
  painter.setFont(RowFont());
  const int rowH = QFontMetrics(RowFont()).height();
  int y = m_rowsBox.top();
  for (const QString& row : m_rows) {
    painter.drawText(QRect(m_rowsBox.left(), y, m_rowsBox.width(), rowH), Qt::AlignLeft, row);
    y += rowH + kRowGap;
  }
  painter.drawText(QRect(m_rowsBox.left(), m_linkBox.top(), m_rowsBox.width(), rowH), Qt::AlignLeft, m_linkLabel);
  painter.setFont(RowFont(true));
  painter.setPen(Qt::yellow);
  painter.drawText(m_linkBox, Qt::AlignLeft, m_linkText);
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

void frmDetails::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The face is checked before the link, so a click where the two overlap asks for Edit.
  if (m_faceBox.contains(at) && FaceClickable()) {
    CloseAsking(Request::Edit);
    return;
  }
  if (m_linkBox.contains(at)) {
    emit linkOpened(StatsAddress(m_statsName));
    return;
  }
  SkinnedDialog::mousePressEvent(event);
}

void frmDetails::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool clickable = (m_faceBox.contains(at) && FaceClickable()) || m_linkBox.contains(at);
  setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  SkinnedDialog::mouseMoveEvent(event);
}

void frmDetails::keyPressEvent(QKeyEvent*) { m_keyWentDown = true; }

void frmDetails::keyReleaseEvent(QKeyEvent* event) {
  // Keys count only after one went down in this window.
  if (!m_keyWentDown) return;
  // Return, Enter and Escape close without a request, E asks for Change only while it is enabled,
  // and H asks for help.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      CloseAsking(Request::None);
      break;
    case Qt::Key_E:
      if (m_change.isEnabled()) CloseAsking(Request::Change);
      break;
    case Qt::Key_H:
      emit helpRequested();
      break;
    default:
      break;
  }
}

}  // namespace fh
