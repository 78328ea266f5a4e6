/*
 * Runs duplicate comparisons: DuplicateDealSeed makes each deal's seed from the run seed, game and
 * deal number alone, so every seating gets the same cards, and SeatingFor rotates the
 * personalities between seatings. DuplicateTally gathers hand points and game wins per entrant
 * through AddHand and AddGameWon across all seatings of a game. EndGame must then be called once
 * per game to turn those totals into each entrant's edge over the others and fold them into the
 * running totals. Results and Print summarise the edges as means with a 95% margin.
 */
#include "sim/Duplicate.h"

#include <cmath>

#include "cards/CardModel.h"

namespace fh::sim {
namespace {

// The deal generator's states run from 1 to 2^31 - 2.
constexpr std::uint64_t kDealStates = 2147483646ull;
// The normal distribution's 97.5th percentile: a two-sided 95% interval.
constexpr double kNormal95 = 1.96;

// Scrambles the 64 bits so that neighbouring inputs give unrelated outputs.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

struct MeanAndMargin {
  double mean = 0, margin = 0;
};

// The margin is 1.96 times the standard error, the sample deviation over the square root of n. For
// 2 and 4, that gives mean 3 and margin 1.96 * sqrt(2 / 1 / 2) = 1.96. No values give zeros, and
// one value gives a margin of 0.
MeanAndMargin Interval(const std::vector<double>& values) {
  MeanAndMargin result;
  const double n = static_cast<double>(values.size());
  if (values.empty()) return result;
  for (double value : values) result.mean += value;
  result.mean /= n;
  if (values.size() < 2) return result;
  double squares = 0;
  for (double value : values) squares += (value - result.mean) * (value - result.mean);
  result.margin = kNormal95 * std::sqrt(squares / (n - 1) / n);
  return result;
}

}  // namespace

std::int32_t DuplicateDealSeed(std::int32_t seed, long game, int deal) {
  // The seed, game and deal are mixed in one after another, so changing any one of them changes
  // the seed.
  const std::uint64_t mixed = Mix(Mix(Mix(static_cast<std::uint32_t>(seed)) ^ static_cast<std::uint64_t>(game)) ^
                                  static_cast<std::uint64_t>(deal));
  // The modulo and +1 keep the seed within the generator's states, 1 to 2^31 - 2.
  return static_cast<std::int32_t>(mixed % kDealStates + 1);
}

std::array<int, kSeatCount> SeatingFor(const std::array<int, kSeatCount>& base, const std::vector<Seat>& playing,
                                       int seating) {
  std::array<int, kSeatCount> seats = base;
  const int n = static_cast<int>(playing.size());
  // The entrant at playing place i moves to place i + seating. For playing S, W, E in seating 1, W
  // gets S's personality, E gets W's and S gets E's. Seats that are not playing keep their base
  // value.
  for (int i = 0; i < n; ++i) seats[playing[(i + seating) % n]] = base[playing[i]];
  return seats;
}

DuplicateTally::DuplicateTally(bool teams, const std::vector<Seat>& playing,
                               const std::array<std::string, kSeatCount>& names)
    : m_teams(teams), m_playing(playing) {
  if (teams) {
    // Entrant 0 is North/South and entrant 1 is West/East, which matches the parity test in
    // EntrantAt.
    m_names = {names[kSouth] + " & " + names[kNorth], names[kWest] + " & " + names[kEast]};
  } else {
    for (Seat seat : playing) m_names.push_back(names[seat]);
  }
  m_all.resize(m_names.size());
  m_game.resize(m_names.size());
  m_pointsEdge.resize(m_names.size());
  m_winsEdge.resize(m_names.size());
}

int DuplicateTally::EntrantAt(int seating, Seat seat) const {
  const int n = static_cast<int>(m_playing.size());
  int place = 0;
  while (place < n && m_playing[place] != seat) ++place;
  // The entrant first at playing place i sits at place i + seating now.
  const int first = ((place - seating) % n + n) % n;
  // In partnerships, a seat of even number maps to entrant 0.
  return m_teams ? m_playing[first] % 2 : first;
}

int DuplicateTally::EntrantOf(int seating, const std::string& label) const {
  if (label == "NS") return EntrantAt(seating, kSouth);
  if (label == "WE") return EntrantAt(seating, kWest);
  return EntrantAt(seating, SeatFromText(label));
}

void DuplicateTally::AddHand(int seating, const HandRecord& record) {
  // Labels that name no entrant are skipped, and each label scored counts as one hand for its
  // entrant.
  for (const auto& [label, points] : record.points) {
    const int entrant = EntrantOf(seating, label);
    if (entrant < 0 || entrant >= static_cast<int>(m_game.size())) continue;
    m_game[entrant].points += points;
    ++m_game[entrant].hands;
  }
}

void DuplicateTally::AddGameWon(int seating, int winner) {
  const int entrant = winner == kSideNorthSouth ? EntrantAt(seating, kSouth)
                      : winner == kSideWestEast ? EntrantAt(seating, kWest)
                                                : EntrantAt(seating, winner);
  if (entrant >= 0 && entrant < static_cast<int>(m_game.size())) ++m_game[entrant].won;
}

void DuplicateTally::EndGame() {
  const int n = static_cast<int>(m_game.size());
  std::vector<double> perHand(n);
  double pointsSum = 0, winsSum = 0;
  for (int e = 0; e < n; ++e) {
    // The game's points per hand for each entrant are pooled over all its seatings.
    perHand[e] = m_game[e].hands ? static_cast<double>(m_game[e].points) / static_cast<double>(m_game[e].hands) : 0;
    pointsSum += perHand[e];
    winsSum += static_cast<double>(m_game[e].won);
  }
  for (int e = 0; e < n; ++e) {
    const double others = n - 1;
    // The edge is the entrant's figure less the mean of the others. With 30, 20 and 10 points per
    // hand, the first entrant's edge is 30 - (20 + 10) / 2 = 15.
    m_pointsEdge[e].push_back(perHand[e] - (pointsSum - perHand[e]) / others);
    m_winsEdge[e].push_back(static_cast<double>(m_game[e].won) - (winsSum - static_cast<double>(m_game[e].won)) / others);
    m_all[e].points += m_game[e].points;
    m_all[e].hands += m_game[e].hands;
    m_all[e].won += m_game[e].won;
    // The game totals are cleared so the next game starts from zero.
    m_game[e] = {};
  }
}

std::vector<DuplicateTally::Figures> DuplicateTally::Results() const {
  std::vector<Figures> results;
  for (size_t e = 0; e < m_names.size(); ++e) {
    Figures figures;
    figures.name = m_names[e];
    figures.gamesWon = m_all[e].won;
    // Points per hand here come from the totals of all games, not from the mean of the per-game
    // figures.
    figures.pointsPerHand =
        m_all[e].hands ? static_cast<double>(m_all[e].points) / static_cast<double>(m_all[e].hands) : 0;
    const MeanAndMargin points = Interval(m_pointsEdge[e]);
    const MeanAndMargin wins = Interval(m_winsEdge[e]);
    figures.advantage = points.mean;
    figures.advantageMargin = points.margin;
    figures.winAdvantage = wins.mean;
    figures.winMargin = wins.margin;
    results.push_back(figures);
  }
  return results;
}

void DuplicateTally::Print(std::FILE* out) const {
  // Every entrant gets one edge per finished game, so the first entrant's count is the number of
  // games.
  const size_t games = m_pointsEdge.empty() ? 0 : m_pointsEdge.front().size();
  std::fprintf(out, "duplicate: %zu games, each played %d times on the same deals (%s)\n", games, Seatings(),
               m_teams ? "the partnerships swapped" : "the players moved round the table");
  std::fprintf(out, "  %-28s %9s %13s   %-26s %s\n", "entrant", "games won", "points/hand",
               "edge in points/hand (95%)", "edge in games won per game (95%)");
  for (const Figures& f : Results())
    std::fprintf(out, "  %-28s %9ld %13.2f   %+9.2f +/- %-12.2f %+.3f +/- %.3f\n", f.name.c_str(), f.gamesWon,
                 f.pointsPerHand, f.advantage, f.advantageMargin, f.winAdvantage, f.winMargin);
}

}  // namespace fh::sim
