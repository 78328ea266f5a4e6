#pragma once
// Attaches the table's input and commands to the table window: the window's
// mouse, key and activation events come here first, the popup menus open
// from here, and the commands reach the window's layout and repaint.
#include <QObject>
#include <QPoint>
#include <memory>
#include <string>

#include "view/TableCommands.h"
#include "view/TableInput.h"

class QMenu;

namespace fh {

class Core;
class frmView;

class TableControls : public QObject, public TableInputWindow, public TableCommandsWindow {
 public:
  TableControls(frmView& view, Core& core);
  ~TableControls() override;

  TableInput& Input() { return *m_input; }
  TableCommands& Commands() { return *m_commands; }

  // Fills a popup menu with the items of the table's popup `which`; `seat`
  // for the seat popups. The default item is shown in bold.
  void FillPopup(QMenu& menu, TablePopup which, int seat, const std::string& defaultItem);

  // The pie flies from one seat's face to another's and splats.
  void AnimatePie(int target, int source);

  // TableInputWindow
  void Repaint() override;
  void SetHandCursor(bool hand) override;
  void ShowNotice(const std::string& text) override;
  bool ScorePadShown() const override;
  void OpenPopup(TablePopup popup, QPoint at, int seat, const std::string& defaultItem) override;
  void ToggleMaximized() override;
  // TableCommandsWindow
  void Relayout() override;
  void CloseWindow() override;
  void RefreshWindow() override;
  void DefaultSize() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillMainPopup(QMenu& menu);
  void FillSouthPopup(QMenu& menu);
  void AddPieItems(QMenu& menu);
  void ThrowPieAt(int seat);

  frmView& m_view;
  Core& m_core;
  std::unique_ptr<TableCommands> m_commands;
  std::unique_ptr<TableInput> m_input;
};

}  // namespace fh
