// Reading a saved game: every section is found by its marker text, so that
// a file edited by hand or pasted through an e-mail or a web page reads like
// the file the program wrote. The reader checks what the text alone can
// tell (cards, counts, numbers); whether the play keeps the rules is for the
// game to check when it restores the record.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

#include "cards/CardModel.h"
#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"
#include "records/SavedGame.h"
#include "records/SavedGameLayout.h"
#include "records/SavedGameText.h"

namespace fh {
namespace {

constexpr std::size_t npos = std::string::npos;
// Texts that mark a file as a saved game of this program.
constexpr const char* kGameMarks[] = {" FIVE HUNDRED", "FIVE HUNDRED ", "500 "};
// Scores and hand numbers beyond these are not of a real game.
constexpr long kMaxScore = 9999999;
// Four digits allow at most 9999, so the digit cap and the bound agree. Each digit cap is checked
// before ToLong, so an overlong digit run is refused before it is converted.
constexpr long kMaxHandNumber = 9999;
constexpr std::size_t kMaxHandNumberDigits = 4;
constexpr std::size_t kMaxScoreDigits = 7;
// Deal numbers are 32-bit.
constexpr std::size_t kMaxDealNumberDigits = 10;
// The auction and the exchange records follow the kitty line within these.
constexpr std::size_t kLinesAfterKitty = 3;
// Marks the older option form: when the first option line holds this text, ReadOptionLines
// rewrites its ";"-separated entries with ",".
constexpr const char* kOldOptionSeparator = "; W:";
// The rank letters from the Two to the Ace.
constexpr const char* kRankLetters = "23456789TJQKA";
// The kitty and bids labels as found: an empty kitty ends with its colon.
constexpr const char* kKittyMarker = "Kitty:";
constexpr const char* kBidsMarker = "Bids:";

// False for empty text, so an empty hand number or score is refused rather than read as a number.
bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Splits on single blanks and drops the empty pieces, so a run of blanks between columns counts as
// one separator.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (const std::string& word : Split(line, ' '))
    if (!word.empty()) words.push_back(word);
  return words;
}

// Also works when prefix is longer than text: substr stops at the end, and the shorter result
// compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A seat block's first line as found on a line of the diagram.
struct BlockHeader {
  std::string name;
  std::string bidText;
};

// Reads the page lines section by section into one SavedGame. Each step fails by setting m_error
// through Fail and returning false. m_kittyLine and m_lastSection record where the previous
// section ended, so the next section is looked for after it.
class Reader {
 public:
  explicit Reader(const std::vector<std::string>& lines) : m_lines(lines) {}

  SavedGameReading Read() {
    // Only requires some line to name the game; the title line itself is optional.
    if (!LooksLikeSavedGame())
      return Failed("This is not a saved Five Hundred game: no line names the game (\"FIVE HUNDRED\" or \"500 \").");
    // ReadTitle cannot fail: without a title, release, savedAt and players stay empty.
    ReadTitle();
    // The order matters. ReadKitty sets m_kittyLine for ReadAuction, CheckDealtOnce needs both the
    // hands and the kitty, and each later step searches after the m_lastSection left by the one
    // before. The || chain stops at the first failure, so m_error holds that step's message.
    if (!ReadDiagram() || !ReadKitty() || !CheckDealtOnce() || !ReadAuction() || !ReadPlayHistory() ||
        !ReadScores() || !ReadOptions())
      return Failed(m_error);
    return {m_game, ""};
  }

 private:
  SavedGameReading Failed(const std::string& error) const { return {std::nullopt, error}; }
  // Always returns false, so a step can end with return Fail(...).
  bool Fail(const std::string& error) {
    m_error = error;
    return false;
  }

  // The first line from `from` on that contains `text`; npos when none.
  std::size_t FindLine(std::string_view text, std::size_t from = 0) const {
    for (std::size_t i = from; i < m_lines.size(); ++i)
      if (m_lines[i].find(text) != npos) return i;
    return npos;
  }
  std::size_t FindLineStarting(std::string_view text, std::size_t from = 0) const {
    for (std::size_t i = from; i < m_lines.size(); ++i)
      if (StartsWith(m_lines[i], text)) return i;
    return npos;
  }

