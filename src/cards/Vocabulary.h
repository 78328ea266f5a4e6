#pragma once
// The game's small types and named values, shared by every layer.
//
// Everything is an int in the program's files and option strings, so the
// types are names for int that say what a value stands for.
//   Card    0..51 = suit * 13 + rank, 52 low joker, 53 high joker
//   Suit    0 Diamonds, 1 Clubs, 2 Hearts, 3 Spades, 4 No Trump, 6 any suit
//   Rank    0 Two .. 12 Ace; under a trump 13 left bower .. 16 high joker
//   Seat    0 South (the human), 1 West, 2 North, 3 East
//   Side    200 North-South, 100 West-East (in Cutthroat a seat is its side)
//   BidValue  see the bid codes below
// kNone (-2) stands for "none" in each of them.
#include <cstdint>

namespace fh {

using Card = int;
using Suit = int;
using Rank = int;
using Seat = int;
using Side = int;
using BidValue = int;
// A set of cards: bit c stands for card code c.
using CardSet = std::uint64_t;

constexpr int kNone = -2;
constexpr Card kNoCard = kNone;

// ---- cards ----
constexpr Card kLowJoker = 52;
constexpr Card kHighJoker = 53;
constexpr int kCardCodes = kHighJoker + 1;
constexpr int kRanksPerSuit = 13;

// ---- suits ----
constexpr Suit kDiamonds = 0, kClubs = 1, kHearts = 2, kSpades = 3, kNoTrump = 4, kAnySuit = 6;
constexpr int kPlainSuits = 4;

// ---- ranks ----
constexpr Rank kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5, kEight = 6, kNine = 7,
               kTen = 8, kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
constexpr Rank kLeftBowerRank = 13, kRightBowerRank = 14, kLowJokerRank = 15, kHighJokerRank = 16;

// ---- seats and sides ----
constexpr Seat kSouth = 0, kWest = 1, kNorth = 2, kEast = 3;
constexpr int kSeatCount = 4;
constexpr Side kSideNorthSouth = 200, kSideWestEast = 100;

// ---- bid values ----
// A bid value is at once its rank in the auction and, for suit and No Trump
// contracts, its worth in points: the schedule runs 40..520 (base of the
// suit + 100 per trick above six); 250 Misere and 490 Open Misere.
constexpr BidValue kBidPass = -3;
constexpr BidValue kBidNone = kNone;
constexpr BidValue kBidChoosing = -1;
constexpr BidValue kBidMisere = 250;
constexpr BidValue kBidOpenMisere = 490;
// A bid made alone is stored as the bid plus this.
constexpr BidValue kAloneBid = 1000;
constexpr BidValue kBid8Spades = 240;

// Flags as the program's files and option strings hold them.
constexpr int kTrue = -1, kFalse = 0;

// ---- card sets ----
constexpr CardSet CardBit(Card card) { return CardSet{1} << card; }
constexpr bool IsCardCode(Card card) { return card >= 0 && card < kCardCodes; }

}  // namespace fh
