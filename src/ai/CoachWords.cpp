// The coach's sentences for South's bid, discards and play.
#include <cctype>

#include "ai/Coach.h"
#include "cards/CardModel.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {

// Lets CoachBidSentence spot a bid history ending in four passes.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Replaces the word `from` where it stands alone, so that a lead turns "play
// the" into "lead the" without touching "played" or "player".
std::string ReplaceWord(const std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  size_t pos = 0;
  // A hit inside a longer word, such as "play" in "player", is copied unchanged and the scan
  // continues after it, so hits never overlap.
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos;) {
    const size_t end = hit + from.size();
    const bool alone = (hit == 0 || !IsWordChar(text[hit - 1])) && (end >= text.size() || !IsWordChar(text[end]));
    out += text.substr(pos, hit - pos) + (alone ? to : from);
    pos = end;
  }
  return out + text.substr(pos);
}

}  // namespace

std::string CoachBidSentence(const std::string& coach, int bid, const std::string& strategy,
                             const clsTrickcard& contract, const clsScorecard& scorecard, bool biddingDone) {
  // Pass advice comes before the auction-over check, so it is returned even when bidding is done.
  if (bid == kBidPass) return coach + " suggest you pass.";
  if (EndsWith(contract.GetBidHistory(), "P,P,P,P,") || biddingDone) return "";
  const std::string misere = scorecard.GetMisereName();
  if (bid == kBidMisere) return coach + " suggest you bid " + misere + "!";
  if (bid == kBidOpenMisere) return coach + " suggest you bid Open " + misere + "!";
  // E.g. one trick reads "bid 1 trick in " plus the suit name; `strategy` follows the suit with no
  // separator added.
  const int tricks = contract.TricksFromBidValue(bid);
  const int suit = contract.SuitFromBidValue(bid);
  return coach + " suggest you bid " + std::to_string(tricks) + (tricks == 1 ? " trick in " : " tricks in ") +
         GetSuitName(suit) + strategy;
}

// Says "suggest", so HintQuotation later swaps only the coach's name for "I".
std::string CoachDiscardSentence(const std::string& coach, const std::string& reasons) {
  return coach + " suggest discarding your " + reasons + ".";
}

std::string CoachPlaySentence(const std::string& coach, const std::string& reasons, bool leading) {
  const std::string sentence = coach + " suggests you " + reasons + ".";
  return leading ? ReplaceWord(sentence, "play", "lead") : sentence;
}

std::string HintQuotation(const std::string& hintText, const std::string& coachName) {
  // Nothing is shown for text of at most one character or text starting with a comma.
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
  // Closes the quote unless the text already ends with one.
  if (text.back() != '"') text += '"';
  return text;
}

}  // namespace fh