  bool LooksLikeSavedGame() const {
    for (const char* mark : kGameMarks)
      if (FindLine(mark) != npos) return true;
    return false;
  }

  void ReadTitle() {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      const std::string& line = m_lines[i];
      const std::size_t start = line.find(kTitleStart);
      // The play-history title also contains "-* FIVE HUNDRED ", so lines holding PLAY HISTORY are
      // skipped; only the first other match is read.
      if (start == npos || line.find(kPlayHistory) != npos) continue;
      std::string rest = line.substr(start + std::string(kTitleStart).size());
      if (EndsWith(rest, kTitleEnd)) rest.resize(rest.size() - std::string(kTitleEnd).size());
      // rfind takes the last " ON ", so a release text that itself holds " ON " stays whole. With
      // no " ON " at all, substr(0, npos) keeps the whole rest as the release and savedAt stays
      // empty.
      const std::size_t on = rest.rfind(kTitleOn);
      m_game.release = Trim(rest.substr(0, on));
      if (on != npos) m_game.savedAt = Trim(rest.substr(on + std::string(kTitleOn).size()));
      // The next line is the players line unless it is a "." spacer or already a seat block
      // header.
      if (i + 1 < m_lines.size() && m_lines[i + 1] != "." && m_lines[i + 1].find(kBidOpen) == npos)
        m_game.players = m_lines[i + 1];
      return;
    }
  }

  // ---- The hands diagram ----

  static std::vector<BlockHeader> HeadersOn(const std::string& line) {
    std::vector<BlockHeader> headers;
    std::size_t from = 0;
    // Each name runs from just after the previous block's ")" to its " (Bid ". So "Ann (Bid 7S)
    // Bob (Bid P)" gives {Ann, 7S} and {Bob, P}. A bid with no ")" takes the rest of the line and
    // ends the search.
    for (std::size_t open = line.find(kBidOpen); open != npos; open = line.find(kBidOpen, from)) {
      const std::size_t textStart = open + std::string(kBidOpen).size();
      const std::size_t close = line.find(kBidClose, textStart);
      headers.push_back({Trim(line.substr(from, open - from)),
                         Trim(line.substr(textStart, close == npos ? npos : close - textStart))});
      if (close == npos) break;
      from = close + 1;
    }
    return headers;
  }

  bool ReadDiagram() {
    struct Found {
      std::size_t line;
      std::vector<BlockHeader> headers;
    };
    std::vector<Found> found;
    // Only lines above the kitty line are searched. With no kitty line, kitty is npos and every
    // line is searched, and ReadKitty then fails.
    const std::size_t kitty = FindLine(kKittyMarker);
    for (std::size_t i = 0; i < m_lines.size() && i < kitty; ++i) {
      std::vector<BlockHeader> headers = HeadersOn(m_lines[i]);
      // More than two headers on one line cannot be laid out as West and East.
      if (headers.size() > 2)
        return Fail("Line " + Quoted(m_lines[i]) + " holds more than two seat blocks side by side.");
      if (!headers.empty()) found.push_back({i, std::move(headers)});
    }
    if (found.empty()) return Fail("No hands were found: the file has no seat block (\"Name (Bid ...)\").");

    // West and East stand side by side; a block above them is North's and
    // one below is South's. A diagram without a pair lists the seats that
    // play in file order.
    std::vector<Seat> seats;
    std::size_t pair = npos;
    for (std::size_t k = 0; k < found.size(); ++k)
      if (found[k].headers.size() == 2) {
        if (pair != npos) return Fail("The hands diagram holds West and East twice.");
        pair = k;
      }
    if (pair != npos) {
      // pair is the index of the only two-block line. At most one block line may stand above it
      // (North) and at most one below it (South). pair > 1 means two lines above; found.size() -
      // pair > 2 means two lines below.
      if (pair > 1 || found.size() - pair > 2) return Fail("The hands diagram holds more seat blocks than seats.");
      if (pair == 1) seats.push_back(kNorth);
      seats.push_back(kWest);
      seats.push_back(kEast);
      // found.size() - pair is 2 exactly when one block line follows the pair. For example, three
      // found lines with pair 1 give North, West, East, South.
      if (found.size() - pair == 2) seats.push_back(kSouth);
    } else {
      // Without a pair, the count alone decides: one block is South, two are North and South,
      // three are West, East and South, and four run from North. Each list matches the blocks'
      // top-to-bottom order.
      static const std::vector<Seat> kByCount[] = {
          {}, {kSouth}, {kNorth, kSouth}, {kWest, kEast, kSouth}, {kNorth, kWest, kEast, kSouth}};
      if (found.size() > 4) return Fail("The hands diagram holds more seat blocks than seats.");
      seats = kByCount[found.size()];
    }

    // next hands out the seats in the order the blocks were found, left column first. The seat
    // list always has as many seats as there are headers, so next stays in range.
    std::size_t next = 0;
    for (const Found& block : found)
      for (std::size_t column = 0; column < block.headers.size(); ++column) {
        const Seat seat = seats[next++];
        SavedSeat& saved = m_game.seats[seat];
        saved.present = true;
        saved.name = block.headers[column].name;
        saved.bidText = block.headers[column].bidText;
        if (!ReadSuitLines(seat, block.line, column, block.headers.size())) return false;
      }
    return true;
  }

