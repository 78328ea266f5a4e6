#pragma once
// A hand in play as the double-dummy solver sees it: every seat's cards as
// a card set, the contract, the trick in progress and the seats sitting out.
// Cards are played and taken back (MakePlay / UndoPlay) without copying the
// position, so a search walks the game tree in place.
//
// Suits and ranks are the game's own (cards/CardModel.h): the bowers belong
// to the trump suit, and a joker belongs to the trump suit, in No Trump and
// Misere to no suit (which makes it the only trump), unless it was led with
// a declared suit, which it keeps for that trick.
#include <array>
#include <cstdint>
#include <vector>

#include "analysis/ContractOrder.h"
#include "cards/SeatRoster.h"
#include "cards/Vocabulary.h"

namespace fh::analysis {

enum class ContractKind { kSuit, kNoTrump, kMisere, kOpenMisere };

// What the variation says about naming the suit of a joker led in No Trump
// or Misere.
struct JokerDeclaration {
  bool declare = false;     // the leader names the joker's suit
  bool notLedOnly = false;  // ... and only a suit not led in an earlier trick
};

// One play: the card and, for a joker led under declarations, the suit it
// names (kNone otherwise).
struct Play {
  Card card = kNoCard;
  Suit declared = kNone;
  bool operator==(const Play&) const = default;
};

class Position {
 public:
  // A hand at the first lead: the contract, the maker, who leads and the
  // seats' cards. The trump suit of No Trump and Misere is kNoTrump.
  Position(ContractKind kind, Suit trump, Seat maker, bool teams, const SeatsSittingOut& sittingOut,
           JokerDeclaration jokers, Seat leader, const std::array<CardSet, kSeatCount>& hands);

  // ---- What the position is ----
  ContractKind Kind() const { return m_kind; }
  bool IsMisere() const { return m_kind == ContractKind::kMisere || m_kind == ContractKind::kOpenMisere; }
  Suit Trump() const { return m_order.Trump(); }
  Seat Maker() const { return m_maker; }
  bool Teams() const { return m_teams; }
  const JokerDeclaration& Jokers() const { return m_jokers; }
  const ContractOrder& Order() const { return m_order; }
  bool Plays(Seat seat) const { return !m_sittingOut[seat]; }
  bool OnMakerSide(Seat seat) const { return seat == m_maker || (m_teams && seat == (m_maker + 2) % kSeatCount); }
  CardSet Hand(Seat seat) const { return m_hands[seat]; }
  // The seat that was dealt the card (kNone for a card not in play).
  Seat HolderOf(Card card) const { return m_holder[card]; }
  // A suit's cards as bits in ladder order: bit n is the suit's card n from
  // the bottom (ContractOrder::Cards). The seat's cards, every hand's, and
  // those of the trick in progress.
  using SuitBits = std::uint32_t;
  SuitBits SuitHand(Seat seat, Suit suit) const { return m_suitHands[seat][suit]; }
  SuitBits SuitLive(Suit suit) const { return m_suitLive[suit]; }
  SuitBits SuitTrick(Suit suit) const { return m_suitTrick[suit]; }
  // Every seat's number of cards in each suit, kLengthBits each, seat by
  // seat and suit by suit, kLengthsPerWord to a word.
  static constexpr int kLengthBits = 5;
  static constexpr int kLengthsPerWord = 12;
  using Lengths = std::array<std::uint64_t, 2>;
  const Lengths& SuitLengths() const { return m_lengths; }
  // Every card still to be played, and those of the trick in progress.
  CardSet Remaining() const { return m_hands[0] | m_hands[1] | m_hands[2] | m_hands[3]; }
  CardSet TrickCards() const { return m_trickCards; }

