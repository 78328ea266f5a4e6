// The simulation tool's option string, tried as its user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sim/SimRun.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

TEST(SimOptions, AppliesTheStringAndLogsTheRulesInForce) {
  // Six entries.
  const std::string options = "BM:1,Ink:Y,Redeal:IF,RB:H,DJ:L,8S:Y";
  const SimRun run = RunSim({"--options", options});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The option string is echoed back exactly as given.
  EXPECT_NE(run.out.find("options: " + options + "\n"), std::string::npos) << run.out;
  const std::vector<std::string> hands = Lines(Slurp(run.log));
  ASSERT_FALSE(hands.empty());
  // The log also holds rules the string does not set, such as FH and SD, with the values shown
  // here.
  for (const std::string& hand : hands)
    for (const char* rule : {"\"BM\":\"1\"", "\"RB\":\"H\"", "\"Redeal\":\"IF\"", "\"Ink\":\"Y\"", "\"FH\":\"Y\"",
                             "\"SD\":\"N\"", "\"DJ\":\"L\"", "\"8S\":\"Y\""})
      EXPECT_NE(hand.find(rule), std::string::npos) << rule << " missing in " << hand.substr(0, 400);
}

TEST(SimOptions, TheStringComesAfterTheVariation) {
  // The string is applied after the variation even though --variation comes later. Canadian's CD
  // and Aus values appear beside the string's Jk and Hands.
  const SimRun run = RunSim({"--options", "Jk:1,Hands:2", "--variation", "Canadian"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> hands = Lines(Slurp(run.log));
  ASSERT_FALSE(hands.empty());
  for (const std::string& hand : hands)
    for (const char* rule : {"\"CD\":44", "\"Jk\":1", "\"Hands\":2", "\"Aus\":\"N\""})
      EXPECT_NE(hand.find(rule), std::string::npos) << rule << " missing in " << hand.substr(0, 400);
}

// An option string that must be refused, and the entry named in the complaint.
struct BadCase {
  const char* options;
  const char* entry;  // the entry the complaint names
};

TEST(SimOptions, ABadStringIsRefusedBeforeAnyGame) {
  // The named entry is the offending one: for "RB:H,RB:X" it is the second entry, and for "Ink" it
  // is the entry with no colon.
  const BadCase cases[] = {{"RB:H,RB:X", "RB:X"}, {"Ink:Y,Farmers:Y", "Farmers:Y"}, {"BM:1,Ink", "Ink"},
                           {"CD:40", "CD:40"},    {"8S:", "8S:"},                 {"Mis:9", "Mis:9"}};
  for (const BadCase& c : cases) {
    const SimRun run = RunSim({"--options", c.options});
    EXPECT_EQ(run.status, kBadUsage) << c.options;
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 1u) << c.options << ": " << run.err;
    // The single line is the prefix, the entry, ": " and then a reason.
    EXPECT_EQ(lines[0].rfind(std::string("fivehundred-sim: --options: ") + c.entry + ": ", 0), 0u) << lines[0];
    EXPECT_EQ(run.out, "") << c.options;
    // The string is refused before any game, so no log file is created.
    EXPECT_FALSE(fs::exists(run.log)) << c.options;
  }
  // --options with no string after it is also a usage error, reported on one line.
  const SimRun missing = RunSim({"--options"});
  EXPECT_EQ(missing.status, kBadUsage);
  EXPECT_EQ(Lines(missing.err).size(), 1u) << missing.err;
}

TEST(SimOptions, TheUsageNamesTheOption) {
  const SimRun run = RunSim({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--options STRING"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace fh::test