  // The cards of the `column`th of `columns` blocks on the lines below its
  // header.
  bool ReadSuitLines(Seat seat, std::size_t header, std::size_t column, std::size_t columns) {
    const std::string who = GetSeatName(seat);
    std::size_t line = header + 1;
    // An underline (only "-" and blanks) directly below the header is skipped; without one, the
    // suit lines start at once.
    if (line < m_lines.size() && m_lines[line].find_first_not_of("- ") == npos) ++line;
    for (Suit suit : kDiagramSuitOrder) {
      // The label letter is taken from kDiagramSuitLetters by the Suit value. The four suit lines
      // must follow in kDiagramSuitOrder.
      const std::string label = std::string(1, kDiagramSuitLetters[suit]) + ")";
      if (line >= m_lines.size())
        return Fail(who + "'s hand is cut short: its " + GetSuitName(suit) + " line is missing.");
      const std::string& text = m_lines[line++];
      std::vector<std::size_t> labels;
      // A label counts only at the line's start or after a blank, and every block on the line
      // needs one, so the count must equal columns.
      for (std::size_t at = text.find(label); at != npos; at = text.find(label, at + 1))
        if (at == 0 || text[at - 1] == ' ') labels.push_back(at);
      if (labels.size() != columns)
        return Fail(who + "'s " + GetSuitName(suit) + " line (" + Quoted(label) + ") is missing or damaged.");
      // A block's cards lie between its label and the next block's label, or the end of the line
      // for the last column.
      const std::size_t start = labels[column] + label.size();
      const std::size_t end = column + 1 < columns ? labels[column + 1] : text.size();
      for (const std::string& rank : Words(std::string_view(text).substr(start, end - start)))
        if (!AddDealt(seat, suit, rank)) return false;
    }
    return true;
  }

  bool AddDealt(Seat seat, Suit suit, const std::string& rank) {
    Card card = kNoCard;
    // "L" and "H" are jokers only on the Spades line, and "10" is accepted beside "T". Anything
    // else must be a single rank letter whose position in kRankLetters is taken as the Rank.
    if (suit == kSpades && (rank == "L" || rank == "H"))
      card = rank == "L" ? kLowJoker : kHighJoker;
    else if (rank == "10")
      card = MakeCard(kTen, suit);
    else if (rank.size() == 1 && std::string_view(kRankLetters).find(rank[0]) != npos)
      card = MakeCard(static_cast<Rank>(std::string_view(kRankLetters).find(rank[0])), suit);
    const std::string who = GetSeatName(seat);
    if (card == kNoCard)
      return Fail(who + "'s " + GetSuitName(suit) + " line holds " + Quoted(rank) + ", which is not a card.");
    std::vector<Card>& dealt = m_game.seats[seat].dealt;
    // Checked before the push, so the eleventh card fails and dealt never holds more than
    // kMaxSavedHandCards.
    if (static_cast<int>(dealt.size()) == kMaxSavedHandCards)
      return Fail(who + " holds more than " + std::to_string(kMaxSavedHandCards) + " cards.");
    dealt.push_back(card);
    return true;
  }

