#pragma once
// The saved game: a game in progress as a plain text file that a person can
// read and print. This is the record the file holds and its text form; the
// record knows nothing of the engine (flow fills it and restores from it).
//
// The text holds, in order: the title, the players, a diagram of the hands
// as dealt with each seat's bid, the kitty, the auction, the discards, the
// table of tricks, the scores and the option string.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Vocabulary.h"

namespace fh {

// Bounds of what the reader accepts. A saved game is a few kilobytes; text
// pasted from a web page carries markup, so the file may be larger, but
// never megabytes. Lines count after empty ones are dropped.
inline constexpr std::size_t kMaxSavedGameBytes = 1024 * 1024;
inline constexpr std::size_t kMaxSavedGameLineLength = 1000;
inline constexpr std::size_t kMaxSavedGameLines = 500;
// The store's limits: ten cards dealt to a seat, six in the kitty.
inline constexpr int kMaxSavedHandCards = 10;
inline constexpr int kMaxSavedKittyCards = 6;
inline constexpr int kMaxSavedRounds = 10;

// One seat's block of the hands diagram.
struct SavedSeat {
  // The seat has a place at the table (its block and its column are written).
  bool present = false;
  std::string name;
  // The text between " (Bid " and ")", for example "+7S*" or "P, h:6H".
  std::string bidText;
  // The cards as dealt, in the order the diagram lists them: Spades (with
  // the jokers), Hearts, Clubs, Diamonds.
  std::vector<Card> dealt;

  bool operator==(const SavedSeat&) const = default;
};

// One row of the play-history table.
struct SavedTrick {
  int round = 0;
  // By seat; kNoCard where the seat played no card.
  std::array<Card, kSeatCount> cards{kNoCard, kNoCard, kNoCard, kNoCard};
  Seat leader = kNone;
  // kNone for the trick still on the table.
  Seat winner = kNone;

  bool operator==(const SavedTrick&) const = default;
};

// How the score section ends.
enum class SavedScoreAfter {
  None,  // the hand is not finished: only the score before it
  Hand,  // "SCORE AFTER:" the hand just scored
  Game,  // "GAME SCORE AFTER:" the finished game
};

// How the option section is written.
enum class SavedOptionsForm {
  None,          // left out (the same hand is being played again)
  Saved,         // the option string in lines, then the diagnostics line
  CustomOnline,  // the single line "Custom Online: " and the rule options
};

struct SavedGame {
  // Title: "-* FIVE HUNDRED <release> ON <savedAt> *-" (release in capitals).
  std::string release;
  std::string savedAt;
  std::string players;
  std::array<SavedSeat, kSeatCount> seats;
  std::vector<Card> kitty;
  // The bid history ("6S,P,7H,P,P,P,"), "" when there was no auction.
  std::string bids;
  // "<dealer> dealt." and "<seat> discarded <cards>.", "" when absent.
  std::string passedCards;
  std::string passedCards2;

  // The play history: title fields and the table.
  bool hasPlayHistory = true;
  std::string programVersion;
  std::string presetName;
  long dealNumber = 0;
  std::vector<SavedTrick> tricks;
  std::optional<SavedTrick> trickInProgress;

  // The scores: "[<dealer>] SCORE BEFORE #<handNumber>: <scoreBefore>",
  // after a scored hand preceded by its result lines and followed by the
  // score after it.
  bool hasScores = true;
  Seat dealer = kSouth;
  int handNumber = 1;
  std::string scoreBefore;
  SavedScoreAfter after = SavedScoreAfter::None;
  std::vector<std::string> resultLines;
  std::string scoreAfter;

  SavedOptionsForm optionsForm = SavedOptionsForm::None;
  // The option string as applied ("*Opts:,...,BotsEnd:True,").
  std::string options;
  std::string diagnostics;

  bool operator==(const SavedGame&) const = default;
};

// The file's text: every line ends with CR LF and one more CR LF follows
// the last line.
std::string WriteSavedGame(const SavedGame& game);

// What reading gave: the record, or why there is none. `error` names what
// is wrong ("North's Hearts line holds "X", which is not a card").
struct SavedGameReading {
  std::optional<SavedGame> game;
  std::string error;
};

// Reads a saved game from its text, also when pasted from a web page or an
// e-mail: extra blank lines, leading quote marks and blanks, HTML line
// breaks, tags and entities, CR LF, LF or CR line ends. Sections are found
// by their markers; a missing play history, score or option section leaves
// its has-flag or form cleared. The hands diagram and the kitty must be
// there. Texts over kMaxSavedGameBytes, lines over kMaxSavedGameLineLength
// and binary data are refused; lines past kMaxSavedGameLines are not read.
SavedGameReading ReadSavedGame(std::string_view text);

// Reads the file at `path` through ReadSavedGame; a file larger than
// kMaxSavedGameBytes is refused before it is read.
SavedGameReading ReadSavedGameFile(const std::string& path);

// One entry of a score text: "Us: 120", "S=40".
struct ScoreEntry {
  std::string label;
  int points = 0;

  bool operator==(const ScoreEntry&) const = default;
};

// The entries of a score text ("Us: 120, Them: 40" or "S=0, W=0, N=0, E=0");
// nothing, with `error` set, when an entry is not a label and a number.
std::optional<std::vector<ScoreEntry>> ParseScoreEntries(std::string_view text, std::string& error);

}  // namespace fh
