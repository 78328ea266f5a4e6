// The coach's advice for South: the bid, the discards or the card to play.
#include "ai/Coach.h"

#include <cctype>

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {

// BidSentence uses this to spot a bid history ending in four passes.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Replaces the word `from` where it stands alone, so that a lead turns "play
// the" into "lead the" without touching "played" or "player".
std::string ReplaceWord(const std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  size_t pos = 0;
  // Hits are taken left to right without overlap; a hit inside a longer word, such as the "play"
  // in "played", is copied unchanged and the search resumes after it.
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos;) {
    const size_t end = hit + from.size();
    const bool alone = (hit == 0 || !IsWordChar(text[hit - 1])) && (end >= text.size() || !IsWordChar(text[end]));
    out += text.substr(pos, hit - pos) + (alone ? to : from);
    pos = end;
  }
  return out + text.substr(pos);
}

// The sentence for South's bid; "" when no advice is given (the auction is
// over or everybody passed).
std::string BidSentence(Core& core, const std::string& coach, int bid) {
  // Pass advice is returned before the auction-over check below, so it is given even then.
  if (bid == kBidPass) return coach + " suggest you pass.";
  // Four trailing passes or the engine's done flag mean there is no bid left to advise.
  if (EndsWith(core.trickcard->GetBidHistory(), "P,P,P,P,") || core.engine->m_flgDoneBidding) return "";
  const std::string misere = core.scorecard->GetMisereName();
  if (bid == kBidMisere) return coach + " suggest you bid " + misere + "!";
  if (bid == kBidOpenMisere) return coach + " suggest you bid Open " + misere + "!";
  // Other bids give a trick count and suit, e.g. 7 tricks reads "bid 7 tricks in " plus the suit
  // name, one trick the singular; the strategy text follows the suit with no separator.
  const int tricks = core.trickcard->TricksFromBidValue(bid);
  const int suit = core.trickcard->SuitFromBidValue(bid);
  return coach + " suggest you bid " + std::to_string(tricks) + (tricks == 1 ? " trick in " : " tricks in ") +
         GetSuitName(suit) + core.ai->m_strBidStrategy;
}

}  // namespace

void PlayHint(Core& core, bool act) {
  clsTable& table = *core.table;
  clsAIShared& shared = *core.aiShared;
  clsEngine& engine = *core.engine;
  clsHand& hand = *core.hand;
  // Hints are given only when the turn indicator is 0 and practice options are allowed.
  if (table.GetTurnIndicator() != 0 || !engine.flgAllowPractice) return;

  // Set, and the texts cleared, before the AI chooses, so the reasons the choice leaves in
  // m_strHintText belong to this hint.
  shared.m_flgHinting = true;
  shared.m_strHintText.clear();
  shared.m_strHintCards.clear();
  const std::string coach = shared.GetName(table.m_iHelpStyle);
  // The hint stays shown until this tick count, stored in m_fltHelpTimer by each branch that gives
  // a hint.
  const double until = static_cast<double>(core.host.TickCount()) + kHintShowMilliseconds;
  const GameState state = engine.m_GameState;
  int choice = kSelectNone;

  if (state == GameState::NewHand) {
    const int bid = core.ai->ChooseBid(0);
    const std::string sentence = BidSentence(core, coach, bid);
    // No bid advice: the hinting flag is dropped and nothing is shown or selected.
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
    // The sentence is built from m_strHintText as the discard choice left it.
    shared.m_strHintCards = core.ai->ChooseDiscard500();
    shared.m_strHintText = coach + " suggest discarding your " + shared.m_strHintText + ".";
    table.m_fltHelpTimer = until;
    // Acting on discard advice confirms the selected cards rather than choosing a slot.
    choice = kSelectConfirm;
  } else if (state == GameState::NewTrick && hand.CountCards(0) > 0) {
    const int slot = core.ai->ChoosePlay(0);
    shared.m_strHintCards = GetCardText(hand.GetCard(0, slot));
    std::string sentence = coach + " suggests you " + shared.m_strHintText + ".";
    // No card played to the trick yet means this is a lead, so "play" becomes "lead".
    if (core.playfield->PlayedCards() == 0) sentence = ReplaceWord(sentence, "play", "lead");
    shared.m_strHintText = sentence;
    // Pass selections are cleared first so only the advised card is raised.
    hand.ResetPassCards();
    hand.SetCardPopup(slot);
    table.m_fltHelpTimer = until;
    choice = slot;
  } else {
    shared.m_flgHinting = false;
    return;
  }

  // In act mode the flag is dropped at once and the choice becomes the selection without a redraw;
  // otherwise the flag stays set and the view is redrawn to show the hint.
  if (act) {
    // The flow takes the advice as South's own choice.
    shared.m_flgHinting = false;
    if (choice == kSelectNone) return;
    table.m_iSelected = choice;
    table.m_flgNotSelected = false;
    return;
  }
  table.RefreshView();
}

std::string HintQuotation(const std::string& hintText, const std::string& coachName) {
  // Text of one character or less, or starting with a comma, is not worth showing.
  if (hintText.size() <= 1 || hintText[0] == ',') return "";
  std::string text = hintText;
  if (!coachName.empty()) {
    const std::string suggests = coachName + " suggests";
    const size_t at = text.find(suggests);
    if (at != std::string::npos) {
      text.replace(at, suggests.size(), "\"I suggest");
    } else if (text.substr(0, 14).find(coachName) != std::string::npos) {
      text.replace(text.find(coachName), coachName.size(), "\"I");
    }
  }
  // With no coach name no opening quote is added, but the closing one still is.
  if (text.back() != '"') text += '"';
  return text;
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
  // Auto-hint mode was confirmed when switched on, so its hints are not asked about again.
  if (engine.flgConfirmPractice && !core.table->m_flgAutoHintMode && !engine.Confirm("Are you sure you want a hint?"))
    return false;
  PlayHint(core, false);
  core.table->SetStatusPrompt("");
  return true;
}

bool ActOnRecommendation(Core& core) {
  if (core.engine->ConfirmComputerActs()) return false;
  PlayHint(core, true);
  return true;
}

bool ToggleAutoHint(Core& core) {
  clsEngine& engine = *core.engine;
  clsTable& table = *core.table;
  // Confirmation is asked only when switching auto-hint on.
  if (!table.m_flgAutoHintMode && engine.flgConfirmPractice &&
      !engine.Confirm("Are you sure you want to have the game autohint for you on every play?"))
    return false;
  table.m_flgAutoHintMode = !table.m_flgAutoHintMode;
  // Turning it on gives the first hint at once.
  if (table.m_flgAutoHintMode) PlayHint(core, false);
  return true;
}

}  // namespace fh
