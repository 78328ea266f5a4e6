#pragma once
// What one seat may know of the hand: its own cards, the kitty when it took
// it up, its own discards, the auction, the contract, the cards played and
// the rules of the variation that matter to play. The fair player is handed
// only this record, so it cannot read a card its seat has not seen.
#include <vector>

#include "analysis/Position.h"
#include "cards/SeatRoster.h"
#include "cards/Vocabulary.h"

namespace fh {

// One call in the auction.
struct FairCall {
  Seat seat = kNone;
  BidValue bid = kBidNone;
  // For a suit or No Trump contract: its trump (kNoTrump) and tricks;
  // kNone for passes and Misere.
  Suit suit = kNone;
  int tricks = 0;
};

// A call the seat may make now, with what the contract is worth.
struct FairLegalCall {
  BidValue bid = kBidNone;
  analysis::ContractKind kind = analysis::ContractKind::kSuit;
  Suit trump = kNoTrump;
  // Tricks the maker's side must take; none at all in Misere.
  int tricks = 0;
  int points = 0;
};

struct FairPlay {
  Seat seat = kNone;
  Card card = kNoCard;
};

// A trick from its leader on; a joker led under declarations names `declared`.
struct FairTrick {
  Seat leader = kNone;
  Suit declared = kNone;
  std::vector<FairPlay> plays;
  Seat winner = kNone;  // completed tricks only
};

struct FairView {
  Seat seat = kNone;

  // ---- The variation ----
  bool teams = true;
  SeatsSittingOut sittingOut{};
  analysis::JokerDeclaration jokers;
  // Every card in the deck, and how many each seat holds after the exchange.
  CardSet deck = 0;
  int handSize = 10;
  int kittySize = 3;
  int pointsPerDefenceTrick = 10;
  // The maker leads the first trick; otherwise the seat after the dealer does.
  bool makerLeads = true;
  Seat dealer = kNone;

  // ---- The seat's own cards ----
  CardSet hand = 0;
  // The kitty as it was turned up, when this seat took it.
  CardSet kitty = 0;
  // The cards this seat laid away.
  CardSet discards = 0;

  // ---- The auction ----
  std::vector<FairCall> calls;
  // While the seat is to bid: the calls it may make (a pass included).
  std::vector<FairLegalCall> legalCalls;

  // ---- The contract (maker kNone before it is settled) ----
  Seat maker = kNone;
  FairLegalCall contract;

  // ---- The play ----
  std::vector<FairTrick> completed;
  FairTrick current;
  // In Open Misere the maker's cards still held, shown to every seat.
  CardSet exposed = 0;

  bool OnMakerSide(Seat other) const { return other == maker || (teams && other == (maker + 2) % kSeatCount); }
};

}  // namespace fh
