// Bid codes, the auction's rules and the bid history.
#include <vector>

#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// The schedule runs from 6 Spades to 10 No Trump in steps of 20.
constexpr BidValue kLowestScheduleBid = 40;
constexpr BidValue kHighestScheduleBid = 520;
constexpr int kScheduleStep = 20;

bool IsScheduleBid(int bid) {
  return bid >= kLowestScheduleBid && bid <= kHighestScheduleBid && bid % kScheduleStep == 0;
}

bool IsMisereBid(int bid) { return bid == kBidMisere || bid == kBidOpenMisere; }

}  // namespace

// Column 2 and every column outside 0..4 give Diamonds, so a bad column still yields a real suit
// rather than an error.
int clsTrickcard::ConvertGridToSuit(int column) {
  switch (column) {
    case 0: return kSpades;
    case 1: return kClubs;
    case 3: return kHearts;
    case 4: return kNoTrump;
    default: return kDiamonds;
  }
}

// Any trick count outside 6..10 or suit outside Spades..No Trump gives 0, which is not a schedule
// code; otherwise the value is read from the [tricks][suit] table.
int clsTrickcard::CalcBidValue(int tricks, int suit) const {
  if (tricks < kFewestTricksBid || tricks > kTricksPerHand || suit < 0 || suit >= kBidSuits) return 0;
  return m_iBidTable[tricks][suit];
}

// Misere and the negative codes give 0 tricks, other codes below 40 give kNone, and with bidding
// switched off every code gives 0. For example, 340 has remainder 40, so it is Spades; with 6
// Spades at 40 that gives (340 - 40) / 100 + 6 = 9 tricks.
int clsTrickcard::TricksFromBidValue(int bid) const {
  if (m_rules && !m_rules->IsBid()) return 0;
  if (IsMisereBid(bid) || bid == kBidChoosing || bid == kBidNone || bid == kBidPass) return 0;
  if (bid < kLowestScheduleBid) return kNone;
  return (bid - m_iBidTable[kFewestTricksBid][SuitFromBidValue(bid)]) / kValuePerTrick + kFewestTricksBid;
}

// The suit is read from the code's remainder modulo 100, and remainder 80 or any unlisted
// remainder falls to Diamonds. Both Misere codes count as No Trump, and the negative codes are
// returned unchanged.
int clsTrickcard::SuitFromBidValue(int bid) const {
  if (IsMisereBid(bid)) return kNoTrump;
  if (bid == kBidChoosing || bid == kBidNone || bid == kBidPass) return bid;
  switch (bid % kValuePerTrick) {
    case 0: return kHearts;
    case 20: return kNoTrump;
    case 40: return kSpades;
    case 60: return kClubs;
    default: return kDiamonds;
  }
}

// After the letters P, M and O, the leading number is taken as tricks and the last character as
// the suit. Empty or unknown text ends as kNone or an out-of-range count, and CalcBidValue turns
// either into 0.
int clsTrickcard::ConvertStringToBidValue(const std::string& text) const {
  if (text == "P") return kBidPass;
  if (text == "M") return kBidMisere;
  if (text == "O") return kBidOpenMisere;
  const int tricks = static_cast<int>(ToLong(text, 0));
  const int suitValue = text.empty() ? kNone : SuitValueFromLetter(text.substr(text.size() - 1));
  return CalcBidValue(tricks, suitValue < 0 ? kNone : suitValue / kRanksPerSuit);
}

// Suit contracts show only their trick count, and No Trump adds "NT". Codes that are neither named
// here nor in the schedule show nothing.
std::string clsTrickcard::GetBidText(int seat) const {
  if (!IsSeat(seat)) return "";
  const int bid = m_iBid[seat];
  switch (bid) {
    case kBidChoosing: return "?";
    case kBidPass: return "P";
    case kBidMisere: return m_rules ? m_rules->GetMisereName().substr(0, 3) : "Mis";
    case kBidOpenMisere: return "Open";
    default: break;
  }
  // Misere codes were handled above, and no bid or any stray code stops here with an empty text.
  if (!IsScheduleBid(bid)) return "";
  const std::string tricks = std::to_string(TricksFromBidValue(bid));
  return SuitFromBidValue(bid) == kNoTrump ? tricks + "NT" : tricks;
}

