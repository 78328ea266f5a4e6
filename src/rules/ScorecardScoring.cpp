// Scoring a hand, the statistics it counts, and the end of a game.
#include <algorithm>

#include "cards/CardModel.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// Each score message uses this line break once, so every message fills two lines.
const std::string kCrLf = "\r\n";

std::string Num(int n) { return std::to_string(n); }

constexpr int kAllTricks = clsTrickcard::kTricksPerHand;

// The partnership a seat belongs to.
int SideOfSeat(int seat) { return seat % 2 == 0 ? kSideNorthSouth : kSideWestEast; }

// The contract of the hand as the sides see it.
struct Contract {
  int maker = kNone;
  int bid = kBidNone;
  int tricks = 0;       // tricks bid; 0 for the Misere bids
  // This is the maker's whole side in partnerships and the maker alone in Cutthroat.
  int makerTaken = 0;   // tricks taken by the maker's side
};

}  // namespace

int clsScorecard::TextLineOf(int side) const {
  if (m_flgIsTeams) return side == kSideNorthSouth ? 0 : 1;
  // A seat whose predecessor sits out writes into the predecessor's line,
  // so the lines of the seats that play stay together.
  const int before = SeatRoster::Wrap(side - 1);
  return SeatPlays(before) ? side : before;
}

// Returns the side's points without adding them (ScoreHand adds them right after) and overwrites
// the side's text line. It gives 0 and no text for a Cutthroat seat that sits out, when there is
// no valid maker, and for a non-Misere bid below 40.
int clsScorecard::ScoreSide(int side, const SeatNames& names) {
  const clsTrickcard& tc = m_contract;
  if (!m_flgIsTeams && !SeatPlays(side)) return 0;
  Contract c;
  c.maker = tc.GetMaker();
  if (!SeatRoster::ValidSeat(c.maker)) return 0;
  c.bid = tc.GetBid(c.maker);
  const bool misere = c.bid == kBidMisere || c.bid == kBidOpenMisere;
  c.tricks = misere ? 0 : tc.TricksFromBidValue(c.bid);
  c.makerTaken = tc.GetTaken(m_flgIsTeams ? SideOfSeat(c.maker) : c.maker);

  const bool makerSide = m_flgIsTeams ? (c.maker % 2 == 0) == (side == kSideNorthSouth) : side == c.maker;
  const int taken = tc.GetTaken(side);
  const std::string name = GetName(side, names);
  const std::string makerName = GetName(c.maker, names);
  const std::string mis = GetMisereName();
  // A negative per-trick setting counts as zero, so defence tricks never cost points.
  const int perTrick = std::max(m_iPointsForTrick, 0);
  std::string& text = m_strScoreText[TextLineOf(side)];
  int points = 0;

  if (misere) {
    const bool open = c.bid == kBidOpenMisere;
    const int value = open ? m_iPointsForOpenMisere : GetPointsForMisere();
    const std::string bidName = (open ? "Open " : "") + mis;
    if (makerSide) {
      if (taken == 0) {
        points = value;
        text = makerName + " bid " + bidName + " and made" + kCrLf + "the contract, winning " + Num(value) +
               " points.";
      } else {
        points = -value;
        text = makerName + " bid " + bidName + (open ? " and failed to make" + kCrLf + "the contract"
                                                     : " and failed" + kCrLf + "to make the contract") +
               ", losing " + Num(value) + " points.";
      }
    } else if (m_flgAmerican) {
      // The defence scores the tricks the maker took (in Cutthroat the
      // other defender's tricks are not the maker's).
      points = perTrick * c.makerTaken;
      text = c.makerTaken == 0
                 ? name + " failed to defeat the" + kCrLf + bidName + " bid."
                 : name + " successfully defeated the" + kCrLf + bidName + " bid for " + Num(points) + " points.";
    } else {
      text = c.makerTaken == 0 ? name + " failed to defeat" + kCrLf + "the " + bidName + " bid."
                               : name + " successfully defeated" + kCrLf + "the " + bidName + " bid.";
    }
    return points;
  }

  // Contract values start at 40 (six Spades in the bid table), so a bid value below that scores
  // nothing for either side.
  constexpr int kLowestContract = 40;
  if (c.bid < kLowestContract) return 0;
  if (makerSide) {
    const std::string what = name + " bid " + Num(c.tricks) + " tricks in " + GetSuitName(tc.SuitFromBidValue(c.bid));
    // The bonus replaces the bid only when the bid is worth less: a contract worth 120 that takes
    // every trick scores 250, while one worth 250 or more scores its own value.
    if (taken == kAllTricks && m_iSlamBonus > 0 && c.bid < m_iSlamBonus) {
      points = m_iSlamBonus;
      text = name + " took all the tricks for a slam," + kCrLf + "winning " + Num(points) + " points.";
    } else if (taken < c.tricks) {
      points = -c.bid;
      text = what + kCrLf + "and failed to make the contract, losing " + Num(c.bid) + " points.";
    } else {
      points = c.bid;
      text = what + kCrLf + "and made the contract, winning " + Num(c.bid) + " points.";
    }
    return points;
  }

  const int score = GetScore(side);
  // Defence points are capped so the total stays within the cap. With the cap at 490, a score of
  // 470 and four tricks at 10 give 20, not 40; a score already above the cap gives 0.
  int d = taken * perTrick;
  if (m_iMaxScoreFromDefense >= 1 && score + d > m_iMaxScoreFromDefense)
    d = std::max(m_iMaxScoreFromDefense - score, 0);
  // Whether the contract was made is the maker's side's count: in Cutthroat
  // ten less this defender's tricks also holds the other defender's.
  if (c.makerTaken >= c.tricks) {
    if (d < 1) {
      d = 0;
      text = name + " failed to defeat" + kCrLf + "the bid, winning no points.";
    } else if (m_flgMustWinContractToWin && score + d >= m_iGameEndScore) {
      d = m_iGameEndScore - score - 1;
      text = name + " failed to defeat" + kCrLf + "the bid but still won " + Num(d) + " points (must contract to win)";
    } else {
      text = name + " failed to defeat" + kCrLf + "the bid but still won " + Num(d) + " points.";
    }
  } else if (d < 1) {
    d = 0;
    text = name + " successfully defeated" + kCrLf + "the bid.";
  } else {
    text = name + " successfully defeated" + kCrLf + "the bid for " + Num(d) + " points.";
  }
  return d;
}