  bool ReadKitty() {
    const std::size_t line = FindLine(kKittyMarker);
    if (line == npos) return Fail("The kitty line (\"Kitty: \") is missing.");
    const std::string& text = m_lines[line];
    // Reads after the marker, wherever it stands on the line. Empty pieces are skipped, so
    // "Kitty:" alone gives an empty kitty and a trailing comma does no harm.
    for (const std::string& piece : Split(text.substr(text.find(kKittyMarker) + std::string(kKittyMarker).size()), ',')) {
      const std::string cardText = Trim(piece);
      if (cardText.empty()) continue;
      const Card card = CardFromText(cardText);
      if (card == kNoCard) return Fail("The kitty holds " + Quoted(cardText) + ", which is not a card.");
      if (static_cast<int>(m_game.kitty.size()) == kMaxSavedKittyCards)
        return Fail("The kitty holds more than " + std::to_string(kMaxSavedKittyCards) + " cards.");
      m_game.kitty.push_back(card);
    }
    // Kept for ReadAuction, which searches only below the kitty line.
    m_kittyLine = line;
    return true;
  }

  bool CheckDealtOnce() {
    // Maps each card to its first holder so the message can name both holders. The seats are
    // checked from kSouth in Seat order, then the kitty.
    std::map<Card, std::string> holder;
    auto take = [&](Card card, const std::string& who) {
      const auto [at, added] = holder.emplace(card, who);
      if (added) return true;
      return Fail("The " + GetCardText(card) + " is dealt twice (" + at->second + " and " + who + ").");
    };
    for (Seat seat = kSouth; seat < kSeatCount; ++seat)
      for (Card card : m_game.seats[seat].dealt)
        if (!take(card, GetSeatName(seat))) return false;
    for (Card card : m_game.kitty)
      if (!take(card, "the kitty")) return false;
    return true;
  }

  // ---- The auction and the discards ----

  static bool IsCall(const std::string& entry) {
    // P, M and O are calls on their own. Any other entry needs one or two leading digits worth 6
    // to 10 and the suit S, C, D, H or NT: "10NT" passes, while "5S" and "7X" fail.
    if (entry == "P" || entry == "M" || entry == "O") return true;
    std::size_t digits = 0;
    while (digits < entry.size() && std::isdigit(static_cast<unsigned char>(entry[digits]))) ++digits;
    if (digits == 0 || digits > 2) return false;
    const long tricks = ToLong(entry.substr(0, digits));
    const std::string suit = entry.substr(digits);
    return tricks >= 6 && tricks <= 10 && (suit == "S" || suit == "C" || suit == "D" || suit == "H" || suit == "NT");
  }

