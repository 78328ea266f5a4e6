// The simulation tool going on with a saved game: a game saved by the
// game's own flow in the middle of a hand is played on by the built tool,
// whose log starts with that hand as saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardModel.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "platform/core/HeadlessHost.h"
#include "records/SavedGame.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "sim/SimRun.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// Where the computer game is saved: the second hand, after three tricks,
// with one card of the fourth on the table.
constexpr int kSavedHand = 2;
// Round 4 means three tricks are complete, matching the three saved tricks checked below.
constexpr int kSavedRound = 4;
constexpr int kCardsOnTable = 1;

// Plays a computer game until the save point, saves it to `path` and stops.
void SaveComputerGameMidHand(const fs::path& path) {
  HeadlessHost host;
  Core core(host);
  core.CreateAll();
  // The computer plays every seat, so the game runs with no input.
  core.engine->m_flgAutoPlayout = true;
  bool saved = false;
  // The host calls this on each pump; it does nothing until the game reaches exactly the save
  // point.
  host.onPump = [&] {
    const clsPlayfield& pf = *core.playfield;
    if (saved || core.engine->m_GameState != GameState::NewTrick ||
        core.scorecard->GetHandNumInGame() != kSavedHand || pf.GetRound() != kSavedRound ||
        pf.PlayedCards() != kCardsOnTable)
      return;
    // The flag is set before saving so that later pumps return at once.
    saved = true;
    ASSERT_EQ(SaveGameFile(core, path.string()), "");
    // Both flags stop the engine, which lets NewGame return.
    core.engine->m_flgNewGame = core.engine->m_flgShuttingDown = true;
  };
  core.engine->NewGame();
  // If the game ends without meeting the save point, the test fails here.
  ASSERT_TRUE(saved) << "the game never reached the save point";
}

// The texts of a JSON array of strings that follows `key` in `line`.
std::vector<std::string> TextsAfter(const std::string& line, const std::string& key) {
  std::vector<std::string> texts;
  // The key must be followed directly by '['. Without it, the result is empty.
  const size_t open = line.find(key + "[");
  if (open == std::string::npos) return texts;
  // The first ']' after the key ends the array, so the texts must not contain ']'.
  const size_t close = line.find(']', open);
  // The search starts at the '[' after the key, past the key's own quotes. Each pass takes the
  // text up to the closing quote; the loop then looks for the next opening quote. For
  // `"kitty":["AS","JD"]` this yields AS and JD. An empty array yields nothing, because the first
  // quote found lies past `close`.
  for (size_t at = line.find('"', open + key.size()); at < close; at = line.find('"', at + 1)) {
    const size_t end = line.find('"', at + 1);
    texts.push_back(line.substr(at + 1, end - at - 1));
    at = end;
  }
  return texts;
}

// The texts are sorted so that comparisons ignore card order.
std::vector<std::string> SortedTexts(const std::vector<Card>& cards) {
  std::vector<std::string> texts;
  for (Card card : cards) texts.push_back(GetCardText(card));
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// A trick as the log writes its leader and plays.
std::string TrickJson(const SavedTrick& trick) {
  // The log writes each seat as the first letter of its name.
  const auto letter = [](int seat) { return GetSeatName(seat).substr(0, 1); };
  std::string json = "{\"leader\":\"" + letter(trick.leader) + "\",\"plays\":[";
  bool first = true;
  // Seats are taken in play order from the leader, wrapping around. With four seats and leader 2,
  // the order is 2, 3, 0, 1. Seats with no card are skipped.
  for (int k = 0; k < kSeatCount; ++k) {
    const int seat = (trick.leader + k) % kSeatCount;
    if (trick.cards[seat] == kNoCard) continue;
    json += std::string(first ? "" : ",") + "[\"" + letter(seat) + "\",\"" + GetCardText(trick.cards[seat]) + "\"]";
    first = false;
  }
  // Ending in "]," means the log's plays array must close here, with another field after it.
  return json + "],";
}

class SimResume : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The path is created on the heap because it is shared by the whole suite and outlives any one
    // test; TearDownTestSuite deletes it.
    savedFile = new fs::path(FreshFolder("saved") / "game.txt");
    // The game is saved once for the suite, and every test reads the same file.
    SaveComputerGameMidHand(*savedFile);
  }
  static void TearDownTestSuite() { delete savedFile; }

  static SavedGame Saved() {
    // The file is read again on each call. If reading fails, the failure is recorded and an empty
    // SavedGame is returned.
    const SavedGameReading reading = ReadSavedGameFile(savedFile->string());
    EXPECT_TRUE(reading.game) << reading.error;
    return reading.game.value_or(SavedGame{});
  }

  static fs::path* savedFile;
};

fs::path* SimResume::savedFile = nullptr;

