// The coach's hint text: the reasons the decisions give for South's choices.
#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"

namespace fh {

void clsAIShared::AddHintText(const std::string& prefix, int card, const std::string& suffix) {
  // Reasons are recorded only when hints are not ignored and m_posDeciding is 0.
  if (m_flgIgnoreHintText || m_posDeciding != 0) return;
  const std::string reason = prefix + (card == kNoCard ? std::string() : GetCardText(card)) + suffix;
  // A reason already present in the text is skipped, so a rule reached twice is listed once.
  if (m_strHintText.find(reason) != std::string::npos) return;
  m_strHintText += reason;
}

void clsAIShared::AppendHintText(const std::string& text) {
  // Unlike AddHintText, there is no duplicate check, so separators can pile up here.
  if (m_flgIgnoreHintText || m_posDeciding != 0) return;
  m_strHintText += text;
}

void clsAIShared::CollapseDuplicateHintText() {
  std::string text = m_strHintText;
  // The replacements repeat until nothing changes, because one pass over "; ; ; " leaves "; ; ".
  for (;;) {
    std::string next = ReplaceAll(text, "; ; and ", "; and ");
    next = ReplaceAll(next, "; ; ", "; ");
    if (next == text) break;
    text = next;
  }
  // A separator left at either end belongs to a reason that was not added.
  for (const std::string sep : {"; and ", "; "}) {
    if (text.rfind(sep, 0) == 0) text.erase(0, sep.size());
    if (text.size() >= sep.size() && text.compare(text.size() - sep.size(), sep.size(), sep) == 0)
      text.erase(text.size() - sep.size());
  }
  m_strHintText = text;
}

// This returns the zero-based position of the card's text among the trimmed comma-separated
// entries, so a match in the third entry gives 2. It returns kNone for kNoCard, an empty list, or
// no match.
int clsAIShared::FindCardStringIndex(const std::string& cards, int card) {
  if (card == kNoCard || cards.empty()) return kNone;
  const std::string text = GetCardText(card);
  const std::vector<std::string> items = Split(cards, ',');
  for (size_t i = 0; i < items.size(); ++i)
    if (Trim(items[i]) == text) return static_cast<int>(i);
  return kNone;
}

}  // namespace fh
