// A saved game that travelled through an e-mail program or a web page reads
// like the file the program wrote.
#include <gtest/gtest.h>

#include <functional>

#include "records/SavedGame.h"
#include "records/SavedGameSample.h"

namespace fh {
namespace {

// Applies `change` to every line and ends each with `end`. The lines come from LinesOf, so CR LF
// pairs arrive without their CR.
std::string EachLine(const std::string& text, const std::function<std::string(const std::string&)>& change,
                     const std::string& end = "\n") {
  std::string result;
  for (const std::string& line : test::LinesOf(text)) result += change(line) + end;
  return result;
}

// The ampersand goes first so the '&' of later entities is not escaped again; otherwise "&lt;"
// would become "&amp;lt;".
std::string HtmlEscaped(std::string line) {
  line = ReplaceAll(line, "&", "&amp;");
  line = ReplaceAll(line, "<", "&lt;");
  line = ReplaceAll(line, ">", "&gt;");
  return ReplaceAll(line, "\"", "&quot;");
}

// Each travel rewrites the whole file the way mail, a web page or another platform might show it.
// That means other line ends, blank lines, quote marks or indents before lines, blanks after them,
// headers and a signature around the text, HTML markup with escaped characters, or no-break spaces
// in place of every space, as UTF-8 (bytes C2 A0) or Latin-1 (byte A0).
const struct Travel {
  const char* name;
  std::function<std::string(const std::string&)> apply;
} kTravels[] = {
    {"line_feeds_only", [](const std::string& t) { return ReplaceAll(t, "\r\n", "\n"); }},
    {"carriage_returns_only", [](const std::string& t) { return ReplaceAll(t, "\r\n", "\r"); }},
    {"blank_lines_between", [](const std::string& t) { return ReplaceAll(t, "\r\n", "\r\n\r\n  \r\n"); }},
    {"quoted_reply", [](const std::string& t) { return EachLine(t, [](const std::string& l) { return "> " + l; }); }},
    {"quoted_twice", [](const std::string& t) { return EachLine(t, [](const std::string& l) { return ">> " + l; }); }},
    {"indented", [](const std::string& t) { return EachLine(t, [](const std::string& l) { return "\t  " + l; }); }},
    {"trailing_blanks", [](const std::string& t) { return EachLine(t, [](const std::string& l) { return l + "   "; }); }},
    {"mail_headers_and_signature",
     [](const std::string& t) {
       return "From: alex@example.org\nSubject: look at this hand\n\nHi, here it is:\n\n" + t +
              "\n-- \nAlex, sent from a phone\n";
     }},
    {"web_page_one_line",
     [](const std::string& t) {
       // The whole game lands on one line, its line breaks as <br> and every blank as &nbsp;.
       return "<html><head><title>My hand</title></head><body><p>" +
              EachLine(t, [](const std::string& l) { return ReplaceAll(HtmlEscaped(l), " ", "&nbsp;"); }, "<br>") +
              "</p></body></html>";
     }},
    {"web_page_tags_per_line",
     [](const std::string& t) {
       return "<HTML>\n<body>\n" +
              EachLine(t, [](const std::string& l) { return "<span class=\"x\">" + HtmlEscaped(l) + "</span><BR />"; }) +
              "</body>\n</HTML>\n";
     }},
    {"utf8_no_break_spaces", [](const std::string& t) { return ReplaceAll(t, " ", "\xC2\xA0"); }},
    {"latin1_no_break_spaces", [](const std::string& t) { return ReplaceAll(t, " ", "\xA0"); }},
};

// The players line gets an '&' so the web travels have something to escape. Every travel must read
// back equal to the record, not merely read.
TEST(SavedGamePasted, EveryTravelReadsLikeTheFile) {
  SavedGame game = test::SampleGame();
  // A name with a character that web pages escape.
  game.players = "Apprentice Alex & Hugo versus Jingles and Mavis.";
  const std::string file = WriteSavedGame(game);
  for (const Travel& travel : kTravels) {
    const SavedGameReading reading = ReadSavedGame(travel.apply(file));
    ASSERT_TRUE(reading.game) << travel.name << ": " << reading.error;
    EXPECT_EQ(*reading.game, game) << travel.name;
  }
}

TEST(SavedGamePasted, HandWrittenFileWithTensAndFewSections) {
  // Written by a person from the format: tens as "10", no title line, no
  // play history, scores or options.
  const char* text =
      "my 500 hand\n"
      "Hugo (Bid P)\n"
      "S) 10 8 7\nH) J 9 8\nC) 10 8\nD) 9 8\n"
      "Jingles (Bid P)    Mavis (Bid P)\n"
      "-------    -----\n"
      "S) Q J 9  S) 6 5 4\nH) K Q  H) 7 6 5\nC) A K Q  C) 7 6 5\nD) J 10  D) 7\n"
      "Alex (Bid 7S)\n"
      "S) H A K\nH) A 10\nC) J 9\nD) A K Q\n"
      "Kitty: 6D, 5D, 4H\n";
  // Beyond the comment above, West's and East's lines sit a few blanks apart instead of spanning
  // 64 columns, and the kitty has blanks after its commas. Only dealt cards and the kitty are
  // compared, since nothing else is given.
  const SavedGameReading reading = ReadSavedGame(text);
  ASSERT_TRUE(reading.game) << reading.error;
  const SavedGame& game = *reading.game;
  const SavedGame sample = test::SampleGame();
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) EXPECT_EQ(game.seats[seat].dealt, sample.seats[seat].dealt) << seat;
  EXPECT_EQ(game.kitty, sample.kitty);
  EXPECT_FALSE(game.hasPlayHistory);
  EXPECT_FALSE(game.hasScores);
  EXPECT_EQ(game.optionsForm, SavedOptionsForm::None);
}

TEST(SavedGamePasted, OlderOptionLinesWithSemicolons) {
  SavedGame game = test::SampleGame();
  std::string text = WriteSavedGame(game);
  const size_t start = text.find("*Opts:");
  const size_t end = text.find("50%,");
  // Replaces everything from "*Opts:" up to the diagnostics line with an older form that separates
  // entries by semicolons.
  text.replace(start, end - start, "*Opts:; Players:4; W:Jingles-7(S3M3P3A3)\r\n; De:100; BotsEnd:True\r\n");
  const SavedGameReading reading = ReadSavedGame(text);
  ASSERT_TRUE(reading.game) << reading.error;
  // Each semicolon and each line end becomes a comma, and the blank after a semicolon is dropped.
  // So the line that opens with "; " leaves an empty entry (",,").
  EXPECT_EQ(reading.game->options, "*Opts:,Players:4,W:Jingles-7(S3M3P3A3),,De:100,BotsEnd:True,");
}

}  // namespace
}  // namespace fh
