// One turn of one seat in the current trick: South chooses a legal card (with
// play-ahead, take-back and the joker's suit), the computer chooses for the
// other seats, and the card moves from the hand to the trick.
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Champion.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
bool IsJoker(int card) { return card == kLowJoker || card == kHighJoker; }
}  // namespace

int clsEngine::ComputerPlay(int seat) {
  clsTable& table = *m_core.table;
  // 7.
  if (!m_flgReplayToRound)
    while (table.m_flgPaused && !HandInterrupted()) Pause(-1, 0.1);
  m_flgAutoplayMode = false;
  const int slot = ComputerCardSlot(seat);
  // 8. A joker led in No Trump takes the suit of the seat's longest suit as
  // dealt, or the first suit not led yet when the suit must be a new one.
  if (m_core.playfield->NeedsJokerDeclaration(seat, m_core.hand->GetCard(seat, slot))) {
    const int suit = m_core.playfield->DeclareComputerJokerSuit(m_core.aiShared->LongestSuitDealt(seat));
    m_core.table->SetStatbarText("Joker suit was declared to be " + GetSuitName(suit));
  }
  return slot;
}

int clsEngine::ComputerCardSlot(int seat) {
  if (TheChampion().Decides(seat)) {
    std::string reason;
    const int slot = TheChampion().ChoosePlay(seat, reason);
    if (slot >= 0 && m_core.table->IsValidPlay(slot, seat, false)) return slot;
  }
  return m_core.ai->ChoosePlay(seat);
}

void clsEngine::UndoCardPlay(int& result) {
  m_flgUndoPlay = false;
  if (m_core.playfield->GetRound() <= 1) return;
  const clsPlayfield::Undone undone = m_core.playfield->UndoLastRound(0);
  // A card that finds its hand full asks for a new deal rather than being lost.
  if (undone.handFull) m_flgRedealHand = true;
  result = undone.leader;
  m_core.hand->SetCardPopup(-1);
  m_core.table->RefreshView();
}

int clsEngine::PlayCard(int seat) {
  clsHand& hand = *m_core.hand;
  clsPlayfield& pf = *m_core.playfield;
  clsTable& table = *m_core.table;
  // 1.
  int result = kNone;
  if (HandInterrupted() || m_core.player->IsNotPlaying(seat)) return result;
  // 2. A click made before the turn (play ahead).
  int selected = table.m_iSelected;
  table.m_timePauseStart = m_core.host.TickCount();
  table.ShowTurnIndicator(seat);

  int slot = kNone;
  bool computer = false;
  bool forced = false;
  // 3. A replay forces the recorded card.
  if (seat == m_posForcePlay) {
    slot = m_iForcePlayCard;
    m_posForcePlay = m_iForcePlayCard = kNone;
    forced = hand.GetCard(seat, slot) != kNoCard;
  }
  if (!forced) {
    // 4.
    const int ap = m_flgAutoplayModeLast;
    const bool autoplay = seat == 0 && ((pf.GetRound() > 9 && ap != 0) ||
                                        (ap == 2 && pf.m_iSuitLed >= 0 && hand.SuitCount(0, pf.m_iSuitLed) == 1));
    // 5.
    computer = seat != 0 || autoplay || m_flgPlayout;
    if (!computer) computer = !HumanTurn(selected, slot, result);
    if (HandInterrupted()) return result;
    if (computer) slot = ComputerPlay(seat);
    // 9. Pace the computer's play.
    if (computer && !m_flgPlayoutGame)
      Pause(table.m_timePauseStart, m_flgPlayout ? m_sngDelaySecs / 12.0 : m_sngDelaySecs / 4.0);
  }
  // 10.
  const int card = hand.GetCard(seat, slot);
  if (card == kNoCard) return result;
  if (!m_flgReplayToRound && !m_flgPlayoutGame) m_core.host.AnimateCardPlay(seat, slot, card);
  pf.AddCard(seat, card);
  table.RefreshView();
  StopHinting();
  hand.SetCard(seat, slot, kNoCard);
  if (!m_flgReplayToRound) {
    table.ShowTurnIndicator(m_core.player->NextPlayer(seat));
    table.RefreshView();
    table.SetStatusPrompt("");
    if (seat == 0) {
      table.m_iSelected = kSelectNone;
      hand.SetCardPopup(-1);
    }
  }
  return result;
}

