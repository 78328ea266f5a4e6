#pragma once
// The table's choices about the computer players: how hard the seated
// opponents make the game, which personality the coach decides with, and
// whether the personalities were customized. The table controller
// (clsTable) is built on it; the seat register and the computer players read
// it.
namespace fh {

struct SeatingChoices {
  // The difficulty level 0..4 (Beginner .. Master) recomputed from the
  // seated players.
  int m_iDifficulty = 2;
  // The personality the coach decides with.
  int m_iHelpStyle = 4;
  // The computer players' names or levels were customized.
  bool m_flgCustomized = false;
};

}  // namespace fh
