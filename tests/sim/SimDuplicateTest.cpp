// The simulation tool's duplicate play, tried as its user runs it: every
// game is played once per seating on the same deals, and the summary's
// figures for the entrants agree with each other.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "sim/SimRun.h"

namespace fh::test {
namespace {

// Per logged game, its deals in order: dealer and deal number.
std::map<int, std::vector<std::string>> DealsByGame(const std::string& log) {
  // The four fields must sit together in this order; log lines without them are ignored.
  static const std::regex fields(R"re("game":(\d+),"hand":\d+,"dealer":"([SWNE])","deal_number":(\d+))re");
  // The map keeps the games in ascending order of their numbers.
  std::map<int, std::vector<std::string>> games;
  for (const std::string& hand : Lines(log)) {
    std::smatch match;
    if (std::regex_search(hand, match, fields))
      games[std::stoi(match[1])].push_back(std::string(match[2]) + " " + std::string(match[3]));
  }
  return games;
}

// One row of the duplicate summary table.
struct Entrant {
  long won = 0;
  // The first and second signed figures of a row; the "+/-" margin after each is not kept.
  double edge = 0, winEdge = 0;
};

std::vector<Entrant> EntrantsOf(const std::string& out) {
  // A row is a newline, two spaces and a name, then the games won, one unsigned or negative number
  // that is skipped, and two signed figures, each with its margin.
  static const std::regex row(R"re(\n  \S.*?\s+(\d+)\s+-?[\d.]+\s+([+-][\d.]+) \+/- [\d.]+\s+([+-][\d.]+) \+/- [\d.]+)re");
  std::vector<Entrant> entrants;
  // Only rows after the "duplicate: " header count; with no header the result is empty.
  const size_t table = out.find("duplicate: ");
  if (table == std::string::npos) return entrants;
  const std::string rows = out.substr(table);
  for (std::sregex_iterator it(rows.begin(), rows.end(), row), end; it != end; ++it)
    entrants.push_back({std::stol((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  return entrants;
}

// Each seating of a game met the same deals, as far as both went.
void ExpectSameDeals(const std::map<int, std::vector<std::string>>& games, int seatings) {
  for (const auto& [game, deals] : games) {
    // Games are numbered from 1 in runs of `seatings`. With three seatings, game 5 gives 5 - (4 %
    // 3) = 4, the first game of 4 to 6.
    const int first = game - (game - 1) % seatings;
    // The first game of a run is the model and is not compared with itself.
    if (first == game) continue;
    const std::vector<std::string>& model = games.at(first);
    // The runs may log different numbers of deals, so only the deals both logged are compared, and
    // there must be at least one.
    const size_t common = std::min(model.size(), deals.size());
    ASSERT_GT(common, 0u);
    for (size_t i = 0; i < common; ++i) EXPECT_EQ(deals[i], model[i]) << "game " << game << ", deal " << i + 1;
  }
}

TEST(SimDuplicate, PartnershipsSwapOnTheSameDeals) {
  // Four players make two partnerships. Three games played in two seatings log six games.
  const SimRun run = RunSimTool({"--duplicate", "--games", "3", "--options", "Hands:4", "--players",
                                 "Mavis,Jingles,Odile,Rusty"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto games = DealsByGame(Slurp(run.log));
  ASSERT_EQ(games.size(), 6u) << "three games, each played twice";
  ExpectSameDeals(games, 2);
  // Games 1 and 3 begin different runs, so their first deals must differ.
  EXPECT_NE(games.at(1).front(), games.at(3).front()) << "each game has deals of its own";
  // The first and third names, South and North, are partners.
  EXPECT_NE(run.out.find("Mavis & Odile"), std::string::npos) << run.out;
  const std::vector<Entrant> entrants = EntrantsOf(run.out);
  ASSERT_EQ(entrants.size(), 2u) << run.out;
  // Each of the six logged games is won by exactly one side.
  EXPECT_EQ(entrants[0].won + entrants[1].won, 6);
  // The two partnerships' figures are equal and opposite within the stated tolerances.
  EXPECT_NEAR(entrants[0].edge, -entrants[1].edge, 0.011);
  EXPECT_NEAR(entrants[0].winEdge, -entrants[1].winEdge, 0.0011);
}

TEST(SimDuplicate, TheChampionPairPlaysBothOrders) {
  // One short game with the Champion thinking little, to keep the test quick.
  const SimRun run = RunSimTool({"--duplicate", "--games", "1", "--options", "Hands:1", "--champion-effort", "10",
                                 "--players", "Champion,Jingles,Champion,Rusty"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The summary names the players seat by seat, as given.
  EXPECT_NE(run.out.find("players: S Champion, W Jingles, N Champion, E Rusty"), std::string::npos) << run.out;
  const auto games = DealsByGame(Slurp(run.log));
  ASSERT_EQ(games.size(), 2u) << "the game played twice";
  ExpectSameDeals(games, 2);
  EXPECT_NE(run.out.find("Champion & Champion"), std::string::npos) << run.out;
  const std::vector<Entrant> entrants = EntrantsOf(run.out);
  ASSERT_EQ(entrants.size(), 2u) << run.out;
  EXPECT_NEAR(entrants[0].edge, -entrants[1].edge, 0.011);
}

TEST(SimDuplicate, ThreePlayersEachSitAtEverySeat) {
  // Cutthroat has three players with no partners. Each game is played once per seating, so two
  // games log six.
  const SimRun run = RunSimTool({"--duplicate", "--games", "2", "--variation", "Cutthroat", "--options", "Hands:3"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto games = DealsByGame(Slurp(run.log));
  ASSERT_EQ(games.size(), 6u) << "two games, each played three times";
  ExpectSameDeals(games, 3);
  const std::vector<Entrant> entrants = EntrantsOf(run.out);
  ASSERT_EQ(entrants.size(), 3u) << run.out;
  EXPECT_EQ(entrants[0].won + entrants[1].won + entrants[2].won, 6);
  // The three players' edges must sum to about zero.
  EXPECT_NEAR(entrants[0].edge + entrants[1].edge + entrants[2].edge, 0, 0.02);
}

TEST(SimDuplicate, TheDealsDoNotDependOnWhoPlays) {
  // The same seed is used with two different player lists.
  const SimRun one = RunSimTool({"--duplicate", "--games", "2", "--options", "Hands:2"});
  const SimRun other = RunSimTool({"--duplicate", "--games", "2", "--options", "Hands:2", "--players",
                                   "Mavis,Mavis,Mavis,Mavis"});
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(other.status, 0) << other.err;
  const auto a = DealsByGame(Slurp(one.log)), b = DealsByGame(Slurp(other.log));
  ASSERT_EQ(a.size(), b.size());
  // Only each game's first deal is compared.
  for (const auto& [game, deals] : a) EXPECT_EQ(deals.front(), b.at(game).front()) << "game " << game;
}

TEST(SimDuplicate, AResumedGameIsRefused) {
  // The named file does not exist, yet the complaint must name --duplicate, not --resume.
  const SimRun run = RunSimTool({"--duplicate", "--resume", "no-such-file.txt"});
  EXPECT_EQ(run.status, kBadUsage);
  // `rfind(prefix, 0) == 0` checks that the text starts with the prefix.
  EXPECT_EQ(run.err.rfind("fivehundred-sim: --duplicate: ", 0), 0u) << run.err;
}

}  // namespace
}  // namespace fh::test