// Unlike TricksFromBidValue, this works out the trick count itself, so the entry is not zeroed
// when the rules turn bidding off.
std::string clsTrickcard::BidHistoryEntry(int bid) const {
  if (bid == kBidPass) return "P";
  if (bid == kBidMisere) return "M";
  if (bid == kBidOpenMisere) return "O";
  if (!IsScheduleBid(bid)) return "";
  return std::to_string((bid - m_iBidTable[kFewestTricksBid][SuitFromBidValue(bid)]) / kValuePerTrick +
                        kFewestTricksBid) +
         GetSuitLetter(SuitFromBidValue(bid));
}

void clsTrickcard::SetBid(int seat, int bid) {
  if (!IsSeat(seat)) return;
  // The high bidder's pass leaves his bid standing, also when he was marked
  // as being asked again: the mark gives way to his bid, so the caller sees
  // that the call changed nothing and records it as a pass.
  if (bid == kBidPass && seat == GetHighBidder()) {
    if (m_iBid[seat] == kBidChoosing) m_iBid[seat] = m_iHighestBid[seat];
    m_iMaker = seat;
    return;
  }
  m_iBid[seat] = bid;
  // The highest bid only rises with positive codes, Misere included, or is cleared by kBidNone.
  // Passes and the choosing mark leave it alone.
  if ((bid >= 1 && bid > m_iHighestBid[seat]) || bid == kBidNone) m_iHighestBid[seat] = bid;
  // Only schedule bids mark a suit as bid; Misere marks none.
  if (bid > 0 && !IsMisereBid(bid)) {
    const int suit = SuitFromBidValue(bid);
    if (suit >= 0 && suit < kBidSuits) m_flgSuitBid[seat][suit] = true;
  }
  // The maker follows the high bidder after every call that changes a bid.
  m_iMaker = GetHighBidder();
}

void clsTrickcard::SetAllBids(int south, int west, int north, int east) {
  SetBid(kSouth, south);
  SetBid(kWest, west);
  SetBid(kNorth, north);
  SetBid(kEast, east);
}

int clsTrickcard::GetBid(int seatOrSide) const {
  if (IsSeat(seatOrSide)) return m_iBid[seatOrSide];
  // For a side, even seats count as North/South here, and the side gets the maker's bid only when
  // the maker sits on it.
  if ((seatOrSide == kSideNorthSouth || seatOrSide == kSideWestEast) && IsSeat(m_iMaker)) {
    const bool northSouth = m_iMaker % 2 == 0;
    if (northSouth == (seatOrSide == kSideNorthSouth)) return m_iBid[m_iMaker];
  }
  return kBidNone;
}

int clsTrickcard::GetHighestBid(int seat) const { return IsSeat(seat) ? m_iHighestBid[seat] : kBidNone; }

// Because a bid must be strictly higher to replace the best, ties go to the lower-numbered seat.
// When no highest bid is set, the result is kNone.
int clsTrickcard::GetHighBidder() const {
  // Nobody has bid while every highest bid is cleared, so the history is
  // not needed to tell; the maker is then known from the first bid on.
  const bool eightSpades = m_rules && m_rules->Get8SpadesOutbidsMisere();
  int best = kBidNone;
  int bidder = kNone;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int bid = m_iHighestBid[seat];
    bool replaces = bid > best;
    // With the 8 Spades rule, 8 Spades ranks above Misere even though its code is lower.
    if (eightSpades) {
      if (bid == kBidMisere && best == kBid8Spades) replaces = false;
      if (bid == kBid8Spades && best == kBidMisere) replaces = true;
    }
    if (replaces) {
      best = bid;
      bidder = seat;
    }
  }
  return bidder;
}

