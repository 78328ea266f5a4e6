#pragma once
// The table controller: the human's selection that ends a wait of the flow.
namespace fh {

class Core;

class clsTable {
 public:
  explicit clsTable(Core& core);

  // The human's selection: -2 while a wait is on; a card, bid, kitty card or
  // -3 (a confirmation) when the view reports one.
  int m_iSelected = -2;
  bool m_flgNotSelected = false;
  // The difficulty level 0..4 (Beginner .. Master) recomputed from the
  // seated players.
  int m_iDifficulty = 2;
  // The personality the coach decides with.
  int m_iHelpStyle = 4;

 private:
  Core& m_core;
};

}  // namespace fh
