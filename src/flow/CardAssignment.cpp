// Assigning the cards: the swaps into a seat's hand, the moves between the
// seats of the position list, the final check and the way back.
#include "flow/CardAssignment.h"

#include <system_error>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

constexpr const char* kBackupFolder = "SaveGame";
constexpr const char* kBackupName = "assign.txt";

}  // namespace

void AssignTypedCards(clsHand& hand, Seat seat, const std::vector<std::string>& cardTexts) {
  // A typed card taken from the kitty sends the pass back to the second
  // card. The cards typed up to it are all held by then, so the next card
  // taken from the kitty lies further on: the pass ends.
  const int count = static_cast<int>(cardTexts.size());
  for (int i = 0; i < count; ++i) {
    const Card card = CardFromText(cardTexts[i]);
    const Card displaced = hand.GetCard(seat, i);
    const Seat holder = hand.WhoHasCardValue(card);
    const int kittySlot = holder == kNone ? hand.GetKittyIndexFromCard(card) : kNoCard;
    if (holder != kNone)
      hand.SetCard(holder, hand.Card2Index(holder, card), displaced);
    else if (kittySlot != kNoCard)
      hand.SetKittyCard(kittySlot, displaced);
    hand.SetCard(seat, i, card);
    // The loop's step goes on with the second card.
    if (kittySlot != kNoCard) i = 0;
  }
  for (Seat s = kSouth; s < kSeatCount; ++s)
    for (int slot = 0; slot < clsHand::kDealtSlots; ++slot) hand.SetCardDealt(s, slot, hand.GetCard(s, slot));
}

CardAssignment::CardAssignment(Core& core) : m_core(core) {
  clsHand& hand = *core.hand;
  // 1. The seats in play.
  for (Seat seat = kSouth; seat < kSeatCount; ++seat)
    if (!core.player->IsNotPlaying(seat)) m_positions.push_back(seat);
  // 2. The backup; a backup that cannot be written only takes the way back.
  const std::filesystem::path folder = core.host.Folders().WritableFolder();
  if (!folder.empty()) {
    m_backup = folder / kBackupFolder / kBackupName;
    std::error_code ec;
    std::filesystem::remove(m_backup, ec);
    SaveGameFile(core, m_backup.string());
  }
  // 3. The hands as dealt; the hidden kitty stays out of the lookups.
  hand.m_flgAssigningCards = true;
  hand.RestoreCards();
  core.table->RefreshView();
}

CardAssignment::~CardAssignment() {
  m_core.hand->m_flgAssigningCards = false;
  if (m_backup.empty()) return;
  std::error_code ec;
  std::filesystem::remove(m_backup, ec);
}

std::vector<std::string> CardAssignment::PositionNames() const {
  std::vector<std::string> names;
  for (Seat seat : m_positions) names.push_back(GetSeatName(seat));
  return names;
}

SuitBoxes CardAssignment::Boxes() const {
  const clsTrickcard& contract = *m_core.trickcard;
  return SeatBoxes(*m_core.hand, EditedSeat(), contract.m_iTrumpsuit, contract.m_iJokerSuit);
}

int CardAssignment::NextPosition() const { return (m_position + 1) % static_cast<int>(m_positions.size()); }

bool CardAssignment::ChangePosition(SuitBoxes& boxes, int position) {
  for (std::string& box : boxes) box = NormaliseSuitBox(box);
  const std::vector<std::string> typed = TypedCardTexts(boxes);
  if (typed.size() != kAssignedCards) {
    m_core.engine->ShowMessage(GetSeatName(EditedSeat()) + " has the wrong number of cards!");
    return false;
  }
  AssignTypedCards(*m_core.hand, EditedSeat(), typed);
  m_core.table->RefreshView();
  if (position >= 0 && position < static_cast<int>(m_positions.size())) m_position = position;
  return true;
}

void CardAssignment::MakeShuffler(int position) {
  if (position < 0 || position >= static_cast<int>(m_positions.size())) return;
  clsPlayer& players = *m_core.player;
  players.SetDealer(m_positions[position]);
  m_core.engine->ShowMessage(players.GetName(players.GetDealer()) + " is now the shuffler for this hand.");
}

std::string CardAssignment::DealRefusal() const {
  const clsHand& hand = *m_core.hand;
  for (Seat seat : m_positions) {
    const int count = hand.CountCards(seat);
    if (count != kAssignedCards)
      return "Sorry, the " + GetSeatName(seat) + " player has " + std::to_string(count) +
             " cards.  They need 10.  Please complete the hand.";
    for (int slot = 0; slot < clsHand::kDealtSlots; ++slot) {
      const Card card = hand.GetCard(seat, slot);
      if (!IsCardCode(card)) continue;
      for (Seat other = kSouth; other < kSeatCount; ++other)
        if (other != seat && hand.HasCardValue(other, card))
          return "Sorry, but you assigned the " + GetCardText(card) + " to the " + GetSeatName(seat) +
                 " player and " + GetSeatName(other) +
                 " player. Please update the hands to be legal before proceeding.";
    }
  }
  return "";
}

bool CardAssignment::Accept(SuitBoxes& boxes) {
  if (!ChangePosition(boxes, NextPosition())) return false;
  const std::string refusal = DealRefusal();
  if (!refusal.empty()) {
    m_core.engine->ShowMessage(refusal);
    return false;
  }
  m_core.engine->ShowMessage(
      "All hands have been validated and successfully assigned as you specified.  The new hand will now be "
      "replayed.");
  m_core.table->m_iSelected = kAssignmentAccepted;
  return true;
}

void CardAssignment::Cancel() {
  m_core.table->m_iSelected = kAssignmentCancelled;
  m_core.table->RefreshView();
  m_core.engine->ShowMessage(
      "Since you cancelled, the hands will be reset to the way they were before you started assigning them.");
  if (!m_backup.empty()) LoadGame(m_core, m_backup.string());
}

}  // namespace fh
