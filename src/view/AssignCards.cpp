/*
 * Lays out and drives the card assignment window: four suit boxes, a position list, a wrapped
 * instruction and four buttons, placed by hand inside the skinned frame. Run creates a fresh
 * CardAssignment for each showing and drops it when exec returns. Each button and list change
 * reads the typed boxes and hands them to the assignment. The window then shows the seat the
 * assignment now edits, or puts the typed text back. m_settingRow keeps rows set by the window
 * itself from being taken as the player's choice.
 */
#include "view/AssignCards.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "view/ViewScale.h"

namespace fh {

namespace {

constexpr const char* kCaption = "Assign cards to players";
constexpr const char* kInstruction =
    "Enter the one-letter ranks under each suit (2-9, T, J, Q, K, A, L, and H) with optional spaces between.  "
    "Example: H Q T 9 3";
constexpr const char* kPositionLabel = "Position:";

struct BoxLabel {
  Suit suit;
  const char* label;
};
// The order of this table is the order of the rows from top to bottom.
constexpr BoxLabel kBoxLabels[] = {
    {kSpades, "Spades:"}, {kHearts, "Hearts:"}, {kDiamonds, "Diamonds:"}, {kClubs, "Clubs:"}};

// The layout, in pixels inside the frame.
constexpr int kMargin = 12;
constexpr int kLabelWidth = 80;
constexpr int kBoxWidth = 170;
constexpr int kRowHeight = 24;
constexpr int kRowStep = 32;
constexpr int kColumnGap = 20;
constexpr int kListWidth = 100;
constexpr int kTextGap = 10;
// The buttons sit either side of the window's middle.
constexpr int kHalfMiddleGap = 4;
constexpr int kButtonGap = 8;
constexpr int kButtonSize = 5;
constexpr const char* kButtonFont = "Arial";

QFont LabelFont() { return TableFont("DejaVu Sans", 10, true); }

void MakeButton(const BrassButtons& buttons, BrassButton& button, const char* name, const char* label) {
  button.setObjectName(name);
  MakeBrassButton(buttons, button, label, kButtonSize, -1, 0, kButtonFont, false);
  // The mnemonic comes from the '&' in the label, so "&Next" answers Alt+N; "OK" has none.
  button.setShortcut(QKeySequence::mnemonic(label));
}

}  // namespace

void SuitBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // After the click that gave the focus, which would place the cursor.
  QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

frmAssign::frmAssign(Core& core, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_positions(this),
      m_ok(*look.buttons, this),
      m_next(*look.buttons, this),
      m_shuffler(*look.buttons, this),
      m_cancel(*look.buttons, this) {
  setObjectName("frmAssign");
  setWindowTitle(kCaption);
  setModal(true);
  for (const BoxLabel& box : kBoxLabels) {
    // Parented to the window, which deletes the boxes; m_boxes only points at them.
    m_boxes[box.suit] = new SuitBox(this);
    // The colon is dropped, so "Spades:" gives "txtSpades".
    m_boxes[box.suit]->setObjectName(QString("txt") + QString(box.label).chopped(1));
  }
  m_positions.setObjectName("lstPosition");
  MakeButton(*look.buttons, m_ok, "butOK", "OK");
  MakeButton(*look.buttons, m_next, "butNext", "&Next");
  MakeButton(*look.buttons, m_shuffler, "butShuffler", "&Shuffler");
  MakeButton(*look.buttons, m_cancel, "butCancel", "&Cancel");
  connect(&m_ok, &QAbstractButton::clicked, this, &frmAssign::Ok);
  connect(&m_next, &QAbstractButton::clicked, this, &frmAssign::Next);
  connect(&m_shuffler, &QAbstractButton::clicked, this, &frmAssign::Shuffler);
  connect(&m_cancel, &QAbstractButton::clicked, this, &frmAssign::reject);
  connect(&m_positions, &QListWidget::currentRowChanged, this, &frmAssign::PositionChosen);
  Layout();
}

frmAssign::~frmAssign() = default;

void frmAssign::Layout() {
  const int left = LeftEdge() + kMargin;
  const int top = TopEdge() + kMargin;
  for (size_t row = 0; row < std::size(kBoxLabels); ++row)
    m_boxes[kBoxLabels[row].suit]->setGeometry(left + kLabelWidth, top + static_cast<int>(row) * kRowStep, kBoxWidth,
                                               kRowHeight);
  const int listLeft = left + kLabelWidth + kBoxWidth + kColumnGap;
  // The bottom of the last box: top + 3 * 32 + 24 = top + 120.
  const int rowsBottom = top + static_cast<int>(std::size(kBoxLabels) - 1) * kRowStep + kRowHeight;
  // The list starts one row down, leaving room for the "Position:" label that paintEvent draws
  // above it; here it is 96 pixels tall.
  m_positions.setGeometry(listLeft, top + kRowHeight, kListWidth, rowsBottom - top - kRowHeight);

  // All four buttons are taken to be as wide as OK.
  const int buttonsWidth = 4 * m_ok.width() + 2 * kButtonGap + 2 * kHalfMiddleGap;
  const int width = std::max(listLeft + kListWidth + kMargin, LeftEdge() + buttonsWidth + 2 * kMargin) + RightEdge();
  // The text is wrapped to the width inside the margins; 1000 is only an upper bound on the height
  // being measured.
  const QRect text = QFontMetrics(LabelFont())
                         .boundingRect(QRect(0, 0, width - left - kMargin - RightEdge(), 1000), Qt::TextWordWrap,
                                       kInstruction);
  m_instruction = QRect(left, rowsBottom + kTextGap, text.width(), text.height());

  const int middle = width / 2;
  const int buttonsTop = m_instruction.bottom() + kTextGap;
  // Next and OK sit left of the middle, and Shuffler and Cancel sit right of it.
  m_next.move(middle - kHalfMiddleGap - m_next.width(), buttonsTop);
  m_ok.move(m_next.x() - kButtonGap - m_ok.width(), buttonsTop);
  m_shuffler.move(middle + kHalfMiddleGap, buttonsTop);
  m_cancel.move(m_shuffler.x() + m_shuffler.width() + kButtonGap, buttonsTop);
  resize(width, buttonsTop + m_ok.height() + kMargin + BottomEdge());
}

bool frmAssign::Run() {
  m_assignment = std::make_unique<CardAssignment>(m_core);
  // Guards against the row changes that clearing and refilling the list emit.
  m_settingRow = true;
  m_positions.clear();
  for (const std::string& name : m_assignment->PositionNames()) m_positions.addItem(QString::fromStdString(name));
  m_settingRow = false;
  ShowSeat();
  if (const QWidget* over = parentWidget()) move(over->geometry().center() - QPoint(width() / 2, height() / 2));
  FocusSpades();
  const bool assigned = exec() == Accepted;
  // Closing ends the assignment: the backup goes.
  m_assignment.reset();
  return assigned;
}

SuitBoxes frmAssign::TypedBoxes() const {
  SuitBoxes boxes;
  // Reads the suits from kDiamonds up to kPlainSuits.
  for (Suit suit = kDiamonds; suit < kPlainSuits; ++suit) boxes[suit] = m_boxes[suit]->text().toStdString();
  return boxes;
}

void frmAssign::ShowSeat() {
  const SuitBoxes boxes = m_assignment->Boxes();
  for (Suit suit = kDiamonds; suit < kPlainSuits; ++suit) m_boxes[suit]->setText(QString::fromStdString(boxes[suit]));
  SelectPosition(m_assignment->Position());
}

void frmAssign::KeepTyped(const SuitBoxes& boxes) {
  for (Suit suit = kDiamonds; suit < kPlainSuits; ++suit) m_boxes[suit]->setText(QString::fromStdString(boxes[suit]));
  SelectPosition(m_assignment->Position());
}

void frmAssign::SelectPosition(int row) {
  m_settingRow = true;
  m_positions.setCurrentRow(row);
  m_settingRow = false;
}

void frmAssign::FocusSpades() {
  m_boxes[kSpades]->setFocus();
  m_boxes[kSpades]->selectAll();
}

void frmAssign::PositionChosen(int row) {
  // Ignores rows the window sets itself, changes made with no assignment, and the -1 emitted when
  // the list is cleared.
  if (m_settingRow || !m_assignment || row < 0) return;
  SuitBoxes boxes = TypedBoxes();
  // If the move is allowed, the new seat is shown; if it is refused, the typed text stays in the
  // boxes.
  if (m_assignment->ChangePosition(boxes, row))
    ShowSeat();
  else
    KeepTyped(boxes);
}

void frmAssign::Next() {
  // Setting the row emits currentRowChanged outside the guard, so PositionChosen passes the typed
  // boxes to the assignment first.
  m_positions.setCurrentRow(m_assignment->NextPosition());
  FocusSpades();
}

void frmAssign::Shuffler() { m_assignment->MakeShuffler(m_positions.currentRow()); }

void frmAssign::Ok() {
  SuitBoxes boxes = TypedBoxes();
  const int before = m_assignment->Position();
  const bool accepted = m_assignment->Accept(boxes);
  // If Accept moved to another seat, that seat is shown; otherwise the typed text is kept.
  if (m_assignment->Position() != before)
    ShowSeat();
  else
    KeepTyped(boxes);
  if (accepted) accept();
}

void frmAssign::reject() {
  // Cancels only while the window is up with an assignment, hiding it first, so a repeated reject
  // does not cancel twice.
  if (m_assignment && isVisible()) {
    hide();
    m_assignment->Cancel();
  }
  SkinnedDialog::reject();
}

void frmAssign::keyPressEvent(QKeyEvent* event) {
  // Return and Enter go through Ok, so they check the deal rather than triggering a default
  // button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Ok();
    return;
  }
  SkinnedDialog::keyPressEvent(event);
}

void frmAssign::paintEvent(QPaintEvent*) {
  QImage surface;
  // The frame is drawn into an image, the labels are added, and the result is copied to the window
  // in one step.
  DrawDialogFrame(surface, *this, m_look, true);
  QPainter painter(&surface);
  painter.setFont(LabelFont());
  painter.setPen(Qt::white);
  const int left = LeftEdge() + kMargin;
  for (const BoxLabel& box : kBoxLabels) {
    const QRect field = m_boxes[box.suit]->geometry();
    painter.drawText(QRect(left, field.top(), kLabelWidth, field.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     box.label);
  }
  const QRect list = m_positions.geometry();
  // The label fills the row left free above the list.
  painter.drawText(QRect(list.left(), list.top() - kRowHeight, list.width(), kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, kPositionLabel);
  painter.drawText(m_instruction, Qt::TextWordWrap | Qt::AlignLeft, kInstruction);
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

}  // namespace fh
