/*
 * Implements the option dialog shown over the table. InitForm builds one OptionButton per model
 * item, RefreshItems labels them from the clsOptsDlg model, and Layout stacks them above OK,
 * Cancel and Help, lowering the buttons until the column fits the table. Clicks and key releases
 * lead to ClickItem, OpenDropDown and the three command handlers. A changed setting goes into the
 * model; rule and practice changes are applied to the game at once and the labels reloaded. While
 * an OptionsDropDown is open it takes the keys, and any button click only closes it. Finish sets
 * m_done and emits finishedShowing, and the caller then reads OkClicked, BackClicked and
 * OptionsChanged.
 */
#include "view/OptionsDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "options/Opts.h"
#include "options/OptsDlg.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "view/OptionsDropDown.h"

namespace fh {
namespace {

// The wide button of an item, and the drop-down arrow glyph of a setting.
constexpr int kItemButtonSize = 9;
constexpr int kDropDownGlyph = 54;
// OK, Cancel and Help.
constexpr int kCommandButtonSize = 7;
// Room between the buttons; a separator adds a third of a button height.
constexpr int kItemGap = 2;
constexpr int kMargin = 15;
// The row of OK, Cancel and Help stands 1.5 button heights below the last item.
constexpr double kCommandRowDrop = 1.5;
// A click this near the right edge of a setting opens its drop-down.
constexpr int kGlyphArea = 20;
// The buttons never get lower than this when the table is small.
constexpr int kLowestButton = 12;

// ClickItem matches this as a substring of an item's prompt, not the whole prompt.
constexpr const char* kPracticePrompt = "Allow practice options?";
// ItemChanged compares the model's title with this to spot the practice switch on item 0.
constexpr const char* kPracticeMenuTitle = "Practice Menu";
constexpr const char* kPracticeRefusal = "Sorry, but practice options cannot be enabled during the tutorial.";
constexpr const char* kNameQuestion =
    "Please enter a name for your Custom Variation to save it, or hit Cancel to continue without saving the variation";
// NameCustomRules cuts the proposed preset name to this many characters.
constexpr std::size_t kLongestPresetName = 10;

}  // namespace

// ---------------------------------------------------------------- the buttons

OptionButton::OptionButton(const BrassButtons& buttons, QWidget* parent)
    : BrassButton(buttons, parent), m_buttons(buttons) {
  // The dialog keeps the keyboard focus and shows it by highlighting, so key presses reach its own
  // handlers rather than a button.
  setFocusPolicy(Qt::NoFocus);
}

void OptionButton::SetHighlighted(bool on) {
  // Repaints only when the state really changes.
  if (m_highlighted == on) return;
  m_highlighted = on;
  update();
}

void OptionButton::paintEvent(QPaintEvent*) {
  const BrassTag& tag = Tag();
  const int w = m_buttons.GetBrassButtonWidth(tag.sizeCode), h = m_buttons.GetBrassButtonHeight(tag.sizeCode);
  // A size code with no picture draws nothing.
  if (w <= 0 || h <= 0) return;
  QImage surface(w, h, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  m_buttons.DrawBrassButton(surface, 0, 0, tag.label, tag.sizeCode, tag.glyph,
                            (underMouse() || m_highlighted) && isEnabled(), tag.fontSize, FontName());
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A squeezed button shows its whole picture, lower.
  painter.drawImage(rect(), surface);
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event) {
  // Recorded before the base class runs, because QAbstractButton emits clicked during its release
  // handling and the click handler in InitForm reads LastClickX.
  m_lastClickX = event->position().toPoint().x();
  BrassButton::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- the window

frmOptsDlg::frmOptsDlg(Core& core, clsOptsDlg& model, const DialogLook& look, QWidget* table,
                       std::function<bool(const std::string&)> runCommand)
    : SkinnedDialog(look, table),
      m_core(core),
      m_model(model),
      m_table(table),
      m_runCommand(std::move(runCommand)),
      m_ok(*look.buttons, this),
      m_cancel(*look.buttons, this),
      m_help(*look.buttons, this) {
  setModal(true);
  setFocusPolicy(Qt::StrongFocus);
  m_ok.setObjectName("cmdOK");
  m_cancel.setObjectName("cmdCancel");
  m_help.setObjectName("cmdHelp");
  // Cancel gets its label in InitForm, since it reads Back when the dialog is nested.
  MakeBrassButton(*look.buttons, m_ok, "OK", kCommandButtonSize, -1, 0, QString(), false);
  MakeBrassButton(*look.buttons, m_help, "&Help", kCommandButtonSize, -1, 0, QString(), false);
  connect(&m_ok, &QAbstractButton::clicked, this, &frmOptsDlg::ClickOk);
  connect(&m_cancel, &QAbstractButton::clicked, this, &frmOptsDlg::ClickCancel);
  connect(&m_help, &QAbstractButton::clicked, this, &frmOptsDlg::ClickHelp);
}

frmOptsDlg::~frmOptsDlg() = default;

// The tutorial counts as running whenever its step is nonzero.
bool frmOptsDlg::TutorialRuns() const { return m_core.engine->m_iTutorialStep != 0; }

void frmOptsDlg::InitForm(bool nested) {
  // Any list still open from the previous contents goes first.
  CloseDropDown();
  m_hasBack = nested;
  // Flags start clear, so the caller reads only the results of this showing.
  m_done = m_okClicked = m_backClicked = m_changed = false;
  m_keyDown = 0;
  MakeBrassButton(*m_look.buttons, m_cancel, nested ? "&Back" : "&Cancel", kCommandButtonSize, -1, 0, QString(),
                  false);
  // A dialog is rebuilt from a click on one of its own buttons (a nested
  // dialog opening, or returning): the old buttons go once that click is over.
  for (std::unique_ptr<OptionButton>& old : m_items) {
    old->hide();
    // release() keeps the vector from deleting the button while its own clicked signal may still
    // be running; deleteLater frees it afterwards.
    old.release()->deleteLater();
  }
  m_items.clear();
  // One button per model slot, so ItemCount() equals GetMaxOpts().
  for (int i = 0; i < m_model.GetMaxOpts(); ++i) {
    auto button = std::make_unique<OptionButton>(*m_look.buttons, this);
    button->setObjectName(QString("cmdOption%1").arg(i));
    connect(button.get(), &QAbstractButton::clicked, this, [this, i] {
      const OptionButton& clicked = *m_items.at(i);
      // A release within 20 pixels of the right edge opens the list: on a 300-wide button, x = 285
      // (≥ 280) opens it, and x = 200 steps the choice.
      if (m_model.Item(i).HasChoices() && clicked.LastClickX() >= clicked.width() - kGlyphArea)
        OpenDropDown(i);
      else
        ClickItem(i);
    });
    button->show();
    m_items.push_back(std::move(button));
  }
  setWindowTitle(QString::fromStdString(m_model.Title()));
  RefreshItems();
  Layout();
  // A fresh dialog has OK focused.
  SetFocusRow(kFocusOk);
}

void frmOptsDlg::RefreshItems() {
  for (int i = 0; i < ItemCount(); ++i) {
    const OptionItem& item = m_model.Item(i);
    // The preset line shows the drop-down glyph even though it has no choices of its own.
    const bool dropDown = item.HasChoices() || m_model.IsPresetLine(i);
    // A leading "^" marks a disabled item; the drop-down also refuses rows whose label starts with
    // "^".
    const QString label = QString(item.IsDisabled() ? "^" : "") + QString::fromStdString(item.Caption());
    // Read before MakeBrassButton, which sets the button back to its picture's natural height.
    const int height = m_items[i]->height();
    MakeBrassButton(*m_look.buttons, *m_items[i], label, kItemButtonSize, dropDown ? kDropDownGlyph : item.Glyph(), 0,
                    QString(), false);
    // A squeezed button keeps its height.
    if (height > 0 && height < m_items[i]->height()) m_items[i]->setFixedHeight(height);
    m_items[i]->update();
  }
}

void frmOptsDlg::Layout() {
  const BrassButtons& buttons = *m_look.buttons;
  // max(1) keeps the height positive when the size code has no picture.
  const int naturalH = std::max(1, buttons.GetBrassButtonHeight(kItemButtonSize));
  const int itemW = buttons.GetBrassButtonWidth(kItemButtonSize);
  const int commandH = m_ok.height();
  int separators = 0;
  for (int i = 0; i < ItemCount(); ++i) separators += m_model.HasSeparator(i) ? 1 : 0;
  // The height the column needs at a given button height.
  const auto needed = [&](int buttonH) {
    return TopEdge() + kMargin + ItemCount() * (buttonH + kItemGap) + separators * buttonH / 3 +
           static_cast<int>(kCommandRowDrop * buttonH) + commandH + kMargin + BottomEdge();
  };
  int buttonH = naturalH;
  const int room = m_table ? m_table->height() : needed(naturalH);
  while (buttonH > kLowestButton && needed(buttonH) > room) --buttonH;

  int y = TopEdge() + kMargin;
  for (int i = 0; i < ItemCount(); ++i) {
    // A separator's gap goes above its item.
    if (m_model.HasSeparator(i)) y += buttonH / 3;
    m_items[i]->setFixedHeight(buttonH);
    m_items[i]->move(LeftEdge() + kMargin, y);
    y += buttonH + kItemGap;
  }
  const int width = LeftEdge() + kMargin + itemW + kMargin + RightEdge();
  // y is one gap past the last item, so this puts the row's top 1.5 button heights below the last
  // item's top, half a height under its bottom.
  const int rowTop = y - kItemGap + static_cast<int>(kCommandRowDrop * buttonH) - buttonH;
  const int left = LeftEdge() + kMargin, right = left + itemW;
  m_ok.move(left, rowTop);
  m_help.move(right - m_help.width(), rowTop);
  // Cancel is centred between OK's right edge and Help's left edge.
  m_cancel.move((left + m_ok.width() + m_help.x()) / 2 - m_cancel.width() / 2, rowTop);
  const int height = rowTop + commandH + kMargin + BottomEdge();
  const int oldHeight = this->height();
  const bool wasVisible = isVisible();
  setFixedSize(width, height);
  // A dialog redrawn in place grows or shrinks about its middle.
  if (wasVisible) move(pos() - QPoint(0, (height - oldHeight) / 2));
  if (m_table) {
    const QRect area = m_table->geometry();
    // A first showing is centred on the table; a redraw keeps its place.
    QPoint at = wasVisible ? pos() : area.center() - QPoint(width / 2, height / 2);
    // max() keeps the lower bound no higher than the upper one, as std::clamp needs, so a dialog
    // wider or taller than the table sticks to its left or top edge.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width)));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height)));
    move(at);
  }
}

// ---------------------------------------------------------------- focus and keys

void frmOptsDlg::SetFocusRow(int row) {
  // Rows are item indexes or the negative OK, Cancel and Help constants; exactly the matching
  // button is lit.
  m_focus = row;
  m_ok.SetHighlighted(row == kFocusOk);
  m_cancel.SetHighlighted(row == kFocusCancel);
  m_help.SetHighlighted(row == kFocusHelp);
  for (int i = 0; i < ItemCount(); ++i) m_items[i]->SetHighlighted(i == row);
}

void frmOptsDlg::MoveFocus(bool down) {
  const int last = ItemCount() - 1;
  // Any negative focus, Cancel and Help included, moves as if from OK.
  int row = m_focus < 0 ? kFocusOk : m_focus;
  if (down)
    row = row == kFocusOk ? (last >= 0 ? 0 : kFocusOk) : (row >= last ? kFocusOk : row + 1);
  else
    row = row == kFocusOk ? (last >= 0 ? last : kFocusOk) : (row == 0 ? kFocusOk : row - 1);
  SetFocusRow(row);
}

void frmOptsDlg::RunFocused() {
  switch (m_focus) {
    case kFocusOk:
      ClickOk();
      break;
    case kFocusCancel:
      ClickCancel();
      break;
    case kFocusHelp:
      ClickHelp();
      break;
    default:
      ClickItem(m_focus);
      break;
  }
}

void frmOptsDlg::keyPressEvent(QKeyEvent* event) {
  // A press only records its key; the action waits for the release.
  if (!event->isAutoRepeat()) m_keyDown = event->key();
}

void frmOptsDlg::keyReleaseEvent(QKeyEvent* event) {
  // Only the release of the key last pressed here acts, once; auto-repeats and releases with no
  // matching press are ignored.
  if (event->isAutoRepeat() || event->key() != m_keyDown) return;
  m_keyDown = 0;
  const int key = event->key();
  // While the list is open the keys steer only the list, and Escape closes the list rather than
  // the dialog.
  if (m_dropDown) {
    switch (key) {
      case Qt::Key_Up:
      case Qt::Key_Left:
        m_dropDown->MoveHighlight(false);
        break;
      case Qt::Key_Down:
      case Qt::Key_Right:
        m_dropDown->MoveHighlight(true);
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        m_dropDown->TakeHighlighted();
        break;
      case Qt::Key_Escape:
        CloseDropDown();
        break;
      default:
        break;
    }
    return;
  }
  const bool onItem = m_focus >= 0 && m_focus < ItemCount();
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      MoveFocus(key == Qt::Key_Down);
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // Left steps a setting's choice back and Right steps it forward.
      if (onItem && m_model.Item(m_focus).HasChoices()) ClickItem(m_focus, key == Qt::Key_Right);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      RunFocused();
      break;
    case Qt::Key_Escape:
      ClickCancel();
      break;
    case Qt::Key_H:
      ClickHelp();
      break;
    case Qt::Key_Space:
      if (onItem) OpenDropDown(m_focus);
      break;
    case Qt::Key_F10:
      // Shift+F10, like Space, opens the focused item's list.
      if (onItem && event->modifiers().testFlag(Qt::ShiftModifier)) OpenDropDown(m_focus);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the items

void frmOptsDlg::ClickItem(int i, bool forward) {
  if (i < 0 || i >= ItemCount()) return;
  // A click while the list shows only closes the list.
  if (m_dropDown) {
    CloseDropDown();
    return;
  }
  const OptionItem& item = m_model.Item(i);
  // The tutorial refusal is checked before the disabled test, so it shows even for a disabled
  // practice item.
  if (item.Prompt().find(kPracticePrompt) != std::string::npos && TutorialRuns()) {
    m_core.host.ShowMessage(kPracticeRefusal, kButtonsOk, "");
    return;
  }
  if (item.IsDisabled()) return;
  if (item.HasChoices()) {
    m_model.StepChoice(i, forward);
    ItemChanged(i);
  } else if (item.IsFreeValue()) {
    const std::string answer = m_core.host.InputBox(FreeValuePrompt(item.CountFreeValues(), item.Prompt()),
                                                    m_model.Title(), m_model.GetChoice(i, -1, false));
    // An empty answer leaves the values as they were.
    if (answer.empty()) return;
    m_model.SetFreeValues(i, answer);
    ItemChanged(i);
  } else if (m_model.IsPresetLine(i)) {
    // A plain click on the preset line applies the dialog's settings to the game only when
    // UpdateGameVarButton(true) returns false, then reloads the items.
    if (!m_core.opts->UpdateGameVarButton(true)) m_model.SetGameBasedOnDialogSettings();
    m_changed = true;
    AfterSettingsChanged();
  } else {
    const bool stay = m_runCommand(item.Prompt());
    // A false answer closes only a dialog without Back; a nested dialog stays open.
    if (!stay && !m_hasBack) Finish();
  }
}

void frmOptsDlg::ItemChanged(int i) {
  m_changed = true;
  SetFocusRow(i);
  // The rules and the practice switch take effect at once; the others on OK.
  const bool rules = m_model.Caption() == clsOptsDlg::kGameRules;
  // For the practice menu, only item 0 is applied at once.
  if (rules || (i == 0 && m_model.Title() == kPracticeMenuTitle)) {
    m_model.SetGameBasedOnDialogSettings();
    if (rules) m_core.opts->UpdateGameVarButton(false);
    AfterSettingsChanged();
    return;
  }
  RefreshItems();
}

void frmOptsDlg::AfterSettingsChanged() {
  const int focus = m_focus;
  // Reloads the items from the game for the same descriptor so that dependent items show the
  // change, then highlights the same row again.
  m_model.SetDialogBasedOnGameSettings(m_model.Caption());
  RefreshItems();
  SetFocusRow(focus);
}

void frmOptsDlg::OpenDropDown(int i) {
  if (i < 0 || i >= ItemCount()) return;
  CloseDropDown();
  std::vector<QString> labels;
  int current = 0;
  clsOpts& opts = *m_core.opts;
  const bool preset = m_model.IsPresetLine(i);
  std::vector<std::string> presetNames;
  if (preset) {
    const std::string cached = opts.m_strCachedPresetName;
    // Preset names come '`'-separated; empty names are skipped, and the row of the cached preset
    // name starts highlighted, otherwise row 0.
    for (const std::string& name : Split(opts.GetPresetNames(true), '`')) {
      if (name.empty()) continue;
      if (name == cached) current = static_cast<int>(presetNames.size());
      presetNames.push_back(name);
      labels.push_back(QString::fromStdString(name + " - " + opts.GetPresetDesc(name)));
    }
  } else if (m_model.Item(i).HasChoices() && !m_model.Item(i).IsDisabled()) {
    for (int c = 1; c <= m_model.CountChoices(i); ++c) labels.push_back(QString::fromStdString(m_model.GetChoice(i, c, false)));
    // Model choices count from 1 and list rows from 0: the third choice is row 2.
    current = m_model.GetChoiceIndex(i) - 1;
  }
  // A disabled setting or a plain command gets no list.
  if (labels.empty()) return;
  SetFocusRow(i);
  m_dropDownItem = i;
  const OptionButton& item = *m_items[i];
  // The list's right edge lines up with the item's right edge, and its current row starts level
  // with the item.
  m_dropDown = std::make_unique<OptionsDropDown>(
      *m_look.buttons, *this, labels, current, item.x() + item.width(), item.y(),
      [this, preset, presetNames](int row) {
        if (preset) {
          m_core.opts->SetGameToPreset(presetNames.at(row));
          m_core.opts->UpdateGameVarButton(false);
          m_changed = true;
          CloseDropDown();
          AfterSettingsChanged();
          return;
        }
        TakeDropDownChoice(row);
      });
}

void frmOptsDlg::TakeDropDownChoice(int row) {
  // Kept before CloseDropDown, which resets m_dropDownItem to -1.
  const int i = m_dropDownItem;
  CloseDropDown();
  if (i < 0 || i >= ItemCount()) return;
  m_model.SetChoice(i, row + 1);
  ItemChanged(i);
}

void frmOptsDlg::CloseDropDown() {
  // The list may be closing from one of its own buttons' clicks.
  if (m_dropDown) m_dropDown.release()->deleteLater();
  m_dropDownItem = -1;
}

// ---------------------------------------------------------------- OK, Cancel, Help

void frmOptsDlg::ClickOk() {
  // Like every command button, OK first only closes an open list.
  if (m_dropDown) {
    CloseDropDown();
    return;
  }
  // Rules matching no preset get a name before the dialog finishes.
  if (m_model.Caption() == clsOptsDlg::kGameRules && m_core.opts->GetCurPresetName().empty()) NameCustomRules();
  m_okClicked = true;
  Finish();
}

void frmOptsDlg::NameCustomRules() {
  clsOpts& opts = *m_core.opts;
  const std::string proposed = opts.GenerateDefaultPresetName().substr(0, kLongestPresetName);
  // Asks until the answer is empty or SavePreset succeeds; an empty (trimmed) answer caches the
  // proposed name without saving anything.
  for (;;) {
    const std::string name = Trim(m_core.host.InputBox(kNameQuestion, m_model.Title(), proposed));
    if (name.empty()) {
      opts.m_strCachedPresetName = proposed;
      return;
    }
    if (opts.SavePreset(name, opts.GenerateDefaultPresetDesc(),
                        opts.GetOptsString(opts.GetGameOpts() + "," + opts.GetScoringOpts(), false)))
      return;
    // SavePreset returned false; the user is asked again.
    m_core.host.ShowMessage("Sorry, but \"" + name + "\" is a built-in preset.  Please try another name.", kButtonsOk,
                            "");
  }
}

void frmOptsDlg::ClickCancel() {
  if (m_dropDown) {
    CloseDropDown();
    return;
  }
  // Cancel and Back both report BackClicked.
  m_backClicked = true;
  Finish();
}

void frmOptsDlg::ClickHelp() {
  if (m_dropDown) {
    CloseDropDown();
    return;
  }
  // Help leaves the dialog open.
  emit helpRequested();
}

void frmOptsDlg::Finish() {
  CloseDropDown();
  m_done = true;
  // A nested dialog stays on screen, since the same window is rebuilt by InitForm for the menu it
  // returns to.
  if (!m_hasBack) hide();
  emit finishedShowing();
}

}  // namespace fh
