/*
 * Checks clsScorecard's hand scoring and result texts, the score history, the new-game reset, the
 * winner and loser, and the game-end test on top of the rules fixture. Each case builds a finished
 * hand with Hand, which clears bids and history, gives the maker the bid and sets every seat's
 * tricks, then calls ScoreHand, HandStatistics or IsGameOver. Partnership scores are read by side
 * code (200 for Ann and Odile, 100 for Yvette and Bettina) and cutthroat scores by seat. Rule
 * values are set anew on each pass because the fixture's scorecard keeps them between cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RulesFixture.h"

namespace fh::test {
namespace {

class Scoring : public RulesFixture {
 protected:
  // A finished hand: the maker's bid and every seat's tricks.
  void Hand(int maker, int bid, std::array<int, 4> taken) {
    contract().ResetBidHistory();
    contract().SetAllBids(-2, -2, -2, -2);
    contract().SetBid(maker, bid);
    contract().SetAllTaken(taken[0], taken[1], taken[2], taken[3]);
  }
  SeatNames names{"Ann", "Yvette", "Odile", "Bettina"};
};

// A partnership case holds the starting scores, each side's expected gain and the two result
// lines. The trailing fields default to the rules most cases use: 10 a trick, defence capped at
// 490, slam bonus 250, Open Misere worth 500, and must contract to win.
struct TeamCase {
  const char* what;
  int maker, bid;
  std::array<int, 4> taken;
  int nsStart, weStart;
  int nsGain, weGain;
  std::string nsText, weText;
  // Rule changes from the defaults.
  bool american = false;
  int perTrick = 10, maxDefense = 490, slamBonus = 250, openMisere = 500;
  bool mustContract = true;
};

TEST_F(Scoring, PartnershipHands) {
  // The defence scores 10 a trick, so 3 tricks give 30. Starting on 480 with the cap at 490 it
  // gets only 10. With must contract to win and no cap it stops at 499, so 480 gains 19 and 510
  // gains -11. A slam pays the 250 bonus only when that exceeds the bid, so 8 Hearts (300) pays
  // 300. A failed contract loses the bid.
  const TeamCase cases[] = {
      {"made", 0, 200, {4, 2, 3, 1}, 0, 0, 200, 30,
       "Ann and Odile bid 7 tricks in Hearts\r\nand made the contract, winning 200 points.",
       "Yvette and Bettina failed to defeat\r\nthe bid but still won 30 points."},
      {"defence capped", 1, 40, {2, 3, 2, 3}, 480, 0, 10, 40,
       "Ann and Odile failed to defeat\r\nthe bid but still won 10 points.",
       "Yvette and Bettina bid 6 tricks in Spades\r\nand made the contract, winning 40 points."},
      {"no cap, no contract needed", 1, 40, {2, 3, 2, 3}, 470, 0, 40, 40,
       "Ann and Odile failed to defeat\r\nthe bid but still won 40 points.",
       "Yvette and Bettina bid 6 tricks in Spades\r\nand made the contract, winning 40 points.",
       false, 10, 0, 250, 500, false},
      {"must contract to win", 1, 140, {1, 4, 2, 3}, 480, 0, 19, 140,
       "Ann and Odile failed to defeat\r\nthe bid but still won 19 points (must contract to win)",
       "Yvette and Bettina bid 7 tricks in Spades\r\nand made the contract, winning 140 points.",
       false, 10, -2},
      {"must contract to win above the end", 1, 40, {2, 3, 2, 3}, 510, 0, -11, 40,
       "Ann and Odile failed to defeat\r\nthe bid but still won -11 points (must contract to win)",
       "Yvette and Bettina bid 6 tricks in Spades\r\nand made the contract, winning 40 points.",
       false, 10, -2},
      {"slam", 0, 200, {5, 0, 5, 0}, 0, 0, 250, 0,
       "Ann and Odile took all the tricks for a slam,\r\nwinning 250 points.",
       "Yvette and Bettina failed to defeat\r\nthe bid, winning no points."},
      {"slam worth less than the bid", 2, 300, {5, 0, 5, 0}, 0, 0, 300, 0,
       "Ann and Odile bid 8 tricks in Hearts\r\nand made the contract, winning 300 points.",
       "Yvette and Bettina failed to defeat\r\nthe bid, winning no points."},
      {"no slam bonus", 0, 200, {5, 0, 5, 0}, 0, 0, 200, 0,
       "Ann and Odile bid 7 tricks in Hearts\r\nand made the contract, winning 200 points.",
       "Yvette and Bettina failed to defeat\r\nthe bid, winning no points.",
       false, 10, 490, 0},
      {"failed", 0, 240, {4, 2, 3, 1}, 0, 0, -240, 30,
       "Ann and Odile bid 8 tricks in Spades\r\nand failed to make the contract, losing 240 points.",
       "Yvette and Bettina successfully defeated\r\nthe bid for 30 points."},
      {"failed, no defence points", 0, 240, {4, 2, 3, 1}, 0, 0, -240, 0,
       "Ann and Odile bid 8 tricks in Spades\r\nand failed to make the contract, losing 240 points.",
       "Yvette and Bettina successfully defeated\r\nthe bid.",
       false, 0},
      {"No Trump", 3, 120, {2, 3, 2, 3}, 0, 0, 40, 120,
       "Ann and Odile failed to defeat\r\nthe bid but still won 40 points.",
       "Yvette and Bettina bid 6 tricks in No Trump\r\nand made the contract, winning 120 points."},
      {"Misere made", 0, 250, {0, 6, 0, 4}, 0, 0, 250, 0,
       "Ann bid Misere and made\r\nthe contract, winning 250 points.",
       "Yvette and Bettina failed to defeat\r\nthe Misere bid."},
      {"Misere failed", 0, 250, {1, 5, 0, 4}, 0, 0, -250, 0,
       "Ann bid Misere and failed\r\nto make the contract, losing 250 points.",
       "Yvette and Bettina successfully defeated\r\nthe Misere bid."},
      {"Open Misere made", 2, 490, {0, 6, 0, 4}, 0, 0, 300, 0,
       "Odile bid Open Misere and made\r\nthe contract, winning 300 points.",
       "Yvette and Bettina failed to defeat\r\nthe Open Misere bid.",
       false, 10, 490, 250, 300},
      {"Open Misere failed", 0, 490, {2, 4, 0, 4}, 0, 0, -500, 0,
       "Ann bid Open Misere and failed to make\r\nthe contract, losing 500 points.",
       "Yvette and Bettina successfully defeated\r\nthe Open Misere bid."},
      {"Nullo failed", 0, 250, {2, 4, 0, 4}, 0, 0, -250, 20,
       "Ann bid Nullo and failed\r\nto make the contract, losing 250 points.",
       "Yvette and Bettina successfully defeated the\r\nNullo bid for 20 points.",
       true},
      {"Nullo made", 0, 250, {0, 6, 0, 4}, 0, 0, 250, 0,
       "Ann bid Nullo and made\r\nthe contract, winning 250 points.",
       "Yvette and Bettina failed to defeat the\r\nNullo bid.",
       true},
      {"Open Nullo made", 0, 490, {0, 6, 0, 4}, 0, 0, 500, 0,
       "Ann bid Open Nullo and made\r\nthe contract, winning 500 points.",
       "Yvette and Bettina failed to defeat the\r\nOpen Nullo bid.",
       true},
      {"Open Nullo failed", 1, 490, {5, 1, 4, 0}, 0, 0, 10, -500,
       "Ann and Odile successfully defeated the\r\nOpen Nullo bid for 10 points.",
       "Yvette bid Open Nullo and failed to make\r\nthe contract, losing 500 points.",
       true},
  };
  // Misere and Nullo are played alone and name one player. The Nullo defence scores 10 for each of
  // the maker's tricks, while the Misere defence scores nothing. Every rule and both starting
  // scores are set on each pass, so no case inherits settings or totals.
  for (const TeamCase& c : cases) {
    rules().SetAmerican(c.american);
    rules().SetPointsForTrick(c.perTrick);
    rules().SetMaxScoreFromDefense(c.maxDefense);
    rules().m_iSlamBonus = c.slamBonus;
    rules().SetPointsforOpenMisere(c.openMisere);
    rules().SetMustWinContractToWin(c.mustContract);
    rules().SetScore(200, c.nsStart);
    rules().SetScore(100, c.weStart);
    Hand(c.maker, c.bid, c.taken);
    rules().ScoreHand(names);
    EXPECT_EQ(rules().GetScore(200), c.nsStart + c.nsGain) << c.what;
    EXPECT_EQ(rules().GetScore(100), c.weStart + c.weGain) << c.what;
    EXPECT_EQ(rules().GetScoreText(0), c.nsText) << c.what;
    EXPECT_EQ(rules().GetScoreText(1), c.weText) << c.what;
    // Partnership scoring fills two text lines only, and the third stays empty.
    EXPECT_EQ(rules().GetScoreText(2), "") << c.what;
  }
}

// After SetVariation(215, false) each seat scores alone and North does not play, as the cutthroat
// expectations show.
class Cutthroat : public Scoring {
 protected:
  void SetUp() override {
    Scoring::SetUp();
    rules().SetVariation(215, false);
  }
};

TEST_F(Cutthroat, EverySeatScoresAlone) {
  struct Case {
    const char* what;
    int maker, bid;
    std::array<int, 4> taken;
    bool american;
    std::array<int, 4> gains;
    std::array<std::string, 3> lines;
  };
  // Each defender scores 10 a trick, so Ann and Bettina get 20 each when Yvette's 7 Spades takes
  // only 6. Under Nullo each defender scores the maker's tricks, 2 × 10 = 20, whatever the
  // defender took.
  const Case cases[] = {
      {"defeated: the maker's tricks decide", 1, 140, {2, 6, 0, 2}, false, {20, -140, 0, 20},
       {"Ann successfully defeated\r\nthe bid for 20 points.",
        "Yvette bid 7 tricks in Spades\r\nand failed to make the contract, losing 140 points.",
        "Bettina successfully defeated\r\nthe bid for 20 points."}},
      {"made", 1, 140, {2, 7, 0, 1}, false, {20, 140, 0, 10},
       {"Ann failed to defeat\r\nthe bid but still won 20 points.",
        "Yvette bid 7 tricks in Spades\r\nand made the contract, winning 140 points.",
        "Bettina failed to defeat\r\nthe bid but still won 10 points."}},
      {"Nullo: the defence scores the maker's tricks", 1, 250, {5, 2, 0, 3}, true, {20, -250, 0, 20},
       {"Ann successfully defeated the\r\nNullo bid for 20 points.",
        "Yvette bid Nullo and failed\r\nto make the contract, losing 250 points.",
        "Bettina successfully defeated the\r\nNullo bid for 20 points."}},
  };
  for (const Case& c : cases) {
    rules().SetAmerican(c.american);
    // Cutthroat keeps one score per seat, so each seat is zeroed.
    for (int seat = 0; seat < 4; ++seat) rules().SetScore(seat, 0);
    Hand(c.maker, c.bid, c.taken);
    rules().ScoreHand(names);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(rules().GetScore(seat), c.gains[seat]) << c.what << " seat " << seat;
    // North sits out, so East writes into North's line.
    for (int line = 0; line < 3; ++line) EXPECT_EQ(rules().GetScoreText(line), c.lines[line]) << c.what;
    EXPECT_EQ(rules().GetScoreText(3), "") << c.what;
  }
}

// HandStatistics lists counter names for the hand. When South or North made the bid, "-IBidsTaken"
// comes first, followed by the outcome, while an opponents' contract gives one entry. 10 Hearts
// (500) with all ten tricks counts as "-IMade", whereas 7 Hearts with all ten gives "-IMarched".
TEST_F(Scoring, HandResultsCountedForTheHuman) {
  struct Case { int maker, bid; std::array<int, 4> taken; std::vector<std::string> counters; };
  const Case cases[] = {
      {0, 200, {4, 2, 3, 1}, {"-IBidsTaken", "-IMade"}},
      {2, 200, {5, 0, 5, 0}, {"-IBidsTaken", "-IMarched"}},
      {0, 500, {5, 0, 5, 0}, {"-IBidsTaken", "-IMade"}},
      {0, 240, {3, 2, 3, 2}, {"-IBidsTaken", "-TEuchred"}},
      {0, 250, {0, 6, 0, 4}, {"-IBidsTaken", "-GoAlone"}},
      {2, 490, {3, 3, 1, 3}, {"-IBidsTaken", "-TEuchred"}},
      {1, 200, {0, 5, 0, 5}, {"-TMarched"}},
      {1, 200, {1, 4, 2, 3}, {"-TMade"}},
      {3, 200, {2, 2, 2, 4}, {"-IEuchred"}},
      {1, 250, {6, 0, 4, 0}, {"-TMade"}},
      {1, 250, {5, 1, 4, 0}, {"-IEuchred"}},
  };
  for (const Case& c : cases) {
    Hand(c.maker, c.bid, c.taken);
    EXPECT_EQ(rules().HandStatistics(), c.counters) << "maker " << c.maker << " bid " << c.bid;
  }
}

TEST_F(Scoring, SoundOfTheHand) {
  struct Case { int maker, bid; std::array<int, 4> taken; int sound; };
  // All ten tricks on 7 Hearts give the slam sound and a made bid the win sound. Either side's
  // failure gives the lost sound: an opponents' contract made against South, or South's own bid
  // defeated.
  const Case cases[] = {
      {0, 200, {5, 0, 5, 0}, clsScorecard::kSoundSlam},
      {0, 200, {4, 2, 3, 1}, clsScorecard::kSoundHandWon},
      {1, 200, {1, 4, 2, 3}, clsScorecard::kSoundHandLost},
      {0, 240, {4, 2, 3, 1}, clsScorecard::kSoundHandLost},
  };
  for (const Case& c : cases) {
    rules().ResetScore();
    Hand(c.maker, c.bid, c.taken);
    EXPECT_EQ(rules().ScoreHand(names), c.sound) << "maker " << c.maker << " bid " << c.bid;
  }
}

TEST_F(Scoring, ScoreHistory) {
  // AddScore by seat or by side updates the side total: seat 0 adds to 200, and seat 2 reads it
  // back as 40 + 120 = 160. Only calls with true enter the current hand's row, so 100 ends at -50
  // while its row 3 shows -60.
  rules().SetScore(200, 40);
  rules().ResetScoreHistory();
  rules().SetHandNumInGame(3);
  rules().AddScore(0, 120, true);
  rules().AddScore(100, -60, true);
  rules().AddScore(3, 10, false);
  EXPECT_EQ(rules().GetScore(200), 160);
  EXPECT_EQ(rules().GetScore(2), 160);
  EXPECT_EQ(rules().GetScore(100), -50);
  EXPECT_EQ(rules().GetScoreHistory(2, 3), "120");
  EXPECT_EQ(rules().GetScoreHistory(1, 3), "-60");
  EXPECT_EQ(rules().GetScoreHistory(2, 0), "40");
  EXPECT_EQ(rules().GetScoreHistory(0, 3), "") << "sides are read through North and West";
  EXPECT_EQ(rules().GetScoreHistory(3, 3), "");
  // Row 51 is out of range and reads as empty.
  EXPECT_EQ(rules().GetScoreHistory(2, 51), "");
  EXPECT_EQ(rules().GetScore(kNone), 0);
  EXPECT_EQ(rules().GetScore(7), 0);

  // The end totals are read by seat: South 160 and East -50.
  rules().SetEndScoreHistory();
  EXPECT_EQ(rules().GetEndScoreHistory(0), 160);
  EXPECT_EQ(rules().GetEndScoreHistory(3), -50);

  rules().SetHandNumInGame(51);
  // A score added on hand 51 still reaches the total, even though no row holds it.
  rules().AddScore(200, 5, true);
  EXPECT_EQ(rules().GetScore(200), 165);

  // Resetting writes the current totals into row 0 and leaves later rows reading "0".
  rules().ResetScoreHistory();
  EXPECT_EQ(rules().GetScoreHistory(2, 3), "0");
  EXPECT_EQ(rules().GetScoreHistory(2, 0), "165");
}

TEST_F(Scoring, NewGameStartScores) {
  struct Case { bool teams; int handicap; bool laps; std::array<int, 4> before; std::array<int, 4> after; };
  // ResetScore starts a new game: hand number 1 and cleared old score texts. A negative handicap
  // goes to South's side (-50 gives North-South 50, and in cutthroat -20 gives South 20). A
  // positive one goes to the others (30 to West-East, or to West and East). With laps a score
  // above 500 keeps only its excess (560 → 60, and 530 → 30 + 20 = 50), while lower scores drop to
  // 0.
  const Case cases[] = {
      {true, 0, false, {0, 300, 560, 0}, {0, 0, 0, 0}},
      {true, -50, false, {0, 0, 0, 0}, {0, 0, 50, 0}},
      {true, 30, false, {0, 0, 0, 0}, {0, 30, 0, 0}},
      {true, 0, true, {0, 300, 560, 0}, {0, 0, 60, 0}},
      {true, 20, true, {0, 530, 100, 0}, {0, 50, 0, 0}},
      {true, 0, true, {0, 200, 480, 0}, {0, 0, 0, 0}},
      {false, 30, false, {0, 0, 0, 0}, {0, 30, 0, 30}},
      {false, -20, true, {510, 100, 0, 200}, {30, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    rules().Set3Player(!c.teams);
    rules().m_iHandicapPoints = c.handicap;
    rules().SetLaps(c.laps);
    // Side codes are used in partnerships and seats in cutthroat, both here and for the scores set
    // below.
    for (int i = 0; i < 4; ++i) rules().SetScoreHidden(c.teams ? (i % 2 ? 100 : 200) : i, 0);
    for (int i = 0; i < 4; ++i)
      if (c.before[i]) rules().SetScore(c.teams ? (i % 2 ? 100 : 200) : i, c.before[i]);
    rules().SetHandNumInGame(9);
    rules().SetOldScore1("S=10, W=0, N=0, E=0");
    rules().SetOldScore2("x");
    rules().ResetScore();
    if (c.teams) {
      EXPECT_EQ(rules().GetScore(200), c.after[2]) << c.handicap << " " << c.laps;
      EXPECT_EQ(rules().GetScore(100), c.after[1]) << c.handicap << " " << c.laps;
    } else {
      for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(rules().GetScore(seat), c.after[seat]) << seat;
    }
    EXPECT_EQ(rules().GetHandNumInGame(), 1);
    EXPECT_EQ(rules().GetOldScore1(), "S=0, W=0, N=0, E=0");
    EXPECT_EQ(rules().GetOldScore2(), "");
  }
}

TEST_F(Scoring, WinnerLoserAndNames) {
  rules().SetScore(200, 300);
  rules().SetScore(100, 300);
  // Equal partnership scores make 100 both the winner and the loser.
  EXPECT_EQ(rules().GetWinner(), 100);
  EXPECT_EQ(rules().GetLoser(), 100);
  rules().SetScore(200, 310);
  EXPECT_EQ(rules().GetWinner(), 200);
  EXPECT_EQ(rules().GetLoser(), 100);
  EXPECT_EQ(clsScorecard::GetName(200, names), "Ann and Odile");
  EXPECT_EQ(clsScorecard::GetName(3, names), "Bettina");
  EXPECT_EQ(rules().GetGameScoreText1(), "Us: 310");
  EXPECT_EQ(rules().GetGameScoreText2(), "Them: 300");

  // When the pair's text is too long, both names are cut to eight letters. A ten-letter name
  // beside "Bob" stays whole.
  names[1] = "Alexandria";
  names[3] = "Bartholomew";
  EXPECT_EQ(clsScorecard::GetName(100, names), "Alexandr and Bartholo");
  names[3] = "Bob";
  EXPECT_EQ(clsScorecard::GetName(100, names), "Alexandria and Bob");

  rules().SetVariation(215, false);
  struct Case { std::array<int, 4> scores; int winner, loser; };
  // North is ignored even on 900 or -900, and ties go to the lower seat, so 50/50/50 gives South
  // as both winner and loser.
  for (const Case& c : {Case{{100, 200, 900, 200}, 1, 0}, Case{{200, 200, -900, 100}, 0, 3},
                        Case{{50, 50, 0, 50}, 0, 0}}) {
    for (int seat = 0; seat < 4; ++seat) rules().SetScore(seat, c.scores[seat]);
    EXPECT_EQ(rules().GetWinner(), c.winner) << "North sits out and does not count";
    EXPECT_EQ(rules().GetLoser(), c.loser);
  }
  EXPECT_EQ(rules().GetGameScoreText1(), "S: 50, W: 50");
  EXPECT_EQ(rules().GetGameScoreText2(), "E: 50");
}

class GameEnd : public Scoring {};

TEST_F(GameEnd, Partnership) {
  const std::string pointsTie =
      "The game would normally end at 500 points, except the winner(s) are currently tied.  Therefore another "
      "hand will be played until one player emerges the winner!";
  const std::string handsTie =
      "The game would normally end at 10 hands, except the winner(s) are currently tied.  Therefore another hand "
      "will be played until one player emerges the winner!";
  struct Case {
    int hand, limit, ns, we, negative;
    bool over;
    std::vector<std::string> messages;
    std::string reason;
  };
  // With no hand limit, a side on 500 or more ends the game, unless the top scores tie, which adds
  // the tie message and plays on. A side at -500 or below also ends it, but with the negative end
  // score at -2, -510 does not. With a limit of 10, hand 10 ends on a clear leader and sets the
  // reason to "handlimit", while at hand 5 the reason stays "scorelimit".
  const Case cases[] = {
      {1, 0, 520, 300, -500, true, {}, "scorelimit"},
      {1, 0, 300, 500, -500, true, {}, "scorelimit"},
      {1, 0, 490, 480, -500, false, {}, "scorelimit"},
      {1, 0, 520, 520, -500, false, {pointsTie}, "scorelimit"},
      {10, 10, 300, 200, -500, true, {}, "handlimit"},
      {10, 10, 300, 300, -500, false, {handsTie}, "handlimit"},
      {5, 10, 300, 200, -500, false, {}, "scorelimit"},
      {1, 0, -510, 100, -500, true, {}, "scorelimit"},
      {1, 0, 100, -500, -500, true, {}, "scorelimit"},
      {1, 0, -510, 100, -2, false, {}, "scorelimit"},
  };
  for (const Case& c : cases) {
    rules().SetHandNumInGame(c.hand);
    rules().m_iGameHandLimit = c.limit;
    rules().m_iNegGameEndScore = c.negative;
    rules().SetScore(200, c.ns);
    rules().SetScore(100, c.we);
    const clsScorecard::GameOverCheck check = rules().IsGameOver();
    EXPECT_EQ(check.over, c.over) << c.ns << ":" << c.we << " hand " << c.hand;
    EXPECT_EQ(check.tieMessages, c.messages) << c.ns << ":" << c.we;
    EXPECT_EQ(rules().GetGameEndReason(), c.reason);
  }
}

TEST_F(GameEnd, Cutthroat) {
  const std::string tie =
      "The game would normally end at 500 points, except the winners are currently tied.  Therefore another hand "
      "will be played until one player emerges the winner!";
  struct Case {
    int hand, limit;
    std::array<int, 4> scores;
    bool over;
    std::vector<std::string> messages;
  };
  // Cutthroat applies the same tests over the playing seats, so North's 900 ends nothing and 500
  // against 500 ties. At the hand limit a tie for first plays on, while a clear leader ends the
  // game.
  const Case cases[] = {
      {1, 0, {100, 510, 0, 200}, true, {}},
      {1, 0, {510, 100, 0, 200}, true, {}},
      {1, 0, {500, 500, 0, 100}, false, {tie}},
      {1, 0, {100, 200, 900, 300}, false, {}},
      {8, 8, {300, 300, 0, 100}, false, {tie}},
      {8, 8, {300, 100, 0, 200}, true, {}},
      {1, 0, {-500, 100, 0, 200}, true, {}},
      {1, 0, {100, 200, 0, -600}, true, {}},
  };
  rules().SetVariation(215, false);
  for (const Case& c : cases) {
    rules().SetHandNumInGame(c.hand);
    rules().m_iGameHandLimit = c.limit;
    for (int seat = 0; seat < 4; ++seat) rules().SetScore(seat, c.scores[seat]);
    const clsScorecard::GameOverCheck check = rules().IsGameOver();
    EXPECT_EQ(check.over, c.over) << c.scores[0] << " " << c.scores[1] << " " << c.scores[3];
    EXPECT_EQ(check.tieMessages, c.messages) << c.scores[0];
  }
}

}  // namespace
}  // namespace fh::test
