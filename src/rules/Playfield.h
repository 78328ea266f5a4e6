#pragma once
// The trick on the table, its history and the rules of legal play.
//
// Rounds count from 1; after the tenth trick the round is 11. The history
// keeps, per completed round, the four cards, the leader, the winner and the
// suit led, besides the counts of failures to follow and of rounds led by suit.
// Drawing, animating and repainting the trick are for the layers above.
#include <array>
#include <string>

#include "cards/SeatRoster.h"

namespace fh {

class clsHand;
class clsScorecard;
class clsTrickcard;

class clsPlayfield {
 public:
  // The playfield returns cards to `hands`, reads the trump and keeps the
  // joker's suit and the tricks taken in `contract`, reads the variation
  // from `variation`, and leaves the seats in `sittingOut` out of the play.
  clsPlayfield(clsHand& hands, clsTrickcard& contract, const clsScorecard& variation,
               const SeatsSittingOut& sittingOut);

  // Effective suit of the card led; kNone while the trick is empty.
  int m_iSuitLed = kNone;

  // ---- The current trick ----
  void AddCard(int seat, int card);
  void SetCards(int south, int west, int north, int east);
  // Empties the trick: no cards, no suit led, no winner.
  void ClearTrick();
  int CalcTrickWinner();
  int TrickWinner() const { return m_iWinner; }
  int HighCard() const { return IsSeat(m_iWinner) ? m_iTrick[m_iWinner] : kNoCard; }
  int GetCard(int seat) const { return IsSeat(seat) ? m_iTrick[seat] : kNoCard; }
  int PlayedCards() const {
    return (m_iTrick[0] != kNoCard) + (m_iTrick[1] != kNoCard) + (m_iTrick[2] != kNoCard) + (m_iTrick[3] != kNoCard);
  }
  int IsCardInTrick(int card) const;
  bool FourTrumps() const;
  int TrickLeader() const { return m_iLeader; }
  void SetLeader(int seat);

  // ---- The hand's history ----
  // Records the trick as the round's. False, and the round pushed past the
  // history, when the hand already had ten rounds.
  bool TrickTaken(int oldLeader, int winner);
  int GetHistory(int round, int seat) const;
  void SetHistory(int round, int seat, int card);
  int GetLeader(int round) const;
  int GetWinner(int round) const;
  int GetRound() const { return m_iRound; }
  int GetRoundsLeft() const { return 11 - m_iRound; }
  int WhoPlayedCard(int card) const;
  bool SuitLed(int suit) const;
  int SuitCardsPlayed(int suit) const;
  int SuitRounds(int suit) const { return suit >= 0 && suit <= kNoTrump ? m_iRoundsLed[suit] : 0; }
  int SuitTrumped(int suit, int seat) const;
  bool SuitTrumpedByThem(int suit, int seat) const;
  // Gives the seat's card on the trick back to its hand. True when that hand
  // was full: the card leaves the trick all the same.
  bool ReturnCard(int seat);
  // What UndoLastRound did: the leader of the reopened round (kNone when
  // there was none to reopen) and whether a card found its hand full.
  struct Undone {
    int leader = kNone;
    bool handFull = false;
  };
  Undone UndoLastRound(int seat);
  // Gives the cards of the current trick and of the rounds played back to
  // their hands, and sorts the hands. NoneLeft, and nothing given back, once
  // every round has been played; HandFull when a card found its hand full.
  enum class CardsBack { NoneLeft, Returned, HandFull };
  CardsBack ReturnPlayedCards();
  // Starts a hand's history; `keepPlayedCards` keeps the cards of the
  // rounds for a replay that plays them again.
  void ClearHand(bool keepPlayedCards = false);

  // ---- Legal play ----
  // Whether the card in a hand slot of a seat may be played to the trick.
  // `refusal`, when given, receives the reason a player is told ("" when the
  // play is legal or the slot holds no card).
  bool IsValidPlay(int slot, int seat, std::string* refusal = nullptr) const;

  // ---- The joker's suit ----
  // A joker led in No Trump or Misere by a player holding more cards asks
  // for its suit when the variation declares jokers.
  bool NeedsJokerDeclaration(int seat, int card) const;
  // The human names the suit by a card of his hand. False when the card
  // cannot name it (a joker, or a suit already led under the not-led rule);
  // `refusal` then receives the reason the player is told, if any.
  bool DeclareJokerSuitByCard(int card, std::string* refusal = nullptr);
  // A computer player declares its longest suit as dealt, or under the
  // not-led rule the first suit not yet led. Returns the suit.
  int DeclareComputerJokerSuit(int longestSuitDealt);
  // Makes a suit the suit led and the joker's suit.
  void DeclareJokerSuit(int suit);
  // The "JkSuit" option: the declared suit while a joker wins the trick,
  // else kNone. Writing kNone gives the joker the trump suit again.
  int GetJokerSuitOption() const;
  void SetJokerSuitOption(int suit);

  static constexpr int kHistoryRounds = 17;

 private:
  static bool IsSeat(int seat) { return SeatRoster::ValidSeat(seat); }
  static bool IsHistoryRound(int round) { return round >= 1 && round <= kHistoryRounds; }
  int SuitOf(int card) const;
  int RankOf(int card) const;
  int Trump() const;
  bool SeatPlays(int seat) const;
  int NextSeatPlaying(int seat) const;

  clsHand& m_hands;
  clsTrickcard& m_contract;
  const clsScorecard& m_variation;
  const SeatsSittingOut& m_sittingOut;

  std::array<int, kSeatCount> m_iTrick{kNoCard, kNoCard, kNoCard, kNoCard};
  int m_iLeader = kSouth;
  int m_iWinner = kNone;
  int m_iRound = 1;
  std::array<std::array<int, 4>, kHistoryRounds + 1> m_iHistory{};
  std::array<int, kHistoryRounds + 1> m_iLeaders{};
  std::array<int, kHistoryRounds + 1> m_iWinners{};
  std::array<int, kHistoryRounds + 1> m_iSuitsLed{};
  // By suit 0..4 (4: a joker led with no suit) and seat.
  std::array<std::array<int, 4>, 5> m_iFailedToFollow{};
  std::array<int, 5> m_iRoundsLed{};
};

}  // namespace fh
