/*
 * Builds the "plays of the hand" dialog. TricksOfHand copies the completed tricks out of the
 * playfield's history. Fill turns them into rows of text: one heading row, then one row per trick.
 * Layout rebuilds one label per column and sizes the window around those labels and the OK button.
 * Fill must run before Layout, because Layout reads the first row to count the columns.
 */
#include "view/HandPlaysWindow.h"

#include <QKeyEvent>
#include <algorithm>

#include "cards/CardModel.h"
#include "flow/Core.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "view/DialogText.h"

namespace fh {

namespace {
constexpr int kButtonSize = 5;
constexpr double kTextPoints = 10;
constexpr int kMargin = 12;
constexpr int kColumnGap = 18;
constexpr const char* kTitle = "Plays of the hand";
constexpr const char* kNoTricks = "No trick has been played in this hand.";
}  // namespace

// Round numbers start at 1, and the current round is still in progress, so it is left out. For
// example, GetRound() == 4 yields rounds 1 to 3. Rounds past kMaxSavedRounds are never read.
std::vector<SavedTrick> TricksOfHand(const clsPlayfield& playfield) {
  std::vector<SavedTrick> tricks;
  for (int round = 1; round < playfield.GetRound() && round <= kMaxSavedRounds; ++round) {
    SavedTrick trick;
    trick.round = round;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) trick.cards[seat] = playfield.GetHistory(round, seat);
    trick.leader = playfield.GetLeader(round);
    trick.winner = playfield.GetWinner(round);
    tricks.push_back(trick);
  }
  return tricks;
}

frmHandPlays::frmHandPlays(Core& core, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent), m_core(core), m_ok(*look.buttons, this) {
  setModal(true);
  setWindowTitle(kTitle);
  m_ok.setObjectName("butOK");
  MakeBrassButton(*look.buttons, m_ok, "OK", kButtonSize);
  connect(&m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
}

void frmHandPlays::Fill(const std::vector<SavedTrick>& tricks) {
  const clsPlayer& players = *m_core.player;
  // Turns a seat into its player name; kNone gives an empty cell instead of a lookup.
  auto name = [&](int seat) { return seat == kNone ? QString() : QString::fromStdString(players.GetName(seat)); };
  // A seat that sat the hand out has no column.
  std::vector<Seat> seats;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat)
    if (std::any_of(tricks.begin(), tricks.end(), [seat](const SavedTrick& t) { return t.cards[seat] != kNoCard; }))
      seats.push_back(seat);

  m_rows.clear();
  // Without tricks the only row is the message, so Layout builds a single column.
  if (tricks.empty()) {
    m_rows.push_back({kNoTricks});
  } else {
    QStringList heading{"Trick", "Led by"};
    for (Seat seat : seats) heading << name(seat);
    heading << "Won by";
    m_rows.push_back(heading);
  }
  for (const SavedTrick& trick : tricks) {
    QStringList row{QString::number(trick.round), name(trick.leader)};
    for (Seat seat : seats)
      row << (trick.cards[seat] == kNoCard ? QString() : QString::fromStdString(GetCardText(trick.cards[seat])));
    row << name(trick.winner);
    m_rows.push_back(row);
  }
  Layout();
}

void frmHandPlays::Layout() {
  // Each Fill replaces every column label; the old labels are deleted first.
  for (QLabel* column : m_columns) delete column;
  m_columns.clear();
  int x = LeftEdge() + kMargin;
  int bottom = TopEdge() + kMargin;
  // The heading row (or the lone message row) sets the column count, and Fill always adds it.
  // row.value(c) gives an empty string for a cell that a row lacks.
  for (qsizetype c = 0; c < m_rows.front().size(); ++c) {
    QStringList cells;
    for (const QStringList& row : m_rows) cells << row.value(c);
    QLabel* column = AddDialogLabel(*this, cells.join("\n"), kTextPoints, true);
    column->adjustSize();
    column->move(x, TopEdge() + kMargin);
    column->show();
    m_columns.push_back(column);
    x += column->width() + kColumnGap;
    bottom = std::max(bottom, column->y() + column->height());
  }
  // Subtracting kColumnGap takes back the gap added after the last column. For columns 100 and 60
  // wide, x ends at LeftEdge()+208, so the width is LeftEdge()+202+RightEdge(). The window is
  // never narrower than the OK button plus both margins.
  const int width = std::max(x - kColumnGap + kMargin + RightEdge(), m_ok.width() + 2 * kMargin);
  const int buttonTop = bottom + kMargin;
  resize(width, buttonTop + m_ok.height() + kMargin + BottomEdge());
  SpreadButtons({&m_ok}, width, buttonTop);
  update();
}

// Return, Enter and Escape all close the dialog as accepted; other keys go to the base dialog.
void frmHandPlays::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      accept();
      break;
    default:
      SkinnedDialog::keyPressEvent(event);
  }
}

}  // namespace fh
