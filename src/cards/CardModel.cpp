#include "cards/CardModel.h"

#include <array>
#include <cctype>

namespace fh {
namespace {

constexpr char kRankLetters[] = "23456789TJQKA";
constexpr char kSuitLetters[] = "DCHS";

struct Tables {
  std::array<std::string, 55> cardText;
  std::array<int, 256> rankOfLetter{};
  std::array<int, 256> suitOfLetter{};

  Tables() {
    cardText.fill("??");
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank)
        cardText[MakeCard(rank, suit)] = std::string{kRankLetters[rank], kSuitLetters[suit]};
    cardText[kLowJoker] = "LJ";
    cardText[kHighJoker] = "HJ";

    rankOfLetter.fill(-2);
    for (int rank = 0; rank < 13; ++rank) rankOfLetter[static_cast<unsigned char>(kRankLetters[rank])] = rank;
    rankOfLetter['L'] = 13;
    rankOfLetter['H'] = 14;
    rankOfLetter['B'] = 14;

    suitOfLetter.fill(-2);
    suitOfLetter['D'] = 0;
    suitOfLetter['C'] = 13;
    suitOfLetter['H'] = 26;
    suitOfLetter['S'] = 39;
    suitOfLetter['J'] = 39;
    suitOfLetter['B'] = 39;
    suitOfLetter['N'] = 52;
    suitOfLetter['T'] = 52;
    suitOfLetter['-'] = -26;
    suitOfLetter['P'] = -39;
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

}  // namespace

void BuildCardTables() { GetTables(); }

std::string GetCardText(int card) {
  if (card < 0 || card > 53) return "??";
  return GetTables().cardText[card];
}

int CardFromText(const std::string& text) {
  if (text.size() != 2) return kNoCard;
  const Tables& t = GetTables();
  const int rank = t.rankOfLetter[static_cast<unsigned char>(text[0])];
  const int suit = t.suitOfLetter[static_cast<unsigned char>(text[1])];
  if (rank == -2 || suit == -2) return kNoCard;
  const int card = rank + suit;
  return card < -2 ? kNoCard : card;
}

std::string GetRankLetter(int card, int trump, int jokerSuit) {
  const int rank = EffectiveRank(card, trump, jokerSuit);
  if (rank < 0) return "?";
  if (rank <= 12) return std::string(1, kRankLetters[rank]);
  if (rank <= kRightBowerRank) return "J";
  return rank == kLowJokerRank ? "L" : "H";
}

std::string GetSuitLetter(int suit) {
  switch (suit) {
    case 0: return "D";
    case 1: return "C";
    case 2: return "H";
    case 3: return "S";
    case 4: return "NT";
    default: return "?";
  }
}

std::string GetSuitName(int suit) {
  if (suit >= 1000 && suit <= 1004) suit -= 1000;
  switch (suit) {
    case 0: return "Diamonds";
    case 1: return "Clubs";
    case 2: return "Hearts";
    case 3: return "Spades";
    case 4: return "No Trump";
    default: return "?";
  }
}

int SuitValueFromLetter(const std::string& letter) {
  if (letter.empty()) return -2;
  return GetTables().suitOfLetter[static_cast<unsigned char>(letter[0])];
}

int RankFromLetter(const std::string& letter) {
  if (letter.empty()) return 0;
  const int rank = GetTables().rankOfLetter[static_cast<unsigned char>(letter[0])];
  return rank < 0 ? 0 : rank;
}

std::string GetSeatName(int seat) {
  switch (seat) {
    case 0: return "South";
    case 1: return "West";
    case 2: return "North";
    case 3: return "East";
    case 100: return "West/East";
    case 200: return "North/South";
    case -1: return "All players";
    default: return "";
  }
}

int SeatFromText(const std::string& text) {
  if (text.empty()) return kNone;
  switch (std::tolower(static_cast<unsigned char>(text[0]))) {
    case 's': return 0;
    case 'w': return 1;
    case 'n': return 2;
    case 'e': return 3;
    default: return kNone;
  }
}

}  // namespace fh
