#pragma once
// The plug-in manager window (`frmPlugin`, "Plugin Manager"): three tabs
// (Plugins, Skins, Music) listing installed items and what the add-on server
// offers, an item's preview and description, a download progress display,
// and the buttons Close, Browse, Apply, Delete and (on the Skins tab)
// Export. What the buttons do is PluginActions'; this window shows it.
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <memory>

#include "media/PluginActions.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class SkinManager;
class frmView;

class frmPlugin : public SkinnedDialog, private PluginProgress {
  Q_OBJECT
 public:
  frmPlugin(Core& core, SkinManager& skins, const DialogLook& look, QWidget* parent = nullptr);
  ~frmPlugin() override;

  // Shows the window and lists the Plugins tab.
  void Open();
  // Open, then modal until closed; the picker that should follow.
  PluginFollowUp Run();

  PluginActions& Actions() { return m_actions; }
  PluginTab Tab() const { return m_actions.Tab(); }
  // A release of the mouse at `x` on the tab strip.
  void ClickTabStrip(int x);
  void Close();

  // The controls, for tests and the layout.
  QListWidget& List() { return m_list; }
  QWidget& TabStrip() { return *m_tabStrip; }
  QString Prompt() const { return m_prompt.text(); }
  QString ItemName() const { return m_name.text(); }
  QString Author() const { return m_author.text(); }
  QString Updated() const { return m_updated.text(); }
  QString Description() const { return m_description.text(); }
  QString Status() const { return m_status.text(); }
  bool PreviewShown() const { return m_previewShown; }
  BrassButton& CloseButton() { return m_close; }
  BrassButton& BrowseButton() { return m_browse; }
  BrassButton& ApplyButton() { return m_apply; }
  BrassButton& DeleteButton() { return m_delete; }
  BrassButton& ExportButton() { return m_export; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // PluginProgress.
  bool IsShown() const override { return isVisible(); }
  void StartCounterAt(long long bytes) override;
  void ShowProgress(long long received, long long expected) override;
  void DownloadStarting() override;
  void DownloadEnded() override;

  void LayOut();
  QPixmap Picture(const char* relativeName) const;
  void SelectTab(PluginTab tab);
  void ShowTabPicture();
  void RefreshPluginList(const std::string& select = "");
  void ShowSelected();
  void ShowEmptyState();
  void ShowProgressDisplay(bool shown);
  void CheckChanged(QListWidgetItem* item);
  std::string SelectedName() const;
  void ApplySelected();
  void DeleteSelected();
  void Browse();
  void Export();
  bool Idle() const { return !m_filling && !m_actions.Busy(); }

  SkinManager& m_skins;
  PluginActions m_actions;
  QWidget* m_tabStrip;
  QWidget* m_panel;
  QLabel m_prompt;
  QListWidget m_list;
  QLabel m_preview;
  QLabel m_name;
  QLabel m_author;
  QLabel m_updated;
  QLabel m_description;
  QLabel m_hole;
  QLabel m_bar;
  QLabel m_status;
  QLabel m_percent;
  BrassButton m_close;
  BrassButton m_browse;
  BrassButton m_apply;
  BrassButton m_delete;
  BrassButton m_export;
  bool m_filling = false;
  bool m_showing = false;  // open, and no item being shown (a fetch pumps events)
  bool m_previewShown = false;
  bool m_closing = false;
  PluginFollowUp m_followUp = PluginFollowUp::None;
};

// The command "Plugin/Skin Manager...": the manager as a modal window over
// the table, then the picker an applied plug-in leads to (`changePlayers`
// for a character plug-in).
void OpenPluginManager(Core& core, frmView& view, const DialogLook& look, const std::function<void()>& changePlayers);

}  // namespace fh