bool clsTrickcard::IsBidValid(int bid) const {
  const clsScorecard* rules = m_rules;
  const int bidder = GetHighBidder();
  int a = kBidNone;
  // The standing bid is the high bidder's call, or his highest bid while he is marked as choosing.
  if (IsSeat(bidder)) a = m_iBid[bidder] == kBidChoosing ? m_iHighestBid[bidder] : m_iBid[bidder];
  const bool past7 = a > 120;
  const bool past8 = a > 220;
  const bool eightSpades = rules && rules->Get8SpadesOutbidsMisere();

  if (bid == kBidPass) {
    // Screw the dealer: a dealer facing only passes must bid.
    const bool southDeals = m_seats && m_seats->GetDealer() == kSouth;
    // A pass is refused only after at least one entry is in the history and while no schedule or
    // Misere bid stands.
    if (rules && rules->IsScrewDealer() && southDeals && !m_strBidHistory.empty() && a < kLowestScheduleBid)
      return false;
    return true;
  }
  if (bid == a) return false;
  // Misere is never allowed at or above its own code, nor from 8 Spades up under the 8 Spades
  // rule. A standing code above 120 allows it through the "after 7" switch whatever IsMisereOK
  // says.
  if (bid == kBidMisere) {
    if (a >= kBidMisere) return false;
    if (eightSpades && a >= kBid8Spades) return false;
    if (rules && rules->GetMisereAfter7() && past7) return true;
    return !rules || rules->IsMisereOK();
  }
  if (bid == kBidOpenMisere) {
    if (a >= kBidOpenMisere) return false;
    if (rules && rules->GetOpenMisereAfter8() && past8) return true;
    return !rules || rules->IsOpenMisereOK();
  }
  // Under the 8 Spades rule, 8 Spades beats a standing Misere but nothing above it.
  if (bid == kBid8Spades && eightSpades) {
    if (a > kBidMisere) return false;
    if (a == kBidMisere) return true;
    return kBid8Spades > a;
  }
  // Any other call must be a schedule bid strictly above the standing one.
  return IsScheduleBid(bid) && bid > a;
}

bool clsTrickcard::IsMisere() const { return IsSeat(m_iMaker) && IsMisereBid(m_iBid[m_iMaker]); }

bool clsTrickcard::WasSuitBidPreviously(int seat, int suit) const {
  if (!IsSeat(seat)) return false;
  if (suit == kAnySuit) {
    for (bool bid : m_flgSuitBid[seat])
      if (bid) return true;
    return false;
  }
  return suit >= 0 && suit < kBidSuits && m_flgSuitBid[seat][suit];
}

// Only passes, Misere and schedule bids write entries, each followed by a comma, for example
// "P,7NT,M,".
void clsTrickcard::AddBidToHistory(int /*seat*/, int bid) {
  // Entries are in the order of the calls, so the seat follows from the
  // dealer and the entry's position.
  const std::string entry = BidHistoryEntry(bid);
  if (!entry.empty()) m_strBidHistory += entry + ",";
}

// The current bids and the maker are left as they are; only the per-auction records are cleared.
void clsTrickcard::ResetBidHistory() {
  for (auto& suits : m_flgSuitBid) suits.fill(false);
  m_iHighestBid.fill(kBidNone);
  m_strBidHistory.clear();
}

Seat clsTrickcard::MatchBidHistory(int bid) const {
  const std::string wanted = BidHistoryEntry(bid);
  if (wanted.empty() || !m_seats) return kNone;
  const std::vector<std::string> entries = Split(m_strBidHistory, ',');
  const int dealer = m_seats->GetDealer();
  for (size_t k = 0; k < entries.size(); ++k)
    if (entries[k] == wanted) return SeatRoster::Wrap(dealer + 1 + static_cast<int>(k));
  return kNone;
}

}  // namespace fh
