// The saved game's text. Lines are centred on column 33 of a 66-column page,
// so that the file reads and prints like a page of a card column.
#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"
#include "records/SavedGame.h"
#include "records/SavedGameLayout.h"

namespace fh {
namespace {

// Every line, including the extra one Finish adds, ends in CRLF.
constexpr const char* kLineEnd = "\r\n";
// The play-history rows share one width so that their columns line up.
constexpr int kHistoryWidth = 48;
// A seat block is centred on this column.
constexpr int kBlockCentre = 32;
// West's and East's blocks together span this many columns.
constexpr int kPairWidth = 64;
// Option lines break after the last "," within this many characters.
constexpr std::size_t kOptionLineBreak = 65;

// A negative count gives no blanks, so an over-wide line starts at column 0.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

void PadTo(std::string& text, std::size_t length) {
  if (text.size() < length) text.append(length - text.size(), ' ');
}

class PageWriter {
 public:
  void Raw(const std::string& line) { m_text += line + kLineEnd; }
  // Width 0 centres the text on its own length; a width above 0 places
  // every row of that width at the same column.
  void Centred(std::string_view text, int width = 0) {
    // An empty or all-blank text is written as "." so that the line is not empty.
    std::string line = Trim(text);
    if (line.empty()) line = ".";
    const int length = static_cast<int>(line.size());
    int blanks = 0;
    // With a width, the indent ignores the text's own length: for kHistoryWidth 48 every history
    // row starts kPageCentre - 24 blanks in. A text whose half-length exceeds kPageCentre gets no
    // indent.
    if (width > 0)
      blanks = kPageCentre - width / 2;
    else if (length / 2 <= kPageCentre)
      blanks = kPageCentre - length / 2;
    Raw(Blanks(blanks) + line);
  }
  std::string Finish() { return m_text + kLineEnd; }

 private:
  std::string m_text;
};

std::string SuitLine(const SavedSeat& seat, Suit suit) {
  // Gives the suit letter, ") ", each dealt card of that suit in dealt order as a rank letter and
  // a blank, then one more blank.
  std::string line = std::string(1, kDiagramSuitLetters[suit]) + ") ";
  for (Card card : seat.dealt)
    if (DiagramSuit(card) == suit) line += GetRankLetter(card, kNone, kNone) + " ";
  return line + " ";
}

// The six lines of a seat's block.
std::vector<std::string> SeatBlock(const SavedSeat& seat) {
  std::vector<std::string> lines;
  lines.push_back(seat.name + kBidOpen + seat.bidText + kBidClose);
  // The underline has the same length as the name-and-bid line above it.
  lines.push_back(std::string(lines[0].size(), '-'));
  for (Suit suit : kDiagramSuitOrder) lines.push_back(SuitLine(seat, suit));
  return lines;
}

int BlockWidth(const std::vector<std::string>& block) {
  std::size_t width = 0;
  for (const std::string& line : block) width = std::max(width, line.size());
  return static_cast<int>(width);
}

void WriteCentredBlock(PageWriter& page, const SavedSeat& seat) {
  if (!seat.present) return;
  const std::vector<std::string> block = SeatBlock(seat);
  // A block 20 columns wide is indented 32 - 10 = 22 blanks.
  const std::string indent = Blanks(kBlockCentre - BlockWidth(block) / 2);
  for (const std::string& line : block) page.Raw(indent + line);
}

void WriteSideBySide(PageWriter& page, const SavedSeat& west, const SavedSeat& east) {
  if (!west.present && !east.present) return;
  // An absent seat is replaced by kBlockLines empty lines of width 0, so the other block keeps its
  // place.
  const std::vector<std::string> left = west.present ? SeatBlock(west) : std::vector<std::string>(kBlockLines);
  const std::vector<std::string> right = east.present ? SeatBlock(east) : std::vector<std::string>(kBlockLines);
  const int leftWidth = west.present ? BlockWidth(left) : 0;
  const int rightWidth = east.present ? BlockWidth(right) : 0;
  // Relies on SeatBlock returning at least kBlockLines lines.
  for (int i = 0; i < kBlockLines; ++i) {
    std::string line = left[i];
    PadTo(line, static_cast<std::size_t>(leftWidth));
    if (east.present)
      page.Raw(Trim(line + Blanks(kPairWidth - leftWidth - rightWidth) + right[i]));
    else
      page.Raw(line);
  }
}

std::string CardList(const std::vector<Card>& cards) {
  std::string text;
  // Cards are separated by commas with no blanks.
  for (std::size_t i = 0; i < cards.size(); ++i) text += (i ? "," : "") + GetCardText(cards[i]);
  return text;
}

std::string HistoryHeader(const SavedGame& game) {
  std::string row = kRoundHeader;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    if (!game.seats[seat].present) continue;
    // Names start one column right of the card column, above the card text that follows the leader
    // mark. If the row is already longer, the name is appended directly.
    PadTo(row, HistoryColumn(seat) + 1);
    row += Trim(game.seats[seat].name);
  }
  return row;
}

std::string TrickRow(const SavedGame& game, const SavedTrick& trick) {
  const bool finished = trick.winner != kNone;
  std::string row = std::to_string(trick.round);
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    if (!game.seats[seat].present) continue;
    PadTo(row, HistoryColumn(seat));
    // Each present seat gets "+" if it led or a blank, then its card, and "*" after the winner's
    // card once the trick is finished.
    row += trick.leader == seat ? "+" : " ";
    row += GetCardText(trick.cards[seat]);
    if (finished && trick.winner == seat) row += "*";
  }
  // Only finished tricks have kUnknownCard replaced by kNoCardText.
  return finished ? ReplaceAll(row, kUnknownCard, kNoCardText) : row;
}

