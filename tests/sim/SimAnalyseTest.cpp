// The simulation tool's double-dummy analysis, tried as its user runs it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "sim/SimRun.h"

namespace fh::test {
namespace {

// The plays of each trick and the [before, after] pairs logged beside them.
struct LoggedTrick {
  int plays = 0;
  std::vector<std::pair<int, int>> dd;
};

// Each match is one "plays" array, with the "dd" array that may directly follow it after a comma.
// When a trick has no "dd", group 2 is unmatched and reads as an empty string, so that trick's
// pairs stay empty.
std::vector<LoggedTrick> TricksOf(const std::string& hand) {
  // A play is a seat letter and a two-character card text. The "dd" text is taken only when it
  // comes right after the plays' closing bracket.
  static const std::regex trick(R"re("plays":\[((?:\["[SWNE]","[0-9A-Z]{2}"\],?)*)\](?:,"dd":\[([0-9,\[\]]*)\])?)re");
  static const std::regex play(R"re(\["[SWNE]","[0-9A-Z]{2}"\])re");
  static const std::regex pair(R"re(\[(\d+),(\d+)\])re");
  std::vector<LoggedTrick> tricks;
  for (std::sregex_iterator it(hand.begin(), hand.end(), trick), end; it != end; ++it) {
    LoggedTrick logged;
    const std::string plays = (*it)[1], dd = (*it)[2];
    // Counts the plays as the distance from the first play match to a default-constructed end
    // iterator.
    logged.plays = static_cast<int>(std::distance(std::sregex_iterator(plays.begin(), plays.end(), play), {}));
    // Only the innermost [digits,digits] groups match, so the outer brackets of the "dd" array are
    // passed over.
    for (std::sregex_iterator p(dd.begin(), dd.end(), pair); p != std::sregex_iterator(); ++p)
      logged.dd.emplace_back(std::stoi((*p)[1]), std::stoi((*p)[2]));
    tricks.push_back(logged);
  }
  return tricks;
}

TEST(SimAnalyse, EveryPlayedHandAndPlayIsValued) {
  for (const char* variation : {"Australian", "Cutthroat", "Canadian"}) {
    SCOPED_TRACE(variation);
    // A few hands: each is solved some forty times.
    const SimRun run = RunSimTool({"--games", "1", "--variation", variation, "--options", "DJ:L,Hands:4", "--analyse"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("tricks lost to mistakes per hand, by seat: South "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("tricks lost to mistakes per hand, by personality: "), std::string::npos) << run.out;
    int played = 0;
    for (const std::string& hand : Lines(Slurp(run.log))) {
      std::smatch dd;
      // Every logged hand must carry "dd_tricks", as null or a count, before redealt hands are
      // skipped.
      ASSERT_TRUE(std::regex_search(hand, dd, std::regex(R"re("dd_tricks":(null|\d+))re"))) << hand.substr(0, 300);
      // Only hands that were not redealt are played out and checked further.
      if (hand.find("\"redeal\":null") == std::string::npos) continue;
      ASSERT_NE(dd[1], "null") << hand;
      const int makerTricks = std::stoi(dd[1]);
      const std::vector<LoggedTrick> tricks = TricksOf(hand);
      ASSERT_FALSE(tricks.empty());
      // The first player's side could take what the maker's side could, or the rest.
      const int first = tricks.front().dd.front().first;
      EXPECT_TRUE(first == makerTricks || first == 10 - makerTricks) << hand;
      // At most 10 tricks are left at the first trick, one fewer at each later trick, so no value
      // may exceed what is left: 8 at the third trick.
      int left = 10;
      for (const LoggedTrick& trick : tricks) {
        // One [before, after] pair is logged for each play.
        ASSERT_EQ(trick.dd.size(), static_cast<size_t>(trick.plays)) << hand;
        for (const auto& [before, after] : trick.dd) {
          EXPECT_LE(before, left);
          EXPECT_LE(after, left);
        }
        --left;
      }
      ++played;
    }
    // Fails the test if every hand was redealt and nothing was checked.
    EXPECT_GT(played, 0);
  }
}

TEST(SimAnalyse, WithoutTheOptionTheLogHoldsNoFigures) {
  const SimRun run = RunSim({});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string log = Slurp(run.log);
  ASSERT_FALSE(log.empty());
  // `"dd` covers both the per-trick "dd" arrays and "dd_tricks".
  EXPECT_EQ(log.find("\"dd"), std::string::npos);
  EXPECT_EQ(run.out.find("mistakes"), std::string::npos);
}

}  // namespace
}  // namespace fh::test
