// The suit boxes of the card assignment: what they show of a seat and the
// card texts typed into them.
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/CardAssignment.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr char kBlank = ' ';
constexpr std::string_view kTypedTen = "10";
constexpr std::string_view kTenLetter = "T ";

// The typed cards are read box by box in this order.
constexpr std::array<Suit, kPlainSuits> kReadingOrder = {kSpades, kHearts, kClubs, kDiamonds};

// The box a card is shown in: its printed suit; the jokers under Spades.
Suit BoxOf(Card card) { return card >= kLowJoker ? kSpades : card / kRanksPerSuit; }

}  // namespace

std::string NormaliseSuitBox(std::string_view text) {
  std::string upper = Trim(ToUpper(text));
  if (const size_t ten = upper.find(kTypedTen); ten != std::string::npos)
    upper.replace(ten, kTypedTen.size(), kTenLetter);
  std::string spaced;
  for (char c : upper) {
    if (c == kBlank) continue;
    if (!spaced.empty()) spaced += kBlank;
    spaced += c;
  }
  return spaced;
}

SuitBoxes SeatBoxes(const clsHand& hand, Seat seat, Suit trump, Suit jokerSuit) {
  SuitBoxes boxes;
  for (int slot = clsHand::kMaxCardsInHand - 1; slot >= 0; --slot) {
    const Card card = hand.GetCardDealt(seat, slot);
    if (!IsCardCode(card)) continue;
    boxes[BoxOf(card)] += GetRankLetter(card, trump, jokerSuit) + kBlank;
  }
  return boxes;
}

std::vector<std::string> TypedCardTexts(const SuitBoxes& boxes) {
  std::vector<std::string> texts;
  for (Suit suit : kReadingOrder)
    for (char letter : boxes[suit])
      if (letter != kBlank) texts.push_back(letter + GetSuitLetter(suit));
  return texts;
}

}  // namespace fh
