// Hidden cards: the computer players set cards aside to reason about the rest
// of a hand, and the view hides a card while its play is animated. A hidden
// card lies in the same slot it left, so un-hiding puts it back in place.
#include <bit>

#include "cards/CardModel.h"
#include "cards/Hand.h"

namespace fh {

void clsHand::HideCard(int seat, int slot) {
  if (!ValidSeat(seat) || !ValidSlot(slot) || m_hands[seat][slot] == kNoCard) return;
  m_hidden[seat][slot] = m_hands[seat][slot];
  m_hiddenSlots[seat] |= std::uint32_t{1} << slot;
  m_hands[seat][slot] = kNoCard;
  Touch(seat);
}

void clsHand::UnHideCard(int seat, int slot) {
  if (!ValidSeat(seat) || !ValidSlot(slot)) return;
  const int card = m_hidden[seat][slot];
  if (card == kNoCard || m_hands[seat][slot] != kNoCard) return;
  // During the exchange the chosen discards stay aside.
  if (InKittyExchange() && IsCardSelected(card)) return;
  m_hands[seat][slot] = card;
  m_hidden[seat][slot] = kNoCard;
  m_hiddenSlots[seat] &= ~(std::uint32_t{1} << slot);
  Touch(seat);
}

void clsHand::HideSuit(int seat, int suit) {
  if (!ValidSeat(seat)) return;
  for (int slot = 0; slot < kMaxCardsInHand; ++slot) {
    const int card = m_hands[seat][slot];
    if (card != kNoCard && (suit == kAnySuit || m_contract.EffectiveSuit(card) == suit)) HideCard(seat, slot);
  }
}

void clsHand::HideCardWithKitty(int card) {
  const int maker = Maker();
  if (HasCardValue(maker, card)) {
    HideCard(maker, Card2Index(maker, card));
    return;
  }
  if (card == kNoCard) return;
  for (int slot = 0; slot < kMaxKitty; ++slot) {
    if (m_kitty[slot] == card) {
      m_hiddenKitty[slot] = card;
      m_kitty[slot] = kNoCard;
      ++m_kittyVersion;
      return;
    }
  }
}

void clsHand::UnHideCardWithKitty(int card) {
  const int maker = Maker();
  const int slot = IsCardHidden(maker, card);
  if (slot != kNoCard) {
    UnHideCard(maker, slot);
    return;
  }
  if (card == kNoCard) return;
  for (int k = 0; k < kMaxKitty; ++k) {
    if (m_hiddenKitty[k] != card) continue;
    if (m_kitty[k] == kNoCard && !(InKittyExchange() && IsCardSelected(card))) {
      m_kitty[k] = card;
      ++m_kittyVersion;
      m_hiddenKitty[k] = kNoCard;
    }
    return;
  }
}

void clsHand::HideSuitWithKitty(int suit) {
  for (int slot = 0; slot < kMaxKitty; ++slot) {
    const int card = m_kitty[slot];
    if (card != kNoCard && (suit == kAnySuit || m_contract.EffectiveSuit(card) == suit)) {
      m_hiddenKitty[slot] = card;
      m_kitty[slot] = kNoCard;
      ++m_kittyVersion;
    }
  }
  HideSuit(Maker(), suit);
}

void clsHand::UnHideAllCards(int seat) {
  if (!ValidSeat(seat)) return;
  // The hidden slots in slot order.
  for (std::uint32_t slots = m_hiddenSlots[seat]; slots != 0; slots &= slots - 1)
    UnHideCard(seat, std::countr_zero(slots));
  if (seat == Maker() && InKittyExchange()) UnHideKitty(false);
}

void clsHand::UnHideKitty(bool alsoSelected) {
  for (int slot = 0; slot < kMaxKitty; ++slot) {
    const int card = m_hiddenKitty[slot];
    if (card == kNoCard || m_kitty[slot] != kNoCard) continue;
    if (!alsoSelected && IsCardSelected(card)) continue;
    m_kitty[slot] = card;
    ++m_kittyVersion;
    m_hiddenKitty[slot] = kNoCard;
  }
}

}  // namespace fh
