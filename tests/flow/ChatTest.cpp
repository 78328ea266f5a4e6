// The chat panel's text: the history ring, wrapping, the word filter, sound
// tags, scrolling and which words are links.
#include <gtest/gtest.h>

#include "flow/Chat.h"

namespace fh::test {
namespace {

// A panel whose font draws every character one pixel wide.
class Chat : public ::testing::Test {
 protected:
  Chat() {
    // Width is measured as the byte count, so the 20-pixel width holds 20 characters and three
    // lines are visible.
    chat.measure = [](const std::string& text) { return static_cast<int>(text.size()); };
    chat.m_iWidth = 20;
    chat.m_iTextLines = 3;
  }
  clsChat chat;
};

TEST_F(Chat, TheRingKeepsTheLastFiveHundredLines) {
  for (int i = 0; i <= clsChat::kHistoryLines; ++i) chat.AddChat("line " + std::to_string(i));
  EXPECT_EQ(chat.GetHistoryLines(), clsChat::kHistoryLines);
  EXPECT_EQ(chat.m_iLastMsg, 0);
  EXPECT_EQ(chat.GetHistoryLine(0), "line 500");
  EXPECT_EQ(chat.GetHistory().front(), "line 1");
  // The newest line is the last one shown.
  EXPECT_EQ(chat.VisibleLines(), (std::vector<std::string>{"line 498", "line 499", "line 500"}));
  chat.Clear();
  EXPECT_EQ(chat.GetHistoryLines(), 0);
  // -1 marks an empty ring.
  EXPECT_EQ(chat.m_iLastMsg, -1);
  EXPECT_TRUE(chat.VisibleLines().empty());
}

TEST_F(Chat, LongMessagesWrapToTheWidth) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A 40-character word at width 20 is cut into 19 characters plus a blank on each cut line: 19 +
  // 19 + 2 = 40.
  const Case cases[] = {
      // Twice the width: three lines, each cut line ending in a blank.
      {"0123456789012345678901234567890123456789",
       {"0123456789012345678 ", "9012345678901234567 ", "89"}},
      // Words stay whole where a blank allows it.
      {"the joker is the highest trump", {"the joker is the ", "highest trump"}},
      {"short", {"short"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    chat.Clear();
    chat.AddChat(c.text);
    EXPECT_EQ(chat.GetHistory(), c.lines);
    for (int i = 0; i < chat.GetHistoryLines(); ++i)
      EXPECT_EQ(chat.IsContinued(i), i + 1 < chat.GetHistoryLines()) << i;
  }
}

TEST_F(Chat, ALongMessageRollsInALineAtATime) {
  int rolls = 0;
  // The callback runs once per extra line: a three-line message rolls twice.
  chat.AddChat("0123456789012345678901234567890123456789", [&] { ++rolls; });
  EXPECT_EQ(rolls, 2);
}

TEST_F(Chat, TheWordFilterReplacesListedWordsInAnyCase) {
  struct Case {
    const char* list;
    bool on;
    const char* text;
    const char* stored;
  };
  // The list is separated by semicolons and matched in any case. A matched word is stored as
  // "love". The filter off or an empty list leaves the text as typed.
  const Case cases[] = {
      {"darn;", true, "Oh DARN it, darn", "Oh love it, love"},
      {"darn;heck", true, "heck and Darn", "love and love"},
      {"darn;", false, "Oh DARN it", "Oh DARN it"},
      {"", true, "Oh DARN it", "Oh DARN it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    chat.Clear();
    chat.m_strWordList = c.list;
    chat.m_flgFilterProfanity = c.on;
    chat.AddChat(c.text);
    EXPECT_EQ(chat.GetHistoryLine(chat.m_iLastMsg), c.stored);
  }
}

TEST_F(Chat, SoundTagsAreCutAndNamed) {
  struct Case {
    bool soundsOn;
    const char* text;
    const char* sound;
    const char* stored;
  };
  // The name in a [/Name] tag is returned only when sounds are on. The tag and any text after it
  // are cut from the stored line, even if that leaves it empty. An unclosed tag stays as text.
  const Case cases[] = {
      {true, "[/Ding]Hello there", "Ding", ""},
      {false, "[/Ding]Hello there", "", ""},
      {true, "Well done [/Applause] again", "Applause", "Well done "},
      {true, "No [/tag here", "", "No [/tag here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    chat.Clear();
    chat.m_flgPlayEmoteSounds = c.soundsOn;
    EXPECT_EQ(chat.AddChat(c.text), c.sound);
    ASSERT_EQ(chat.GetHistoryLines(), 1);
    EXPECT_EQ(chat.GetHistoryLine(0), c.stored);
  }
  // An empty message stores nothing.
  chat.AddChat("");
  EXPECT_EQ(chat.GetHistoryLines(), 1);
}

TEST_F(Chat, ScrollingStaysWithinTheHistory) {
  // Scroll returns how many lines actually moved. Six lines, three shown: at the end, +1 moves 0;
  // -2 moves the top from 3 to 1; -5 is clamped at 0, moving 1.
  for (int i = 0; i < 6; ++i) chat.AddChat(std::to_string(i));
  ASSERT_TRUE(chat.AtEnd());
  EXPECT_EQ(chat.Scroll(1), 0);
  EXPECT_EQ(chat.Scroll(-2), 2);
  EXPECT_EQ(chat.VisibleLines(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(chat.AtEnd());
  EXPECT_EQ(chat.Scroll(-5), 1);
  EXPECT_EQ(chat.VisibleLines().front(), "0");
  chat.ScrollToEnd();
  EXPECT_EQ(chat.VisibleLines().back(), "5");
  // Nothing moves while every line fits.
  chat.Clear();
  chat.AddChat("only");
  EXPECT_EQ(chat.Scroll(-1), 0);
}

TEST_F(Chat, AClickedWordIsReadAcrossTheLinesOfItsMessage) {
  // Four text lines, so row 3 lies below the three-line message.
  chat.m_iTextLines = 4;
  // The message wraps into three lines, and WordAt joins a word across the pieces of its message.
  chat.AddChat("visit the www.example.org page today");
  ASSERT_EQ(chat.GetHistoryLines(), 3);
  EXPECT_EQ(chat.WordAt(0, 0), "visit");
  EXPECT_EQ(chat.GetHistoryLine(1), "www.example.org ");
  EXPECT_EQ(chat.WordAt(1, 3), "www.example.org");
  EXPECT_EQ(chat.WordAt(0, 5), "");  // the blank between words
  EXPECT_EQ(chat.WordAt(2, 1), "page");
  EXPECT_EQ(chat.WordAt(3, 0), "");  // below the last line
}

TEST(ChatLinks, WhichWordsAreLinks) {
  struct Case {
    const char* word;
    bool tutorial;
    bool link;
    const char* target;
  };
  const Case cases[] = {
      {"www.example.org", false, true, "http://www.example.org"},
      {"http://example.org", false, true, "http://example.org"},
      {"ftp://example.org", false, true, "ftp://example.org"},
      {"someone@example.org", false, true, "mailto://someone@example.org"},
      {"someone@home", false, false, ""},
      {"KITTY", false, false, ""},
      {"KITTY", true, true, "KITTY"},
      {"Kitty", true, false, ""},
      {"TO", true, true, "TO"},
      {"AS", true, false, ""},   // a card text
      {"ASK", true, false, ""},  // its first two letters are a card
      {"BOW", true, true, "BOW"},
      {"X", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(IsChatLink(c.word, c.tutorial), c.link);
    if (c.link) {
      EXPECT_EQ(ChatLinkTarget(c.word), c.target);
    }
  }
}

}  // namespace
}  // namespace fh::test