TEST_F(SimResume, TheFirstHandLoggedIsTheSavedOneAndTheGamePlaysToItsEnd) {
  const SavedGame saved = Saved();
  ASSERT_EQ(saved.tricks.size(), static_cast<size_t>(kSavedRound - 1));

  const SimRun run = RunSimTool({"--resume", savedFile->string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("resume: " + savedFile->string() + "\n"), std::string::npos) << run.out;
  // The resumed game is counted in the tool's games total.
  EXPECT_NE(run.out.find("games: 1\n"), std::string::npos) << run.out;

  const std::vector<std::string> hands = Lines(Slurp(run.log));
  ASSERT_FALSE(hands.empty());
  const std::string& first = hands.front();
  EXPECT_NE(first.find("\"hand\":" + std::to_string(kSavedHand) + ","), std::string::npos) << first;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string letter = GetSeatName(seat).substr(0, 1);
    EXPECT_EQ(Sorted(TextsAfter(first, "\"" + letter + "\":")), SortedTexts(saved.seats[seat].dealt)) << letter;
  }
  EXPECT_EQ(Sorted(TextsAfter(first, "\"kitty\":")), SortedTexts(saved.kitty));
  EXPECT_NE(first.find("\"bids\":\"" + saved.bids + "\""), std::string::npos) << first;
  // Each trick is searched for from where the previous one was found, so the saved tricks must
  // appear in order.
  size_t at = first.find("\"tricks\":[");
  ASSERT_NE(at, std::string::npos);
  for (const SavedTrick& trick : saved.tricks) {
    at = first.find(TrickJson(trick), at);
    ASSERT_NE(at, std::string::npos) << "trick " << trick.round << " " << TrickJson(trick) << " in " << first;
  }

  // One game only, played to its end.
  for (const std::string& hand : hands) EXPECT_NE(hand.find("{\"game\":1,"), std::string::npos) << hand;
  EXPECT_NE(hands.back().find("\"game_over\":true"), std::string::npos) << hands.back();
}

TEST_F(SimResume, GamesCountTheGamesAfterTheSavedOne) {
  // --games counts games after the saved one: the saved game plus two makes three.
  const SimRun run = RunSimTool({"--resume", savedFile->string(), "--games", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("games: 3\n"), std::string::npos) << run.out;
  const std::vector<std::string> hands = Lines(Slurp(run.log));
  ASSERT_FALSE(hands.empty());
  EXPECT_NE(hands.back().find("{\"game\":3,"), std::string::npos) << hands.back();
}

struct DamagedCase {
  const char* what;
  std::string text;  // the file's content; empty: no file at all
};

TEST_F(SimResume, AFileThatCannotBeLoadedStopsTheToolWithOneLine) {
  const std::string good = Slurp(*savedFile);
  const SavedGame saved = Saved();
  // Well-formed files of impossible games, written by the record's writer.
  SavedGame doubled = saved;
  doubled.seats[kNorth].dealt.front() = saved.seats[kSouth].dealt.front();
  SavedGame notHeld = saved;
  const SavedTrick& firstTrick = saved.tricks.front();
  // The leader's first-trick card is replaced with the next seat's card, which the leader never
  // held.
  notHeld.tricks.front().cards[firstTrick.leader] = firstTrick.cards[(firstTrick.leader + 1) % kSeatCount];
  const DamagedCase cases[] = {
      {"missing", ""},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + std::string(300, '\0')},
      {"truncated", good.substr(0, good.size() / 5)},
      {"not a saved game", "Dear Sir,\r\nPlease find the game attached.\r\n"},
      {"the same card twice", WriteSavedGame(doubled)},
      {"a card its seat did not hold", WriteSavedGame(notHeld)},
  };
  for (const DamagedCase& c : cases) {
    // A fresh folder for each case means the "missing" case finds no file.
    const fs::path file = FreshFolder("damaged") / "game.txt";
    if (!c.text.empty()) std::ofstream(file, std::ios::binary) << c.text;
    const SimRun run = RunSimTool({"--resume", file.string()});
    EXPECT_EQ(run.status, kBadUsage) << c.what;
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 1u) << c.what << ": " << run.err;
    EXPECT_EQ(lines[0].rfind("fivehundred-sim: --resume: " + file.string() + ": ", 0), 0u) << lines[0];
    // There must be a reason after the prefix.
    EXPECT_GT(lines[0].size(), ("fivehundred-sim: --resume: " + file.string() + ": ").size()) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    // A file that cannot be loaded produces no output and no log.
    EXPECT_FALSE(fs::exists(run.log)) << c.what;
  }
}

