// The human's selection (discards chosen at the kitty exchange, or the card
// raised for play), the cards each seat discarded, and the text forms of
// hands, kitty, selection and discards.
#include "cards/CardModel.h"
#include "cards/Hand.h"

namespace fh {

namespace {
// Card texts in a list take three characters each: two for the card and a
// separating comma.
constexpr int kListStep = 3;

// Skips empty slots and puts a comma only between cards, so, unlike GetCardsString, the text has
// no trailing comma.
std::string JoinCards(const int* cards, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (cards[i] == kNoCard) continue;
    if (!text.empty()) text += ",";
    text += GetCardText(cards[i]);
  }
  return text;
}

// Reads the two characters at the position; the text is too short and gives kNoCard when they run
// past its end.
int CardAt(const std::string& text, size_t position) {
  if (text.size() < position + 2) return kNoCard;
  return CardFromText(text.substr(position, 2));
}
}  // namespace

void clsHand::SetPassSelections(int slot, int card) {
  if (ValidKittySlot(slot)) m_selection[slot] = card;
}

int clsHand::GetPassSelections(int slot) const { return ValidKittySlot(slot) ? m_selection[slot] : kNoCard; }

// Gives the last filled slot plus one, so gaps count. Example: a card, an empty slot, a card gives
// 3.
int clsHand::GetPassSelectCount() const {
  for (int slot = kMaxKitty - 1; slot >= 0; --slot)
    if (m_selection[slot] != kNoCard) return slot + 1;
  return 0;
}

bool clsHand::IsCardSelected(int card) const {
  if (card == kNoCard) return false;
  for (int selected : m_selection)
    if (selected == card) return true;
  return false;
}

// The raised card is kept by value in slot 0. A negative slot only clears the selection.
void clsHand::SetCardPopup(int southSlot) {
  m_selection.fill(kNoCard);
  if (southSlot >= 0) m_selection[0] = GetCard(0, southSlot);
}

// The first selected card is looked up in South's hand; kNoCard when it is not there.
int clsHand::GetCardPopup() const {
  for (int selected : m_selection) {
    if (selected == kNoCard) continue;
    for (int slot = 0; slot < kMaxCardsInHand; ++slot)
      if (m_hands[0][slot] == selected) return slot;
    return kNoCard;
  }
  return kNoCard;
}

void clsHand::ResetPassCards() {
  m_selection.fill(kNoCard);
  // South's hidden cards, such as discards set aside, go back to their slots.
  UnHideAllCards(0);
  for (Row& row : m_passed) row.fill(kNoCard);
}

void clsHand::SetCardPassed(int seat, int slot, int card) {
  if (ValidSeat(seat) && ValidKittySlot(slot)) m_passed[seat][slot] = card;
}

int clsHand::GetCardPassed(int seat, int slot) const {
  return ValidSeat(seat) && ValidKittySlot(slot) ? m_passed[seat][slot] : kNoCard;
}

std::string clsHand::GetCardsString(int seat) const {
  if (!ValidSeat(seat)) return "";
  std::string text;
  for (int card : m_hands[seat])
    if (card != kNoCard) text += GetCardText(card) + ",";
  return text;
}

std::string clsHand::GetKittyString() const { return JoinCards(m_kitty.data(), kMaxKitty); }

std::string clsHand::GetPassSelectionString() const { return JoinCards(m_selection.data(), kMaxKitty); }

void clsHand::SetPassSelectionString(const std::string& text) {
  m_selection.fill(kNoCard);
  // Each card takes three characters, and the last has no comma. Example: a five-character text
  // gives (5 + 1) / 3 = 2 slots.
  const int count = static_cast<int>((text.size() + 1) / kListStep);
  for (int slot = 0; slot < count && slot < kMaxKitty; ++slot) m_selection[slot] = CardAt(text, slot * kListStep);
}

std::string clsHand::GetCardsPassedBufferString(int seat) const {
  return ValidSeat(seat) ? JoinCards(m_passed[seat].data(), kMaxKitty) : "";
}

void clsHand::SetCardsPassedBufferString(int seat, const std::string& text) {
  if (!ValidSeat(seat)) return;
  // "NOTYET" clears every slot. Otherwise, slots past the end of the text get kNoCard.
  const bool notYet = text == "NOTYET";
  for (int slot = 0; slot < kMaxKitty; ++slot) m_passed[seat][slot] = notYet ? kNoCard : CardAt(text, slot * kListStep);
}

}  // namespace fh
