#pragma once
// Assigning the cards of a hand by hand: the player types each seat's cards
// as rank letters, one box per suit, and the typed cards are swapped into
// that seat's hand from wherever they lie (another hand or the kitty). At
// the end every seat in play must hold ten cards that no other seat holds;
// the hand is then bid again with those cards. A saved game written when the
// assignment starts brings the hands back when it is cancelled.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Vocabulary.h"

namespace fh {

class Core;
class clsHand;

// The text of the four suit boxes, by suit code (kDiamonds .. kSpades).
using SuitBoxes = std::array<std::string, kPlainSuits>;

// The boxes as the window shows them, top to bottom.
constexpr std::array<Suit, kPlainSuits> kSuitBoxOrder = {kSpades, kHearts, kDiamonds, kClubs};

// Every seat in play holds this many cards once assigned.
constexpr int kAssignedCards = 10;

// What the assignment leaves in the table's selection: accepted or cancelled.
constexpr int kAssignmentAccepted = 1;
constexpr int kAssignmentCancelled = 0;

// A box's text made regular: capitals, the first "10" read as "T", and the
// letters spaced by single blanks ("h10 9" gives "H T 9").
std::string NormaliseSuitBox(std::string_view text);

// The seat's dealt cards as box texts, highest slot first, each letter
// followed by a blank. A card goes under its printed suit (so the left bower
// too), both jokers under Spades; the letter is the card's rank under the
// trump ("J" for both bowers, "L" and "H" for the jokers).
SuitBoxes SeatBoxes(const clsHand& hand, Seat seat, Suit trump, Suit jokerSuit);

// The card texts typed into normalised boxes, box by box in the order
// Spades, Hearts, Clubs, Diamonds: each letter followed by its box's suit
// letter ("L" and "H" under Spades read as the jokers).
std::vector<std::string> TypedCardTexts(const SuitBoxes& boxes);

// Puts the typed cards into slots 0.. of the seat: a card another seat holds
// trades places with the seat's card in that slot; a card in the kitty
// trades places the same way (and the typed cards are gone over again from
// the second); any other text is placed as it reads (no card for a text
// that is none). Then the dealt hands of every seat take slots 0..9 of the
// hands as they are now.
void AssignTypedCards(clsHand& hand, Seat seat, const std::vector<std::string>& cardTexts);

// One run of the assignment window's logic, from opening to closing. Made
// when the window opens: it saves the game as a backup, puts every hand back
// to its dealt cards and starts with South. Messages go to the player
// through the engine.
class CardAssignment {
 public:
  explicit CardAssignment(Core& core);
  // Closing: the backup file goes.
  ~CardAssignment();
  CardAssignment(const CardAssignment&) = delete;
  CardAssignment& operator=(const CardAssignment&) = delete;

  // The seats in play, in seat order: the window's position list.
  const std::vector<Seat>& Positions() const { return m_positions; }
  std::vector<std::string> PositionNames() const;
  // The entry of the position list whose seat is being edited.
  int Position() const { return m_position; }
  Seat EditedSeat() const { return m_positions[m_position]; }
  // The edited seat's cards as the boxes show them.
  SuitBoxes Boxes() const;
  // The entry after the current one, from the last back to the first.
  int NextPosition() const;

  // Normalises the boxes; when they hold exactly ten cards, assigns them to
  // the edited seat and makes `position` the edited one. Otherwise says
  // "<seat> has the wrong number of cards!" and stays. True when moved.
  bool ChangePosition(SuitBoxes& boxes, int position);
  // "Shuffler": the seat at `position` deals this hand.
  void MakeShuffler(int position);
  // "OK": applies the boxes while moving to the next position, then checks
  // that every seat in play holds ten cards no other seat holds, saying
  // what is wrong when not. True when the hands are accepted.
  bool Accept(SuitBoxes& boxes);
  // "Cancel": says so and loads the backup game back.
  void Cancel();

  // The backup game; empty when the program has no folder to write in.
  const std::filesystem::path& BackupPath() const { return m_backup; }

 private:
  // The first rule the hands of the seats in play break, or "".
  std::string DealRefusal() const;

  Core& m_core;
  std::filesystem::path m_backup;
  std::vector<Seat> m_positions;
  int m_position = 0;
};

}  // namespace fh