TEST_F(SimResume, TheSavedRulesAreNotChangedOnTheCommandLine) {
  // The saved file carries its own rules, so any rule given on the command line is refused.
  ASSERT_NE(Saved().optionsForm, SavedOptionsForm::None);
  for (const std::vector<std::string>& rules :
       {std::vector<std::string>{"--variation", "Canadian"}, std::vector<std::string>{"--options", "Ink:Y"}}) {
    std::vector<std::string> args = rules;
    // --resume comes after the rule, so the rule is already on the command line when the file is
    // named.
    args.insert(args.end(), {"--resume", savedFile->string()});
    const SimRun run = RunSimTool(args);
    EXPECT_EQ(run.status, kBadUsage) << rules[0];
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("holds its own rules"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(run.log)) << rules[0];
  }
}

TEST_F(SimResume, AFileWithoutRulesTakesThemFromTheCommandLine) {
  SavedGame bare = Saved();
  // With the rules stripped from the file, the command line's variation and options apply, and
  // MSD:300 must appear in every hand.
  bare.optionsForm = SavedOptionsForm::None;
  bare.options.clear();
  bare.diagnostics.clear();
  const fs::path file = FreshFolder("bare") / "game.txt";
  std::ofstream(file, std::ios::binary) << WriteSavedGame(bare);
  const SimRun run = RunSimTool({"--resume", file.string(), "--variation", "Australian", "--options", "MSD:300"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> hands = Lines(Slurp(run.log));
  ASSERT_FALSE(hands.empty());
  EXPECT_NE(hands.front().find("\"bids\":\"" + bare.bids + "\""), std::string::npos) << hands.front();
  for (const std::string& hand : hands) EXPECT_NE(hand.find("\"MSD\":300"), std::string::npos) << hand;
}

// The two sides' numbers of a JSON object such as "scores" in `line`.
std::pair<long, long> Sides(const std::string& line, const std::string& object) {
  const size_t at = line.find("\"" + object + "\":{");
  // A pair of sentinel values is returned when the object is absent.
  if (at == std::string::npos) return {-99999, -99999};
  const auto number = [&](const std::string& key) {
    // The value starts after the key, its two quotes and the colon, hence size + 3. For
    // `"NS":120,` this reads 120. The search starts at the object, so it takes the first such key
    // after it.
    return std::stol(line.substr(line.find("\"" + key + "\":", at) + key.size() + 3));
  };
  return {number("NS"), number("WE")};
}

struct ScoredCase {
  SavedScoreAfter after;
  int firstHand;  // the number of the first hand dealt
  long nsBefore;  // the scores the first hand starts from
  long weBefore;
};

// A game saved after a scored hand goes on from the scores after it with the
// next dealer; one saved after its end starts a new game.
TEST_F(SimResume, AScoredHandOrAFinishedGameGoesOnWithTheNextDeal) {
  // After a scored hand, the first hand logged is kSavedHand, starting from 50 and 20. After a
  // finished game, a new game starts at hand 1 from nothing.
  const ScoredCase cases[] = {{SavedScoreAfter::Hand, kSavedHand, 50, 20}, {SavedScoreAfter::Game, 1, 0, 0}};
  for (const ScoredCase& c : cases) {
    SavedGame scored = Saved();
    scored.after = c.after;
    scored.resultLines = {"West made 6NT."};
    // North-South stand at 50 and West-East at 20.
    scored.scoreAfter = "S=50, W=20, N=50, E=20,";
    const fs::path file = FreshFolder("scored") / "game.txt";
    std::ofstream(file, std::ios::binary) << WriteSavedGame(scored);
    const SimRun run = RunSimTool({"--resume", file.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> hands = Lines(Slurp(run.log));
    ASSERT_FALSE(hands.empty());
    const std::string& first = hands.front();
    // The next dealer is the seat after the saved dealer, wrapping around.
    const std::string nextDealer = GetSeatName((scored.dealer + 1) % kSeatCount).substr(0, 1);
    if (c.after == SavedScoreAfter::Hand) {
      EXPECT_NE(first.find("\"dealer\":\"" + nextDealer + "\""), std::string::npos) << first.substr(0, 100);
    }
    EXPECT_NE(first.find("{\"game\":1,\"hand\":" + std::to_string(c.firstHand) + ","), std::string::npos)
        << first.substr(0, 100);
    const auto [nsScore, weScore] = Sides(first, "scores");
    const auto [nsPoints, wePoints] = Sides(first, "points");
    // The hand's points taken from the score give the score before the hand. For example, 130 with
    // 80 points gives 50.
    EXPECT_EQ(nsScore - nsPoints, c.nsBefore);
    EXPECT_EQ(weScore - wePoints, c.weBefore);
    EXPECT_NE(hands.back().find("\"game_over\":true"), std::string::npos);
  }
}

TEST(SimResumeUsage, TheUsageNamesTheOption) {
  const SimRun run = RunSim({"--help"});
  EXPECT_EQ(run.status, 0);
  // The help text lists the --resume option with its FILE argument.
  EXPECT_NE(run.out.find("--resume FILE"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace fh::test
