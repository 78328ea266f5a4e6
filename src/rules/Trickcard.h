#pragma once
// The contract record: bids, the bid history, trump, maker and tricks taken.
//
// A bid code is at once its rank in the auction and, for suit and No Trump
// contracts, its value in points: -3 pass, -2 no bid, -1 choosing, 40..520
// the schedule (base of the suit + 100 per trick above six), 250 Misere and
// 490 Open Misere. The two Misere codes are not multiples of 20, which puts
// them between 8 Spades and 8 Clubs and between 10 Diamonds and 10 Hearts.
#include <array>
#include <string>

#include "cards/ContractSuits.h"
#include "cards/PlayPhase.h"
#include "cards/SeatRoster.h"

namespace fh {

class clsHand;
class clsScorecard;

class clsTrickcard : public ContractSuits {
 public:
  explicit clsTrickcard(const PlayPhase& phase);

  // The objects below are made after the contract record and are bound when
  // they are made; until then the record answers as under the default rules,
  // with no dealer and no hands to sort.
  void UseRules(const clsScorecard& rules) { m_rules = &rules; }
  void UseHands(clsHand& hands) { m_hands = &hands; }
  void UseSeats(const SeatRoster& seats) { m_seats = &seats; }

  bool m_flgCombineBids = false;
  bool m_flgVisible = true;


  // ---- Bid encoding ----
  int CalcBidValue(int tricks, int suit) const;
  int TricksFromBidValue(int bid) const;
  int SuitFromBidValue(int bid) const;
  int ConvertStringToBidValue(const std::string& text) const;
  // The seat's current bid as shown beside the seat.
  std::string GetBidText(int seat) const;
  // The history entry of a bid ("P", "M", "O", "7NT", ...); empty for
  // codes that write none.
  std::string BidHistoryEntry(int bid) const;
  // Bid panel column 0..4 (Spades, Clubs, Diamonds, Hearts, No Trump) to suit.
  static int ConvertGridToSuit(int column);

  // ---- The auction ----
  void SetBid(int seat, int bid);
  void SetAllBids(int south, int west, int north, int east);
  int GetBid(int seatOrSide) const;
  int GetHighestBid(int seat) const;
  int GetHighBidder() const;
  bool IsBidValid(int bid) const;
  bool IsMisere() const;
  bool WasSuitBidPreviously(int seat, int suit) const;
  bool IsFirstRoundBid() const { return m_flgFirstRoundBid; }
  void SetFirstRoundBid(bool on) { m_flgFirstRoundBid = on; }

  void AddBidToHistory(int seat, int bid);
  const std::string& GetBidHistory() const { return m_strBidHistory; }
  void SetBidHistory(const std::string& history) { m_strBidHistory = history; }
  void ResetBidHistory();
  // The seat whose history entry first equals the bid; kNone if none.
  Seat MatchBidHistory(int bid) const;

  // ---- The contract ----
  void SetTrumpsuit(int suit);
  int GetTrumpsuit() const { return m_iTrumpsuit; }
  // The other suit of the trump colour; the trump itself for none and No Trump.
  int GetOppTrumpsuit() const;
  int GetGoAlone() const { return m_iGoAlone; }
  void SetGoAlone(int seat) { m_iGoAlone = seat; }
  // At the start of every trick the joker belongs to the trump suit again.
  void ResetJokerSuit() { m_iJokerSuit = m_iTrumpsuit; }

  // ---- Tricks taken ----
  void SetTaken(int seat, int tricks);
  void AddTaken(int seat);
  void SubTaken(int seat);
  int GetTaken(int seatOrSide) const;
  int GetAllTaken() const;
  void SetAllTaken(int south, int west, int north, int east);
  static constexpr int kTricksPerHand = 10;
  // Contract status of a seat's side, for colouring its tricks.
  static constexpr int kStatusSettled = 0;  // made, or defeated by the defence
  static constexpr int kStatusFailed = 100;
  static constexpr int kStatusOpen = -100;
  int PlayerColorStatus(int seat) const;

 private:
  static bool IsSeat(int seat) { return SeatRoster::ValidSeat(seat); }
  bool IsTeams() const;
  bool SameSide(int a, int b) const;
  // Tricks taken by the side of a seat (the seat alone in Cutthroat).
  int SideTaken(int seat) const;

  static constexpr int kFewestTricksBid = 6;
  // Each trick bid above six adds this to the contract's value.
  static constexpr int kValuePerTrick = 100;
  static constexpr int kBidSuits = kNoTrump + 1;

  const PlayPhase& m_phase;
  const clsScorecard* m_rules = nullptr;
  clsHand* m_hands = nullptr;
  const SeatRoster* m_seats = nullptr;

  std::array<std::array<int, kBidSuits>, kTricksPerHand + 1> m_iBidTable{};  // [tricks][suit]
  Seat m_iGoAlone = kNone;
  bool m_flgFirstRoundBid = false;
  std::array<BidValue, kSeatCount> m_iBid{kBidNone, kBidNone, kBidNone, kBidNone};
  std::array<BidValue, kSeatCount> m_iHighestBid{kBidNone, kBidNone, kBidNone, kBidNone};
  std::array<std::array<bool, kBidSuits>, kSeatCount> m_flgSuitBid{};
  std::array<int, kSeatCount> m_iTaken{};
  std::string m_strBidHistory;
};

}  // namespace fh
