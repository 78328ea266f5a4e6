#pragma once
// Duplicate play: every game is played once per seating, the same deals
// each time, with the partnerships swapped (or, with three players, each
// player moved round the table), so that luck of the cards cancels out and
// what is left is how well each side plays.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cards/Vocabulary.h"
#include "sim/HandRecorder.h"

namespace fh::sim {

// The deal generator's seed for a deal of a game: the same in every seating
// of the game, whatever happened at the table before it.
std::int32_t DuplicateDealSeed(std::int32_t seed, long game, int deal);

// The personalities at the seats in one seating: `base` as given for the
// first, then each entrant moved on by one playing seat per seating.
std::array<int, kSeatCount> SeatingFor(const std::array<int, kSeatCount>& base, const std::vector<Seat>& playing,
                                       int seating);

// The scores of the entrants (the two partnerships, or the three players):
// games won, points per hand and, per game over all its seatings, how many
// points per hand and games an entrant did better than the others on
// average, with a 95% confidence interval over the games.
class DuplicateTally {
 public:
  // Partnerships when `teams` (North/South and West/East of the first
  // seating), else one entrant per playing seat. `names` by seat.
  DuplicateTally(bool teams, const std::vector<Seat>& playing, const std::array<std::string, kSeatCount>& names);

  int Seatings() const { return m_teams ? 2 : static_cast<int>(m_playing.size()); }
  void AddHand(int seating, const HandRecord& record);
  // `winner` as the game's winner: kSideNorthSouth, kSideWestEast or a seat.
  void AddGameWon(int seating, int winner);
  // All seatings of a game are played.
  void EndGame();

  struct Figures {
    std::string name;
    long gamesWon = 0;
    double pointsPerHand = 0;
    double advantage = 0, advantageMargin = 0;  // points per hand
    double winAdvantage = 0, winMargin = 0;     // games per game played
  };
  std::vector<Figures> Results() const;
  void Print(std::FILE* out) const;

 private:
  // The entrant sitting at a seat in a seating.
  int EntrantAt(int seating, Seat seat) const;
  // The entrant whose side a score label ("NS", "WE", "S", ...) names.
  int EntrantOf(int seating, const std::string& label) const;

  bool m_teams;
  std::vector<Seat> m_playing;
  std::vector<std::string> m_names;
  struct Totals {
    long points = 0, hands = 0, won = 0;
  };
  std::vector<Totals> m_all;
  std::vector<Totals> m_game;
  // Per entrant, per finished game: its points per hand and games won less
  // the other entrants' mean.
  std::vector<std::vector<double>> m_pointsEdge, m_winsEdge;
};

}  // namespace fh::sim
