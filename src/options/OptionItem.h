#pragma once
// One item of an option dialog, read from its descriptor (see
// OptionDescriptors.h): a command, a setting with pairs of label and value
// and the number of the chosen pair, or a free value ("-<n>" at the end for
// n values). The prompt may start with markers: "|" a separator before the
// item, "^" a disabled item, "[<n>]" glyph number n on its button. A label
// starting with "^" is a choice that cannot be taken.
#include <string>
#include <string_view>
#include <vector>

namespace fh {

inline constexpr char kItemField = '`';
inline constexpr char kSeparatorMarker = '|';
inline constexpr char kDisabledMarker = '^';
inline constexpr int kNoGlyph = -1;

class OptionItem {
 public:
  explicit OptionItem(std::string_view descriptor);

  // The descriptor with the current choice or values written in.
  std::string Descriptor() const;

  bool IsCommand() const { return m_fields.size() < 2; }
  bool IsFreeValue() const { return m_freeCount > 0; }
  bool HasChoices() const { return !IsCommand() && !IsFreeValue(); }

  // The prompt without its markers, and the markers.
  const std::string& Prompt() const { return m_prompt; }
  bool HasSeparator() const { return m_separator; }
  bool IsDisabled() const { return m_disabled; }
  int Glyph() const { return m_glyph; }
  // The key ("" for a command).
  std::string Key() const { return IsCommand() ? std::string() : m_fields[1]; }

  // ---- Settings with pairs; choices count from 1 ----
  int CountChoices() const;
  std::string Label(int choice) const;
  // An empty value means the label is the value.
  std::string Value(int choice) const;
  int ChosenIndex() const { return m_chosen; }
  void SetChosenIndex(int choice);
  // Chooses the pair whose label or value is `current`, else the first.
  void ChooseByValue(const std::string& current);
  // The next (or previous) pair that can be taken, wrapping around.
  void StepChoice(bool forward);

  // ---- Free values ----
  int CountFreeValues() const { return m_freeCount; }
  std::vector<std::string> FreeValues() const;
  // `values` holds the new values separated by grave accents; missing ones
  // keep their old value.
  void SetFreeValues(std::string_view values);

  // "<prompt>: <chosen label>" for a setting ("<prompt>: <values>" for a free
  // value), the prompt for a command, all without markers.
  std::string Caption() const;

 private:
  std::vector<std::string> m_fields;
  std::string m_prompt;
  bool m_separator = false;
  bool m_disabled = false;
  int m_glyph = kNoGlyph;
  int m_chosen = 0;
  int m_freeCount = 0;
};

// A setting written inside a menu descriptor, "<prompt>{<key>|<label>|
// <value>|...|<chosen>}", as an item descriptor; other text stays as it is.
std::string MenuEntryToDescriptor(std::string_view entry);

}  // namespace fh
