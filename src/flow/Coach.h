#pragma once
// The coach at the table: the decision a computer player would make in
// South's seat, made with the coach personality (the table's m_iHelpStyle),
// put into words (ai/Coach.h) and shown as a hint.
//
// While a hint is up, clsAIShared::m_flgHinting is set, m_strHintText holds
// the sentence, m_strHintCards the suggested cards and m_iBidHint the
// suggested bid; the table's m_fltHelpTimer says until when the balloon
// stays.
#include "ai/Coach.h"

namespace fh {

class Core;

// How long a hint balloon stays up.
constexpr double kHintShowMilliseconds = 5000;

// Builds the coach's advice for South's current decision (bid, discards or
// play) and highlights it. With `act` the advice is taken as South's choice
// and ends the flow's wait. Does nothing unless South is to act and
// practice options allow hints.
void PlayHint(Core& core, bool act);

// The table's coach commands. Each asks its questions first and returns
// whether it went ahead.
// "Hint": shows the advice.
bool ShowHint(Core& core);
// "Bid / Discard / Play recommended": the coach acts for South.
bool ActOnRecommendation(Core& core);
// "Auto hint": advice on every turn of South; switching on gives one at once.
bool ToggleAutoHint(Core& core);

}  // namespace fh
