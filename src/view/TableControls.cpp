// The table window's events and window-side commands.
#include "view/TableControls.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>
#include <QWheelEvent>

#include "analysis/Solver.h"
#include "flow/BugReport.h"
#include "flow/Chat.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Help.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "rules/Scorecard.h"
#include "media/SkinManager.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "view/AssignCards.h"
#include "view/Balloons.h"
#include "view/ChatPanel.h"
#include "view/HandAnalysisWindow.h"
#include "view/InfoWindows.h"
#include "view/MenuActions.h"
#include "view/ProfileWindow.h"
#include "view/ScoreHistoryWindow.h"
#include "view/ScoreWindow.h"
#include "view/StatisticsWindow.h"
#include "view/WinnerWindow.h"
#include "view/PersonalityEditor.h"
#include "view/PictureMenus.h"
#include "view/HandPlaysWindow.h"
#include "view/PlayerDetails.h"
#include "view/TablePictures.h"
#include "view/TableWindow.h"
#include "view/ViewSwitches.h"
#include "view/UpdateCheck.h"

namespace fh {

namespace {

// The wheel's angle for one notch.
constexpr int kWheelNotch = 120;

KeyModifiers ModifiersOf(const QKeyEvent* event) {
  // Only Shift, Ctrl and Alt are kept, in that order; other modifiers such as Meta are dropped.
  const Qt::KeyboardModifiers mods = event->modifiers();
  return {mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier)};
}

TableInput::Button ButtonOf(const QMouseEvent* event) {
  // Any button other than the right one, including the middle one, counts as the left.
  return event->button() == Qt::RightButton ? TableInput::kRight : TableInput::kLeft;
}

}  // namespace

// m_input is handed *m_commands, so m_commands must be built first. Member initialisation follows
// declaration order, not the order written here.
TableControls::TableControls(frmView& view, Core& core)
    : QObject(nullptr),
      m_view(view),
      m_core(core),
      m_commands(std::make_unique<TableCommands>(core, *view.Indicator(), *this)),
      m_input(std::make_unique<TableInput>(core, *view.Indicator(), *m_commands, *this)),
      m_menus(std::make_unique<MenuActions>(core, view, *this)) {
  // Strong focus lets the view take keyboard focus, so key events reach it and pass through this
  // filter.
  m_view.setFocusPolicy(Qt::StrongFocus);
  // The filter sees the view's events before the view does. The destructor removes it again.
  m_view.installEventFilter(this);
  m_menus->UsePictureMenus(this);
}

TableControls::~TableControls() { m_view.removeEventFilter(this); }

bool TableControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &m_view) return false;
  // The input is given the current geometry, layout and scale before each event, so its hit tests
  // match the table as last laid out.
  m_input->SetGeometry(&m_view.Geometry(), &m_view.Layout(), m_view.DrawScale());
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      // A left click inside the chat panel is consumed there and never reaches the table input.
      if (mouse->button() == Qt::LeftButton && ChatClick(at)) return true;
      m_input->MouseDown(at.x(), at.y(), ButtonOf(mouse));
      // Returning true keeps the view from handling the press itself.
      return true;
    }
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      ChatPanel* chat = m_view.Chat();
      // A wheel turn outside the chat panel is passed on to the view.
      if (!chat || !chat->Area().contains(wheel->position().toPoint())) return false;
      // One line per notch of the wheel.
      if (m_core.chat->Scroll(-wheel->angleDelta().y() / kWheelNotch) > 0) m_view.RefreshView();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      // Any button release stops a repeating scroll started in ChatClick.
      if (ChatPanel* chat = m_view.Chat()) chat->StopScrollRepeat();
      m_input->MouseUp(at.x(), at.y(), ButtonOf(mouse));
      return true;
    }
    case QEvent::MouseMove: {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The tick count lets the input time the movement, for example for hover delays.
      m_input->MouseMove(at.x(), at.y(), m_core.host.TickCount());
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Auto-repeated presses are swallowed, so holding a key acts only once.
      if (key->isAutoRepeat()) return true;
      // KeyDown gets the key first; KeyPress runs only when KeyDown did not handle it.
      if (!m_input->KeyDown(key->key(), ModifiersOf(key))) m_input->KeyPress(key->key());
      return true;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!key->isAutoRepeat()) m_input->KeyUp(key->key(), ModifiersOf(key));
      return true;
    }
    case QEvent::WindowActivate:
      m_input->WindowActivated();
      // Returns false so the view still processes its own activation.
      return false;
    default:
      return false;
  }
}

