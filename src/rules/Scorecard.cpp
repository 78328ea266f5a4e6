// The running scores, the score history and the ranking of the sides.
#include "rules/Scorecard.h"

#include <algorithm>

#include "flow/Core.h"
#include "flow/Table.h"
#include "players/Player.h"

namespace fh {

clsScorecard::clsScorecard(Core& core) : m_core(core) {}

bool clsScorecard::SeatExists(int seat) const {
  if (seat < 0 || seat > 3) return false;
  return !m_core.player || m_core.player->DoesPlayerExist(seat);
}

bool clsScorecard::SeatPlays(int seat) const {
  if (seat < 0 || seat > 3) return false;
  return !m_core.player || !m_core.player->IsNotPlaying(seat);
}

int clsScorecard::ScoreIndex(int side) const {
  if (side == 200) return 2;
  if (side == 100) return 1;
  if (side < 0 || side > 3) return -1;
  if (m_flgIsTeams) return side % 2 == 0 ? 2 : 1;
  return side;
}

void clsScorecard::RedrawScores() {
  if (m_core.table) m_core.table->RefreshView();
}

void clsScorecard::AddScore(int side, int points, bool toHistory) {
  const int i = ScoreIndex(side);
  if (i < 0) return;
  m_iScore[i] += points;
  if (toHistory && m_iHandNumInGame >= 0 && m_iHandNumInGame <= kMaxHistoryHands)
    m_iScoreHistory[m_iHandNumInGame][i] += points;
  RedrawScores();
}

void clsScorecard::SetScore(int side, int points) {
  SetScoreHidden(side, points);
  RedrawScores();
}

void clsScorecard::SetScoreHidden(int side, int points) {
  const int i = ScoreIndex(side);
  if (i >= 0) m_iScore[i] = points;
}

int clsScorecard::GetScore(int side) const {
  const int i = ScoreIndex(side);
  return i < 0 ? 0 : m_iScore[i];
}

void clsScorecard::ResetScore() {
  int lapsWinner = -2;
  int lapsPoints = 0;
  if (m_flgLaps) {
    lapsWinner = GetWinner(false);
    lapsPoints = std::max(GetScore(lapsWinner) - m_iGameEndScore, 0);
  }
  m_iScore.fill(0);
  // A negative handicap helps the human's side, a positive one the others.
  if (m_iHandicapPoints < 0) {
    m_iScore[ScoreIndex(m_flgIsTeams ? 200 : 0)] = -m_iHandicapPoints;
  } else if (m_iHandicapPoints > 0) {
    if (m_flgIsTeams) {
      m_iScore[ScoreIndex(100)] = m_iHandicapPoints;
    } else {
      for (int seat = 1; seat < 4; ++seat)
        if (SeatExists(seat)) m_iScore[seat] = m_iHandicapPoints;
    }
  }
  if (lapsPoints > 0) AddScore(lapsWinner, lapsPoints, false);
  m_strOldScore1 = "S=0, W=0, N=0, E=0";
  m_strOldScore2.clear();
  m_iHandNumInGame = 1;
  RedrawScores();
}

void clsScorecard::ResetScoreHistory() {
  for (int hand = 1; hand <= kMaxHistoryHands; ++hand) m_iScoreHistory[hand].fill(0);
  m_iScoreHistory[0] = m_iScore;
}

std::string clsScorecard::GetScoreHistory(int seat, int hand) const {
  if (hand < 0 || hand > kMaxHistoryHands || seat < 0 || seat > 3) return "";
  if (m_flgIsTeams ? (seat == 0 || seat == 3) : !SeatExists(seat)) return "";
  return std::to_string(m_iScoreHistory[hand][seat]);
}

void clsScorecard::SetEndScoreHistory() {
  for (int seat = 0; seat < 4; ++seat) m_iEndScore[seat] = GetScore(seat);
}

int clsScorecard::GetEndScoreHistory(int seat) const { return seat >= 0 && seat <= 3 ? m_iEndScore[seat] : 0; }

std::string clsScorecard::GetScoreText(int line) const {
  return line >= 0 && line < static_cast<int>(m_strScoreText.size()) ? m_strScoreText[line] : "";
}

void clsScorecard::ClearScoreText() {
  for (int line = 0; line <= 4; ++line) m_strScoreText[line].clear();
}

int clsScorecard::GetWinner(bool /*humansOnly*/) const {
  if (m_flgIsTeams) return GetScore(100) >= GetScore(200) ? 100 : 200;
  // The human sits South, first in seat order, so he keeps a tie.
  int winner = -2;
  for (int seat = 0; seat < 4; ++seat)
    if (SeatExists(seat) && (winner < 0 || m_iScore[seat] > m_iScore[winner])) winner = seat;
  return winner;
}

int clsScorecard::GetLoser(bool /*humansOnly*/) const {
  if (m_flgIsTeams) return GetScore(200) >= GetScore(100) ? 100 : 200;
  int loser = -2;
  for (int seat = 0; seat < 4; ++seat)
    if (SeatExists(seat) && (loser < 0 || m_iScore[seat] < m_iScore[loser])) loser = seat;
  return loser;
}

std::string clsScorecard::GetName(int seatOrSide) const {
  if (!m_core.player) return "";
  if (seatOrSide != 200 && seatOrSide != 100) return m_core.player->GetName(seatOrSide);
  const int first = seatOrSide == 200 ? 0 : 1;
  std::string a = m_core.player->GetName(first);
  std::string b = m_core.player->GetName(first + 2);
  if (a.size() >= 9 && b.size() >= 9) {
    a = a.substr(0, 8);
    b = b.substr(0, 8);
  }
  return a + " and " + b;
}

std::string clsScorecard::GetGameScoreText1() const {
  if (m_flgIsTeams) return "Us: " + std::to_string(GetScore(200));
  std::string text = "S: " + std::to_string(m_iScore[0]);
  if (SeatPlays(1)) text += ", W: " + std::to_string(m_iScore[1]);
  return text;
}

std::string clsScorecard::GetGameScoreText2() const {
  if (m_flgIsTeams) return "Them: " + std::to_string(GetScore(100));
  std::string text;
  if (SeatPlays(2)) text = "N: " + std::to_string(m_iScore[2]);
  if (SeatPlays(3)) text += (text.empty() ? "E: " : ", E: ") + std::to_string(m_iScore[3]);
  return text;
}

}  // namespace fh
