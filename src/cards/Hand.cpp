/*
 * Implements clsHand's card stores and the lookups over them. Every write to a seat's held cards
 * goes with Touch, which bumps that seat's version. The held-card mask, the count and the
 * summaries are rebuilt only when their stamped version falls behind. The dealt and kitty stores
 * bump m_dealtVersion and m_kittyVersion for their cached counts in the same way.
 */
#include "cards/Hand.h"

#include <bit>

#include "cards/CardModel.h"

namespace fh {

// ClearCards leaves the selection and the passed rows alone, so they are emptied here.
clsHand::clsHand(const ContractSuits& contract, const PlayPhase& phase) : m_contract(contract), m_phase(phase) {
  ClearCards();
  m_selection.fill(kNoCard);
  for (Row& row : m_passed) row.fill(kNoCard);
}

void clsHand::ClearCards() {
  // Every seat's version moves, and m_dealtVersion moves too, so no cached mask, summary or count
  // survives a clear.
  TouchAll();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    m_hands[seat].fill(kNoCard);
    m_hidden[seat].fill(kNoCard);
    m_hiddenSlots[seat] = 0;
    m_dealt[seat].fill(kNoCard);
    ++m_dealtVersion;
  }
  m_kitty.fill(kNoCard);
  ++m_kittyVersion;
  m_hiddenKitty.fill(kNoCard);
}

int clsHand::Maker() const { return m_contract.GetMaker(); }

bool clsHand::InKittyExchange() const { return m_phase.m_GameState == GameState::NewPass; }

// Example: 42 cards and one joker give 42 % 10 + 1 = 3 kitty slots. The result is kept within
// 0..6.
int clsHand::KittySlots() const {
  const int size = GetKittySize();
  if (size < 0) return 0;
  return size < kMaxKitty ? size : kMaxKitty;
}

void clsHand::SetCard(int seat, int slot, int card) {
  if (!ValidSeat(seat) || !ValidSlot(slot)) return;
  m_hands[seat][slot] = card;
  Touch(seat);
}

// The seat is not read. Slot 1000 + k gives kitty slot k while k is below the kitty size, and
// every other slot gives kNoCard.
int clsHand::GetCardOutsideHands(int /*seat*/, int slot) const {
  if (slot >= kKittySlotBase) {
    const int k = slot - kKittySlotBase;
    return k < KittySlots() ? m_kitty[k] : kNoCard;
  }
  return kNoCard;
}

bool clsHand::SetCardDealt(int seat, int slot, int card) {
  if (!ValidSeat(seat) || !ValidSlot(slot)) return false;
  m_dealt[seat][slot] = card;
  ++m_dealtVersion;
  m_hands[seat][slot] = card;
  Touch(seat);
  m_hidden[seat][slot] = kNoCard;
  // Writing a dealt card also un-hides the slot by clearing its bit in the hidden mask.
  m_hiddenSlots[seat] &= ~(std::uint32_t{1} << slot);
  return true;
}

void clsHand::RebuildHeldMask(int seat) const {
  // Every occupied slot counts, but only card codes enter the mask. The version stamp lets
  // CountCards and HeldMask reuse the result until the next Touch.
  std::uint64_t mask = 0;
  int count = 0;
  for (int card : m_hands[seat]) {
    if (card == kNoCard) continue;
    ++count;
    if (IsCardCode(card)) mask |= std::uint64_t{1} << card;
  }
  m_heldMask[seat] = mask;
  m_heldCount[seat] = count;
  m_heldVersion[seat] = m_versions[seat];
}

int clsHand::GetCardDealt(int seat, int slot) const {
  if (!ValidSeat(seat) || !ValidSlot(slot)) return kNoCard;
  return m_dealt[seat][slot];
}

void clsHand::SaveDealtHands() {
  m_dealt = m_hands;
  ++m_dealtVersion;
  for (Hand& hidden : m_hidden) hidden.fill(kNoCard);
  m_hiddenSlots.fill(0);
}

void clsHand::RestoreCards() {
  m_hands = m_dealt;
  // The hands are touched before the sort, so the sort and later counts see the restored cards.
  TouchAll();
  SortHands();
}

clsHand::AddResult clsHand::AddCard(int seat, int card) {
  if (!ValidSeat(seat) || !IsCardCode(card)) return AddResult::NotACard;
  // A card already held stays single, even when it lies after an empty slot.
  if (HasCardValue(seat, card)) return AddResult::AlreadyHeld;
  for (int& slot : m_hands[seat]) {
    if (slot == kNoCard) {
      slot = card;
      Touch(seat);
      return AddResult::Added;
    }
  }
  return AddResult::HandFull;
}

