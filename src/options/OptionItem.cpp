/*
 * Parses an item descriptor into its grave-accent fields once, strips the markers off the prompt,
 * and works out the kind of item from the field count and the last field. A setting keeps its
 * chosen pair as a number beside the unchanged fields, and free values are edited in place inside
 * the fields. Descriptor writes both back, so an item can be read, changed in the dialog and
 * returned as text.
 */
#include "options/OptionItem.h"

#include <cctype>

#include "options/OptionValues.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr char kGlyphOpen = '[';
constexpr char kGlyphClose = ']';
constexpr char kMenuSettingOpen = '{';
constexpr char kMenuSettingClose = '}';
constexpr char kFreeValueMark = '-';
// A setting ends in its chosen number, so it has a prompt, a key, pairs and
// that number; a free value has a prompt, a key, its values and "-<n>".
constexpr std::size_t kFieldsAroundPairs = 3;
constexpr std::size_t kFirstLabelField = 2;
constexpr const char* kCaptionJoin = ": ";
constexpr const char* kValuesJoin = ", ";

// Takes the glyph marker "[<n>]" off the front of the text; false when there is none.
bool TakeGlyph(std::string& text, int& glyph) {
  // The first "]" anywhere is taken, and close < 2 rejects "[]", so at least one digit is needed:
  // "[12]Sound" gives glyph 12 and leaves "Sound".
  const std::size_t close = text.find(kGlyphClose);
  if (text.empty() || text[0] != kGlyphOpen || close == std::string::npos || close < 2) return false;
  for (std::size_t i = 1; i < close; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  glyph = ParseOptionNumber(text.substr(1, close - 1));
  text.erase(0, close + 1);
  return true;
}

}  // namespace

OptionItem::OptionItem(std::string_view descriptor) : m_fields(Split(descriptor, kItemField)) {
  m_prompt = m_fields[0];
  // Markers may come in any order and may repeat. "^|[3]Go" sets disabled, then separator, then
  // glyph 3, and the loop stops at "G". The raw field 0 keeps its markers for Descriptor.
  for (;;) {
    if (!m_prompt.empty() && m_prompt[0] == kSeparatorMarker) {
      m_separator = true;
      m_prompt.erase(0, 1);
    } else if (!m_prompt.empty() && m_prompt[0] == kDisabledMarker) {
      m_disabled = true;
      m_prompt.erase(0, 1);
    } else if (!TakeGlyph(m_prompt, m_glyph)) {
      break;
    }
  }
  // Fewer than three fields cannot hold a key and a closing field, so "Prompt`Key" is cut back to
  // its prompt and becomes a command without a key.
  if (IsCommand() || m_fields.size() < kFieldsAroundPairs) {
    m_fields.resize(1);
    return;
  }
  const std::string& last = m_fields.back();
  // The count comes from the fields, not from the number after "-": "P`K`a`b`-2" has five fields
  // and so two values.
  if (!last.empty() && last[0] == kFreeValueMark) {
    m_freeCount = static_cast<int>(m_fields.size() - kFieldsAroundPairs);
    return;
  }
  SetChosenIndex(ParseOptionNumber(last));
}

std::string OptionItem::Descriptor() const {
  std::string text = m_fields[0];
  for (std::size_t i = 1; i < m_fields.size(); ++i) {
    const bool chosenField = HasChoices() && i + 1 == m_fields.size();
    text += kItemField + (chosenField ? std::to_string(m_chosen) : m_fields[i]);
  }
  return text;
}

int OptionItem::CountChoices() const {
  if (!HasChoices()) return 0;
  // "P`K`A`a`B`b`2" has seven fields, giving (7 - 3) / 2 = 2 pairs. A field left over by an odd
  // count is never read.
  return static_cast<int>((m_fields.size() - kFieldsAroundPairs) / 2);
}

std::string OptionItem::Label(int choice) const {
  if (choice < 1 || choice > CountChoices()) return "";
  return m_fields[kFirstLabelField + 2 * (choice - 1)];
}

std::string OptionItem::Value(int choice) const {
  if (choice < 1 || choice > CountChoices()) return "";
  const std::string& value = m_fields[kFirstLabelField + 2 * (choice - 1) + 1];
  return value.empty() ? Label(choice) : value;
}

void OptionItem::SetChosenIndex(int choice) {
  const int count = CountChoices();
  // Any number outside 1..count becomes 1. With no pairs the choice is 0.
  m_chosen = count == 0 ? 0 : (choice >= 1 && choice <= count ? choice : 1);
}

void OptionItem::ChooseByValue(const std::string& current) {
  for (int choice = 1; choice <= CountChoices(); ++choice) {
    // Labels are compared as stored, so a disabled label matches only with its "^". The first
    // matching pair wins.
    if (Label(choice) == current || Value(choice) == current) {
      m_chosen = choice;
      return;
    }
  }
  SetChosenIndex(1);
}

void OptionItem::StepChoice(bool forward) {
  const int count = CountChoices();
  int choice = m_chosen;
  // At most count pairs are tried, so the choice stays as it was when every pair is disabled. With
  // no pairs the loop never reaches the modulo. Forward from 3 of 3 gives 3 % 3 + 1 = 1, and back
  // from 1 of 3 gives (1 + 3 - 2) % 3 + 1 = 3.
  for (int tried = 0; tried < count; ++tried) {
    choice = forward ? choice % count + 1 : (choice + count - 2) % count + 1;
    const std::string label = Label(choice);
    if (label.empty() || label[0] != kDisabledMarker) {
      m_chosen = choice;
      return;
    }
  }
}

std::vector<std::string> OptionItem::FreeValues() const {
  if (!IsFreeValue()) return {};
  return {m_fields.begin() + kFirstLabelField, m_fields.begin() + kFirstLabelField + m_freeCount};
}

void OptionItem::SetFreeValues(std::string_view values) {
  const std::vector<std::string> given = Split(values, kItemField);
  for (int i = 0; i < m_freeCount && i < static_cast<int>(given.size()); ++i) m_fields[kFirstLabelField + i] = given[i];
}

std::string OptionItem::Caption() const {
  if (IsCommand()) return m_prompt;
  if (IsFreeValue()) {
    std::string values;
    for (const std::string& value : FreeValues()) values += (values.empty() ? "" : kValuesJoin) + value;
    return m_prompt + kCaptionJoin + values;
  }
  std::string label = Label(m_chosen);
  if (!label.empty() && label[0] == kDisabledMarker) label.erase(0, 1);
  return m_prompt + kCaptionJoin + label;
}

std::string MenuEntryToDescriptor(std::string_view entry) {
  const std::size_t open = entry.find(kMenuSettingOpen);
  if (open == std::string_view::npos) return std::string(entry);
  std::string setting(entry.substr(open + 1));
  // Only the text after the first "{" has "|" turned into grave accents, so a "|" separator marker
  // in the prompt survives: "Snd{S|On|Y|Off|N|1}" becomes "Snd`S`On`Y`Off`N`1".
  if (!setting.empty() && setting.back() == kMenuSettingClose) setting.pop_back();
  return std::string(entry.substr(0, open)) + kItemField + ReplaceAll(setting, "|", "`");
}

}  // namespace fh