  bool ReadAuction() {
    // m_lastSection starts at the kitty line, so with neither bids nor exchange lines the play
    // history is searched from the line after the kitty.
    m_lastSection = m_kittyLine;
    // Only a line starting with "Bids:" counts. It may lie anywhere below the kitty, not only
    // within kLinesAfterKitty.
    const std::size_t bids = FindLineStarting(kBidsMarker, m_kittyLine + 1);
    if (bids != npos) {
      m_game.bids = Trim(m_lines[bids].substr(std::string(kBidsMarker).size()));
      for (const std::string& entry : Split(m_game.bids, ','))
        if (!entry.empty() && !IsCall(entry))
          return Fail("The auction (\"Bids: \") holds " + Quoted(entry) + ", which is not a call.");
      m_lastSection = bids;
    }
    // Only the three lines after the kitty are searched for the dealt and discarded records; the
    // first of each is kept and later ones are ignored.
    for (std::size_t i = m_kittyLine + 1; i < m_lines.size() && i <= m_kittyLine + kLinesAfterKitty; ++i) {
      if (m_game.passedCards.empty() && EndsWith(m_lines[i], kDealtEnding)) {
        m_game.passedCards = m_lines[i];
        m_lastSection = std::max(m_lastSection, i);
      }
      const std::size_t discarded = m_lines[i].find(kDiscarded);
      if (m_game.passedCards2.empty() && discarded != npos) {
        m_game.passedCards2 = m_lines[i];
        m_lastSection = std::max(m_lastSection, i);
        std::string cards = m_lines[i].substr(discarded + std::string(kDiscarded).size());
        // The card list ends at " to " or the first ".", whichever comes first; with neither, the
        // min of two npos keeps the whole rest. The cards are only checked, and passedCards2 keeps
        // the whole line.
        cards = cards.substr(0, std::min(cards.find(" to "), cards.find('.')));
        for (const std::string& piece : Split(cards, ',')) {
          const std::string cardText = Trim(piece);
          if (!cardText.empty() && CardFromText(cardText) == kNoCard)
            return Fail("The discards hold " + Quoted(cardText) + ", which is not a card.");
        }
      }
    }
    return true;
  }

  // ---- The play history ----

  bool ReadHistoryTitle(const std::string& line) {
    const std::size_t version = line.find(kHistoryTitleStart);
    const std::size_t close = line.rfind(kHistoryTitleEnd);
    // Example: "-* FIVE HUNDRED VX/1.2.3 (Classic 12345N) PLAY HISTORY *-" gives programVersion
    // "1.2.3", presetName "Classic" and deal field "12345N". The "N" after the digits goes to
    // SeatFromText.
    if (version == npos || close == npos) return Fail("The play-history title " + Quoted(line) + " is damaged.");
    const std::size_t versionStart = version + std::string(kHistoryTitleStart).size();
    const std::size_t open = line.find(" (", versionStart);
    // The " (" must come before the closing marker, or the version and the inside text could not
    // be cut.
    if (open == npos || open > close) return Fail("The play-history title " + Quoted(line) + " is damaged.");
    m_game.programVersion = line.substr(versionStart, open - versionStart);
    const std::string inside = line.substr(open + 2, close - open - 2);
    // The last blank separates the preset name, which may itself hold blanks, from the deal field.
    // With no blank, the preset name is empty and the whole inside text is the deal field.
    const std::size_t blank = inside.rfind(' ');
    m_game.presetName = blank == npos ? "" : inside.substr(0, blank);
    const std::string deal = inside.substr(blank == npos ? 0 : blank + 1);
    std::size_t digits = 0;
    while (digits < deal.size() && std::isdigit(static_cast<unsigned char>(deal[digits]))) ++digits;
    // The 10-digit cap and IsLongText are checked before ToLong, and the int32 maximum keeps the
    // number within 32 bits.
    if (digits == 0 || digits > kMaxDealNumberDigits || !IsLongText(deal.substr(0, digits)) ||
        ToLong(deal.substr(0, digits)) > std::numeric_limits<std::int32_t>::max())
      return Fail("The deal number in " + Quoted(line) + " is not a number.");
    m_game.dealNumber = ToLong(deal.substr(0, digits));
    // The dealer's initial; the score line names the dealer again.
    if (const Seat dealer = SeatFromText(deal.substr(digits)); dealer != kNone) m_game.dealer = dealer;
    return true;
  }