void clsHand::SetKittyCard(int slot, int card) {
  if (!ValidKittySlot(slot)) return;
  m_kitty[slot] = card;
  ++m_kittyVersion;
}

int clsHand::GetKittySize() const { return m_deckRules ? m_deckRules->GetKittySize() : 0; }

int clsHand::CountCardsKitty() const {
  int count = 0;
  for (int card : m_kitty)
    if (card != kNoCard) ++count;
  return count;
}

int clsHand::CountJokers(int seat) const {
  // With no deck rules bound, or a variation without jokers, the count is 0; otherwise each joker
  // counts at most once.
  if (!ValidSeat(seat) || !m_deckRules || m_deckRules->m_iJokers == 0) return 0;
  int count = 0;
  // Held or set aside: as Card2Index finds it.
  for (int joker : {kLowJoker, kHighJoker})
    if (HasCardValue(seat, joker) || IsCardHidden(seat, joker) != kNoCard) ++count;
  return count;
}

bool clsHand::HasCardWithKitty(int seat, int suit, int rank) const {
  const int card = suit * kRanksPerSuit + rank;
  if (!IsCardCode(card)) return false;
  // All six kitty slots are searched, not only those in use.
  for (int kitty : m_kitty)
    if (kitty == card) return true;
  return HasCardValue(seat, card);
}

bool clsHand::CardExists(int seat, int slot) const {
  return ValidSeat(seat) && ValidSlot(slot) && m_hands[seat][slot] != kNoCard;
}

int clsHand::Card2Index(int seat, int card) const {
  if (!ValidSeat(seat) || !IsCardCode(card)) return kNoCard;
  for (int slot = 0; slot < kMaxCardsInHand; ++slot)
    if (m_hands[seat][slot] == card) return slot;
  // A card that is not held falls back to its hidden slot, so the slot number may come from the
  // hidden store.
  return IsCardHidden(seat, card);
}

int clsHand::IsCardHidden(int seat, int card) const {
  if (!ValidSeat(seat) || !IsCardCode(card)) return kNoCard;
  // countr_zero gives the lowest set slot, and slots &= slots - 1 clears it. A hidden mask of
  // 0b1010 visits slots 1 and then 3.
  for (std::uint32_t slots = m_hiddenSlots[seat]; slots != 0; slots &= slots - 1) {
    const int slot = std::countr_zero(slots);
    if (m_hidden[seat][slot] == card) return slot;
  }
  return kNoCard;
}

int clsHand::WhoHasCardValue(int card) const {
  // The lowest seat holding the card wins; the result is kNone when no seat holds it.
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (HasCardValue(seat, card)) return seat;
  return kNone;
}

int clsHand::WhoWasDealtCardValue(int card) const {
  if (!IsCardCode(card)) return kNone;
  for (int seat = 0; seat < kSeatCount; ++seat)
    for (int dealt : m_dealt[seat])
      if (dealt == card) return seat;
  return kNone;
}

int clsHand::GetKittyIndexFromCard(int card) const {
  if (!IsCardCode(card)) return kNoCard;
  for (int slot = 0; slot < kMaxKitty; ++slot)
    if (m_kitty[slot] == card) return slot;
  // The hidden kitty is searched only when the visible kitty lacks the card and no card assignment
  // is under way.
  if (!m_flgAssigningCards)
    for (int slot = 0; slot < kMaxKitty; ++slot)
      if (m_hiddenKitty[slot] == card) return slot;
  return kNoCard;
}

int clsHand::GetVisibleCardIdx(int seat, int card) const {
  if (!ValidSeat(seat) || !IsCardCode(card)) return kNoCard;
  int position = 0;
  for (int slot = 0; slot < kMaxCardsInHand; ++slot) {
    const int held = m_hands[seat][slot];
    if (held == card) {
      const bool reversed = m_deckRules && m_deckRules->m_flgSortHigh;
      // Position counts the occupied slots before the card. Reversed with 5 cards, position 1
      // becomes 5 - 1 - 1 = 3.
      return reversed ? CountCards(seat) - 1 - position : position;
    }
    if (held != kNoCard) ++position;
  }
  return kNoCard;
}

}  // namespace fh
