/*
 * Parses the text pieces of a saved-game record that both its check and its restore read: the
 * comma-separated calls, the seat behind each call, the kitty-exchange line and the labels of
 * score entries.
 */
#include "flow/SavedGameParts.h"

#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"

namespace fh {

// Pieces that are blank after trimming are dropped, so "7S,P,P,P," yields four calls.
std::vector<std::string> RecordedCalls(const std::string& bids) {
  std::vector<std::string> calls;
  for (const std::string& call : Split(bids, ','))
    if (!Trim(call).empty()) calls.push_back(Trim(call));
  return calls;
}

// Call 0 belongs to the seat after the dealer, and counting wraps over kSeatCount seats.
Seat CallerOf(Seat dealer, std::size_t call) { return static_cast<Seat>((dealer + 1 + call) % kSeatCount); }

// Without " discarded ", the seat stays kNone and no cards are read. "South discarded 6D,5D,4H."
// reads up to the '.' (or an earlier " to "). Pieces that are not cards are skipped, and the text
// field is rebuilt from the cards kept.
Discards DiscardsOf(const std::string& passedCards2) {
  Discards discards;
  const std::string marker = " discarded ";
  const std::size_t at = passedCards2.find(marker);
  if (at == std::string::npos) return discards;
  discards.seat = SeatFromText(Trim(passedCards2.substr(0, at)));
  std::string cards = passedCards2.substr(at + marker.size());
  cards = cards.substr(0, std::min(cards.find(" to "), cards.find('.')));
  for (const std::string& piece : Split(cards, ',')) {
    const Card card = CardFromText(Trim(piece));
    if (card == kNoCard) continue;
    discards.cards.push_back(card);
    discards.text += (discards.text.empty() ? "" : ",") + GetCardText(card);
  }
  return discards;
}

// "Us" and "Them" match in any case; a one-character label is read as a seat.
int ScoreHolder(const std::string& label) {
  if (EqualsNoCase(label, "Us")) return kSideNorthSouth;
  if (EqualsNoCase(label, "Them")) return kSideWestEast;
  if (label.size() == 1) return SeatFromText(label);
  return kNone;
}

}  // namespace fh
