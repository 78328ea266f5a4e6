// Choosing a card of a hand: highest, lowest, medium, the closest winner and
// loser against the trick's high card, and the top of a run.
#include "ai/AIDetail.h"
#include "ai/AIShared.h"

namespace fh {

using namespace ai;

// Takes the summary's precomputed highest card for any suit. For one effective suit 0–4 it takes
// the highest of that suit's held ranks; other suits and seats give kNoCard.
int clsAIShared::PickHighRank(int seat, int suit) const {
  if (seat < 0 || seat > 3) return kNoCard;
  const clsHand::SeatSummary& view = SeatOf(m_game, seat);
  if (suit == kAnySuit) return view.high;
  return suit >= 0 && suit <= 4 ? HighestOf(view, suit, view.ranks[suit]) : kNoCard;
}

int clsAIShared::PickLowRank(int seat, int suit) const {
  const int trump = Trump(m_game);
  // For any suit, trumps are kept back unless nothing else is held or trump
  // was led; in No Trump nothing is kept back.
  bool skipTrumps = false;
  // Trumps are kept back only when the seat holds some plain card and trump was not led. E.g. 2
  // trumps in 5 cards with a plain suit led gives the lowest plain card; with trump led the lowest
  // card overall.
  if (suit == kAnySuit && IsSuitContract(m_game))
    skipTrumps = CardCount(seat, trump) < CardCount(seat, kAnySuit) && m_game.playfield->m_iSuitLed != trump;
  if (seat < 0 || seat > 3) return kNoCard;
  const clsHand::SeatSummary& view = SeatOf(m_game, seat);
  if (suit == kAnySuit) return skipTrumps ? view.lowPlain : view.low;
  return suit >= 0 && suit <= 4 ? LowestOf(view, suit, view.ranks[suit]) : kNoCard;
}

// Takes the highest card of effective rank 4 to 8 (of the suit, or of any suit), or else the
// lowest card. With two or more cards of that card's suit, it is then raised to the top of its
// run.
int clsAIShared::PickMedRank(int seat, int suit) const {
  int card = kNoCard;
  for (int c : CardsOf(m_game, seat)) {
    if (suit != kAnySuit && ESuit(m_game, c) != suit) continue;
    const int r = ERank(m_game, c);
    if (r >= 4 && r <= 8 && (card == kNoCard || r > ERank(m_game, card))) card = c;
  }
  if (card == kNoCard) card = PickLowRank(seat, suit);
  if (card != kNoCard && CardCount(seat, ESuit(m_game, card)) >= 2) card = PickHighestInRun(seat, card);
  return card;
}

int clsAIShared::HighestNonTrump(int seat) const {
  int best = kNoCard;
  for (int card : CardsOf(m_game, seat)) {
    if (IsTrump(m_game, card)) continue;
    if (best == kNoCard || ERank(m_game, card) > ERank(m_game, best)) best = card;
  }
  return best;
}

// A missing card never beats, and any card beats a missing high card; across different effective
// suits only a trump wins.
bool clsAIShared::Beats(int card, int high) const {
  if (card == kNoCard) return false;
  if (high == kNoCard) return true;
  const int cs = ESuit(m_game, card), hs = ESuit(m_game, high);
  if (cs == hs) return ERank(m_game, card) > ERank(m_game, high);
  return IsTrump(m_game, card);
}

int clsAIShared::PickClosestWinner(int seat, int suit, int highCard) const {
  if (seat < 0 || suit == kNone || suit == kAnySuit) return kNoCard;
  // A highCard of kNoCard or 0 means the trick's current high card is used.
  const int high = (highCard == kNoCard || highCard == 0) ? m_game.playfield->HighCard() : highCard;
  const int trump = Trump(m_game);
  const bool highIsTrump = IsTrump(m_game, high);
  int s = suit;
  // Void in the suit, only trumping can win: over a plain high card any trump wins, so the lowest
  // trump is given; over a trump the search goes on in trump.
  if (CardCount(seat, suit) == 0) {
    if (trump == kNone || CardCount(seat, trump) == 0) return kNoCard;
    if (!highIsTrump) return PickLowRank(seat, trump);
    s = trump;
  }
  // A plain card cannot beat a trump.
  if (s != trump && highIsTrump) return kNoCard;
  const int top = PickHighRank(seat, s);
  if (ERank(m_game, top) <= ERank(m_game, high)) return kNoCard;
  // The lowest card of the suit above the high card.
  if (s < 0 || s > 4) return kNoCard;
  const clsHand::SeatSummary& view = SeatOf(m_game, seat);
  // E.g. holding 9, Q and A against a high 10, the ranks above 10 are Q and A, and the lower, Q,
  // is returned.
  return LowestOf(view, s, RanksAbove(view.ranks[s], ERank(m_game, high)));
}

int clsAIShared::PickClosestLoser(int seat, int suit, int highCard) const {
  if (seat < 0 || suit == kNone || suit == kAnySuit) return kNoCard;
  const int high = (highCard == kNoCard || highCard == 0) ? m_game.playfield->HighCard() : highCard;
  if (CardCount(seat, suit) > 0) {
    // The dearest card of the suit that does not beat the high card; when a
    // trump is winning, every card of a plain suit loses.
    int best = kNoCard;
    for (int card : CardsOf(m_game, seat)) {
      if (ESuit(m_game, card) != suit || Beats(card, high)) continue;
      if (best == kNoCard || ERank(m_game, card) > ERank(m_game, best)) best = card;
    }
    return best;
  }
  // In Misère the trumps are hidden while the hated suit is judged, so its top card is thrown; the
  // guard unhides them when the block ends. Otherwise the highest non-trump is thrown.
  int card = kNoCard;
  if (m_game.trickcard->IsMisere()) {
    HideGuard guard(m_game);
    guard.HideSuit(seat, Trump(m_game));
    card = PickHighRank(seat, HatedSuit(seat));
  }
  if (card == kNoCard) card = HighestNonTrump(seat);
  if (card == kNoCard) return kNoCard;
  // The thrown card is kept only if it cannot beat the high card: another suit, or lower in the
  // same suit.
  if (ESuit(m_game, card) != ESuit(m_game, high) || ERank(m_game, card) < ERank(m_game, high)) return card;
  return kNoCard;
}

// Raises a card to the highest the seat holds in an unbroken run above it, passing over cards no
// longer in any hand; this applies only at skill 2 outside the tutorial.
int clsAIShared::PickHighestInRun(int seat, int card) const {
  if (seat < 0 || card == kNoCard) return card;
  if (GetSkill(GetPers(seat)) != 2 || TutorialRunning(m_game)) return card;
  clsPlayfield& trick = *m_game.playfield;
  // On an empty trick, every hidden card of the seat is unhidden before the run is traced.
  if (trick.PlayedCards() == 0) m_game.hand->UnHideAllCards(seat);

  const int trump = Trump(m_game);
  const int s = ESuit(m_game, card);
  const int sameColour = OppositeColourSuit(trump);
  const bool jokers = JokersInDeck(m_game) > 0;
  const int startRank = ERank(m_game, card);
  const int high = trick.HighCard();
  int best = card;
  // Ranks above 12 are reached only in trump through the jokers, and not when starting from the
  // ace with jokers in the deck.
  for (int i = startRank + 1; i <= 12 + JokersInDeck(m_game); ++i) {
    if (i > 12 && (s != trump || (startRank == kAce && jokers))) break;
    // When trump is a suit 0–3, the rank kJack is passed over in trump and in the suit from
    // OppositeColourSuit(trump).
    if ((s == trump || s == sameColour) && i == kJack && trump >= 0 && trump <= 3) continue;
    const int c = CardOfRank(m_game, i, s);
    // A rank with no card, or one never dealt, ends the run.
    if (c == kNoCard || m_game.hand->WhoWasDealtCardValue(c) == kNone) break;
    if (m_game.hand->HasCardValue(seat, c)) {
      best = c;
      continue;
    }
    if (m_game.trickcard->IsMisere() && trick.IsCardInTrick(c) != kNone) break;
    // A card no one holds, or any rank above 11, does not break the run.
    if (m_game.hand->WhoHasCardValue(c) == kNone || i > 11) continue;
    // Someone else holds the next card: the run ends, except that the card
    // just above it may be played to win the trick for sure.
    const int next = CardOfRank(m_game, i + 1, s);
    const int partner = m_game.player->GetPartner(seat);
    const bool partnerWinning = IsTeams(m_game) && partner >= 0 && trick.TrickWinner() == partner;
    // The card just above the opponent's is returned only when following the led suit, held by the
    // seat, above the trick's high card, the seat can win the trick, and the partner is not
    // already winning.
    if (s == trick.m_iSuitLed && i <= 11 && !(s == sameColour && i == 8) && m_game.hand->HasCardValue(seat, next) &&
        ERank(m_game, high) < i + 1 && PickClosestWinner(seat, trick.m_iSuitLed, high) != kNoCard && !partnerWinning)
      return next;
    return best;
  }
  return best;
}

// Rejects the card if a higher card of its effective suit is on the table, then defers to the
// hand's record of played cards.
bool clsAIShared::HighestNotPlayed(int card) const {
  if (card == kNoCard) return false;
  const int s = ESuit(m_game, card), r = ERank(m_game, card);
  for (int seat = 0; seat < 4; ++seat) {
    const int c = m_game.playfield->GetCard(seat);
    if (c != kNoCard && ESuit(m_game, c) == s && ERank(m_game, c) > r) return false;
  }
  return m_game.hand->HighestNotPlayed(card);
}

}  // namespace fh
