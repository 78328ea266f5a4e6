/*
 * Passes the flow's prompt, status bar text, repaints and turn indicator on to the host, and keeps
 * its own copy of each so that the getters can return them. A replay to a round suppresses prompts
 * and repaints. The prompt keeps one earlier prompt so that "<old>" can put it back. IsValidPlay
 * defers to the playfield's trick rules.
 */
#include "flow/Table.h"

#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "rules/Playfield.h"

namespace fh {

clsTable::clsTable(Core& core) : m_core(core) {}

namespace {
bool ReplayingToRound(const Core& core) { return core.engine && core.engine->m_flgReplayToRound; }

// "click here" becomes "click on the table" when prompts go to the status bar.
std::string ForStatusBar(const std::string& text) {
  std::string lower = ToLower(text);
  const std::string from = "click here";
  std::string out;
  size_t pos = 0;
  // The search runs on the lowered copy while the pieces are cut from the given text, so "Click
  // here to go" becomes "click on the table to go".
  for (size_t hit; (hit = lower.find(from, pos)) != std::string::npos; pos = hit + from.size())
    out += text.substr(pos, hit - pos) + "click on the table";
  return out + text.substr(pos);
}
}  // namespace

void clsTable::SetStatusPrompt(const std::string& given) {
  if (ReplayingToRound(m_core)) return;
  const std::string text = given == "<old>" ? m_strOldPrompt : given;
  if (!m_flgViewPrompt) {
    SetStatbarText(ForStatusBar(text));
    return;
  }
  // An empty text only clears a shown prompt and leaves the saved one alone. Restoring with
  // "<old>" makes the text equal the saved prompt, so the saved prompt is kept and is not swapped.
  if (!text.empty() || m_strPrompt.empty()) {
    if (m_strOldPrompt != text) m_strOldPrompt = m_strPrompt;
    m_strPrompt = text;
  } else {
    m_strPrompt.clear();
  }
  m_core.host.SetStatusPrompt(m_strPrompt);
}

bool clsTable::IsValidPlay(int slot, int seat, bool showMessages) {
  if (!m_core.playfield) return false;
  // Nothing is played while the kitty is exchanged.
  if (m_core.engine && m_core.engine->m_GameState == GameState::NewPass) return false;
  std::string refusal;
  const bool valid = m_core.playfield->IsValidPlay(slot, seat, &refusal);
  // An empty slot is no play to explain.
  const bool card = m_core.hand && seat >= 0 && seat < kSeatCount && m_core.hand->GetCard(seat, slot) != kNoCard;
  if (showMessages && card) SetStatbarText(refusal);
  return valid;
}

void clsTable::SetStatbarText(const std::string& text) {
  m_strStatbar = text;
  m_core.host.SetStatbarText(text);
}

void clsTable::RefreshView() {
  if (ReplayingToRound(m_core)) return;
  m_core.host.RefreshView();
}

void clsTable::ShowTurnIndicator(int seat) {
  if (seat < 0 || seat > 3) return;
  m_iIndicatorSeat = seat;
  m_core.host.ShowTurnIndicator(seat);
}

}  // namespace fh
