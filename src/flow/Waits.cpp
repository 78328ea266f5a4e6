// The flow's waits and its helpers for messages and questions. Window events
// run only in here: they set the table's selection or raise flags.
#include <cmath>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Host.h"

namespace fh {

void clsEngine::PumpEvents() { m_core.host.PumpEvents(); }

void clsEngine::Pause(long startTick, double seconds) {
  PumpEvents();
  if (seconds <= 0.02) {
    m_core.host.Sleep(1);
    return;
  }
  long now = m_core.host.TickCount();
  if (startTick == -1) startTick = now;
  if (m_flgPlayoutGame || m_flgNewGame || m_flgShuttingDown) return;
  long until = startTick + std::lround(seconds * 1000.0);
  long wait = until - now;
  // A start in the future means the counter wrapped: sleep a moment only.
  if (wait <= 0 || startTick > now) wait = 1;
  m_core.host.Sleep(static_cast<int>(wait));
}

bool clsEngine::HandInterrupted() const {
  return m_flgNewGame || m_flgRedealHand || m_flgRebidHand || m_flgReplayHand || m_flgShuttingDown;
}

void clsEngine::WaitForHumanSelection() {
  clsTable& table = *m_core.table;
  table.m_flgNotSelected = true;
  while (table.m_flgNotSelected && !m_flgUndoPlay && !m_flgPlayout && !HandInterrupted()) {
    if (table.m_flgMinimized)
      Pause(-1, 0.15);
    else if (m_sngDelaySecs >= 0.5f)
      Pause(-1, 0.1);
    else if (m_sngDelaySecs != 0.0f)
      Pause(-1, 0.03);
    else
      PumpEvents();
  }
}

int clsEngine::ShowMessage(const std::string& text, int buttons, const std::string& caption) {
  return m_core.host.ShowMessage(text, buttons, caption.empty() ? kProgramTitle : caption);
}

bool clsEngine::Confirm(const std::string& text, bool concessionOffer) {
  if (concessionOffer && !m_flgConfirmConcede) {
    m_core.table->SetStatbarText("Auto-concede playout...");
    Pause(-1, 1.0);
    return true;
  }
  const bool concede = text.find("concede") != std::string::npos;
  return ShowMessage(text, kButtonsYesNo, concede ? "Concede?" : "Are you sure?") == kAnswerYes;
}

}  // namespace fh
