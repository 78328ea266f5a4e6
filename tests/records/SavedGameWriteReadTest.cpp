// The saved game's text: its layout and reading back what was written.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/TextUtil.h"
#include "records/SavedGame.h"
#include "records/SavedGameSample.h"

namespace fh {
namespace {

// Each case changes the sample into another shape a game can have.
const struct Shape {
  const char* name;
  std::function<void(SavedGame&)> change;
} kShapes[] = {
    {"mid_trick", [](SavedGame&) {}},
    {"scored_hand",
     [](SavedGame& g) {
       g.trickInProgress.reset();
       g.after = SavedScoreAfter::Hand;
       g.resultLines = {"Alex and Hugo made 7 Spades for 140 points.", "Jingles and Mavis took 3 tricks for 30 points."};
       g.scoreAfter = "Us: 260, Them: 70";
     }},
    {"finished_game",
     [](SavedGame& g) {
       g.after = SavedScoreAfter::Game;
       g.trickInProgress.reset();
       g.resultLines = {"Alex and Hugo made 7 Spades for 140 points."};
       g.scoreAfter = "Us: 520, Them: 70";
     }},
    {"cutthroat",
     [](SavedGame& g) {
       g.seats[kNorth] = SavedSeat{};
       for (SavedTrick& trick : g.tricks) trick.cards[kNorth] = kNoCard;
       g.players = "Novice Alex versus Jingles, and Mavis.";
       g.presetName = "Cutthroat";
       g.trickInProgress = test::Trick(3, {"??", "QS", "??", "6S"}, kEast, kNone);
       g.scoreBefore = "S: 0, W: 40, E: -100";
     }},
    {"before_the_auction",
     [](SavedGame& g) {
       g.bids.clear();
       g.passedCards2.clear();
       g.tricks.clear();
       g.trickInProgress.reset();
       for (SavedSeat& seat : g.seats) seat.bidText = "-";
     }},
    {"no_history_no_scores",
     [](SavedGame& g) {
       // What only these sections tell is not known then.
       const SavedGame blank;
       g.hasPlayHistory = false;
       g.programVersion = blank.programVersion;
       g.presetName = blank.presetName;
       g.dealNumber = blank.dealNumber;
       g.tricks.clear();
       g.trickInProgress.reset();
       g.hasScores = false;
       g.dealer = blank.dealer;
       g.handNumber = blank.handNumber;
       g.scoreBefore = blank.scoreBefore;
     }},
    {"same_hand_again_without_options",
     [](SavedGame& g) {
       g.optionsForm = SavedOptionsForm::None;
       g.options.clear();
       g.diagnostics.clear();
     }},
    {"custom_online",
     [](SavedGame& g) {
       g.optionsForm = SavedOptionsForm::CustomOnline;
       g.options = "Players:4,Team:Y,GameVar:Aus,";
       g.diagnostics.clear();
     }},
    {"empty_kitty_and_suit",
     [](SavedGame& g) {
       g.kitty.clear();
       g.passedCards2.clear();
       g.seats[kWest].dealt = test::Cards({"QS", "JS", "9S", "AC", "KC", "QC", "JD", "TD"});
     }},
    {"long_option_entry",
     [](SavedGame& g) {
       g.options = "*Opts:,Music:" + std::string(80, 'x') + ",De:100,BotsEnd:False,";
     }},
};

TEST(SavedGame, EveryShapeReadsBackAsWritten) {
  for (const Shape& shape : kShapes) {
    SavedGame game = test::SampleGame();
    shape.change(game);
    const std::string text = WriteSavedGame(game);
    const SavedGameReading reading = ReadSavedGame(text);
    ASSERT_TRUE(reading.game) << shape.name << ": " << reading.error << "\n" << text;
    EXPECT_EQ(*reading.game, game) << shape.name << "\n" << text;
  }
}

TEST(SavedGame, PageLayout) {
  const std::vector<std::string> lines = test::LinesOf(WriteSavedGame(test::SampleGame()));
  // Each line as blanks before it and its text. A centred text of length n
  // has 33 - n / 2 blanks before it; a seat block of width w has 32 - w / 2.
  const struct {
    size_t line;
    int blanks;
    std::string text;
  } expected[] = {
      {0, 33 - 45 / 2, "-* FIVE HUNDRED 1.0 ON 13/12/2026 19:30:00 *-"},
      {1, 33 - 51 / 2, "Apprentice Alex and Hugo versus Jingles and Mavis."},
      {2, 33, "."},
      // North's block is as wide as its first line.
      {3, 32 - 12 / 2, "Hugo (Bid P)"},
      {4, 32 - 12 / 2, "------------"},
      {5, 32 - 12 / 2, "S) T 8 7  "},
      {6, 32 - 12 / 2, "H) J 9 8  "},
      // West's and East's lines together span 64 columns: West's line
      // padded to West's width (15), then 64 - 15 - 13 blanks.
      {9, 0, "Jingles (Bid P)" + std::string(64 - 15 - 13, ' ') + "Mavis (Bid P)"},
      {11, 0, "S) Q J 9       " + std::string(64 - 15 - 13, ' ') + "S) 6 5 4"},
      {13, 0, "C) A K Q       " + std::string(64 - 15 - 13, ' ') + "C) 7 6 5"},
      // South lists the high joker with the Spades; the Ten's letter is T.
      {15, 32 - 21 / 2, "Alex (Bid +7S*, h:7S)"},
      {17, 32 - 21 / 2, "S) H A K  "},
      {18, 32 - 21 / 2, "H) A T  "},
      {21, 33 - 15 / 2, "Kitty: 6D,5D,4H"},
      {22, 33 - 15 / 2, "Bids: 7S,P,P,P,"},
      {23, 33 - 11 / 2, "East dealt."},
      {24, 33 - 25 / 2, "South discarded 6D,5D,4H."},
      {26, 33 - 64 / 2, "-* FIVE HUNDRED VX/1.0.0 (Australian 123456789E) PLAY HISTORY *-"},
      // Rows of the history have 9 blanks before them; in each row the
      // seats' columns start at 12, 22, 32 and 42, a lead's "+" before.
      {27, 9, "Round      Alex      Jingles   Hugo      Mavis"},
      {28, 9, "1         +AS*       9S        7S        4S"},
      {30, 9, "3         +HJ        QS        ??        ??"},
      {32, 33 - 38 / 2, "[3] SCORE BEFORE #2: Us: 120, Them: 40"},
      // Option lines break after the last "," within 65 characters.
      {34, 0, "*Opts:,Players:4,Team:Y,GameVar:Aus,Aus:Y,CDj:42+1,Bid:Y,NT:Y,"},
      {35, 0, "Mis:2,RB:N,BM:3S,G:500,D:3,N:Hugo-4(S1M2P2A1),"},
      {36, 0, "W:Jingles-7(S3M3P3A3),E:Mavis,De:100,BotsEnd:True,"},
      {37, 33 - 27 / 2, "50%,Linux 2048M,1280x1024Tr"},
  };
  for (const auto& e : expected) {
    ASSERT_LT(e.line, lines.size());
    EXPECT_EQ(lines[e.line], std::string(e.blanks, ' ') + e.text) << "line " << e.line;
  }
}

TEST(SavedGame, TextEndsWithOneEmptyLineAndUsesCrLf) {
  const std::string text = WriteSavedGame(test::SampleGame());
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
  EXPECT_EQ(Split(text, '\n').size() - 1, Split(text, '\r').size() - 1);
}

TEST(SavedGame, FinishedRowsShowMissingCardsAsDashes) {
  SavedGame game = test::SampleGame();
  game.tricks[1].cards[kNorth] = kNoCard;  // North sat out (a Misere maker's partner)
  const std::string text = WriteSavedGame(game);
  EXPECT_NE(text.find("         2         +KS*       JS        --        5S"), std::string::npos) << text;
  EXPECT_EQ(*ReadSavedGame(text).game, game);
}

TEST(SavedGame, ScoreEntries) {
  std::string error;
  const auto partnership = ParseScoreEntries("Us: 120, Them: -40", error);
  ASSERT_TRUE(partnership);
  EXPECT_EQ(*partnership, (std::vector<ScoreEntry>{{"Us", 120}, {"Them", -40}}));
  const auto atStart = ParseScoreEntries("S=0, W=30, N=0, E=10, ", error);
  ASSERT_TRUE(atStart);
  EXPECT_EQ(atStart->size(), 4u);
  for (const char* bad : {"Us: 12O", "Us: ", "120", "Us: 99999999", "Us: 1-2"}) {
    EXPECT_FALSE(ParseScoreEntries(bad, error)) << bad;
    EXPECT_NE(error.find("not a name and a number"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace fh