void WritePlayHistory(PageWriter& page, const SavedGame& game) {
  page.Centred(std::string(kHistoryTitleStart) + game.programVersion + " (" + game.presetName + " " +
               std::to_string(game.dealNumber) + GetSeatName(game.dealer).substr(0, 1) + kHistoryTitleEnd);
  page.Centred(HistoryHeader(game), kHistoryWidth);
  for (const SavedTrick& trick : game.tricks) page.Centred(TrickRow(game, trick), kHistoryWidth);
  // A trick still in progress is written last, without a winner mark.
  if (game.trickInProgress) page.Centred(TrickRow(game, *game.trickInProgress), kHistoryWidth);
}

void WriteScores(PageWriter& page, const SavedGame& game) {
  // The dealer's seat value is written as a number.
  const std::string before = "[" + std::to_string(game.dealer) + kScoreBefore + std::to_string(game.handNumber) +
                             ": " + game.scoreBefore;
  if (game.after == SavedScoreAfter::None) {
    page.Centred(before);
    return;
  }
  for (const std::string& result : game.resultLines) {
    // Result lines are flattened onto one line, and any of one character or less is skipped.
    const std::string line = Trim(ReplaceAll(ReplaceAll(result, "\n", " "), "\r", ""));
    if (line.size() > 1) page.Centred(line);
  }
  page.Centred(before);
  page.Centred((game.after == SavedScoreAfter::Game ? kGameScoreAfter : kScoreAfter) + game.scoreAfter);
}

void WriteOptionLines(PageWriter& page, std::string text) {
  // While the text is over 64 characters, it is cut after the last comma within the first 65, or
  // at 65 if there is none. From 100 characters with a comma at index 50, a 51-character line is
  // written, then the remaining 49.
  while (text.size() > kOptionLineBreak - 1) {
    const std::size_t comma = text.substr(0, kOptionLineBreak).rfind(',');
    const std::size_t cut = comma == std::string::npos ? kOptionLineBreak : comma + 1;
    page.Raw(text.substr(0, cut));
    text.erase(0, cut);
  }
  if (!text.empty()) page.Raw(text);
}

void WriteOptions(PageWriter& page, const SavedGame& game) {
  switch (game.optionsForm) {
    case SavedOptionsForm::None:
      return;
    case SavedOptionsForm::CustomOnline:
      page.Raw(kCustomOnline + game.options);
      return;
    case SavedOptionsForm::Saved:
      // Centred("") writes a "." line here, and an empty diagnostics string also becomes ".".
      page.Centred("");
      WriteOptionLines(page, game.options);
      page.Centred(game.diagnostics);
      return;
  }
}

}  // namespace

std::string WriteSavedGame(const SavedGame& game) {
  PageWriter page;
  // The page runs: title, players, North centred, West and East side by side, South centred, then
  // kitty, bids, passed cards and the optional history, scores and options. The kitty line is
  // written even with no kitty, and each Centred("") gives a "." line.
  page.Centred(kTitleStart + ToUpper(game.release) + kTitleOn + game.savedAt + kTitleEnd);
  page.Centred(game.players);
  page.Centred("");
  WriteCentredBlock(page, game.seats[kNorth]);
  WriteSideBySide(page, game.seats[kWest], game.seats[kEast]);
  WriteCentredBlock(page, game.seats[kSouth]);
  page.Centred(kKittyLabel + CardList(game.kitty));
  if (!game.bids.empty()) page.Centred(kBidsLabel + game.bids);
  if (!game.passedCards.empty()) page.Centred(game.passedCards);
  if (!game.passedCards2.empty()) page.Centred(game.passedCards2);
  page.Centred("");
  if (game.hasPlayHistory) WritePlayHistory(page, game);
  page.Centred("");
  if (game.hasScores) WriteScores(page, game);
  WriteOptions(page, game);
  return page.Finish();
}

}  // namespace fh
