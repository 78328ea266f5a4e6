/*
 * Builds and runs the modal plug-in manager: a tab strip picture over a panel that holds the item
 * list, a preview, the item's details and a download progress display, with brass buttons below.
 * Every button or list event goes through m_actions, and the window then rebuilds its list with
 * RefreshPluginList, which ends in ShowSelected or ShowEmptyState. The window is also the
 * catalog's PluginProgress, so a download drives the bar and percent through DownloadStarting,
 * ShowProgress and DownloadEnded; the destructor unregisters it. The flags m_filling, m_showing
 * and m_closing stop handlers from re-entering while a fetch pumps events, and stop work after
 * Close. OpenPluginManager runs the window, then opens whichever picker the window's result asks
 * for.
 */
#include "view/PluginManagerWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "flow/Core.h"
#include "media/SkinManager.h"
#include "media/SoundManager.h"
#include "net/DownloadDisplay.h"
#include "view/SkinPickers.h"
#include "view/TableWindow.h"
#include "view/ViewScale.h"

namespace fh {

namespace {

constexpr int kPanelWidth = 380;
constexpr int kPanelHeight = 300;
constexpr int kTabStripHeight = 28;
constexpr int kMargin = 10;
constexpr int kListRoom = 140;  // the list leaves this much of the panel to the preview
constexpr int kListHeight = 100;
constexpr int kPreviewSize = 100;
constexpr int kLineHeight = 18;
// The hole's top sits 2.8 hole heights above the panel's bottom: a 20-pixel hole gives a top of
// 300 - 56 = 244.
constexpr double kHoleHeightsAboveBottom = 2.8;
constexpr int kBarInsetX = 2;
constexpr int kBarInsetY = 1;
constexpr int kButtonSize = 5;
constexpr int kExportSize = 10;
constexpr int kExportAboveBottom = 8;
constexpr int kButtonGapFromMiddle = 2;
constexpr int kButtonGap = 4;
constexpr int kButtonsMargin = 8;
// The name is drawn at 10 points and the author and date lines at 9.
constexpr double kDescriptionPoints = 8;
constexpr double kNamePoints = kDescriptionPoints + 2;
constexpr double kDetailPoints = kNamePoints - 1;
// The tab strip's tabs end at these x positions.
constexpr int kPluginsTabEnd = 125;
// A release at x < 125 picks Plugins and x > 255 picks Music; anything between, including exactly
// 125 or 255, picks Skins.
constexpr int kSkinsTabEnd = 255;
const QColor kLightText(235, 230, 205);

// Shows a picture and reports where the mouse was released on it.
class TabStripLabel : public QLabel {
 public:
  // Reports only the x of the release, in the label's own coordinates, which is what ClickTabStrip
  // compares with the tab ends.
  TabStripLabel(QWidget* parent, std::function<void(int)> released) : QLabel(parent), m_released(std::move(released)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override { m_released(event->position().toPoint().x()); }

 private:
  std::function<void(int)> m_released;
};

// Uses the scaled Arial font and the light text colour, and leaves the background translucent so
// the panel picture shows through.
void StyleText(QLabel& label, double points, bool bold) {
  label.setFont(TableFont("Arial", ScaleFontSize(points), bold));
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, kLightText);
  label.setPalette(palette);
  label.setAttribute(Qt::WA_TranslucentBackground);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The text labels, list, preview, progress parts and the Export button are children of m_panel, so
// their geometry is relative to the panel; the other four buttons belong to the dialog itself.
frmPlugin::frmPlugin(Core& core, SkinManager& skins, const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_skins(skins),
      m_actions(core, skins),
      m_tabStrip(new TabStripLabel(this, [this](int x) { ClickTabStrip(x); })),
      m_panel(new QLabel(this)),
      m_prompt("Select a plugin to manage:", m_panel),
      m_list(m_panel),
      m_preview(m_panel),
      m_name("No plugin selected!", m_panel),
      m_author("Author: N/A", m_panel),
      m_updated("Updated: N/A", m_panel),
      m_description(m_panel),
      m_hole(m_panel),
      m_bar(m_panel),
      m_status("Download status: not connected...", m_panel),
      m_percent("0%", m_panel),
      m_close(*look.buttons, this),
      m_browse(*look.buttons, this),
      m_apply(*look.buttons, this),
      m_delete(*look.buttons, this),
      m_export(*look.buttons, m_panel) {
  setWindowTitle("Plugin Manager");
  setModal(true);
  m_list.setObjectName("lstPlugins");
  const std::pair<BrassButton*, const char*> buttons[] = {{&m_close, "&Close"},
                                                          {&m_browse, "&Browse"},
                                                          {&m_apply, "&Apply"},
                                                          {&m_delete, "&Delete"}};
  for (const auto& [button, label] : buttons) MakeBrassButton(*look.buttons, *button, label, kButtonSize, -1, 0, "Arial");
  MakeBrassButton(*look.buttons, m_export, "Export", kExportSize, -1, 0, "Arial");
  StyleText(m_prompt, kDescriptionPoints, true);
  StyleText(m_name, kNamePoints, true);
  StyleText(m_author, kDetailPoints, false);
  StyleText(m_updated, kDetailPoints, false);
  StyleText(m_description, kDescriptionPoints, false);
  StyleText(m_status, kDescriptionPoints, false);
  StyleText(m_percent, kDescriptionPoints, true);
  m_description.setWordWrap(true);
  m_description.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_updated.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_percent.setAlignment(Qt::AlignCenter);

  connect(&m_close, &QAbstractButton::clicked, this, [this] { Close(); });
  connect(&m_browse, &QAbstractButton::clicked, this, [this] { Browse(); });
  connect(&m_apply, &QAbstractButton::clicked, this, [this] { ApplySelected(); });
  connect(&m_delete, &QAbstractButton::clicked, this, [this] { DeleteSelected(); });
  connect(&m_export, &QAbstractButton::clicked, this, [this] { Export(); });
  connect(&m_list, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  // A double-click flips the check box only while Idle; the flip emits itemChanged, which
  // CheckChanged turns into Apply or Delete.
  connect(&m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (Idle()) item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  });
  connect(&m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { CheckChanged(item); });

  // Registers this window as the catalog's progress receiver; the destructor unregisters it.
  m_actions.Catalog().SetProgress(this);
  // The music-advance hook is set only when the skins' sounds object really is a SoundManager.
  if (SoundManager* sounds = dynamic_cast<SoundManager*>(skins.sounds))
    m_actions.nextMusicPiece = [sounds] { sounds->NextJukeboxSelection(); };
  LayOut();
  // The progress display stays hidden until a download starts, and Export until the Skins tab is
  // listed.
  ShowProgressDisplay(false);
  m_export.hide();
  ShowTabPicture();
}

// Unregistering first means the catalog can no longer call back into a window that is being
// destroyed.
frmPlugin::~frmPlugin() {
  m_actions.Catalog().SetProgress(nullptr);
  m_actions.Unload();
}

// A file that is not found gives a null pixmap, so the label shows nothing.
QPixmap frmPlugin::Picture(const char* relativeName) const {
  const std::string file = m_skins.search.FindFile(relativeName);
  return file.empty() ? QPixmap() : QPixmap(Text(file));
}

void frmPlugin::LayOut() {
  // The tab strip, panel and buttons are placed in dialog coordinates inside the frame edges;
  // everything on the panel uses panel coordinates.
  const int left = LeftEdge(), top = TopEdge();
  m_tabStrip->setGeometry(left, top, kPanelWidth, kTabStripHeight);
  auto* panel = static_cast<QLabel*>(m_panel);
  panel->setGeometry(left, top + kTabStripHeight, kPanelWidth, kPanelHeight);
  panel->setPixmap(Picture("\\Images\\frmTabbedDialogBack.jpg"));
  panel->setScaledContents(true);

  m_prompt.setGeometry(kMargin, kMargin / 2, kPanelWidth - 2 * kMargin, kLineHeight);
  const int listTop = m_prompt.geometry().bottom() + kMargin / 2;
  // The list is 380 - 140 = 240 pixels wide, ending at x = 250.
  m_list.setGeometry(kMargin, listTop, kPanelWidth - kListRoom, kListHeight);
  // The preview is right-aligned: x = 380 - 10 - 100 = 270, which leaves 20 pixels between it and
  // the list.
  m_preview.setGeometry(kPanelWidth - kMargin - kPreviewSize, listTop, kPreviewSize, kPreviewSize);
  m_preview.setScaledContents(true);
  const int nameTop = listTop + kListHeight + kMargin / 2;
  m_name.setGeometry(kMargin, nameTop, kPanelWidth - 2 * kMargin, kLineHeight + 2);
  const int detailTop = nameTop + kLineHeight + 2;
  const int half = (kPanelWidth - 2 * kMargin) / 2;
  m_author.setGeometry(kMargin, detailTop, half, kLineHeight);
  m_updated.setGeometry(kPanelWidth - kMargin - half, detailTop, half, kLineHeight);
  const int descriptionTop = detailTop + kLineHeight;

  const QPixmap hole = Picture("\\Images\\frmProgressHole.gif");
  m_hole.setPixmap(hole);
  m_hole.resize(hole.size());
  const int holeTop = kPanelHeight - static_cast<int>(kHoleHeightsAboveBottom * hole.height());
  m_hole.move((kPanelWidth - hole.width()) / 2, holeTop);
  m_bar.setPixmap(Picture("\\Images\\frmProgressBar.gif"));
  m_bar.setScaledContents(true);
  // The bar starts at zero width, 2 pixels in and 1 pixel down inside the hole; its height is
  // clamped at 0 when the hole picture is small or missing.
  m_bar.setGeometry(m_hole.x() + kBarInsetX, holeTop + kBarInsetY, 0, std::max(0, hole.height() - 2 * kBarInsetY));
  m_status.setGeometry(m_hole.x(), holeTop - kLineHeight, hole.width(), kLineHeight);
  m_percent.setGeometry(m_hole.geometry());
  // The description fills the space from the author line down to the status line, but is never
  // less than one line high.
  m_description.setGeometry(kMargin, descriptionTop, kPanelWidth - 2 * kMargin,
                            std::max(kLineHeight, m_status.y() - descriptionTop));
  m_export.move(kPanelWidth - kMargin - m_export.width(), kPanelHeight - kExportAboveBottom - m_export.height());

  const int buttonsTop = top + kTabStripHeight + kPanelHeight + kButtonsMargin;
  // The dialog's width is left + 380 + RightEdge, so `middle` is its centre: Close and Browse sit
  // to its left and Apply and Delete to its right, 2 pixels from the centre and 4 pixels apart.
  const int middle = (left + kPanelWidth + RightEdge()) / 2;
  m_browse.move(middle - kButtonGapFromMiddle - m_browse.width(), buttonsTop);
  m_close.move(m_browse.x() - kButtonGap - m_close.width(), buttonsTop);
  m_apply.move(middle + kButtonGapFromMiddle, buttonsTop);
  m_delete.move(m_apply.x() + m_apply.width() + kButtonGap, buttonsTop);
  setFixedSize(left + kPanelWidth + RightEdge(), buttonsTop + m_close.height() + kButtonsMargin + BottomEdge());
}

void frmPlugin::Open() {
  m_name.setText("Downloading plugin list...");
  // The window is shown before the list is fetched, so the "Downloading" text is visible during
  // the fetch; m_showing is set so that ShowSelected can run once the list arrives.
  show();
  m_showing = true;
  RefreshPluginList();
}

PluginFollowUp frmPlugin::Run() {
  Open();
  // The fetch in Open can pump events; if Close ran during it, exec is skipped and the follow-up
  // recorded so far is returned.
  if (!m_closing) exec();
  return m_followUp;
}

// ---------------------------------------------------------------- tabs

void frmPlugin::ClickTabStrip(int x) {
  const PluginTab tab = x < kPluginsTabEnd ? PluginTab::Plugins : x > kSkinsTabEnd ? PluginTab::Music : PluginTab::Skins;
  // Ignored while busy, or when the tab clicked is the one already shown in a visible window.
  if (!Idle() || (tab == m_actions.Tab() && isVisible())) return;
  SelectTab(tab);
  RefreshPluginList();
}

void frmPlugin::SelectTab(PluginTab tab) {
  m_actions.SetTab(tab);
  // Indexed by the tab's integer value, so the order of these prompts has to follow the numbering
  // of PluginTab; the tab pictures below follow the same rule.
  static constexpr const char* kPrompts[] = {"Select a plugin to use:", "Select a skin to use:",
                                             "Select a music plugin to use:"};
  m_prompt.setText(kPrompts[static_cast<int>(tab)]);
  ShowProgressDisplay(false);
  m_export.hide();
  ShowTabPicture();
}

void frmPlugin::ShowTabPicture() {
  static constexpr const char* kTabPictures[] = {"\\Images\\frmPluginsTab1.gif", "\\Images\\frmPluginsTab2.gif",
                                                 "\\Images\\frmPluginsTab3.gif"};
  static_cast<QLabel*>(m_tabStrip)->setPixmap(Picture(kTabPictures[static_cast<int>(m_actions.Tab())]));
}

// ---------------------------------------------------------------- the list

void frmPlugin::RefreshPluginList(const std::string& select) {
  // The actions fetch the list first; if the window was closed during that fetch, nothing is
  // rebuilt.
  const PluginList list = m_actions.RefreshPluginList();
  if (m_closing) return;
  // m_filling silences the list's change handlers while rebuilding; without it, setting each check
  // state would fire CheckChanged and apply or delete items.
  m_filling = true;
  m_list.clear();
  int selected = list.selected;
  for (size_t i = 0; i < list.items.size(); ++i) {
    auto* item = new QListWidgetItem(Text(list.items[i].name), &m_list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Items are shown checked only while the window is visible.
    item->setCheckState(list.items[i].checked && isVisible() ? Qt::Checked : Qt::Unchecked);
    // A `select` name overrides the index the actions chose: after applying an item, the row with
    // that item's name is made current again.
    if (!select.empty() && list.items[i].name == select) selected = static_cast<int>(i);
  }
  m_list.setCurrentRow(selected);
  m_filling = false;
  if (m_actions.Tab() == PluginTab::Skins) m_export.show();
  // A negative index, as with an empty list, shows the empty state instead of an item.
  if (selected < 0)
    ShowEmptyState();
  else
    ShowSelected();
}

std::string frmPlugin::SelectedName() const {
  const QListWidgetItem* item = m_list.currentItem();
  return item ? item->text().toStdString() : std::string();
}

void frmPlugin::ShowSelected() {
  const std::string name = SelectedName();
  // m_showing is cleared while an item is shown; ShowItem may pump events and re-enter through
  // currentRowChanged, and this check drops those re-entrant calls.
  if (m_filling || !m_showing || name.empty()) return;
  m_showing = false;
  m_name.setText(Text(name));
  const PluginDetails details = m_actions.ShowItem(name);
  m_previewShown = !details.preview.empty();
  m_preview.setPixmap(m_previewShown ? QPixmap(Text(details.preview.string())) : QPixmap());
  m_description.setText(Text(details.descriptor.description));
  m_author.setText(Text(details.descriptor.AuthorLine()));
  m_updated.setText(Text(details.descriptor.UpdatedLine()));
  m_showing = true;
}

void frmPlugin::ShowEmptyState() {
  m_description.setText(Text(EmptyListText(m_actions.Tab())));
  m_name.clear();
  m_author.clear();
  m_updated.clear();
  m_previewShown = false;
  m_preview.setPixmap(Picture("\\Images\\frmEmptyPlugin.gif"));
}

// The toggled item is made current first, so Apply or Delete acts on it: checked applies and
// unchecked deletes.
void frmPlugin::CheckChanged(QListWidgetItem* item) {
  if (m_filling || !item) return;
  m_list.setCurrentItem(item);
  if (item->checkState() == Qt::Checked)
    ApplySelected();
  else
    DeleteSelected();
}

// ---------------------------------------------------------------- the buttons

void frmPlugin::ApplySelected() {
  const std::string name = SelectedName();
  if (name.empty() || !Idle()) return;
  const PluginApplied applied = m_actions.Apply(name);
  // Apply can pump events; if the window closed meanwhile, nothing more is touched.
  if (m_closing) return;
  if (!applied.status.empty()) m_status.setText(Text(applied.status));
  // The refresh keeps the applied item selected and shows its updated state.
  RefreshPluginList(name);
  // Only a successful apply that names a follow-up closes the window; Run then returns that
  // follow-up.
  if (applied.applied && applied.followUp != PluginFollowUp::None) {
    m_followUp = applied.followUp;
    Close();
  }
}

void frmPlugin::DeleteSelected() {
  const std::string name = SelectedName();
  if (name.empty() || !Idle()) return;
  // The actions are told whether the window is visible.
  m_actions.Delete(name, isVisible());
  if (!m_closing) RefreshPluginList();
}

void frmPlugin::Browse() {
  if (!Idle()) return;
  const PluginTab before = m_actions.Tab();
  // An empty result means nothing was added; otherwise the tab switches to the added item's kind
  // when needed, and the item is listed, selected and applied.
  const std::string base = m_actions.Browse();
  if (base.empty()) return;
  if (m_actions.Tab() != before) SelectTab(m_actions.Tab());
  RefreshPluginList(base);
  ApplySelected();
}

void frmPlugin::Export() {
  if (!Idle() || m_actions.Tab() != PluginTab::Skins) return;
  m_actions.Export();
  // The refresh keeps the current selection after the export.
  RefreshPluginList(SelectedName());
}

void frmPlugin::Close() {
  // Set first, so any code that resumes after a call that pumped events sees the window closing
  // and stops; Run returns m_followUp whatever the dialog result is.
  m_closing = true;
  m_actions.Catalog().CancelDownload();
  hide();
  done(QDialog::Rejected);
}

void frmPlugin::keyPressEvent(QKeyEvent* event) {
  // Escape, Return and Enter all close the window, but only while the Close button is enabled; any
  // other key goes to the base dialog.
  if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      m_close.isEnabled()) {
    Close();
    return;
  }
  SkinnedDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- progress

void frmPlugin::ShowProgressDisplay(bool shown) {
  for (QWidget* part : {static_cast<QWidget*>(&m_hole), static_cast<QWidget*>(&m_bar),
                        static_cast<QWidget*>(&m_status), static_cast<QWidget*>(&m_percent)})
    part->setVisible(shown);
}

void frmPlugin::DownloadStarting() {
  m_export.hide();
  m_percent.setText("0%");
  m_bar.resize(0, m_bar.height());
  m_status.setText("Download status: Connecting...");
  ShowProgressDisplay(true);
}

// The counter restarts at 0% whatever byte count the download resumes from.
void frmPlugin::StartCounterAt(long long /*bytes*/) { m_percent.setText("0%"); }

void frmPlugin::ShowProgress(long long received, long long expected) {
  // The bar grows in proportion to the bytes received: with a 204-pixel hole, full = 200, and 50
  // of 200 bytes gives 50 pixels; received is clamped to expected so the bar never overruns the
  // hole, and a missing or zero size leaves it empty.
  const int full = m_hole.width() - 2 * kBarInsetX;
  const long long width = expected > 0 ? full * std::min(received, expected) / expected : 0;
  m_bar.resize(static_cast<int>(width), m_bar.height());
  m_percent.setText(Text(FormatPercent(received, expected)));
}

void frmPlugin::DownloadEnded() {
  ShowProgressDisplay(false);
  // Export comes back after a download only on the Skins tab and only when the window is not
  // closing.
  if (m_actions.Tab() == PluginTab::Skins && !m_closing) m_export.show();
}

// ---------------------------------------------------------------- the command

void OpenPluginManager(Core& core, frmView& view, const DialogLook& look, const std::function<void()>& changePlayers) {
  SkinManager* skins = view.Skins();
  if (!skins) return;
  PluginFollowUp next = PluginFollowUp::None;
  {
    // The window lives in its own block, so it is destroyed, unregistering its progress and
    // unloading its actions, before any follow-up picker opens.
    frmPlugin window(core, *skins, look, &view);
    window.move(view.geometry().center() - QPoint(window.width() / 2, window.height() / 2));
    next = window.Run();
  }
  switch (next) {
    case PluginFollowUp::ChangePlayers:
      if (changePlayers) changePlayers();
      break;
    case PluginFollowUp::ChangeDecks:
      PickSkinPicture(view, look, SkinPicker::CardBack);
      break;
    case PluginFollowUp::ChangeTables:
      PickSkinPicture(view, look, SkinPicker::TableCloth);
      break;
    case PluginFollowUp::None:
      break;
  }
  // Repaints the table, since an applied plug-in can change what it shows.
  view.update();
}

}  // namespace fh
