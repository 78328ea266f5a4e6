// The contract record: trump, maker, tricks taken and the contract status.
#include "rules/Trickcard.h"

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "rules/Scorecard.h"

namespace fh {

clsTrickcard::clsTrickcard(Core& core) : m_core(core) {
  // Base value of six tricks by suit code: Diamonds, Clubs, Hearts, Spades, No Trump.
  constexpr std::array<int, 5> kBase{80, 60, 100, 40, 120};
  for (int tricks = 6; tricks <= 10; ++tricks)
    for (int suit = 0; suit < 5; ++suit) m_iBidTable[tricks][suit] = kBase[suit] + (tricks - 6) * 100;
}

int clsTrickcard::GetOppTrumpsuit() const { return OppositeColourSuit(m_iTrumpsuit); }

bool clsTrickcard::IsTeams() const { return !m_core.scorecard || m_core.scorecard->m_flgIsTeams; }

bool clsTrickcard::SameSide(int a, int b) const {
  if (!IsSeat(a) || !IsSeat(b)) return false;
  return IsTeams() ? a % 2 == b % 2 : a == b;
}

int clsTrickcard::SideTaken(int seat) const {
  if (!IsSeat(seat)) return 0;
  return IsTeams() ? m_iTaken[seat] + m_iTaken[(seat + 2) % 4] : m_iTaken[seat];
}

void clsTrickcard::SetTrumpsuit(int suit) {
  m_iMaker = GetHighBidder();
  if (m_core.hand) m_core.hand->m_iSortSuit = suit == kNoTrump ? -2 : suit;
  m_iTrumpsuit = suit;
  // A replay keeps the joker suit that was declared for the trick.
  if (!m_core.engine || !m_core.engine->m_flgReplayToRound) m_iJokerSuit = suit;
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
  if (seatOrSide == 200) return m_iTaken[0] + m_iTaken[2];
  if (seatOrSide == 100) return m_iTaken[1] + m_iTaken[3];
  return -2;
}

int clsTrickcard::GetAllTaken() const { return m_iTaken[0] + m_iTaken[1] + m_iTaken[2] + m_iTaken[3]; }

void clsTrickcard::SetAllTaken(int south, int west, int north, int east) { m_iTaken = {south, west, north, east}; }

int clsTrickcard::PlayerColorStatus(int seat) const {
  if (!IsSeat(seat) || !IsSeat(m_iMaker)) return -100;
  const int bid = m_iBid[m_iMaker];
  const bool misere = bid == kBidMisere || bid == kBidOpenMisere;
  const int needed = misere ? 0 : TricksFromBidValue(bid);
  const int left = 10 - GetAllTaken();
  const int makerTaken = SideTaken(m_iMaker);
  if (SameSide(seat, m_iMaker)) {
    if (misere) return makerTaken > 0 ? 100 : 0;
    if (makerTaken >= needed) return 0;
    return makerTaken + left < needed ? 100 : -100;
  }
  // A Misere is defeated by the maker's first trick.
  if (misere) return makerTaken > 0 ? 0 : -100;
  return makerTaken + left >= needed ? -100 : 0;
}

}  // namespace fh