// Judges the hand for South, or for North-South in partnerships. With no valid maker it gives no
// keys, otherwise one or two.
std::vector<std::string> clsScorecard::HandStatistics() const {
  const clsTrickcard& tc = m_contract;
  const int maker = tc.GetMaker();
  if (!SeatRoster::ValidSeat(maker)) return {};

  const int bid = tc.GetBid(maker);
  const bool misere = bid == kBidMisere || bid == kBidOpenMisere;
  const int tricks = misere ? 0 : tc.TricksFromBidValue(bid);
  const int humanSide = m_flgIsTeams ? kSideNorthSouth : kSouth;
  const int taken = tc.GetTaken(humanSide);
  const int makerTaken = tc.GetTaken(m_flgIsTeams ? SideOfSeat(maker) : maker);
  const bool humanMakes = m_flgIsTeams ? maker % 2 == 0 : maker == kSouth;

  if (humanMakes) {
    if (misere) return {"-IBidsTaken", taken > 0 ? "-TEuchred" : "-GoAlone"};
    if (taken == kAllTricks && tricks < kAllTricks) return {"-IBidsTaken", "-IMarched"};
    return {"-IBidsTaken", taken < tricks ? "-TEuchred" : "-IMade"};
  }
  // Against a Misere the defence wins by making the maker take a trick.
  if (misere) return {makerTaken > 0 ? "-IEuchred" : "-TMade"};
  // A defending side with no tricks counts as marched before the contract's outcome is looked at.
  if (taken == 0) return {"-TMarched"};
  return {makerTaken >= tricks ? "-TMade" : "-IEuchred"};
}