  // ---- The trick in progress ----
  Seat Leader() const { return m_leader; }
  Seat ToPlay() const { return m_toPlay; }
  Card TrickCard(Seat seat) const { return m_trick[seat]; }
  bool TrickEmpty() const { return m_trickCards == 0; }
  Suit SuitLed() const { return m_suitLed; }
  Suit JokerSuit() const { return m_jokerSuit; }
  // The seat whose card is winning the trick so far (kNone when it is empty).
  Seat Winning() const { return m_winning; }
  // The seat that would be winning the trick if the seat to play added `card`.
  Seat WinningWith(Card card) const { return TrickEmpty() ? m_toPlay : WinnerWith(m_toPlay, card); }
  // Suits 0..3 led in the completed tricks, one bit each.
  unsigned SuitsLedMask() const { return m_suitsLed; }
  // Tricks still to be won, the one in progress included.
  int TricksLeft() const;
  // Tricks the maker's side has won since this position was set up.
  int MakerTricksTaken() const { return m_makerTaken; }

  // Lays a trick in progress: the leader, the suit named for a led joker
  // (kNone for none) and the cards played from the leader on; they must be
  // in the seats' hands and leave them. For setting up a position only.
  void LayTrick(Seat leader, Suit declared, const std::vector<Card>& cards);
  // Sets which suits were led in earlier tricks (for the not-led rule).
  void SetSuitsLed(unsigned mask) { m_suitsLed = mask; }

  // ---- Legal play ----
  // The cards the seat to play may play, by the game's rules.
  CardSet LegalCards() const;
  // The legal plays: one per legal card, a joker led under declarations
  // once per suit it may name.
  std::vector<Play> LegalPlays() const;
  // The suits a joker led now by the seat to play may name; 0 when it names
  // none (no declarations, not a lead, or the seat holds only jokers).
  unsigned DeclarableSuits() const;

  // ---- Play and take back ----
  struct Undo {
    Seat seat;
    Card card;
    std::array<Card, kSeatCount> trick;
    CardSet trickCards;
    Seat leader, toPlay, winning;
    Suit suitLed, jokerSuit;
    unsigned suitsLed;
    int makerTaken;
    std::array<SuitBits, kSuitsWithNoTrump> suitTrick;
  };
  // Plays for the seat to play; completes the trick when it is the last card.
  Undo MakePlay(const Play& play);
  void UndoPlay(const Undo& undo);
  // Right after the play that completed a trick (`undo` is its record): the
  // winning card when it beat another card of its own suit, so that its rank
  // decided the trick; kNoCard when the others could not follow or trumped
  // nothing.
  Card RankDecidedWinner(const Undo& undo) const;

 private:
  Seat NextPlaying(Seat seat) const;
  // Where a seat's length in a suit sits in m_lengths.
  static int LengthWord(Seat seat, Suit suit) { return (seat * kSuitsWithNoTrump + suit) / kLengthsPerWord; }
  static int LengthShift(Seat seat, Suit suit) {
    return kLengthBits * ((seat * kSuitsWithNoTrump + suit) % kLengthsPerWord);
  }
  // The seat winning the trick when `seat` adds `card` to it.
  Seat WinnerWith(Seat seat, Card card) const;
  bool HasPlainCard(CardSet hand) const { return (hand & ~kJokers) != 0; }

  static constexpr CardSet kJokers = CardBit(kLowJoker) | CardBit(kHighJoker);

  ContractKind m_kind;
  ContractOrder m_order;
  Seat m_maker;
  bool m_teams;
  SeatsSittingOut m_sittingOut;
  JokerDeclaration m_jokers;
  std::array<CardSet, kSeatCount> m_hands;
  std::array<Seat, kCardCodes> m_holder;
  std::array<std::array<SuitBits, kSuitsWithNoTrump>, kSeatCount> m_suitHands{};
  std::array<SuitBits, kSuitsWithNoTrump> m_suitLive{};
  std::array<SuitBits, kSuitsWithNoTrump> m_suitTrick{};
  Lengths m_lengths{};

  std::array<Card, kSeatCount> m_trick{kNoCard, kNoCard, kNoCard, kNoCard};
  CardSet m_trickCards = 0;
  Seat m_leader;
  Seat m_toPlay;
  Seat m_winning = kNone;
  Suit m_suitLed = kNone;
  Suit m_jokerSuit;
  unsigned m_suitsLed = 0;
  int m_makerTaken = 0;
};

}  // namespace fh::analysis
