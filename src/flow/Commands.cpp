// The engine's side of the table's commands: the key handler, the practice
// commands and the confirmation before the coach acts for South. They run
// inside the flow's waits and only set selections or raise flags.
#include "ai/AIShared.h"
#include "flow/Coach.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"

namespace fh {

void clsEngine::StopHinting() {
  m_core.aiShared->m_flgHinting = false;
  // Dropping the bid hint keeps the bid grid from showing it.
  m_core.aiShared->m_iBidHint = kBidNone;
}

void clsEngine::AutoHint() {
  // No hint is given while the computer plays out the hand.
  if (!m_core.table->m_flgAutoHintMode || InPlayout()) return;
  PlayHint(m_core, false);
  m_core.table->RefreshView();
}

namespace {
// The next occupied slot of South's hand from `from` in steps of `step`
// (wrapping round); kNone for an empty hand.
int NextOccupiedSlot(const clsHand& hand, int from, int step) {
  // Each of the 17 slots after `from` is tried in turn, and `from` itself comes last. The double
  // modulo keeps negative values in range. For example, from -1 with step 1 tries slots 0 to 16,
  // and from 17 with step -1 tries 16 down to 0.
  for (int i = 1; i <= 17; ++i) {
    const int slot = ((from + step * i) % 17 + 17) % 17;
    if (hand.GetCard(0, slot) != kNoCard) return slot;
  }
  return kNone;
}
}  // namespace

void clsEngine::KeyUp(int keyCode, int shift) {
  (void)shift;
  clsTable& table = *m_core.table;
  clsHand& hand = *m_core.hand;
  // Space or Enter ends the cut of the deck.
  if (m_core.deck->m_flgCuttingDeck && (keyCode == kKeySpace || keyCode == kKeyEnter)) {
    // Setting the selection and clearing m_flgNotSelected ends the flow's wait for the cut.
    table.m_iSelected = kSelectNone;
    table.m_flgNotSelected = false;
    return;
  }
  // 1.
  if (keyCode == kKeyEnter) {
    // Enter does nothing while the game is paused.
    if (table.m_flgPaused) return;
    // While bidding with the grid hidden, Enter just ends the wait.
    if (m_GameState == GameState::NewHand && !table.m_flgBidGridShown) {
      table.m_flgNotSelected = false;
      return;
    }
    if (m_GameState == GameState::NewPass) {
      table.m_iSelected = kSelectConfirm;
      table.m_flgNotSelected = false;
      return;
    }
    // Enter on a popped-up card highlights it and is then handled as Up, which selects it.
    if (hand.GetCardPopup() == kNone) return;
    hand.m_iHighLight = hand.GetCardPopup();
    keyCode = kKeyUp;
  }
  // 2. While bidding, keys open the typed bid entry.
  if (table.m_flgBidGridShown) {
    // With the bid grid up, "=" and the arrow keys (codes Left to Down) open the typed bid entry.
    // Every other key is swallowed.
    if (keyCode == kKeyEquals || (keyCode >= kKeyLeft && keyCode <= kKeyDown)) TypedBidEntry();
    return;
  }
  // 3. The keyboard selection in South's hand.
  const int step = m_core.scorecard->m_flgSortHigh ? -1 : 1;
  const int highlight = hand.m_iHighLight;
  const bool hasHighlight = highlight >= 0 && hand.GetCard(0, highlight) != kNoCard;
  switch (keyCode) {
    case kKeyLeft:
    case kKeyRight: {
      const int dir = keyCode == kKeyRight ? step : -step;
      // With no highlight, the search starts just outside the hand, so the first occupied slot in
      // that direction is chosen.
      const int from = hasHighlight ? highlight : (dir > 0 ? -1 : 17);
      const int next = NextOccupiedSlot(hand, from, dir);
      // Redraws only when the highlight actually moves.
      if (next != hand.m_iHighLight) {
        hand.m_iHighLight = next;
        table.RefreshView();
      }
      break;
    }
    case kKeyUp:
      if (!hasHighlight) {
        // Up with no highlight only highlights the first card, as Right would, and selects
        // nothing.
        KeyUp(kKeyRight, shift);
        break;
      }
      // While discarding, Up confirms once 6 cards are chosen or the confirm prompt shows.
      // Otherwise it selects the highlighted card.
      if (m_GameState == GameState::NewPass &&
          (hand.GetPassSelectCount() >= 6 || table.GetStatusPrompt() == "Click here or press Enter to confirm discard..."))
        table.m_iSelected = kSelectConfirm;
      else
        table.m_iSelected = highlight;
      table.m_flgNotSelected = false;
      break;
    case kKeyDown:
      // Down selects the highlighted card while discarding; elsewhere it drops the popped-up card.
      if (m_GameState == GameState::NewPass) {
        if (hasHighlight) {
          table.m_iSelected = highlight;
          table.m_flgNotSelected = false;
        }
      } else if (hand.GetCardPopup() != kNone) {
        hand.SetCardPopup(-1);
        table.RefreshView();
      }
      break;
    default:
      break;
  }
}

bool clsEngine::ConfirmComputerActs() {
  if (!flgAllowPractice) {
    ShowMessage("Practice Options are currently disabled. You can enable Practice Options in the Practice Menu.");
    return true;
  }
  // No confirmation is asked when it is not required or m_flgInsideVbIde is set.
  if (!flgConfirmPractice || m_flgInsideVbIde) return false;
  std::string question;
  if (m_GameState == GameState::NewHand)
    question = "Are you sure you want to have the computer bid for you?";
  else if (m_GameState == GameState::NewPass)
    question = "Are you sure you want to have the computer pass for you?";
  else if (m_GameState == GameState::NewTrick)
    question = "Are you sure you want to have the computer play for you?";
  // States other than bidding, passing and trick play need no question, so the action goes ahead.
  if (question.empty()) return false;
  return !Confirm(question);
}

bool clsEngine::PracticeAllowed(const std::string& question) {
  if (!flgAllowPractice) return false;
  // Practice commands go ahead when allowed, after a confirmation only if one is required.
  return !flgConfirmPractice || Confirm(question);
}

bool clsEngine::TakeBack() {
  // A nonzero m_iTutorialStep blocks the take-back.
  if (m_iTutorialStep != 0) {
    ShowMessage("Sorry, you cannot Undo in the Tutorial.");
    return false;
  }
  if (!flgAllowPractice) return false;
  // Before the second trick a take-back restarts the auction.
  if (m_core.playfield->GetRound() < 2 || m_GameState != GameState::NewTrick) {
    if (m_GameState == GameState::NewPass) return false;
    if (!PracticeAllowed("Are you sure you want to take back your previous bid?")) return false;
    // Only flags are raised here; the flow acts on them after its wait.
    m_flgRebidHand = true;
    ShowBidGrid(false);
    return true;
  }
  if (!PracticeAllowed("Are you sure you want to take back your previous card play?")) return false;
  m_flgUndoPlay = true;
  return true;
}

bool clsEngine::RebidHand() {
  // Not available while replaying to a round.
  if (m_flgReplayToRound) return false;
  if (!PracticeAllowed("Are you sure you want to restart the bidding for this hand?")) return false;
  m_flgRebidHand = true;
  ShowBidGrid(false);
  return true;
}

bool clsEngine::RedealHand() {
  if (m_flgReplayToRound) return false;
  if (!PracticeAllowed("Are you sure you want to redeal the cards for this hand?")) return false;
  m_flgRedealHand = true;
  return true;
}

bool clsEngine::ReplayHand() {
  // Only during trick play or discarding.
  if (m_flgReplayToRound || (m_GameState != GameState::NewTrick && m_GameState != GameState::NewPass)) return false;
  if (!PracticeAllowed("Are you sure you want to restart the card play for this hand?")) return false;
  // Any computer playout is stopped so the replayed hand is played again.
  m_flgPlayout = false;
  m_flgReplayHand = true;
  return true;
}

bool clsEngine::ToggleComputerPlayout() {
  clsTable& table = *m_core.table;
  // Cancelling a running playout needs no practice check and no confirmation.
  if (m_flgPlayout) {
    m_flgPlayout = false;
    m_flgPlayoutGame = false;
    table.SetStatbarText("Computer playout cancelled...");
    table.RefreshView();
    return true;
  }
  if (!flgAllowPractice) {
    // The refusal is explained only in the tutorial; elsewhere it is silent.
    if (m_iTutorialStep != 0) ShowMessage("Sorry, but practice options are not allowed in the tutorial.");
    return false;
  }
  if (flgConfirmPractice && !Confirm("Are you sure you want to playout?")) return false;
  m_flgPlayout = true;
  table.SetStatbarText("The computer is playing out the hand...");
  return true;
}

}  // namespace fh
