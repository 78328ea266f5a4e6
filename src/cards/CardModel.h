#pragma once
// Card and suit codes, the ranking of cards under a trump suit (bowers and
// jokers), and the short text forms of cards, suits and seats.
//
// The codes are those of cards/Vocabulary.h; a joker with no suit counts as
// No Trump. The functions that depend on the contract take the trump suit and
// the declared joker suit; the contract record has members that pass its own.
#include <string>

#include "cards/Vocabulary.h"

namespace fh {

// These run inside every hand inspection of the computer players, so they
// live here to be inlined.
inline int MakeCard(int rank, int suit) {
  if (rank == kNone || suit == kNone || suit == kNoTrump || suit == kAnySuit) return kNoCard;
  return suit * kRanksPerSuit + rank;
}

inline int EffectiveSuit(int card, int trump, int jokerSuit) {
  if (card == kNoCard) return kNone;
  if (card < kLowJoker) {
    const int suit = card / kRanksPerSuit;
    if (card % kRanksPerSuit == kJack && trump != kNone && trump != kNoTrump && suit == (trump + 2) % 4) return trump;
    return suit;
  }
  if (jokerSuit != kNoTrump && jokerSuit != kNone) return jokerSuit;
  if (trump != kNone) return trump;
  return kNoTrump;
}

inline int EffectiveRank(int card, int trump, int jokerSuit) {
  if (card == kNoCard) return kNone;
  if (card > 51) return card == kLowJoker ? kLowJokerRank : kHighJokerRank;
  if (card % kRanksPerSuit == kJack && EffectiveSuit(card, trump, jokerSuit) == trump)
    return card / kRanksPerSuit == trump ? kRightBowerRank : kLeftBowerRank;
  return card % kRanksPerSuit;
}

// The same-colour suit of a trump: (trump + 2) mod 4, or the trump itself
// when it is none or No Trump.
inline int OppositeColourSuit(int trump) {
  if (trump == kNone || trump == kNoTrump) return trump;
  return (trump + 2) % 4;
}

std::string GetCardText(int card);
int CardFromText(const std::string& text);
std::string GetRankLetter(int card, int trump, int jokerSuit);
std::string GetSuitLetter(int suit);
std::string GetSuitName(int suit);
int SuitValueFromLetter(const std::string& letter);
int RankFromLetter(const std::string& letter);
std::string GetSeatName(int seat);
int SeatFromText(const std::string& text);

// The text tables are constant; this only makes sure they are ready.
void BuildCardTables();

}  // namespace fh