bool TableControls::ChatClick(QPoint at) {
  ChatPanel* chat = m_view.Chat();
  // Returns false outside the panel, without a panel, or at startup, so the click goes to the
  // table input instead.
  if (!chat || !chat->Area().contains(at) || m_core.engine->m_GameState == GameState::Startup) return false;
  const int page = m_core.engine->m_iTutorialStep;
  const ChatPanel::Click click = chat->ClickAt(at.x(), at.y(), TutorialRuns(m_core), page == kTutorialFirstPage);
  switch (click.outcome) {
    case ChatPanel::ClickOutcome::OpenLink:
      QDesktopServices::openUrl(QUrl(QString::fromStdString(click.link)));
      break;
    case ChatPanel::ClickOutcome::OpenRules:
      OpenHelp(m_core.host, HelpTopic::Rules);
      break;
    // Clearing the selection with m_flgNotSelected off ends the wait the flow is holding on.
    case ChatPanel::ClickOutcome::EndWait:
      m_core.table->m_iSelected = kSelectNone;
      m_core.table->m_flgNotSelected = false;
      break;
    case ChatPanel::ClickOutcome::Scrolled:
      m_view.RefreshView();
      // The scroll repeats with a refresh each step until StopScrollRepeat runs on release.
      chat->RepeatScroll(click.scrolled, [this] { m_view.RefreshView(); });
      break;
    case ChatPanel::ClickOutcome::Ignored:
      break;
  }
  // Any click inside the panel is consumed, even an ignored one.
  return true;
}

// ---------------------------------------------------------------- the window

void TableControls::Repaint() {
  // The scene learns which slot is being dragged before it is drawn.
  if (TableScene* scene = m_view.Scene()) scene->draggingSlot = m_input->DraggingSlot();
  m_view.RefreshView();
}

