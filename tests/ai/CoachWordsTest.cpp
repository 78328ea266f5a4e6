// The coach's words: the sentences of its advice and the hint as it says it.
#include <gtest/gtest.h>

#include "ai/Coach.h"

namespace fh::test {
namespace {

TEST(CoachWords, ALeadIsCalledALeadWhereTheWordStandsAlone) {
  struct Case {
    const char* reasons;
    bool leading;
    const char* sentence;
  };
  const Case cases[] = {
      {"play the 9S", false, "Hugo suggests you play the 9S."},
      {"play the 9S", true, "Hugo suggests you lead the 9S."},
      {"play the card your player played", true, "Hugo suggests you lead the card your player played."},
  };
  // Only the leading "play" becomes "lead"; the later "played" in the third case is left alone.
  for (const Case& c : cases) EXPECT_EQ(CoachPlaySentence("Hugo", c.reasons, c.leading), c.sentence) << c.reasons;
  // The discard sentence uses "suggest" without an s, and the test holds it to that.
  EXPECT_EQ(CoachDiscardSentence("Hugo", "5D, TD and 5S"), "Hugo suggest discarding your 5D, TD and 5S.");
}

TEST(HintQuotation, TheCoachSpeaksForHimself) {
  struct Case {
    const char* text;
    const char* coach;
    const char* shown;
  };
  // The coach's name near the start becomes "I" and the hint is quoted; if the name comes too
  // late, only a closing quote is added. Text already in quotes stays as it is, while text
  // starting with a comma, a single character or empty text gives an empty string.
  const Case cases[] = {
      {"Wisp suggests passing.", "Wisp", "\"I suggest passing.\""},
      {"Hugo suggest you pass.", "Hugo", "\"I suggest you pass.\""},
      {"Hugo suggests you lead the 9S.", "Hugo", "\"I suggest you lead the 9S.\""},
      {"Since Hugo holds it", "Hugo", "Since \"I holds it\""},
      {"In every case that Hugo sees", "Hugo", "In every case that Hugo sees\""},  // the name too far in
      {"\"Already quoted\"", "Hugo", "\"Already quoted\""},
      {", since it is high", "Hugo", ""},
      {"x", "Hugo", ""},
      {"", "Hugo", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HintQuotation(c.text, c.coach), c.shown) << c.text;
}

}  // namespace
}  // namespace fh::test
