// Damaged, hostile and foreign files give a reason that names what is
// wrong, and never a record.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"
#include "records/SavedGame.h"
#include "records/SavedGameSample.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

// The sample's text with the first `from` replaced by `to`.
std::string SampleWith(const std::string& from, const std::string& to) {
  std::string text = WriteSavedGame(test::SampleGame());
  // When `from` is absent, this records a failure and returns the sample unchanged, which then
  // reads as a game and also fails the case.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Cuts a whole line, including its line end when `line` carries one, as in the Clubs case.
std::string SampleWithout(const std::string& line) { return SampleWith(line, ""); }

// Each case builds its text from a fresh sample when called. Most swap a single token so the rest
// stays valid, and rows of the play history keep their column widths ("9S*       7S" for "9S
// 7S"). The binary case gives its length, 17, because the literal holds a NUL at byte 13, right
// after the 13 characters of "FIVE HUNDRED ". "9999999999" is ten digits but exceeds 4294967295,
// the largest 32-bit unsigned value.
const struct Damage {
  const char* name;
  std::function<std::string()> text;
  // Matched as a substring of the error, so a short piece such as "is missing" is enough.
  const char* reason;
} kDamages[] = {
    {"rank_not_a_card", [] { return SampleWith("S) T 8 7", "S) T 8 X"); },
     "North's Spades line holds \"X\", which is not a card."},
    {"joker_off_the_spades_line", [] { return SampleWith("H) J 9 8", "H) J 9 L"); },
     "North's Hearts line holds \"L\", which is not a card."},
    {"card_dealt_twice", [] { return SampleWith("S) T 8 7", "S) T 8 A"); }, "The AS is dealt twice (South and North)."},
    {"kitty_card_held", [] { return SampleWith("Kitty: 6D,5D,4H", "Kitty: 6D,5D,AS"); },
     "The AS is dealt twice (South and the kitty)."},
    {"kitty_not_a_card", [] { return SampleWith("Kitty: 6D,5D,4H", "Kitty: 6D,5D,4X"); },
     "The kitty holds \"4X\", which is not a card."},
    {"eleven_cards", [] { return SampleWith("D) A K Q", "D) A K Q 2"); }, "South holds more than 10 cards."},
    {"kitty_of_seven", [] { return SampleWith("Kitty: 6D,5D,4H", "Kitty: 6D,5D,4H,2D,3D,4D,2C"); },
     "The kitty holds more than 6 cards."},
    {"suit_line_missing", [] { return SampleWithout("C) J 9  \r\n"); },
     "South's Clubs line (\"C)\") is missing or damaged."},
    {"no_kitty_line", [] { return SampleWithout("Kitty: 6D,5D,4H"); }, "The kitty line (\"Kitty: \") is missing."},
    {"no_seat_blocks", [] { return ReplaceAll(WriteSavedGame(test::SampleGame()), "(Bid ", "(Bod "); },
     "No hands were found"},
    {"cut_after_north", [] { return WriteSavedGame(test::SampleGame()).substr(0, 400); }, "is missing"},
    {"call_not_a_call", [] { return SampleWith("Bids: 7S,P,P,P,", "Bids: 7S,P,11S,P,"); },
     "The auction (\"Bids: \") holds \"11S\", which is not a call."},
    {"discard_not_a_card", [] { return SampleWith("discarded 6D,5D,4H.", "discarded 6D,5D,4Z."); },
     "The discards hold \"4Z\", which is not a card."},
    {"deal_number_not_a_number", [] { return SampleWith("123456789E", "12345678901234E"); }, "is not a number."},
    {"deal_number_past_32_bits", [] { return SampleWith("123456789E", "9999999999E"); }, "is not a number."},
    {"trick_card_not_a_card", [] { return SampleWith("+AS*", "+AX*"); },
     "Round 1 of the play history holds \"AX\", which is not a card."},
    {"card_played_twice", [] { return SampleWith("+KS*", "+AS*"); }, "The AS is played twice (rounds 1 and 2)."},
    {"rounds_out_of_order", [] { return SampleWith("         2         +KS*", "         5         +KS*"); },
     "The play history lists round 5 where round 2 belongs."},
    {"two_winners", [] { return SampleWith("9S        7S", "9S*       7S"); }, "Round 1 of the play history has two winners."},
    {"no_leader", [] { return SampleWith("+AS*", " AS*"); }, "Round 1 of the play history has no leader (\"+\")."},
    {"card_missing_from_a_row", [] { return SampleWith("7S        4S", "7S"); },
     "Round 1 of the play history lists 3 cards for 4 players."},
    {"score_not_a_number", [] { return SampleWith("Us: 120", "Us: 1x0"); },
     "The score \"Us: 1x0\" is not a name and a number."},
    {"dealer_not_a_seat", [] { return SampleWith("[3]", "[7]"); }, "names no dealer ([0] to [3])."},
    {"hand_number_not_a_number", [] { return SampleWith("#2:", "#two:"); }, "The hand number in"},
    {"not_a_saved_game", [] { return std::string("Dear Alex,\r\nthanks for the game of bridge.\r\n"); },
     "This is not a saved Five Hundred game"},
    {"binary", [] { return std::string("FIVE HUNDRED \0\x01\x02\xff", 17); }, "binary data at byte 13."},
    {"several_megabytes", [] { return WriteSavedGame(test::SampleGame()) + std::string(3 * 1024 * 1024, 'x'); },
     "a saved game is never larger than 1024 KB."},
    {"huge_line", [] { return SampleWith("East dealt.", std::string(5000, 'E')); }, "5000 characters long"},
};

// A case passes only if no record comes back and the error contains its reason. The failure
// message prints the whole error beside the piece it lacks.
TEST(SavedGameDamaged, EachDamageIsNamed) {
  for (const Damage& damage : kDamages) {
    const SavedGameReading reading = ReadSavedGame(damage.text());
    EXPECT_FALSE(reading.game) << damage.name;
    EXPECT_NE(reading.error.find(damage.reason), std::string::npos)
        << damage.name << ": \"" << reading.error << "\" does not say \"" << damage.reason << "\"";
  }
}

// A file one byte over kMaxSavedGameBytes is refused for its size. A name with no file and a
// folder both give the missing-file reason. A well-formed file on disk reads back equal to the
// sample.
TEST(SavedGameDamaged, FilesTooLargeOrMissing) {
  const auto folder = test::FreshFolder("savedgame");
  const auto big = folder / "big.txt";
  WriteTextFile(big, std::string(kMaxSavedGameBytes + 1, ' '));
  EXPECT_NE(ReadSavedGameFile(big.string()).error.find("never larger"), std::string::npos);
  EXPECT_NE(ReadSavedGameFile((folder / "none.txt").string()).error.find("There is no saved game"), std::string::npos);
  EXPECT_NE(ReadSavedGameFile(folder.string()).error.find("There is no saved game"), std::string::npos);
  const auto good = folder / "good.txt";
  WriteTextFile(good, WriteSavedGame(test::SampleGame()));
  const SavedGameReading reading = ReadSavedGameFile(good.string());
  ASSERT_TRUE(reading.game) << reading.error;
  EXPECT_EQ(*reading.game, test::SampleGame());
}

TEST(SavedGameDamaged, LinesPastTheBoundAreNotRead) {
  // A saved game followed by endless text reads; the text is not looked at.
  std::string text = WriteSavedGame(test::SampleGame());
  // Twice kMaxSavedGameLines extra lines put the text far past the line bound, yet the game
  // written before them must still read.
  for (size_t i = 0; i < 2 * kMaxSavedGameLines; ++i) text += "more text\r\n";
  EXPECT_TRUE(ReadSavedGame(text).game);
}

}  // namespace
}  // namespace fh
