// The running scores, the score history and the ranking of the sides.
#include "rules/Scorecard.h"

#include <algorithm>

#include "cards/CardModel.h"

namespace fh {
namespace {

// A side's score is kept in the entry of the seat that stands for it.
constexpr int kNorthSouthEntry = kNorth;
constexpr int kWestEastEntry = kWest;
constexpr int kNoEntry = -1;

}  // namespace

clsScorecard::clsScorecard(clsTrickcard& contract, SeatRoster& seats) : m_contract(contract), m_seats(seats) {}

bool clsScorecard::SeatExists(int seat) const {
  if (!SeatRoster::ValidSeat(seat)) return false;
  // In a partnership game a partner sitting out still has his side's score.
  return m_flgIsTeams || !m_seats.IsNotPlaying(seat);
}

// Unlike SeatExists, a partner sitting out is not counted as playing here.
bool clsScorecard::SeatPlays(int seat) const { return SeatRoster::ValidSeat(seat) && !m_seats.IsNotPlaying(seat); }

// Side constants map to their seat's entry. In a partnership game South 0 and North 2 map to the
// North entry, and West 1 and East 3 to the West entry. In Cutthroat a seat is its own entry, and
// anything else gives kNoEntry, which callers ignore.
int clsScorecard::ScoreIndex(int side) const {
  if (side == kSideNorthSouth) return kNorthSouthEntry;
  if (side == kSideWestEast) return kWestEastEntry;
  if (!SeatRoster::ValidSeat(side)) return kNoEntry;
  if (m_flgIsTeams) return side % 2 == 0 ? kNorthSouthEntry : kWestEastEntry;
  return side;
}

void clsScorecard::AddScore(int side, int points, bool toHistory) {
  const int i = ScoreIndex(side);
  if (i == kNoEntry) return;
  m_iScore[i] += points;
  // Only hand numbers 0..kMaxHistoryHands are written to the history; the running score is updated
  // either way.
  if (toHistory && m_iHandNumInGame >= 0 && m_iHandNumInGame <= kMaxHistoryHands)
    m_iScoreHistory[m_iHandNumInGame][i] += points;
}

void clsScorecard::SetScoreHidden(int side, int points) {
  const int i = ScoreIndex(side);
  if (i != kNoEntry) m_iScore[i] = points;
}

int clsScorecard::GetScore(int side) const {
  const int i = ScoreIndex(side);
  return i == kNoEntry ? 0 : m_iScore[i];
}

void clsScorecard::ResetScore() {
  int lapsWinner = kNone;
  int lapsPoints = 0;
  // The laps winner and his points are read before the scores are zeroed. With a game end of 250
  // and the winner on 270, he starts the new game 20 points up, added on top of any handicap and
  // kept out of the history.
  if (m_flgLaps) {
    lapsWinner = GetWinner(false);
    lapsPoints = std::max(GetScore(lapsWinner) - m_iGameEndScore, 0);
  }
  m_iScore.fill(0);
  // A negative handicap helps the human's side, a positive one the others.
  if (m_iHandicapPoints < 0) {
    m_iScore[ScoreIndex(m_flgIsTeams ? kSideNorthSouth : kSouth)] = -m_iHandicapPoints;
  } else if (m_iHandicapPoints > 0) {
    if (m_flgIsTeams) {
      m_iScore[ScoreIndex(kSideWestEast)] = m_iHandicapPoints;
    } else {
      // In Cutthroat each existing seat from West to East gets the handicap, and South starts at
      // zero.
      for (int seat = kWest; seat < kSeatCount; ++seat)
        if (SeatExists(seat)) m_iScore[seat] = m_iHandicapPoints;
    }
  }
  if (lapsPoints > 0) AddScore(lapsWinner, lapsPoints, false);
  m_strOldScore1 = "S=0, W=0, N=0, E=0";
  m_strOldScore2.clear();
  m_iHandNumInGame = 1;
}

void clsScorecard::ResetScoreHistory() {
  for (int hand = 1; hand <= kMaxHistoryHands; ++hand) m_iScoreHistory[hand].fill(0);
  // Row 0 copies the scores as they stand, so the start scores shown are whatever ResetScore left,
  // handicap and laps points included.
  m_iScoreHistory[0] = m_iScore;
}

void clsScorecard::ClearHandHistory(int hand) {
  if (hand >= 1 && hand <= kMaxHistoryHands) m_iScoreHistory[hand].fill(0);
}

std::string clsScorecard::GetScoreHistory(int seat, int hand) const {
  if (hand < 0 || hand > kMaxHistoryHands || !SeatRoster::ValidSeat(seat)) return "";
  // In a partnership game South and East read as empty because the side scores live in the North
  // and West entries; in Cutthroat a seat without a score reads as empty.
  if (m_flgIsTeams ? (seat == kSouth || seat == kEast) : !SeatExists(seat)) return "";
  return std::to_string(m_iScoreHistory[hand][seat]);
}

void clsScorecard::SetEndScoreHistory() {
  // GetScore maps each seat to its entry, so in a partnership game both partners get their side's
  // score.
  for (int seat = 0; seat < kSeatCount; ++seat) m_iEndScore[seat] = GetScore(seat);
}

int clsScorecard::GetEndScoreHistory(int seat) const { return SeatRoster::ValidSeat(seat) ? m_iEndScore[seat] : 0; }

std::string clsScorecard::GetScoreText(int line) const {
  return line >= 0 && line < static_cast<int>(m_strScoreText.size()) ? m_strScoreText[line] : "";
}

void clsScorecard::ClearScoreText() {
  for (int line = 0; line <= 4; ++line) m_strScoreText[line].clear();
}

int clsScorecard::GetWinner(bool /*humansOnly*/) const {
  // West-East wins a tie in a partnership game; in Cutthroat the strict > keeps the earliest seat
  // in seat order on a tie.
  if (m_flgIsTeams) return GetScore(kSideWestEast) >= GetScore(kSideNorthSouth) ? kSideWestEast : kSideNorthSouth;
  // The human sits South, first in seat order, so he keeps a tie.
  int winner = kNone;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (SeatExists(seat) && (winner < 0 || m_iScore[seat] > m_iScore[winner])) winner = seat;
  return winner;
}

int clsScorecard::GetLoser(bool /*humansOnly*/) const {
  // West-East is named loser on a tie as well.
  if (m_flgIsTeams) return GetScore(kSideNorthSouth) >= GetScore(kSideWestEast) ? kSideWestEast : kSideNorthSouth;
  int loser = kNone;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (SeatExists(seat) && (loser < 0 || m_iScore[seat] < m_iScore[loser])) loser = seat;
  return loser;
}

std::string clsScorecard::GetName(int seatOrSide, const SeatNames& names) {
  if (SeatRoster::ValidSeat(seatOrSide)) return names[seatOrSide];
  if (seatOrSide != kSideNorthSouth && seatOrSide != kSideWestEast) return GetSeatName(seatOrSide);
  const int first = seatOrSide == kSideNorthSouth ? kSouth : kWest;
  std::string a = names[first];
  std::string b = names[first + 2];
  constexpr size_t kShortName = 8;
  // Both names are cut to 8 characters only when both are longer, so a 10-character name beside a
  // 6-character one is kept whole.
  if (a.size() > kShortName && b.size() > kShortName) {
    a = a.substr(0, kShortName);
    b = b.substr(0, kShortName);
  }
  return a + " and " + b;
}

std::string clsScorecard::GetGameScoreText1() const {
  if (m_flgIsTeams) return "Us: " + std::to_string(GetScore(kSideNorthSouth));
  // South is always shown, while West, North and East are shown only when they play; the two texts
  // together cover all four seats.
  std::string text = "S: " + std::to_string(m_iScore[kSouth]);
  if (SeatPlays(kWest)) text += ", W: " + std::to_string(m_iScore[kWest]);
  return text;
}

std::string clsScorecard::GetGameScoreText2() const {
  if (m_flgIsTeams) return "Them: " + std::to_string(GetScore(kSideWestEast));
  std::string text;
  if (SeatPlays(kNorth)) text = "N: " + std::to_string(m_iScore[kNorth]);
  if (SeatPlays(kEast)) text += (text.empty() ? "E: " : ", E: ") + std::to_string(m_iScore[kEast]);
  return text;
}

}  // namespace fh
