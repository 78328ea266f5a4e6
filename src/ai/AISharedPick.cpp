// Choosing a card of a hand: highest, lowest, medium, the closest winner and
// loser against the trick's high card, and the top of a run.
#include "ai/AIDetail.h"
#include "ai/AIShared.h"

namespace fh {

using namespace ai;

int clsAIShared::PickHighRank(int seat, int suit) const {
  if (seat < 0 || seat > 3) return kNoCard;
  const clsHand::SeatSummary& view = SeatOf(m_core, seat);
  if (suit == kAnySuit) return view.high;
  return suit >= 0 && suit <= 4 ? HighestOf(view, suit, view.ranks[suit]) : kNoCard;
}

int clsAIShared::PickLowRank(int seat, int suit) const {
  const int trump = Trump(m_core);
  // For any suit, trumps are kept back unless nothing else is held or trump
  // was led; in No Trump nothing is kept back.
  bool skipTrumps = false;
  if (suit == kAnySuit && IsSuitContract(m_core))
    skipTrumps = CardCount(seat, trump) < CardCount(seat, kAnySuit) && m_core.playfield->m_iSuitLed != trump;
  if (seat < 0 || seat > 3) return kNoCard;
  const clsHand::SeatSummary& view = SeatOf(m_core, seat);
  if (suit == kAnySuit) return skipTrumps ? view.lowPlain : view.low;
  return suit >= 0 && suit <= 4 ? LowestOf(view, suit, view.ranks[suit]) : kNoCard;
}

int clsAIShared::PickMedRank(int seat, int suit) const {
  int card = kNoCard;
  for (int c : CardsOf(m_core, seat)) {
    if (suit != kAnySuit && ESuit(m_core, c) != suit) continue;
    const int r = ERank(m_core, c);
    if (r >= 4 && r <= 8 && (card == kNoCard || r > ERank(m_core, card))) card = c;
  }
  if (card == kNoCard) card = PickLowRank(seat, suit);
  if (card != kNoCard && CardCount(seat, ESuit(m_core, card)) >= 2) card = PickHighestInRun(seat, card);
  return card;
}

int clsAIShared::HighestNonTrump(int seat) const {
  int best = kNoCard;
  for (int card : CardsOf(m_core, seat)) {
    if (IsTrump(m_core, card)) continue;
    if (best == kNoCard || ERank(m_core, card) > ERank(m_core, best)) best = card;
  }
  return best;
}

bool clsAIShared::Beats(int card, int high) const {
  if (card == kNoCard) return false;
  if (high == kNoCard) return true;
  const int cs = ESuit(m_core, card), hs = ESuit(m_core, high);
  if (cs == hs) return ERank(m_core, card) > ERank(m_core, high);
  return IsTrump(m_core, card);
}

int clsAIShared::PickClosestWinner(int seat, int suit, int highCard) const {
  if (seat < 0 || suit == kNone || suit == kAnySuit) return kNoCard;
  const int high = (highCard == kNoCard || highCard == 0) ? m_core.playfield->HighCard() : highCard;
  const int trump = Trump(m_core);
  const bool highIsTrump = IsTrump(m_core, high);
  int s = suit;
  if (CardCount(seat, suit) == 0) {
    if (trump == kNone || CardCount(seat, trump) == 0) return kNoCard;
    if (!highIsTrump) return PickLowRank(seat, trump);
    s = trump;
  }
  if (s != trump && highIsTrump) return kNoCard;
  const int top = PickHighRank(seat, s);
  if (ERank(m_core, top) <= ERank(m_core, high)) return kNoCard;
  // The lowest card of the suit above the high card.
  if (s < 0 || s > 4) return kNoCard;
  const clsHand::SeatSummary& view = SeatOf(m_core, seat);
  return LowestOf(view, s, RanksAbove(view.ranks[s], ERank(m_core, high)));
}

int clsAIShared::PickClosestLoser(int seat, int suit, int highCard) const {
  if (seat < 0 || suit == kNone || suit == kAnySuit) return kNoCard;
  const int high = (highCard == kNoCard || highCard == 0) ? m_core.playfield->HighCard() : highCard;
  if (CardCount(seat, suit) > 0) {
    // The dearest card of the suit that does not beat the high card; when a
    // trump is winning, every card of a plain suit loses.
    int best = kNoCard;
    for (int card : CardsOf(m_core, seat)) {
      if (ESuit(m_core, card) != suit || Beats(card, high)) continue;
      if (best == kNoCard || ERank(m_core, card) > ERank(m_core, best)) best = card;
    }
    return best;
  }
  int card = kNoCard;
  if (m_core.trickcard->IsMisere()) {
    HideGuard guard(m_core);
    guard.HideSuit(seat, Trump(m_core));
    card = PickHighRank(seat, HatedSuit(seat));
  }
  if (card == kNoCard) card = HighestNonTrump(seat);
  if (card == kNoCard) return kNoCard;
  if (ESuit(m_core, card) != ESuit(m_core, high) || ERank(m_core, card) < ERank(m_core, high)) return card;
  return kNoCard;
}

int clsAIShared::PickHighestInRun(int seat, int card) const {
  if (seat < 0 || card == kNoCard) return card;
  if (GetSkill(GetPers(seat)) != 2 || TutorialRunning(m_core)) return card;
  clsPlayfield& trick = *m_core.playfield;
  if (trick.PlayedCards() == 0) m_core.hand->UnHideAllCards(seat);

  const int trump = Trump(m_core);
  const int s = ESuit(m_core, card);
  const int sameColour = OppositeColourSuit(trump);
  const bool jokers = JokersInDeck(m_core) > 0;
  const int startRank = ERank(m_core, card);
  const int high = trick.HighCard();
  int best = card;
  for (int i = startRank + 1; i <= 12 + JokersInDeck(m_core); ++i) {
    if (i > 12 && (s != trump || (startRank == kAce && jokers))) break;
    if ((s == trump || s == sameColour) && i == kJack && trump >= 0 && trump <= 3) continue;
    const int c = CardOfRank(m_core, i, s);
    if (c == kNoCard || m_core.hand->WhoWasDealtCardValue(c) == kNone) break;
    if (m_core.hand->HasCardValue(seat, c)) {
      best = c;
      continue;
    }
    if (m_core.trickcard->IsMisere() && trick.IsCardInTrick(c) != kNone) break;
    if (m_core.hand->WhoHasCardValue(c) == kNone || i > 11) continue;
    // Someone else holds the next card: the run ends, except that the card
    // just above it may be played to win the trick for sure.
    const int next = CardOfRank(m_core, i + 1, s);
    const int partner = m_core.player->GetPartner(seat);
    const bool partnerWinning = IsTeams(m_core) && partner >= 0 && trick.TrickWinner() == partner;
    if (s == trick.m_iSuitLed && i <= 11 && !(s == sameColour && i == 8) && m_core.hand->HasCardValue(seat, next) &&
        ERank(m_core, high) < i + 1 && PickClosestWinner(seat, trick.m_iSuitLed, high) != kNoCard && !partnerWinning)
      return next;
    return best;
  }
  return best;
}

bool clsAIShared::HighestNotPlayed(int card) const {
  if (card == kNoCard) return false;
  const int s = ESuit(m_core, card), r = ERank(m_core, card);
  for (int seat = 0; seat < 4; ++seat) {
    const int c = m_core.playfield->GetCard(seat);
    if (c != kNoCard && ESuit(m_core, c) == s && ERank(m_core, c) > r) return false;
  }
  return m_core.hand->HighestNotPlayed(card);
}

}  // namespace fh
