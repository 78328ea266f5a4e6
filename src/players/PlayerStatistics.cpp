#include "players/PlayerStatistics.h"

#include <cmath>

#include "platform/core/SettingsStore.h"
#include "players/Profiles.h"
#include "players/RatingTitle.h"
#include "rules/Statistics.h"

namespace fh {

namespace {

constexpr const char* kNoPlayer = "<none>";
constexpr int kPercent = 100;

// The rows that show a counter against the hands played, after the rows of
// the name, the games and the hands.
struct CounterRow {
  const char* label;
  const char* suffix;
};
// Counter rows follow the name, games and hands rows, in the order of kCounterRows.
constexpr int kFirstCounterRow = 3;
constexpr std::array<CounterRow, 7> kCounterRows{{
    {"", "-GoAlone"},  // labelled with the variation's name for Misere
    {"Slams", "-IMarched"},
    {"Made", "-IMade"},
    {"Defended", "-IEuchred"},
    {"Opp Slams", "-TMarched"},
    {"Opp Made", "-TMade"},
    {"Opp Defended", "-TEuchred"},
}};
// The rating always takes the table's last row.
constexpr int kNameRow = 0, kGamesRow = 1, kHandsRow = 2, kRatingRow = StatisticsTable::kRows - 1;

// Rounds to the nearest whole percent, e.g. 2 of 3 gives "67%"; `whole` must not be 0.
std::string Percent(long part, long whole) {
  return std::to_string(std::lround(static_cast<double>(part) * kPercent / static_cast<double>(whole))) + "%";
}

StatisticsTable::Column ColumnOf(const SettingsStore& store, const std::string& name, StatisticsMode mode) {
  auto count = [&](const char* suffix) { return ReadStatistic(store, name + suffix); };
  const int wins = count("-Wins"), losses = count("-Losses"), hands = count("-Hands");
  // The sum is taken in long.
  const long games = static_cast<long>(wins) + losses;
  StatisticsTable::Column column;
  column.shown = true;
  column.cells[kNameRow] = name;
  const std::string ofGames = " of " + std::to_string(games);
  // With no games the percent is written as "0%" rather than divided, giving "0% of 0".
  if (mode == StatisticsMode::Percents)
    column.cells[kGamesRow] = (games == 0 ? std::string("0%") : Percent(wins, games)) + ofGames;
  else
    column.cells[kGamesRow] = std::to_string(wins) + ofGames;
  column.cells[kHandsRow] = std::to_string(hands);
  for (size_t i = 0; i < kCounterRows.size(); ++i) {
    const int value = count(kCounterRows[i].suffix);
    // With no hands the percent divides by 1 instead of 0.
    column.cells[kFirstCounterRow + i] = mode == StatisticsMode::Percents
                                             ? Percent(value, hands == 0 ? 1 : hands)
                                             : std::to_string(value) + " of " + std::to_string(hands);
  }
  column.cells[kRatingRow] = RatingTitle(wins, losses);
  return column;
}

}  // namespace

StatisticsTable BuildStatisticsTable(const SettingsStore& store, const std::string& current,
                                     const std::string& misereName, StatisticsMode mode) {
  StatisticsTable table;
  table.labels[kNameRow] = "Player name:";
  table.labels[kGamesRow] = "Games won:";
  table.labels[kHandsRow] = "Hands played:";
  for (size_t i = 0; i < kCounterRows.size(); ++i) table.labels[kFirstCounterRow + i] = kCounterRows[i].label;
  // Overwrites the empty label the loop gave the first counter row.
  table.labels[kFirstCounterRow] = "Bid " + misereName;
  table.labels[kRatingRow] = "Rating:";

  for (StatisticsTable::Column& column : table.columns) column.cells[kNameRow] = kNoPlayer;
  // The current player gets column 0 even with no hands played.
  table.columns[0] = ColumnOf(store, current, mode);
  int next = 1;
  for (const std::string& name : KnownProfiles(store, current)) {
    if (next == StatisticsTable::kColumns) break;
    // The current player is not repeated, and profiles with no hands take no column.
    if (name == current || ReadStatistic(store, name + "-Hands") == 0) continue;
    table.columns[next++] = ColumnOf(store, name, mode);
  }
  return table;
}

}  // namespace fh
