#pragma once
// The statistics window (`frmStats`, "Detailed Player Statistics"): the
// current player's counters beside up to three other players', as
// percentages of the hands played or as values. "&Reset" clears the
// current player's statistics after asking.
#include <QLabel>
#include <array>

#include "players/PlayerStatistics.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;

class frmStats : public SkinnedDialog {
  Q_OBJECT
 public:
  frmStats(Core& core, const DialogLook& look, QWidget* parent = nullptr);

  // Reads the counters afresh in the current mode.
  void Fill();
  void SetMode(StatisticsMode mode);
  StatisticsMode Mode() const { return m_mode; }
  // A cell's text: row 0..10, column 0 the labels, 1..4 the players.
  QString Cell(int row, int column) const;
  bool CellShown(int row, int column) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Reset();

  Core& m_core;
  StatisticsMode m_mode = StatisticsMode::Percents;
  static constexpr int kGridColumns = StatisticsTable::kColumns + 1;
  std::array<std::array<QLabel*, kGridColumns>, StatisticsTable::kRows> m_cells{};
  BrassButton m_switch, m_ok, m_reset;
};

}  // namespace fh
