// The coach's advice for South at the table: the bid, the discards or the
// card to play, shown as a hint or taken as South's choice.
#include "flow/Coach.h"

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Champion.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

void PlayHint(Core& core, bool act) {
  clsTable& table = *core.table;
  clsAIShared& shared = *core.aiShared;
  clsEngine& engine = *core.engine;
  clsHand& hand = *core.hand;
  // Seat 0 is South here, as the calls below show. Nothing happens unless it is South's turn and
  // practice is allowed.
  if (table.GetTurnIndicator() != 0 || !engine.flgAllowPractice) return;

  // The flag is set before the advice is built and cleared on each path that gives none.
  shared.m_flgHinting = true;
  shared.m_strHintText.clear();
  shared.m_strHintCards.clear();
  Champion& champion = engine.TheChampion();
  // The Champion as the coach explains its advice by the deals it looked at.
  const bool fair = champion.IsCoach();
  const std::string coach = fair ? kChampionName : shared.GetName(table.m_iHelpStyle);
  std::string reason;
  // The tick count at which the balloon expires.
  const double until = static_cast<double>(core.host.TickCount()) + kHintShowMilliseconds;
  const GameState state = engine.m_GameState;
  int choice = kSelectNone;

  if (state == GameState::NewHand) {
    const int bid = fair ? champion.ChooseBid(0, reason) : core.ai->ChooseBid(0);
    // The computer's own bid strategy text is used, or else the Champion's reason, with "." when
    // that reason is empty.
    const std::string strategy = !fair ? core.ai->m_strBidStrategy : reason.empty() ? "." : reason;
    const std::string sentence =
        CoachBidSentence(coach, bid, strategy, *core.trickcard, *core.scorecard, engine.m_flgDoneBidding);
    // An empty sentence means there is nothing to advise, so the hint is withdrawn.
    if (sentence.empty()) {
      shared.m_flgHinting = false;
      return;
    }
    shared.m_strHintText = sentence;
    shared.m_iBidHint = bid;
    engine.m_iHintBidToSave = bid;
    table.m_fltHelpTimer = until;
    choice = bid;
  } else if (state == GameState::NewPass) {
    shared.m_strHintCards = fair ? champion.ChooseDiscards(reason) : core.ai->ChooseDiscard500();
    // Without the Champion, the reason is whatever m_strHintText holds after the computer's
    // discard choice.
    shared.m_strHintText = CoachDiscardSentence(coach, fair ? reason : shared.m_strHintText);
    table.m_fltHelpTimer = until;
    choice = kSelectConfirm;
  } else if (state == GameState::NewTrick && hand.CountCards(0) > 0) {
    // The Champion gives kNone when it has no card, and the computer's choice is used in its
    // place.
    int slot = fair ? champion.ChoosePlay(0, reason) : kNone;
    const bool fairCard = slot >= 0;
    if (!fairCard) slot = core.ai->ChoosePlay(0);
    shared.m_strHintCards = GetCardText(hand.GetCard(0, slot));
    shared.m_strHintText =
        CoachPlaySentence(coach, fairCard ? reason : shared.m_strHintText, core.playfield->PlayedCards() == 0);
    // Any pass selection is dropped before the advised card pops up.
    hand.ResetPassCards();
    hand.SetCardPopup(slot);
    table.m_fltHelpTimer = until;
    choice = slot;
  } else {
    shared.m_flgHinting = false;
    return;
  }

  // Setting m_iSelected and clearing m_flgNotSelected is what ends the flow's wait on South.
  if (act) {
    // The flow takes the advice as South's own choice.
    shared.m_flgHinting = false;
    if (choice == kSelectNone) return;
    table.m_iSelected = choice;
    table.m_flgNotSelected = false;
    return;
  }
  // Redraws so the balloon and the popped-up card show.
  table.RefreshView();
}

namespace {
constexpr const char* kPracticeDisabled =
    "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu.";
}

bool ShowHint(Core& core) {
  clsEngine& engine = *core.engine;
  if (!engine.flgAllowPractice) {
    engine.ShowMessage(kPracticeDisabled);
    return false;
  }
  // In auto-hint mode no confirmation is asked.
  if (engine.flgConfirmPractice && !core.table->m_flgAutoHintMode && !engine.Confirm("Are you sure you want a hint?"))
    return false;
  PlayHint(core, false);
  // The status prompt is cleared while the hint shows.
  core.table->SetStatusPrompt("");
  return true;
}

bool ActOnRecommendation(Core& core) {
  // A true result means the action must not go ahead, either because practice is off or the player
  // declined.
  if (core.engine->ConfirmComputerActs()) return false;
  PlayHint(core, true);
  return true;
}

bool ToggleAutoHint(Core& core) {
  clsEngine& engine = *core.engine;
  clsTable& table = *core.table;
  // A confirmation is asked only when switching on.
  if (!table.m_flgAutoHintMode && engine.flgConfirmPractice &&
      !engine.Confirm("Are you sure you want to have the game autohint for you on every play?"))
    return false;
  table.m_flgAutoHintMode = !table.m_flgAutoHintMode;
  if (table.m_flgAutoHintMode) PlayHint(core, false);
  return true;
}

}  // namespace fh
