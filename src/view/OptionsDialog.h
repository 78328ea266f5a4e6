#pragma once
// The option dialog: a column of wide brass buttons, one per item of the
// dialog model (clsOptsDlg), with OK, Cancel (Back when the dialog is
// nested in another) and Help below. A setting shows "<prompt>: <choice>"
// and changes its choice when clicked, from a drop-down list, or by typed
// values; a command runs through the menu actions. The window keeps inside
// the table window, shrinking its buttons when the table is too low.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class clsOptsDlg;
class OptionsDropDown;

// A brass button that can be drawn highlighted (the keyboard's focus) and
// squeezed to a lower height than its picture.
class OptionButton : public BrassButton {
  Q_OBJECT
 public:
  OptionButton(const BrassButtons& buttons, QWidget* parent);
  void SetHighlighted(bool on);
  // Where the last click let go, in the button's own coordinates.
  int LastClickX() const { return m_lastClickX; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const BrassButtons& m_buttons;
  bool m_highlighted = false;
  int m_lastClickX = 0;
};

class frmOptsDlg : public SkinnedDialog {
  Q_OBJECT
 public:
  // Focus rows besides the items (0 ..).
  static constexpr int kFocusOk = -3;
  static constexpr int kFocusCancel = -2;
  static constexpr int kFocusHelp = -1;

  // `runCommand` runs a command item and answers whether the dialog should
  // stay (ItemClickedAction).
  frmOptsDlg(Core& core, clsOptsDlg& model, const DialogLook& look, QWidget* table,
             std::function<bool(const std::string&)> runCommand);
  ~frmOptsDlg() override;

  // Builds the buttons for the model's current items; `nested` gives the
  // Cancel button the meaning Back. Focus and flags start afresh.
  void InitForm(bool nested);
  // Rebuilds the labels from the model (after the options changed).
  void RefreshItems();

  bool IsDone() const { return m_done; }
  bool OkClicked() const { return m_okClicked; }
  bool BackClicked() const { return m_backClicked; }
  bool OptionsChanged() const { return m_changed; }
  bool HasBackButton() const { return m_hasBack; }
  int FocusRow() const { return m_focus; }
  // The window finishes without a choice (an action hides it).
  void Finish();

  // The actions of the dialog, as clicks and keys reach them.
  void ClickItem(int i, bool forward = true);
  void OpenDropDown(int i);
  void ClickOk();
  void ClickCancel();
  void ClickHelp();
  // The frame's close box is Cancel.
  void reject() override { ClickCancel(); }

  OptionButton& ItemButton(int i) { return *m_items.at(i); }
  int ItemCount() const { return static_cast<int>(m_items.size()); }
  OptionButton& OkButton() { return m_ok; }
  OptionButton& CancelButton() { return m_cancel; }
  OptionButton& HelpButton() { return m_help; }
  OptionsDropDown* DropDown() const { return m_dropDown.get(); }

 signals:
  void helpRequested();
  // The window is done (OK, Cancel, Back, or an action hid it).
  void finishedShowing();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Layout();
  void SetFocusRow(int row);
  void MoveFocus(bool down);
  void RunFocused();
  void ItemChanged(int i);
  void AfterSettingsChanged();
  void CloseDropDown();
  void TakeDropDownChoice(int row);
  // On OK of the rules: a name for rules that match no preset.
  void NameCustomRules();
  bool TutorialRuns() const;

  Core& m_core;
  clsOptsDlg& m_model;
  QPointer<QWidget> m_table;
  std::function<bool(const std::string&)> m_runCommand;
  std::vector<std::unique_ptr<OptionButton>> m_items;
  OptionButton m_ok;
  OptionButton m_cancel;
  OptionButton m_help;
  std::unique_ptr<OptionsDropDown> m_dropDown;
  int m_dropDownItem = -1;
  bool m_done = false;
  bool m_okClicked = false;
  bool m_backClicked = false;
  bool m_changed = false;
  bool m_hasBack = false;
  int m_focus = kFocusOk;
  int m_keyDown = 0;
};

}  // namespace fh