  bool ReadHistoryRow(const std::vector<std::string>& words, int round, SavedTrick& trick, bool& inProgress) {
    const std::string where = "Round " + std::to_string(round) + " of the play history";
    // A row holds one card word per present seat, in Seat order, after the round number, so an
    // absent seat has no column.
    std::vector<Seat> seats;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat)
      if (m_game.seats[seat].present) seats.push_back(seat);
    if (words.size() != seats.size() + 1)
      return Fail(where + " lists " + std::to_string(words.size() - 1) + " cards for " + std::to_string(seats.size()) +
                  " players.");
    trick.round = round;
    inProgress = false;
    for (std::size_t k = 0; k < seats.size(); ++k) {
      std::string word = words[k + 1];
      const Seat seat = seats[k];
      // A leading "+" marks the leader and a trailing "*" the winner. Both may stand on one word:
      // "+QH*" is stripped to "QH".
      if (!word.empty() && word.front() == '+') {
        if (trick.leader != kNone) return Fail(where + " has two leaders.");
        trick.leader = seat;
        word.erase(0, 1);
      }
      if (!word.empty() && word.back() == '*') {
        if (trick.winner != kNone) return Fail(where + " has two winners.");
        trick.winner = seat;
        word.pop_back();
      }
      if (word == kUnknownCard) {
        inProgress = true;
        continue;
      }
      if (word == kNoCardText) continue;
      const Card card = CardFromText(word);
      if (card == kNoCard) return Fail(where + " holds " + Quoted(word) + ", which is not a card.");
      // m_played spans every row, so a card played in two rounds fails with both round numbers.
      const auto [at, added] = m_played.emplace(card, round);
      if (!added)
        return Fail("The " + word + " is played twice (rounds " + std::to_string(at->second) + " and " +
                    std::to_string(round) + ").");
      trick.cards[seat] = card;
    }
    if (trick.leader == kNone) return Fail(where + " has no leader (\"+\").");
    // A row with no winner is also in progress, and its winner is cleared, so an in-progress trick
    // never carries one, even when "*" was marked.
    inProgress = inProgress || trick.winner == kNone;
    if (inProgress) trick.winner = kNone;
    return true;
  }

  bool ReadPlayHistory() {
    const std::size_t title = FindLine(kPlayHistory, m_lastSection + 1);
    // With no PLAY HISTORY line after the earlier sections, the section counts as absent:
    // hasPlayHistory is cleared and reading goes on.
    if (title == npos) {
      m_game.hasPlayHistory = false;
      return true;
    }
    if (!ReadHistoryTitle(m_lines[title])) return false;
    m_lastSection = title;
    const std::size_t header = FindLineStarting(kRoundHeader, title + 1);
    // A title with no Round header is a history without rows.
    if (header == npos) return true;
    m_lastSection = header;
    for (std::size_t i = header + 1; i < m_lines.size(); ++i) {
      const std::vector<std::string> words = Words(m_lines[i]);
      // The table ends at the first line whose first word is not a number, such as the score line.
      if (words.empty() || !IsDigits(words[0])) break;
      const int round = static_cast<int>(m_game.tricks.size()) + 1;
      // A trick in progress must be the last row; any numbered row after it fails.
      if (m_game.trickInProgress)
        return Fail("The play history goes on after the trick still on the table (round " +
                    std::to_string(round) + ").");
      // Rounds must run 1, 2, 3 without gaps. The expected number is one more than the finished
      // tricks, which holds because an in-progress row ends the table.
      if (words[0] != std::to_string(round))
        return Fail("The play history lists round " + words[0] + " where round " + std::to_string(round) +
                    " belongs.");
      if (round > kMaxSavedRounds)
        return Fail("The play history holds more than " + std::to_string(kMaxSavedRounds) + " rounds.");
      SavedTrick trick;
      bool inProgress = false;
      if (!ReadHistoryRow(words, round, trick, inProgress)) return false;
      if (inProgress)
        m_game.trickInProgress = trick;
      else
        m_game.tricks.push_back(trick);
      // Each row read moves m_lastSection, so the scores are looked for below the table.
      m_lastSection = i;
    }
    return true;
  }

  // ---- The scores ----

  bool CheckScores(const std::string& text) {
    std::string error;
    // The parsed entries are discarded: only whether the text parses matters, and the text is kept
    // as written.
    if (!ParseScoreEntries(text, error)) return Fail(error);
    return true;
  }

  bool ReadScores() {
    const std::size_t line = FindLine(kScoreBefore, m_lastSection + 1);
    if (line == npos) {
      m_game.hasScores = false;
      return true;
    }
    const std::string& text = m_lines[line];
    const std::size_t marker = text.find(kScoreBefore);
    // rfind from the marker finds the nearest "[" before it. The bracket must hold one digit 0 to
    // 3, which overrides any dealer taken from the history title. Example: "[2] SCORE BEFORE #5:
    // Us: 120, Them: 40" gives dealer 2, hand 5 and score "Us: 120, Them: 40".
    const std::size_t open = text.rfind('[', marker);
    const std::string dealer = open == npos ? "" : text.substr(open + 1, marker - open - 1);
    if (dealer.size() != 1 || dealer[0] < '0' || dealer[0] > '3')
      return Fail("The score line " + Quoted(text) + " names no dealer ([0] to [3]).");
    m_game.dealer = dealer[0] - '0';
    const std::size_t numberStart = marker + std::string(kScoreBefore).size();
    const std::size_t colon = text.find(':', numberStart);
    const std::string hand = Trim(text.substr(numberStart, colon == npos ? npos : colon - numberStart));
    // Hand numbers run from 1 to 9999; the digit count is checked first, so ToLong sees at most
    // four digits.
    if (!IsDigits(hand) || hand.size() > kMaxHandNumberDigits || ToLong(hand) < 1 || ToLong(hand) > kMaxHandNumber)
      return Fail("The hand number in " + Quoted(text) + " is not a number.");
    m_game.handNumber = static_cast<int>(ToLong(hand));
    // With no colon the score before is empty, which ParseScoreEntries accepts because it skips
    // empty entries.
    m_game.scoreBefore = colon == npos ? "" : Trim(text.substr(colon + 1));
    if (!CheckScores(m_game.scoreBefore)) return false;

    // The lines between the previous section and the score line, except "." spacers, are the
    // result lines.
    for (std::size_t i = m_lastSection + 1; i < line; ++i)
      if (m_lines[i] != ".") m_game.resultLines.push_back(m_lines[i]);
    m_lastSection = line;
    // Only the line directly after the score line can hold the score after the hand or game.
    if (line + 1 < m_lines.size()) {
      const std::string& after = m_lines[line + 1];
      const bool game = StartsWith(after, kGameScoreAfter);
      if (game || StartsWith(after, kScoreAfter)) {
        m_game.after = game ? SavedScoreAfter::Game : SavedScoreAfter::Hand;
        m_game.scoreAfter = Trim(after.substr(std::string(game ? kGameScoreAfter : kScoreAfter).size()));
        if (!CheckScores(m_game.scoreAfter)) return false;
        m_lastSection = line + 1;
      }
    }
    // A hand not yet scored has no result lines, so anything picked up between the sections is
    // dropped.
    if (m_game.after == SavedScoreAfter::None) m_game.resultLines.clear();
    return true;
  }

  // ---- The options ----

  // The diagnostics line begins with the human's winning percentage.
  static bool IsDiagnostics(const std::string& line) {
    // The text before "%," must be all digits: "62%,..." qualifies and "x62%," does not.
    const std::size_t percent = line.find("%,");
    return percent != npos && IsDigits(line.substr(0, percent));
  }

  bool ReadOptions() {
    // The first line after the scores that starts with "Custom Online: ", "*Opts" or "*D" decides
    // the form; with none, optionsForm stays None.
    for (std::size_t i = m_lastSection + 1; i < m_lines.size(); ++i) {
      const std::string& line = m_lines[i];
      if (StartsWith(line, kCustomOnline)) {
        m_game.optionsForm = SavedOptionsForm::CustomOnline;
        // The rest of that single line is the option text; this form reads no diagnostics line.
        m_game.options = line.substr(std::string(kCustomOnline).size());
        return true;
      }
      if (StartsWith(line, kOptionsStart) || StartsWith(line, "*D")) {
        ReadOptionLines(i);
        return true;
      }
    }
    return true;
  }

  // Older files separated the entries with ";"; their lines are converted.
  void ReadOptionLines(std::size_t first) {
    // The whole block's form is decided from its first line only.
    const bool oldForm = m_lines[first].find(kOldOptionSeparator) != npos;
    std::string options;
    std::size_t i = first;
    for (; i < m_lines.size() && !IsDiagnostics(m_lines[i]); ++i) {
      std::string piece = Trim(m_lines[i]);
      // In the old form, commas are dropped, each ";" becomes ",", and a "," closes the line:
      // "*Opts; W:3" becomes "*Opts, W:3,", and the next step makes it "*Opts,W:3,".
      if (oldForm) piece = ReplaceAll(ReplaceAll(piece, ",", ""), ";", ",") + ",";
      piece = ReplaceAll(piece, ", ", ",");
      options += piece;
      // The line holding "BotsEnd:" is the last option line; i then points past it, where the
      // diagnostics line may follow.
      if (piece.find(kBotsEnd) != npos) {
        ++i;
        break;
      }
    }
    m_game.optionsForm = SavedOptionsForm::Saved;
    m_game.options = options;
    // Only the line directly after the options can be the diagnostics line; without one,
    // diagnostics stays empty.
    if (i < m_lines.size() && IsDiagnostics(m_lines[i])) m_game.diagnostics = m_lines[i];
  }

  // A reference: the lines belong to the caller and must outlive the Reader.
  const std::vector<std::string>& m_lines;
  SavedGame m_game;
  std::string m_error;
  // 0 until ReadKitty sets it; the auction search starts from it.
  std::size_t m_kittyLine = 0;
  // The last line of the sections read so far; later sections follow it.
  std::size_t m_lastSection = 0;
  // Each card in the history, with the round it was first played in.
  std::map<Card, int> m_played;
};

}  // namespace

