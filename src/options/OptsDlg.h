#pragma once
// The model of the option dialogs: the items of the dialog being shown,
// built from an option list ("Player Preferences", "Game Rules", "Game
// Scoring") or from a menu descriptor ("*<title>`<item>`<item>..."), each
// setting showing the current value of its key; the captions of the
// dialogs nested under it; and the writing of the chosen values back into
// the options.
#include <string>
#include <vector>

#include "options/OptionItem.h"

namespace fh {

class clsOpts;

class clsOptsDlg {
 public:
  // A dialog holds at most this many items.
  static constexpr int kMaxItems = 16;
  // Names of the lists and dialogs that are treated apart.
  static constexpr const char* kGameRules = "Game Rules";
  static constexpr const char* kGameScoring = "Game Scoring";
  static constexpr const char* kPlayerPreferences = "Player Preferences";
  static constexpr const char* kPresetPrompt = "Preset";

  explicit clsOptsDlg(clsOpts& opts) : m_opts(opts) {}

  // Builds the item list for the caption and sets every setting from the
  // current value of its key.
  void SetDialogBasedOnGameSettings(const std::string& caption);
  // Writes every setting's chosen value (and every free value) into the options.
  void SetGameBasedOnDialogSettings();

  // The caption the items were built for, and the window title: the menu's
  // title, or the caption of an option list.
  const std::string& Caption() const { return m_caption; }
  const std::string& Title() const { return m_title; }
  bool IsMenu() const { return m_isMenu; }

  // ---- The items ----
  int GetMaxOpts() const { return static_cast<int>(m_items.size()); }
  const OptionItem& Item(int i) const { return m_items.at(i); }
  // "<prompt>: <chosen label>" for a setting, the prompt for a command.
  std::string GetOptionString(int i) const { return Item(i).Caption(); }
  // Choice c from 1: its label, or with `value` its value; 0 the prompt or
  // the key; -1 the chosen label, -2 the chosen value. A free value gives
  // its values joined by grave accents.
  std::string GetChoice(int i, int c, bool value) const;
  void SetChoice(int i, int c) { m_items.at(i).SetChosenIndex(c); }
  int CountChoices(int i) const { return Item(i).CountChoices(); }
  int GetChoiceIndex(int i) const { return Item(i).ChosenIndex(); }
  bool HasSeparator(int i) const { return Item(i).HasSeparator(); }
  // The labels joined by grave accents.
  std::string GetOptionNames(int i) const;
  int GetWebDing(int i) const { return Item(i).Glyph(); }
  bool IsPresetLine(int i) const;
  // The next (previous) choice that can be taken, wrapping around.
  void StepChoice(int i, bool forward) { m_items.at(i).StepChoice(forward); }
  void SetFreeValues(int i, const std::string& values) { m_items.at(i).SetFreeValues(values); }

  // ---- The captions of nested dialogs, newest on top ----
  void PushCaption(const std::string& caption) { m_captions.push_back(caption); }
  std::string PopCaption();
  std::string PeekCaption() const { return m_captions.empty() ? std::string() : m_captions.back(); }
  // The caption under the newest one ("" when there is none).
  std::string ParentCaption() const;

  // Any menu or dialog showing; other parts hold back their work meanwhile.
  bool IsShowingMenu() const { return m_showingMenus > 0; }
  void BeginShowingMenu() { ++m_showingMenus; }
  void EndShowingMenu() { --m_showingMenus; }

  // True while the dialog writes its values into the options.
  bool m_flgOkToSet = false;

 private:
  void AddItem(const std::string& descriptor);

  clsOpts& m_opts;
  std::vector<OptionItem> m_items;
  std::string m_caption;
  std::string m_title;
  bool m_isMenu = false;
  std::vector<std::string> m_captions;
  int m_showingMenus = 0;
};

// The prompt shown when a free value is asked for.
std::string FreeValuePrompt(int count, const std::string& prompt);

}  // namespace fh
