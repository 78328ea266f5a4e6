/*
 * Converts card codes to and from two-letter texts such as "QH" or "LJ", and names suits and
 * seats. The letter tables are built once, on first use, inside a function-local static.
 * BuildCardTables only triggers that build early. A card text is decoded by adding the rank
 * letter's value to the suit letter's row value, so the jokers and the other special rows come out
 * through the same addition.
 */
#include "cards/CardModel.h"

#include <array>
#include <cctype>

namespace fh {
namespace {

constexpr char kRankLetters[] = "23456789TJQKA";
constexpr char kSuitLetters[] = "DCHS";

// A card text reads as the value of its rank letter plus the value of its
// suit letter, the first card code of the suit's row. The jokers' "J" (or
// "B") takes the Spades row, so that "L" and "H" (or "B") before it land on
// the low and the high joker. "N" and "T" take the row after the Spades;
// "-" and "P" rows below zero, which read as no card.
constexpr int RowOf(Suit suit) { return suit * kRanksPerSuit; }
// Jokers sit in the Spades row. For example, "LJ" reads as (kLowJoker − kJokerRow) + kJokerRow,
// which is kLowJoker.
constexpr int kJokerRow = RowOf(kSpades);

struct Tables {
  std::array<std::string, kCardCodes> cardText;
  std::array<int, 256> rankOfLetter{};
  std::array<int, 256> suitOfLetter{};

  Tables() {
    cardText.fill("??");
    for (int suit = kDiamonds; suit < kPlainSuits; ++suit)
      for (int rank = kTwo; rank < kRanksPerSuit; ++rank)
        cardText[MakeCard(rank, suit)] = std::string{kRankLetters[rank], kSuitLetters[suit]};
    cardText[kLowJoker] = "LJ";
    cardText[kHighJoker] = "HJ";

    rankOfLetter.fill(kNone);
    for (int rank = kTwo; rank < kRanksPerSuit; ++rank)
      rankOfLetter[static_cast<unsigned char>(kRankLetters[rank])] = rank;
    // "H" is a rank letter only for the high joker. "J" as a rank is the Jack, from kRankLetters;
    // as a suit it means the joker row.
    rankOfLetter['L'] = kLowJoker - kJokerRow;
    rankOfLetter['H'] = kHighJoker - kJokerRow;
    // "B" stands for the joker in both places, so "BB" reads as kHighJoker, the same as "HJ" and
    // "HB".
    rankOfLetter['B'] = kHighJoker - kJokerRow;

    suitOfLetter.fill(kNone);
    suitOfLetter['D'] = RowOf(kDiamonds);
    suitOfLetter['C'] = RowOf(kClubs);
    suitOfLetter['H'] = RowOf(kHearts);
    suitOfLetter['S'] = RowOf(kSpades);
    suitOfLetter['J'] = kJokerRow;
    suitOfLetter['B'] = kJokerRow;
    suitOfLetter['N'] = RowOf(kNoTrump);
    suitOfLetter['T'] = RowOf(kNoTrump);
    // These two rows are negative, so adding any rank still leaves the sum below kNoCard, and
    // CardFromText turns it into kNoCard.
    suitOfLetter['-'] = -RowOf(kHearts);
    suitOfLetter['P'] = -RowOf(kSpades);
  }
};

const Tables& GetTables() {
  // C++ builds a function-local static only once, even when several threads call this at the same
  // time.
  static const Tables tables;
  return tables;
}

}  // namespace

void BuildCardTables() { GetTables(); }

std::string GetCardText(int card) {
  if (!IsCardCode(card)) return "??";
  return GetTables().cardText[card];
}

int CardFromText(const std::string& text) {
  // The text must be exactly two characters. Lower-case letters are not in the tables, so they
  // read as no card.
  if (text.size() != 2) return kNoCard;
  const Tables& t = GetTables();
  const int rank = t.rankOfLetter[static_cast<unsigned char>(text[0])];
  const int suit = t.suitOfLetter[static_cast<unsigned char>(text[1])];
  // A letter can be known as one part and still fail as the other. "NT" gives kNoCard because "N"
  // is not a rank letter.
  if (rank == kNone || suit == kNone) return kNoCard;
  const int card = rank + suit;
  return card < kNoCard ? kNoCard : card;
}

std::string GetRankLetter(int card, int trump, int jokerSuit) {
  // The letter depends on the rank the card has under the given trump and joker suit. Ranks from
  // above the Ace up to kRightBowerRank print as "J"; ranks past that print as "L" or "H".
  const int rank = EffectiveRank(card, trump, jokerSuit);
  if (rank < 0) return "?";
  if (rank <= kAce) return std::string(1, kRankLetters[rank]);
  if (rank <= kRightBowerRank) return "J";
  return rank == kLowJokerRank ? "L" : "H";
}

std::string GetSuitLetter(int suit) {
  switch (suit) {
    case kDiamonds: return "D";
    case kClubs: return "C";
    case kHearts: return "H";
    case kSpades: return "S";
    case kNoTrump: return "NT";
    default: return "?";
  }
}

std::string GetSuitName(int suit) {
  // Values from 1000 to 1004 are read as the suit 1000 lower.
  if (suit >= 1000 && suit <= 1004) suit -= 1000;
  switch (suit) {
    case kDiamonds: return "Diamonds";
    case kClubs: return "Clubs";
    case kHearts: return "Hearts";
    case kSpades: return "Spades";
    case kNoTrump: return "No Trump";
    default: return "?";
  }
}

int SuitValueFromLetter(const std::string& letter) {
  if (letter.empty()) return kNone;
  // This returns the suit's row value, the rank-0 code of that row, not the suit number. An
  // unknown letter gives kNone, and only the first character is read.
  return GetTables().suitOfLetter[static_cast<unsigned char>(letter[0])];
}

int RankFromLetter(const std::string& letter) {
  if (letter.empty()) return 0;
  const int rank = GetTables().rankOfLetter[static_cast<unsigned char>(letter[0])];
  // Empty text, or a negative table entry, gives 0.
  return rank < 0 ? 0 : rank;
}

std::string GetSeatName(int seat) {
  switch (seat) {
    case kSouth: return "South";
    case kWest: return "West";
    case kNorth: return "North";
    case kEast: return "East";
    case kSideWestEast: return "West/East";
    case kSideNorthSouth: return "North/South";
    // -1 means all players; any unlisted seat gets an empty name.
    case -1: return "All players";
    default: return "";
  }
}

int SeatFromText(const std::string& text) {
  if (text.empty()) return kNone;
  // Only the first letter counts, in either case, so "north" and "N" both give kNorth.
  switch (std::tolower(static_cast<unsigned char>(text[0]))) {
    case 's': return kSouth;
    case 'w': return kWest;
    case 'n': return kNorth;
    case 'e': return kEast;
    default: return kNone;
  }
}

}  // namespace fh