bool clsEngine::HumanTurn(int selected, int& slot, int& result) {
  clsHand& hand = *m_core.hand;
  clsPlayfield& pf = *m_core.playfield;
  clsTable& table = *m_core.table;
  // 6.1
  if (hand.GetCardPopup() != kNone && !table.m_flgLowerCardsPending) hand.SetCardPopup(-1);
  table.ShowTurnIndicator(0);
  if (m_sngDelaySecs > 0 && !InPlayout()) m_core.host.PlaySoundEvent(6);
  if (!m_flgPlayoutGame) table.RefreshView();
  if (m_iTutorialStep != 0) TutorialPlayPrompt(m_core);
  if (hand.CountCards(0) == 0) return false;
  // 6.2 A card clicked early counts from the second trick on.
  if (!m_flgPlayAhead || pf.GetRound() < 2 || table.m_flgLowerCardsPending || selected < 0 || selected > 16)
    selected = kSelectNone;
  // 6.3
  const double now = static_cast<double>(m_core.host.TickCount());
  if (now >= table.m_fltHelpTimer) {
    if (pf.m_iSuitLed == kNone && pf.PlayedCards() == 0) {
      table.SetStatbarText("Select the card you wish to lead for this trick...");
      table.SetStatusPrompt("Select the card you wish to lead for this trick...");
    } else {
      table.SetStatbarText("Select the card you wish to play on this trick...");
    }
  }
  // 6.4
  AutoHint();

  bool declaring = false;
  int jokerSlot = kNone;
  const GameState stateBefore = m_GameState;
  auto endDeclaring = [&] {
    if (declaring) m_GameState = stateBefore;
    declaring = false;
  };
  for (;;) {
    // 6.5 The wait.
    if (declaring) table.SetStatusPrompt("Select a card to declare the suit of joker lead...");
    while (selected == kSelectNone) {
      if (HandInterrupted()) {
        endDeclaring();
        return true;
      }
      if (!IsHumanStyle(0) || m_flgPlayout) {
        endDeclaring();
        return false;
      }
      if (m_flgUndoPlay) {
        endDeclaring();
        UndoCardPlay(result);
        continue;
      }
      table.m_iSelected = kSelectNone;
      WaitForHumanSelection();
      if (!table.m_flgNotSelected) selected = table.m_iSelected;
    }
    // 6.6
    StopHinting();
    const int card = (selected >= 0 && selected <= 16) ? hand.GetCard(0, selected) : kNoCard;
    if (card == kNoCard) {
      selected = kSelectNone;
      continue;
    }
    if (declaring) {
      // The second card names the joker's suit; a joker or a suit that may
      // not be named leaves South choosing.
      std::string refusal;
      if (!pf.DeclareJokerSuitByCard(card, &refusal)) {
        if (!refusal.empty()) table.SetStatbarText(refusal);
        if (!IsJoker(card)) m_core.host.PlaySoundEvent(9);
        selected = kSelectNone;
        continue;
      }
      table.SetStatbarText(m_core.player->GetName(0) + " declares " + GetSuitName(m_core.trickcard->m_iJokerSuit) +
                           " as the Joker's suit.");
      endDeclaring();
      selected = jokerSlot;
    } else {
      if (!table.IsValidPlay(selected, 0, true)) {
        m_core.host.PlaySoundEvent(9);
        selected = kSelectNone;
        continue;
      }
      // 6.7
      if (hand.GetCardPopup() != kNone) {
        hand.SetCardPopup(-1);
        table.RefreshView();
      }
      // 6.8
      if (pf.NeedsJokerDeclaration(0, card)) {
        declaring = true;
        m_GameState = GameState::JokerSuit;
        jokerSlot = selected;
        selected = kSelectNone;
        continue;
      }
      // 6.10 In the tutorial the card must be the coach's.
      if (m_iTutorialStep != 0) {
        const int coach = m_core.ai->ChoosePlay(0);
        if (coach != selected) {
          table.SetStatbarText("Sorry, you must play the " + GetCardText(hand.GetCard(0, coach)) +
                               " as shown in the tutorial!");
          m_core.host.PlaySoundEvent(9);
          selected = kSelectNone;
          continue;
        }
      }
    }
    // 6.9
    const double tick = static_cast<double>(m_core.host.TickCount());
    if (tick >= table.m_fltHelpTimer)
      table.SetStatbarText(m_core.player->GetNumPlaying() == 2 ? "Waiting for the other player to play..."
                                                               : "Waiting for the other players to play...");
    else
      table.m_fltHelpTimer = tick;
    if (m_sngDelaySecs > 0) m_core.host.PlaySoundEvent(10);
    slot = selected;
    return true;
  }
}

}  // namespace fh