SavedGameReading ReadSavedGame(std::string_view text) {
  const PageLines page = PageLinesOf(text);
  // An error from PageLinesOf refuses the text before the Reader sees it.
  if (!page.error.empty()) return {std::nullopt, page.error};
  // The Reader holds page.lines by reference, and page lives until Read returns.
  return Reader(page.lines).Read();
}

SavedGameReading ReadSavedGameFile(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path file(path);
  // A missing path and a non-regular file give the same message; passing ec keeps the calls from
  // throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return {std::nullopt, "There is no saved game " + path + "."};
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return {std::nullopt, "The saved game " + path + " cannot be read."};
  // The size is checked before reading, so an oversize file is never loaded; the KB figures in the
  // message are rounded down.
  if (size > kMaxSavedGameBytes)
    return {std::nullopt, "The file " + path + " is " + std::to_string(size / 1024) +
                              " KB long; a saved game is never larger than " +
                              std::to_string(kMaxSavedGameBytes / 1024) + " KB."};
  std::string text;
  if (!ReadTextFile(file, text)) return {std::nullopt, "The saved game " + path + " cannot be read."};
  return ReadSavedGame(text);
}

std::optional<std::vector<ScoreEntry>> ParseScoreEntries(std::string_view text, std::string& error) {
  std::vector<ScoreEntry> entries;
  for (const std::string& piece : Split(text, ',')) {
    const std::string entry = Trim(piece);
    if (entry.empty()) continue;
    // The label ends at the first ":" or "=", so both "Us: 120" and "S=40" read.
    const std::size_t separator = entry.find_first_of(":=");
    const std::string label = Trim(entry.substr(0, separator));
    const std::string number = separator == npos ? "" : Trim(entry.substr(separator + 1));
    // One leading minus is allowed, and the rest must be at most seven digits, so scores run from
    // -9999999 to 9999999.
    const std::string digits = !number.empty() && number[0] == '-' ? number.substr(1) : number;
    bool named = !label.empty();
    // The label must be letters only. An entry with no separator fails too, because its whole text
    // becomes the label and its number is empty.
    for (char c : label) named = named && std::isalpha(static_cast<unsigned char>(c));
    if (!named || !IsDigits(digits) || digits.size() > kMaxScoreDigits || ToLong(number) > kMaxScore ||
        ToLong(number) < -kMaxScore) {
      error = "The score " + Quoted(entry) + " is not a name and a number.";
      return std::nullopt;
    }
    // The cast to int is in range because the bounds were checked above.
    entries.push_back({label, static_cast<int>(ToLong(number))});
  }
  return entries;
}

}  // namespace fh
