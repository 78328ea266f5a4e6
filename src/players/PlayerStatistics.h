#pragma once
// The statistics window's table: a column per player (the current one, then
// up to three other known profiles that have played), a row per counter,
// each cell as text. Counters read from a damaged store count as 0.
#include <array>
#include <string>
#include <vector>

namespace fh {

class SettingsStore;

enum class StatisticsMode { Percents, Values };

struct StatisticsTable {
  static constexpr int kColumns = 4;
  static constexpr int kRows = 11;
  // The rows' labels, "Player name:" to "Rating:".
  std::array<std::string, kRows> labels;
  struct Column {
    // False for a column without a player: its name reads "<none>" and its
    // other cells are empty.
    bool shown = false;
    std::array<std::string, kRows> cells;
  };
  std::array<Column, kColumns> columns;
};

// `misereName` is the variation's name for Misere ("Misere" or "Nullo").
StatisticsTable BuildStatisticsTable(const SettingsStore& store, const std::string& current,
                                     const std::string& misereName, StatisticsMode mode);

}  // namespace fh
