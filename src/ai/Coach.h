#pragma once
// The coach's words: the sentence that turns the reasons a decision
// collected for South into advice, and the hint as the coach says it.
//
// The sentence opens with the coach's name ("Hugo suggest you pass."); the
// hint balloon turns it into the coach's own words (HintQuotation).
#include <string>

namespace fh {

class clsScorecard;
class clsTrickcard;

// The advice for South's bid; "" when no advice is given (the auction is
// over or everybody passed). `strategy` is the decision's reason phrase.
std::string CoachBidSentence(const std::string& coach, int bid, const std::string& strategy,
                             const clsTrickcard& contract, const clsScorecard& scorecard, bool biddingDone);
// The advice for South's discards; `reasons` names the cards.
std::string CoachDiscardSentence(const std::string& coach, const std::string& reasons);
// The advice for South's card; a lead says "lead" where the reasons say "play".
std::string CoachPlaySentence(const std::string& coach, const std::string& reasons, bool leading);

// The hint as the coach says it: the name becomes "I", the whole is quoted.
// Empty when there is nothing worth showing.
std::string HintQuotation(const std::string& hintText, const std::string& coachName);

}  // namespace fh
