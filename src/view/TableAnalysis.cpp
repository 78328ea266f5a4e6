// "Analyse this hand": the table's part of it. The flow works the hand out
// with every card in view; the window lists the result and the table draws
// each legal card's tricks on the card.
#include "analysis/Solver.h"
#include "flow/Core.h"
#include "flow/DoubleDummy.h"
#include "flow/Engine.h"
#include "media/BusyCursor.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "view/HandAnalysisWindow.h"
#include "view/TableControls.h"
#include "view/TableScene.h"
#include "view/TableWindow.h"

namespace fh {

analysis::Solver& TableControls::HandSolver() {
  if (!m_solver) m_solver = std::make_unique<analysis::Solver>();
  return *m_solver;
}

HandScoreNotice TableControls::WithParLine(const HandScoreNotice& notice) {
  HandScoreNotice shown = notice;
  BusyCursor busy;
  const DoubleDummyReading reading = AnalyseTableHand(m_core, HandSolver());
  if (reading.report) shown.lines.push_back(ParSentence(*reading.report, m_core.player->GetName(reading.report->maker)));
  return shown;
}

void TableControls::ShowHandAnalysis() {
  DoubleDummyReading reading;
  {
    BusyCursor busy;
    reading = AnalyseTableHand(m_core, HandSolver());
  }
  if (!reading.report) {
    m_core.engine->ShowMessage(reading.reason);
    return;
  }
  const DoubleDummyReport& report = *reading.report;
  const clsPlayer& players = *m_core.player;
  if (TableScene* scene = m_view.Scene()) {
    TableScene::TrickMarks marks;
    marks.round = m_core.playfield->GetRound();
    marks.played = m_core.playfield->PlayedCards();
    for (const DoubleDummyPlay& play : report.plays) marks.tricks[play.card] = play.tricks;
    scene->trickMarks = marks;
  }
  Repaint();
  if (!m_analysis) m_analysis = std::make_unique<frmHandAnalysis>(Look(), &m_view);
  const std::string toPlay = report.toPlay == kNone ? std::string() : players.GetName(report.toPlay);
  m_analysis->Fill(DoubleDummyLines(report, players.GetName(report.maker), toPlay), &m_view);
  m_analysis->show();
  m_analysis->raise();
  m_analysis->activateWindow();
}

}  // namespace fh
