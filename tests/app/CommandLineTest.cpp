/*
 * Checks the command-line helpers against tables of cases: ParseCommandLine's ordered actions and
 * playback switches, FindExclusiveArgument, the help text, argument joining and the colour-depth
 * check. Each loop streams its input line into the failure message, so a failing case names
 * itself.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Version.h"

namespace fh {
namespace {

using Kind = CommandLineAction::Kind;

// Actions are compared as whole vectors, so both count and order matter. The table shows "-", "/"
// and "+" all starting a switch, names matched regardless of case ("/RESET", "+NICK"), "/n" and
// "+NICK" acting as name, and switches without an action ("/multiple", "/test") giving nothing.
TEST(CommandLine, ActionsComeInTheOrderGiven) {
  struct Case {
    const char* line;
    std::vector<CommandLineAction> actions;
  };
  const Case cases[] = {
      {"-name Jean Paul -nodx", {{Kind::kName, "Jean Paul"}}},
      {"/name", {}},
      {"/name /nodx", {}},
      // Every "-" becomes "/": a first word is always taken, a later word
      // with a "-" ends the name before it.
      {"-name Jean-Paul", {{Kind::kName, "Jean/Paul"}}},
      {"-name Jean Paul-Smith", {{Kind::kName, "Jean"}}},
      {"+NICK Bob", {{Kind::kName, "Bob"}}},
      {"/n Ann Lee /reset", {{Kind::kName, "Ann Lee"}, {Kind::kReset, ""}}},
      {"/RESET -name X", {{Kind::kReset, ""}, {Kind::kName, "X"}}},
      {"/nomci", {{Kind::kMusicOff, ""}}},
      // Blanks alone are no name.
      {"-name  ", {}},
      {"/multiple /test /bogus reset", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.line).actions, c.actions) << c.line;
}

// An unset optional means the line said nothing about that switch. Later tokens overwrite earlier
// ones: "/fileplay" sets directSound false, then "/dx" makes it true. A word without a prefix
// ("nosound") sets nothing.
TEST(CommandLine, PlaybackSwitchesFollowTheLastToken) {
  struct Case {
    const char* line;
    std::optional<bool> directSound, asyncMci, forceSync, fileOnly;
  };
  const Case cases[] = {
      {"-name Jean Paul -nodx", false, true, {}, {}},
      {"/nosound", false, {}, {}, {}},
      {"/nomci", {}, false, {}, {}},
      {"/syncplay", false, false, true, false},
      {"/fileplay", false, false, false, true},
      {"/fileplay /dx", true, false, false, true},
      {"/directsound /nodirectsound", false, true, {}, {}},
      {"/nosound /dx", true, {}, {}, {}},
      {"nosound", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    const PlaybackSwitches s = ParseCommandLine(c.line).playback;
    EXPECT_EQ(s.directSound, c.directSound) << c.line;
    EXPECT_EQ(s.asyncMci, c.asyncMci) << c.line;
    EXPECT_EQ(s.forceSync, c.forceSync) << c.line;
    EXPECT_EQ(s.fileOnly, c.fileOnly) << c.line;
  }
}

// Only a switch at the very first character counts: a leading blank or a "/help" after other words
// gives kNone, and "-help" is accepted where "-test" is not.
TEST(CommandLine, ExclusiveArgumentsCountOnlyAtTheStart) {
  const std::pair<const char*, ExclusiveArgument> cases[] = {
      {"/test", ExclusiveArgument::kTest},
      {"/test -nosound", ExclusiveArgument::kTest},
      {"/help", ExclusiveArgument::kHelp},
      {"-help", ExclusiveArgument::kHelp},
      {"/name Bob /help", ExclusiveArgument::kNone},
      {" /help", ExclusiveArgument::kNone},
      {"-test", ExclusiveArgument::kNone},
      {"", ExclusiveArgument::kNone},
  };
  for (const auto& [line, expected] : cases)
    EXPECT_EQ(FindExclusiveArgument(line), expected) << line;
}

// The text is compared exactly, including the "\r\n" after the heading.
TEST(CommandLine, HelpListsTheArgumentsInOrder) {
  EXPECT_EQ(SupportedArgumentsText(),
            "Supported command-line arguments: \r\n/reset, /name [name], /nosound, /nodx, /nomci, "
            "/syncplay, /fileplay, /tutorial, /multiple, /test");
}

// Arguments are joined with one blank and no quoting, so "Jean Paul" can no longer be told apart
// from two words.
TEST(CommandLine, ArgumentsJoinWithSingleBlanks) {
  EXPECT_EQ(JoinArguments({}), "");
  EXPECT_EQ(JoinArguments({"-name", "Jean Paul", "-nodx"}), "-name Jean Paul -nodx");
}

// Only 4 and 8 bits count as few; 0, 1 and 15 or more do not.
TEST(Display, FewColoursAreThoseOf65000OrLess) {
  // 256 colours would once have meant switching to 16 bits; 65,536 not.
  const std::pair<int, bool> cases[] = {{8, true}, {4, true}, {16, false}, {15, false},
                                        {24, false}, {32, false}, {1, false}, {0, false}};
  for (const auto& [bits, few] : cases) EXPECT_EQ(NeedsMoreColours(bits), few) << bits;
}

}  // namespace
}  // namespace fh
