/*
 * Builds a modal grid of labels, with one label column plus one column per StatisticsTable player
 * column, and fills it from BuildStatisticsTable in the current mode. The constructor places the
 * cells, connects the three buttons, sizes the window to the grid and then calls SetMode. SetMode
 * relabels the switch button and calls Fill, and each later mode change or successful reset goes
 * through Fill again. The V, P and R keys and Return, Enter and Escape repeat the buttons' work,
 * while Cell and CellShown read the labels back.
 */
#include "view/StatisticsWindow.h"

#include <QKeyEvent>

#include "flow/Core.h"
#include "flow/Profiles.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "view/DialogText.h"

namespace fh {

namespace {
constexpr int kButtonSize = 5;
constexpr double kTextPoints = 10;
constexpr int kMargin = 12;
constexpr int kLabelWidth = 120;
constexpr int kColumnWidth = 150;
constexpr int kRowHeight = 20;
}  // namespace

frmStats::frmStats(Core& core, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_core(core),
      m_switch(*look.buttons, this),
      m_ok(*look.buttons, this),
      m_reset(*look.buttons, this) {
  setModal(true);
  setWindowTitle("Detailed Player Statistics");
  // Cells are laid out left to right and top to bottom from the margins. For example, column 0
  // starts at LeftEdge()+12, column 1 at +132 and column 2 at +282, and row 3 sits at
  // TopEdge()+12+60.
  for (int row = 0; row < StatisticsTable::kRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      // The last argument is true only for row 0 and column 0, which sets the headings apart from
      // the value cells.
      QLabel* cell = AddDialogLabel(*this, "", kTextPoints, column == 0 || row == 0);
      const int x = LeftEdge() + kMargin + (column == 0 ? 0 : kLabelWidth + (column - 1) * kColumnWidth);
      cell->setGeometry(x, TopEdge() + kMargin + row * kRowHeight, column == 0 ? kLabelWidth : kColumnWidth,
                        kRowHeight);
      cell->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      m_cells[row][column] = cell;
    }
  m_switch.setObjectName("butSwitch");
  m_ok.setObjectName("butOK");
  m_reset.setObjectName("butReset");
  MakeBrassButton(*look.buttons, m_ok, "OK", kButtonSize);
  MakeBrassButton(*look.buttons, m_reset, "&Reset", kButtonSize);
  connect(&m_switch, &QAbstractButton::clicked, this, [this] {
    SetMode(m_mode == StatisticsMode::Percents ? StatisticsMode::Values : StatisticsMode::Percents);
  });
  connect(&m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(&m_reset, &QAbstractButton::clicked, this, &frmStats::Reset);
  // The width is the frame edges, a margin on each side, the label column and every player column.
  // Three columns, for example, give 12+12+120+450 between the edges.
  const int width = LeftEdge() + 2 * kMargin + kLabelWidth + StatisticsTable::kColumns * kColumnWidth + RightEdge();
  // The buttons start one margin below the last row of the grid.
  const int buttonsTop = TopEdge() + kMargin + StatisticsTable::kRows * kRowHeight + kMargin;
  resize(width, buttonsTop + m_ok.height() + kMargin + BottomEdge());
  // m_switch becomes a brass button only inside SetMode, so this call must come before
  // SpreadButtons places the three buttons.
  SetMode(StatisticsMode::Percents);
  SpreadButtons({&m_switch, &m_ok, &m_reset}, width, buttonsTop);
}

void frmStats::SetMode(StatisticsMode mode) {
  m_mode = mode;
  // The button names the other mode.
  MakeBrassButton(*m_look.buttons, m_switch, mode == StatisticsMode::Percents ? "&Values" : "&Percents",
                  kButtonSize);
  Fill();
}

void frmStats::Fill() {
  // The table is rebuilt from the settings on every fill, so a reset or a mode change shows the
  // stored counters as they now are.
  const StatisticsTable table = BuildStatisticsTable(m_core.host.Settings(), Trim(m_core.player->GetMyOfflineName()),
                                                     m_core.scorecard->GetMisereName(), m_mode);
  for (int row = 0; row < StatisticsTable::kRows; ++row) {
    m_cells[row][0]->setText(QString::fromStdString(table.labels[row]));
    for (int column = 1; column < kGridColumns; ++column) {
      // Grid column 1 maps to table column 0, because grid column 0 holds the labels.
      const StatisticsTable::Column& player = table.columns[column - 1];
      QLabel* cell = m_cells[row][column];
      cell->setText(QString::fromStdString(player.cells[row]));
      // A column without a player shows its "<none>" alone.
      cell->setVisible(player.shown || row == 0);
    }
  }
  update();
}

QString frmStats::Cell(int row, int column) const { return m_cells[row][column]->text(); }

// isHidden reflects only an explicit hide, so this answers correctly even before the dialog itself
// is shown.
bool frmStats::CellShown(int row, int column) const { return !m_cells[row][column]->isHidden(); }

void frmStats::Reset() {
  // The grid is refilled only when ResetStatistics reports true; otherwise the shown counters stay
  // as they are.
  if (ResetStatistics(m_core)) Fill();
}

void frmStats::keyPressEvent(QKeyEvent* event) {
  // Return, Enter and Escape all close the dialog by accepting it. V and P pick a mode directly
  // rather than toggling it.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      accept();
      break;
    case Qt::Key_V:
      SetMode(StatisticsMode::Values);
      break;
    case Qt::Key_P:
      SetMode(StatisticsMode::Percents);
      break;
    case Qt::Key_R:
      Reset();
      break;
    default:
      // Any other key goes to the base dialog.
      SkinnedDialog::keyPressEvent(event);
  }
}

}  // namespace fh
