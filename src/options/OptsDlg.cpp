/*
 * Fills the dialog's items from a menu caption or from the option list the caption names, reading
 * each item's current state from the options. SetGameBasedOnDialogSettings writes the items back.
 * Both directions split free-value keys through FreeValueKeys, so reads and writes stay matched.
 * PopCaption and ParentCaption read a stack of captions from its top.
 */
#include "options/OptsDlg.h"

#include "options/Opts.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr char kMenuMark = '*';
constexpr char kKeyJoin = '/';
constexpr int kChosenLabel = -1;
constexpr int kChosenValue = -2;

// The keys of a free value's values: one per value when the key names as
// many options joined by "/", else the key itself for one value.
std::vector<std::string> FreeValueKeys(const OptionItem& item) {
  const std::vector<std::string> keys = Split(item.Key(), kKeyJoin);
  // "W/H" with two free values reads and writes W and H. With any other count the whole key stands
  // for one value, and only the first value is read and written.
  if (static_cast<int>(keys.size()) == item.CountFreeValues()) return keys;
  return {item.Key()};
}

}  // namespace

void clsOptsDlg::SetDialogBasedOnGameSettings(const std::string& caption) {
  m_caption = caption;
  m_items.clear();
  // Menu entries are separated by grave accents, so settings inside them use "|" until
  // MenuEntryToDescriptor turns them into fields.
  m_isMenu = !caption.empty() && caption[0] == kMenuMark;
  if (m_isMenu) {
    const std::vector<std::string> fields = Split(caption, kItemField);
    m_title = fields[0].substr(1);
    for (std::size_t i = 1; i < fields.size() && GetMaxOpts() < kMaxItems; ++i)
      AddItem(MenuEntryToDescriptor(fields[i]));
    return;
  }
  m_title = caption;
  // Slots are read from 0 until the list gives an empty descriptor or kMaxItems are read.
  for (int slot = 0; slot < kMaxItems; ++slot) {
    const std::string descriptor = m_opts.GetOptions(caption, slot);
    if (descriptor.empty()) break;
    AddItem(descriptor);
  }
}

void clsOptsDlg::AddItem(const std::string& descriptor) {
  OptionItem item(descriptor);
  if (item.HasChoices()) {
    // A current value that matches no pair selects the first pair.
    item.ChooseByValue(m_opts.GetOpt(item.Key()));
  } else if (item.IsFreeValue()) {
    std::string values;
    for (const std::string& key : FreeValueKeys(item)) values += (values.empty() ? "" : "`") + m_opts.GetOpt(key);
    item.SetFreeValues(values);
  }
  m_items.push_back(std::move(item));
}

void clsOptsDlg::SetGameBasedOnDialogSettings() {
  // The flag is true only while the dialog's values are being written.
  m_flgOkToSet = true;
  for (const OptionItem& item : m_items) {
    if (item.HasChoices()) {
      // A setting without pairs has choice 0, whose value is "", so SetOpt only reads it.
      m_opts.SetOpt(item.Key(), item.Value(item.ChosenIndex()));
    } else if (item.IsFreeValue()) {
      const std::vector<std::string> keys = FreeValueKeys(item);
      const std::vector<std::string> values = item.FreeValues();
      for (std::size_t k = 0; k < keys.size() && k < values.size(); ++k) m_opts.SetOpt(keys[k], values[k]);
    }
  }
  m_flgOkToSet = false;
}

std::string clsOptsDlg::GetChoice(int i, int c, bool value) const {
  const OptionItem& item = Item(i);
  // c = 0 gives the key or the prompt, -1 and -2 the chosen label or value, and any other number
  // that pair, with "" when out of range. Free values ignore any other c and give their values
  // joined by grave accents.
  if (c == 0) return value ? item.Key() : item.Prompt();
  if (item.IsFreeValue()) {
    std::string values;
    for (const std::string& v : item.FreeValues()) values += (values.empty() ? "" : "`") + v;
    return values;
  }
  if (c == kChosenLabel) return item.Label(item.ChosenIndex());
  if (c == kChosenValue) return item.Value(item.ChosenIndex());
  return value ? item.Value(c) : item.Label(c);
}

std::string clsOptsDlg::GetOptionNames(int i) const {
  std::string names;
  const OptionItem& item = Item(i);
  // Labels are given as stored, so a disabled one keeps its "^".
  for (int c = 1; c <= item.CountChoices(); ++c) names += (c > 1 ? "`" : "") + item.Label(c);
  return names;
}

bool clsOptsDlg::IsPresetLine(int i) const { return Item(i).IsCommand() && Item(i).Prompt().starts_with(kPresetPrompt); }

std::string clsOptsDlg::PopCaption() {
  if (m_captions.empty()) return "";
  std::string caption = m_captions.back();
  m_captions.pop_back();
  return caption;
}

std::string clsOptsDlg::ParentCaption() const {
  // Gives the caption below the top of the stack, or "" when there are fewer than two.
  return m_captions.size() < 2 ? std::string() : m_captions[m_captions.size() - 2];
}

std::string FreeValuePrompt(int count, const std::string& prompt) {
  // A count of 1 reads "new value", and any other count reads "new values".
  return "Please enter " + std::to_string(count) + (count > 1 ? " new values" : " new value") + " for the option \"" +
         prompt + "\" in the space below";
}

}  // namespace fh
