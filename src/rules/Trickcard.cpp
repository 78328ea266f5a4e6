// The contract record: trump, maker, tricks taken and the contract status.
#include "rules/Trickcard.h"

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "rules/Scorecard.h"

namespace fh {

// Fills the bid table for every trick count from kFewestTricksBid to kTricksPerHand: each extra
// trick adds kValuePerTrick to the suit's base, so six Spades is worth 40 and seven Spades is
// worth 40 plus kValuePerTrick.
clsTrickcard::clsTrickcard(const PlayPhase& phase) : m_phase(phase) {
  // Base value of six tricks by suit code: Diamonds, Clubs, Hearts, Spades, No Trump.
  constexpr std::array<int, kBidSuits> kBase{80, 60, 100, 40, 120};
  for (int tricks = kFewestTricksBid; tricks <= kTricksPerHand; ++tricks)
    for (int suit = 0; suit < kBidSuits; ++suit)
      m_iBidTable[tricks][suit] = kBase[suit] + (tricks - kFewestTricksBid) * kValuePerTrick;
}

int clsTrickcard::GetOppTrumpsuit() const { return OppositeColourSuit(m_iTrumpsuit); }

// With no score card attached, the record counts seats in partnerships.
bool clsTrickcard::IsTeams() const { return !m_rules || m_rules->m_flgIsTeams; }

bool clsTrickcard::SameSide(int a, int b) const {
  if (!IsSeat(a) || !IsSeat(b)) return false;
  return IsTeams() ? a % 2 == b % 2 : a == b;
}

int clsTrickcard::SideTaken(int seat) const {
  if (!IsSeat(seat)) return 0;
  // In partnerships a seat's partner sits two seats on, so seat 1 counts its tricks together with
  // seat 3's.
  return IsTeams() ? m_iTaken[seat] + m_iTaken[SeatRoster::Wrap(seat + 2)] : m_iTaken[seat];
}

void clsTrickcard::SetTrumpsuit(int suit) {
  // Setting trump fixes the maker as the high bidder, and a partnership Misere makes the maker go
  // alone; No Trump clears the hand's sort suit.
  m_iMaker = GetHighBidder();
  if (m_hands) m_hands->m_iSortSuit = suit == kNoTrump ? kNone : suit;
  m_iTrumpsuit = suit;
  // A replay keeps the joker suit that was declared for the trick.
  if (!m_phase.m_flgReplayToRound) m_iJokerSuit = suit;
  if (IsTeams() && IsSeat(m_iMaker) &&
      (m_iBid[m_iMaker] == kBidMisere || m_iBid[m_iMaker] == kBidOpenMisere))
    m_iGoAlone = m_iMaker;
}

void clsTrickcard::SetTaken(int seat, int tricks) {
  if (IsSeat(seat)) m_iTaken[seat] = tricks;
}

void clsTrickcard::AddTaken(int seat) {
  if (IsSeat(seat)) ++m_iTaken[seat];
}

void clsTrickcard::SubTaken(int seat) {
  if (IsSeat(seat) && m_iTaken[seat] > 0) --m_iTaken[seat];
}

int clsTrickcard::GetTaken(int seatOrSide) const {
  if (IsSeat(seatOrSide)) return m_iTaken[seatOrSide];
  if (seatOrSide == kSideNorthSouth) return m_iTaken[kSouth] + m_iTaken[kNorth];
  if (seatOrSide == kSideWestEast) return m_iTaken[kWest] + m_iTaken[kEast];
  // Any code that is neither a seat nor a side gives kNone.
  return kNone;
}

int clsTrickcard::GetAllTaken() const { return m_iTaken[0] + m_iTaken[1] + m_iTaken[2] + m_iTaken[3]; }

void clsTrickcard::SetAllTaken(int south, int west, int north, int east) { m_iTaken = {south, west, north, east}; }

int clsTrickcard::PlayerColorStatus(int seat) const {
  if (!IsSeat(seat) || !IsSeat(m_iMaker)) return kStatusOpen;
  const int bid = m_iBid[m_iMaker];
  const bool misere = bid == kBidMisere || bid == kBidOpenMisere;
  const int needed = misere ? 0 : TricksFromBidValue(bid);
  // The tricks still to play decide whether the outcome is open: with 8 bid, 5 taken and 2 left, 7
  // cannot reach 8, so the maker's side is failed and the defenders are settled.
  const int left = kTricksPerHand - GetAllTaken();
  const int makerTaken = SideTaken(m_iMaker);
  if (SameSide(seat, m_iMaker)) {
    if (misere) return makerTaken > 0 ? kStatusFailed : kStatusSettled;
    if (makerTaken >= needed) return kStatusSettled;
    return makerTaken + left < needed ? kStatusFailed : kStatusOpen;
  }
  // A Misere is defeated by the maker's first trick.
  if (misere) return makerTaken > 0 ? kStatusSettled : kStatusOpen;
  return makerTaken + left >= needed ? kStatusOpen : kStatusSettled;
}

}  // namespace fh
