/*
 * Builds the score notice for the hand just scored from the scorecard and engine, then shows it
 * through the host. A play-again answer saves the automatic game, clears the hand's history and
 * sets engine flags so the same hand is bid again. ShowHandScore takes its notice from
 * HandScoreOf, and PlayHandAgain only sets flags that the engine acts on afterwards.
 */
#include "flow/HandScore.h"

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {
constexpr int kScoreLines = 8;
}  // namespace

HandScoreNotice HandScoreOf(Core& core) {
  const clsScorecard& sc = *core.scorecard;
  const clsEngine& engine = *core.engine;
  HandScoreNotice notice;
  notice.title = "Scoring results for hand #" + std::to_string(sc.GetHandNumInGame());
  for (int line = 0; line < kScoreLines; ++line) notice.lines.push_back(sc.GetScoreText(line));
  notice.playAgainAllowed = engine.flgAllowPractice && engine.m_iTutorialStep == 0;
  return notice;
}

void ShowHandScore(Core& core) {
  core.engine->m_flgPlayout = false;
  const HandScoreNotice notice = HandScoreOf(core);
  // The answer counts only when the notice offered playing again, so a PlayAgain answer during a
  // tutorial changes nothing.
  if (core.host.ShowHandScore(notice) == HandScoreAnswer::PlayAgain && notice.playAgainAllowed) PlayHandAgain(core);
}

bool PlayHandAgain(Core& core) {
  clsEngine& engine = *core.engine;
  // The save comes before the history is cleared, so a failed save leaves the history and the
  // flags untouched.
  const std::string error = SaveAutoSavedGame(core);
  if (!error.empty()) {
    engine.ShowMessage(error);
    return false;
  }
  core.scorecard->ClearHandHistory(core.scorecard->GetHandNumInGame());
  engine.m_flgSuperRebid = true;
  engine.m_flgNewGame = true;
  return true;
}

}  // namespace fh