void TableControls::SetHandCursor(bool hand) {
  m_view.setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TableControls::ShowNotice(const std::string& text) { m_view.ShowTaunt(text); }

bool TableControls::ScorePadShown() const { return m_view.Settings().m_flgViewScorepad; }

void TableControls::ToggleMaximized() {
  if (m_view.isMaximized())
    m_view.showNormal();
  else
    m_view.showMaximized();
}

void TableControls::Relayout() {
  m_view.LayOutTable();
  m_view.RefreshView();
}

void TableControls::CloseWindow() { m_view.close(); }

void TableControls::RefreshWindow() {
  m_view.ResizeTable();
  m_view.RefreshView();
}

void TableControls::DefaultSize() { m_view.DefaultSize(); }

// ---------------------------------------------------------------- the pie

void TableControls::AnimatePie(int target, int source) {
  if (!m_view.Skins()) return;
  const PictureSlot& pie = m_view.Skins()->pictures.pieFly;
  // Without a pie picture, or with a seat outside 0..3, nothing is animated.
  if (!pie.HasPicture() || target < 0 || target > 3 || source < 0 || source > 3) return;
  const TableGeometry& geo = m_view.Geometry();
  const LayoutInput& in = m_view.Layout();
  const int w = SlotWidth(pie), h = SlotHeight(pie);
  // The pie is centred on a seat's face frame. For example, faceX 100, frameW 80 and w 40 give
  // 100+40-20 = 120.
  const auto centreX = [&](int seat) { return geo.faceX[seat] + in.frameW / 2 - w / 2; };
  const auto centreY = [&](int seat) { return geo.faceY[seat] + in.frameH / 2 - h / 2; };
  // For example, seat 0 throwing at seat 2 gives "Pie-0>2".
  const QString name = QStringLiteral("Pie-%1>%2").arg(source).arg(target);
  m_view.Animator().DoMaskedImageAnimation(name, true, true, 4 * w, centreX(source), centreY(source),
                                          centreX(target), centreY(target), false, pie, false, true);
  m_view.RefreshView();
}

void TableControls::ThrowPieAt(int seat) {
  clsPlayer& players = *m_core.player;
  // With no pies left the throw is ignored. Otherwise one pie is used and it flies from seat 0.
  if (players.m_iPiesLeft <= 0) return;
  --players.m_iPiesLeft;
  AnimatePie(seat, 0);
}

// ---------------------------------------------------------------- the record windows

const DialogLook& TableControls::Look() {
  // The dialog pictures load once, on the first call made while skins exist. The look is rebuilt
  // on every call from the view's current parts.
  if (!m_dialogPictures.loaded && m_view.Skins()) LoadDialogPictures(*m_view.Skins(), m_dialogPictures);
  m_look = {&m_dialogPictures, &m_view.Win32(), &m_view.Buttons()};
  return m_look;
}

PictureMenus& TableControls::PictureMenuSet() {
  // Built on first use and reused afterwards.
  if (!m_pictureMenus) m_pictureMenus = std::make_unique<PictureMenus>(m_view, m_core, Look());
  return *m_pictureMenus;
}

// A dialog opened from a picture menu sees the menu's caption as its parent.
void TableControls::ShowGameMenu() {
  clsOptsDlg& dialog = m_menus->Dialog();
  // The caption is pushed for the menu's lifetime and popped afterwards, so dialogs opened from
  // the menu see it as their parent.
  dialog.PushCaption(kGameMenuCaption);
  PictureMenuSet().ShowGameMenu([this](const std::string& name) { return m_menus->ItemClickedAction(name); });
  dialog.PopCaption();
  Repaint();
}

void TableControls::PromptCoach() {
  PictureMenuSet().PromptCoach([this](const std::string& name) { return m_menus->ItemClickedAction(name); });
}

bool TableControls::PromptGameVariation() {
  clsOptsDlg& dialog = m_menus->Dialog();
  dialog.PushCaption(kGameVariationCaption);
  const bool chosen = PictureMenuSet().PromptGameVariation(
      [this](const std::string& name) { return m_menus->ItemClickedAction(name); });
  dialog.PopCaption();
  return chosen;
}

void TableControls::ShowLastTrick() {
  if (!m_view.Scene()) return;
  // The window is created once and kept. It is shown modeless, refilled and recentred on every
  // call.
  if (!m_last) m_last = std::make_unique<frmLast>(m_core, *m_view.Scene(), Look(), &m_view);
  m_last->PaintLastTrick();
  m_last->move(m_view.geometry().center() - QPoint(m_last->width() / 2, m_last->height() / 2));
  m_last->show();
  m_last->raise();
  m_last->activateWindow();
}

void TableControls::ShowGameInfo() {
  if (!m_gameInfo) {
    m_gameInfo = std::make_unique<frmGameInfo>(m_core, Look(), &m_view);
    // Connected only at creation, so repeated calls do not stack handlers.
    connect(m_gameInfo.get(), &frmGameInfo::helpRequested, this, [this] { OpenHelp(m_core.host, HelpTopic::Start); });
  }
  m_gameInfo->Fill(&m_view);
  m_gameInfo->show();
  m_gameInfo->raise();
  m_gameInfo->activateWindow();
}

namespace {
// Shows a modal window over the table and gives the focus back after.
int ExecOver(QDialog& window, QWidget& table) {
  // Centres the window on the table, runs it modally, then returns activation and focus to the
  // table.
  window.move(table.geometry().center() - QPoint(window.width() / 2, window.height() / 2));
  const int result = window.exec();
  table.activateWindow();
  table.setFocus();
  return result;
}
}  // namespace

void TableControls::ShowStatistics() {
  // The window lives on the stack and is destroyed when this returns.
  frmStats window(m_core, Look(), &m_view);
  ExecOver(window, m_view);
}

void TableControls::ShowScoreHistory() {
  frmScoreHistory window(m_core, Look(), &m_view);
  window.Fill();
  ExecOver(window, m_view);
}

void TableControls::ShowLastHandScoring() {
  HandScoreNotice notice;
  notice.title = "Scoring results for the previous hand";
  for (int line = 0; line < 8; ++line) notice.lines.push_back(m_core.scorecard->GetScoreText(line));
  ExecScoreWindow(notice);
}

void TableControls::ShowProfileDialog() {
  frmProfile window(m_core, Look(), m_view.Skins(), &m_view);
  window.Fill();
  ExecOver(window, m_view);
  Repaint();
}

HandScoreAnswer TableControls::ShowHandScore(const HandScoreNotice& notice) {
  // Kept for the previous hand's score window, when the next hand's tricks
  // have taken the playfield's history.
  m_handPlays = TricksOfHand(*m_core.playfield);
  return ExecScoreWindow(notice);
}

HandScoreAnswer TableControls::ExecScoreWindow(const HandScoreNotice& notice) {
  frmScore window(Look(), &m_view);
  // WithParLine may add a sentence from the double-dummy analysis before the window is filled.
  window.Fill(WithParLine(notice));
  connect(&window, &frmScore::reportRequested, this, [this] { ReportBug(m_core); });
  connect(&window, &frmScore::viewPlaysRequested, this, &TableControls::ShowHandPlays);
  // m_score points at the stack window only while it runs and is reset to null before the window
  // is destroyed.
  m_score = &window;
  ExecOver(window, m_view);
  m_score = nullptr;
  return window.Answer();
}

void TableControls::ShowPlayHistory() { ShowPlays(TricksOfHand(*m_core.playfield)); }

void TableControls::ShowHandPlays() { ShowPlays(m_handPlays); }

void TableControls::ShowPlays(const std::vector<SavedTrick>& tricks) {
  frmHandPlays window(m_core, Look(), &m_view);
  window.Fill(tricks);
  window.move(m_view.geometry().center() - QPoint(window.width() / 2, window.height() / 2));
  // Unlike ExecOver, focus is not handed back to the table afterwards.
  window.exec();
}

void TableControls::ShowWinner(const WinnerNotice& notice) {
  m_view.ComeForward();
  // Both pictures load on the first winner window. If the medal fails to load, both are tried
  // again next time.
  if (m_view.Skins() && m_medal.image.isNull()) {
    m_view.Skins()->SafeFindLoadPicture(m_medal, "\\Images\\frmWinnerMedal.gif", true);
    m_view.Skins()->SafeFindLoadPicture(m_trophy, "\\Images\\frmWinnerTrophy.gif", true);
  }
  frmWinner window(Look(), m_medal.image, m_trophy.image, &m_view);
  window.Fill(notice);
  // The winner window can open statistics, history or exit while it is still modal.
  connect(&window, &frmWinner::statisticsRequested, this, &TableControls::ShowStatistics);
  connect(&window, &frmWinner::historyRequested, this, &TableControls::ShowScoreHistory);
  connect(&window, &frmWinner::exitRequested, this, &TableControls::CloseWindow);
  ExecOver(window, m_view);
}

bool TableControls::AssignCards() {
  frmAssign window(m_core, Look(), &m_view);
  return window.Run();
}

// ---------------------------------------------------------------- view switches

void TableControls::FlipSwitch(const ViewSwitch& which) {
  bool& flag = which.flag(m_view);
  flag = !flag;
  switch (which.redo) {
    case SwitchRedo::Nothing:
      break;
    case SwitchRedo::Repaint:
      Repaint();
      break;
    case SwitchRedo::Relayout:
      Relayout();
      break;
    case SwitchRedo::ResizeAndRetime:
      // The paint-speed measure restarts from one cheap paint.
      m_view.PaintTimeTotal = 1;
      m_view.PaintTimeCount = 1;
      RefreshWindow();
      break;
    case SwitchRedo::Resize:
      RefreshWindow();
      break;
  }
}

void TableControls::CheckForNewerRelease() {
  // Holding Shift when the command runs is passed on to the release check.
  const bool shiftHeld = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
  clsDownloadWrapper updates(m_core.host, &m_view, m_view.releaseNumber, m_view.onShutdownToOpen);
  updates.CheckForNewerRelease(shiftHeld);
}

}  // namespace fh
