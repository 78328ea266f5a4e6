// The table window's status bar, caption, command groups and deferred-action
// timer.
#include "ai/Difficulty.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "view/TableWindow.h"

namespace fh {

// An identical text returns at once, even while highlighted. Once a contrast message is up,
// ordinary calls are ignored until RunDeferredAction clears the flag, so an empty ordinary call
// cannot clear a highlighted bar either.
void frmView::SetStatbarText(const std::string& text, bool contrast) {
  if (text == m_strStatbar) return;
  // A highlighted message is not overwritten by an ordinary one.
  if (m_flgStatbarContrast && !contrast) return;
  m_strStatbar = text;
  // An empty text is only reached by a contrast call or while no highlight holds. It also drops
  // the taunt and lifts the highlight lock.
  if (text.empty()) {
    m_strTaunt.clear();
    m_flgStatbarContrast = false;
  } else if (contrast) {
    m_flgStatbarContrast = true;
    // A running timer is left alone so its pending tag is not replaced. The highlight then ends
    // when that timer fires, since RunDeferredAction clears the flag for any tag.
    if (!m_tmrRefresh.isActive()) {
      m_strTimerTag = "ResetHintBackground";
      // With a delay of 1.5 seconds the highlight lasts 1500 ms.
      m_tmrRefresh.start(static_cast<int>(DelaySeconds() * 1000));
    }
  }
  // Repaints only the status bar strip along the bottom edge, and only when the bar is shown.
  if (m_settings.m_flgViewStatusbar) update(QRect(0, height() - StatusBarHeight(), width(), StatusBarHeight()));
}

std::string frmView::CaptionText() const {
  const clsEngine* engine = m_core ? m_core->engine.get() : nullptr;
  if (engine && engine->m_flgShuttingDown) return "Shutting down Five Hundred";
  // The finished caption reads "<title> v<version> [<level> playing <preset>]", or ends in
  // "Tutorial]" during a tutorial.
  std::string caption = std::string(kProgramTitle) + " v" + FH_VERSION + " [";
  if (engine && engine->m_iTutorialStep > 0) return caption + "Tutorial]";
  const int level = m_core && m_core->table ? m_core->table->m_iDifficulty : kLevelApprentice;
  const std::string levelName = DifficultyName(level);
  // An empty difficulty name is shown as Grandmaster.
  caption += levelName.empty() ? "Grandmaster " : levelName + " ";
  caption += "playing ";
  const std::string preset = presetName ? presetName() : "";
  return caption + (preset.empty() ? " Custom]" : preset + "]");
}

void frmView::CalcCaptionText() {
  const std::string caption = CaptionText();
  // The window title is only set when the text changed.
  if (caption == m_strCaption) return;
  m_strCaption = caption;
  setWindowTitle(QString::fromStdString(caption));
}

// Disabling only clears the flag. Enabling also lays the table out again and repaints it.
void frmView::SetMenuItems(bool disable) {
  m_flgCommandsEnabled = !disable;
  if (!disable) {
    LayOutTable();
    RefreshView();
  }
}

void frmView::EnableMenus() { m_flgCommandsEnabled = true; }

// Stops any pending timer first, so the new tag replaces the old one. An unknown tag leaves the
// timer stopped with no tag. With a delay of 2 seconds, Smiling waits 4000 ms, LowerCards 6000 ms
// and CombineBids 2500 ms.
void frmView::SetAnimationTimer(const std::string& tag) {
  m_tmrRefresh.stop();
  m_strTimerTag = tag;
  const double delay = DelaySeconds();
  int interval = 0;
  if (tag == "Smiling") {
    interval = static_cast<int>(1000 + delay * 1500);
  } else if (tag == "LowerCards") {
    interval = static_cast<int>(delay * 2000 + 2000);
    RefreshView();
  } else if (tag == "CombineBids") {
    interval = static_cast<int>(delay * 1000 + 500);
    m_settings.combineBidsTimerRunning = true;
  } else {
    m_strTimerTag.clear();
    return;
  }
  m_tmrRefresh.start(interval);
}

// Runs when m_tmrRefresh fires. The tag is copied and cleared before any work, so an action that
// starts a new timer through SetStatbarText keeps its own tag.
void frmView::RunDeferredAction() {
  m_tmrRefresh.stop();
  const std::string tag = m_strTimerTag;
  m_strTimerTag.clear();
  // The highlight ends even while the window is hidden, or it would never end.
  m_flgStatbarContrast = false;
  if (isVisible()) update();
  if (!m_core) return;
  clsEngine* engine = m_core->engine.get();
  // Only the Smiling branch consults this.
  const bool playout = engine && (engine->m_flgPlayout || engine->m_flgPlayoutGame);
  if (tag == "Refresh") {
    RefreshView();
  } else if (tag == "LowerCards") {
    if (m_core->hand) m_core->hand->ResetPassCards();
    if (m_core->table) m_core->table->m_flgLowerCardsPending = false;
    if (engine && engine->m_GameState == GameState::NewTrick) {
      // South (seat 0) is leading when no card is on the table yet and seat 0 leads.
      const bool southLeads = m_core->playfield && m_core->playfield->PlayedCards() == 0 &&
                              m_core->playfield->TrickLeader() == 0;
      SetStatbarText(southLeads ? "Select the card you wish to lead for this trick..."
                                : "Select the card you wish to play on this trick...");
    }
    RefreshView();
  } else if (tag == "Smiling") {
    if (engine)
      for (bool& happy : engine->m_flgHappy) happy = false;
    // The faces are reset at once, but the repaint waits for a running animation or playout.
    if (!m_animator->m_flgAnimating && !playout) RefreshView();
  } else if (tag == "CombineBids") {
    m_settings.combineBidsTimerRunning = false;
    RefreshView();
  }
}

}  // namespace fh
