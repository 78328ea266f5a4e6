// The maker's picks among the hand and the kitty together, as the kitty
// exchange weighs its discards.
#include "ai/AIDetail.h"
#include "ai/AIShared.h"

namespace fh {

// Scans the kitty first and keeps its best qualifying card, then checks the maker's own pick from
// the hand. The hand's card replaces the kitty's only when strictly better, so on equal ranks the
// kitty's card is returned. Gives kNoCard when nothing qualifies.
int clsAIShared::PickWithKitty(int suit, bool high) const {
  const clsHand& hand = *m_game.hand;
  const clsTrickcard& contract = *m_game.trickcard;
  const int trump = contract.m_iTrumpsuit;
  const int maker = contract.GetMaker();

  // For any suit, if every card of the maker's hand and the kitty is a trump, the search narrows
  // to trump; otherwise a low any-suit pick that leaves trumps out would find nothing.
  if (suit == kAnySuit) {
    bool allTrumps = true;
    auto check = [&](int card) {
      if (card != kNoCard && contract.EffectiveSuit(card) != trump) allTrumps = false;
    };
    if (SeatRoster::ValidSeat(maker))
      for (int card : hand.HeldSlots(maker)) check(card);
    for (int slot = 0; slot < clsHand::kMaxKitty; ++slot) check(hand.GetKittyCard(slot));
    if (allTrumps) suit = trump;
  }

  // Trumps count when trump is asked for or in No Trump, and for any suit when picking high or
  // while the hand is new. A low any-suit pick later in the hand passes over trumps.
  bool trumpsAllowed = suit == trump || trump == kNoTrump;
  if (suit == kAnySuit && (high || (m_game.phase && m_game.phase->m_GameState == GameState::NewHand)))
    trumpsAllowed = true;

  auto qualifies = [&](int card) {
    if (card == kNoCard) return false;
    const int cardSuit = contract.EffectiveSuit(card);
    if (suit != kAnySuit && cardSuit != suit) return false;
    return cardSuit != trump || trumpsAllowed;
  };
  auto better = [&](int card, int than) {
    const int a = contract.EffectiveRank(card);
    const int b = contract.EffectiveRank(than);
    return high ? a > b : a < b;
  };

  int best = kNoCard;
  for (int slot = 0; slot < clsHand::kMaxKitty; ++slot) {
    const int card = hand.GetKittyCard(slot);
    if (qualifies(card) && (best == kNoCard || better(card, best))) best = card;
  }

  const int own = high ? PickHighRank(maker, suit) : PickLowRank(maker, suit);
  if (qualifies(own) && (best == kNoCard || better(own, best))) return own;
  return best;
}

int clsAIShared::PickHighRankWithKitty(int suit) const { return PickWithKitty(suit, true); }

int clsAIShared::PickLowRankWithKitty(int suit) const { return PickWithKitty(suit, false); }

}  // namespace fh