int clsScorecard::ScoreHand(const SeatNames& names) {
  // ScoreSide leaves some lines unwritten (a seat that sits out, no maker, a low bid), so the
  // previous hand's lines are cleared first.
  for (std::string& line : m_strScoreText) line.clear();

  int humanGain = 0;
  int westGain = 0;
  if (m_flgIsTeams) {
    humanGain = ScoreSide(kSideNorthSouth, names);
    AddScore(kSideNorthSouth, humanGain, true);
    westGain = ScoreSide(kSideWestEast, names);
    AddScore(kSideWestEast, westGain, true);
  } else {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const int gain = ScoreSide(seat, names);
      AddScore(seat, gain, true);
      if (seat == kSouth) humanGain = gain;
      if (seat == kWest) westGain = gain;
    }
  }

  // Only South's gain is set against West's, and a tie counts as lost.
  if (westGain >= humanGain) return kSoundHandLost;
  const int maker = m_contract.GetMaker();
  const bool humanHolds = maker >= 0 && (m_flgIsTeams ? maker % 2 == 0 : maker == kSouth);
  const bool allTricks = m_contract.GetTaken(m_flgIsTeams ? kSideNorthSouth : kSouth) == kAllTricks;
  return humanHolds && allTricks ? kSoundSlam : kSoundHandWon;
}

std::string clsScorecard::GetGameEndReason() const {
  // With no hand limit, GetMaxHands gives 1000, so the reason stays "scorelimit" until that hand.
  return m_iHandNumInGame >= GetMaxHands() ? "handlimit" : "scorelimit";
}

// South's score is set against the best and worst of the others. In partnerships both are
// West-East's score; in Cutthroat they are the highest and lowest seat from West on that still
// plays.
clsScorecard::GameOverCheck clsScorecard::IsGameOver() const {
  const int end = m_iGameEndScore;
  const int low = m_iNegGameEndScore;
  const bool handsRemain = m_iHandNumInGame < GetMaxHands();
  GameOverCheck check;
  auto say = [&](const std::string& text) { check.tieMessages.push_back(text); };

  int s = 0;
  int high = 0;
  int lowest = 0;
  bool over = false;
  if (m_flgIsTeams) {
    s = GetScore(kSideNorthSouth);
    high = lowest = GetScore(kSideWestEast);
    // A partnership game ends only on unequal scores: at 510 to 510 with the end at 500 it goes
    // on, and the tie message below is added.
    over = (!handsRemain || s >= end || high >= end) && s != high;
  } else {
    s = m_iScore[kSouth];
    bool any = false;
    for (int seat = kWest; seat < kSeatCount; ++seat) {
      if (!SeatPlays(seat)) continue;
      high = any ? std::max(high, m_iScore[seat]) : m_iScore[seat];
      lowest = any ? std::min(lowest, m_iScore[seat]) : m_iScore[seat];
      any = true;
    }
    if (!any) high = lowest = s;
    over = !handsRemain || s >= end || high >= end;
  }

  // In Cutthroat this test passes only while hands remain and nobody has reached the end score, so
  // neither message fires there; Cutthroat ties are handled at the end.
  if (!over && s == high) {
    if (s < end && !handsRemain)
      say("The game would normally end at " + Num(m_iGameHandLimit) +
          " hands, except the winner(s) are currently tied.  Therefore another hand will be played until one "
          "player emerges the winner!");
    else if (s >= end)
      say("The game would normally end at " + Num(end) +
          " points, except the winner(s) are currently tied.  Therefore another hand will be played until one "
          "player emerges the winner!");
  }
  // kNone switches the negative end score off. Otherwise the game ends once South's side, or any
  // other playing side or seat, is at or below it, even on equal partnership scores.
  if (!over && low != kNone) over = s <= low || high <= low || (!m_flgIsTeams && lowest <= low);

  // A Cutthroat game that would end goes on while another playing seat shares the score of the
  // seat GetWinner picks; the message is added and over stays false.
  if (over && !m_flgIsTeams) {
    const int winner = GetWinner(false);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seat != winner && SeatPlays(seat) && m_iScore[seat] == m_iScore[winner]) {
        say("The game would normally end at " + Num(end) +
            " points, except the winners are currently tied.  Therefore another hand will be played until one "
            "player emerges the winner!");
        return check;
      }
    }
  }
  check.over = over;
  return check;
}

}  // namespace fh
