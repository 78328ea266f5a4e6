// The table window's events, popup menus and window-side commands.
#include "view/TableControls.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <functional>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "media/SkinManager.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "rules/Trickcard.h"
#include "view/Balloons.h"
#include "view/TablePictures.h"
#include "view/TableWindow.h"

namespace fh {

namespace {

KeyModifiers ModifiersOf(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  return {mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier)};
}

TableInput::Button ButtonOf(const QMouseEvent* event) {
  return event->button() == Qt::RightButton ? TableInput::kRight : TableInput::kLeft;
}

QAction* AddItem(QMenu& menu, const char* caption, std::function<void()> run) {
  QAction* action = menu.addAction(QString::fromUtf8(caption));
  QObject::connect(action, &QAction::triggered, action, std::move(run));
  return action;
}

QAction* AddToggle(QMenu& menu, const char* caption, bool checked, std::function<void()> run) {
  QAction* action = AddItem(menu, caption, std::move(run));
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

}  // namespace

TableControls::TableControls(frmView& view, Core& core)
    : QObject(nullptr),
      m_view(view),
      m_core(core),
      m_commands(std::make_unique<TableCommands>(core, *view.Indicator(), *this)),
      m_input(std::make_unique<TableInput>(core, *view.Indicator(), *m_commands, *this)) {
  m_view.setFocusPolicy(Qt::StrongFocus);
  m_view.installEventFilter(this);
}

TableControls::~TableControls() { m_view.removeEventFilter(this); }

bool TableControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &m_view) return false;
  m_input->SetGeometry(&m_view.Geometry(), &m_view.Layout(), m_view.DrawScale());
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      m_input->MouseDown(at.x(), at.y(), ButtonOf(mouse));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      m_input->MouseUp(at.x(), at.y(), ButtonOf(mouse));
      return true;
    }
    case QEvent::MouseMove: {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      m_input->MouseMove(at.x(), at.y(), m_core.host.TickCount());
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat()) return true;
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
      return false;
    default:
      return false;
  }
}

// ---------------------------------------------------------------- the window

void TableControls::Repaint() {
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
  if (!pie.HasPicture() || target < 0 || target > 3 || source < 0 || source > 3) return;
  const TableGeometry& geo = m_view.Geometry();
  const LayoutInput& in = m_view.Layout();
  const int w = SlotWidth(pie), h = SlotHeight(pie);
  const auto centreX = [&](int seat) { return geo.faceX[seat] + in.frameW / 2 - w / 2; };
  const auto centreY = [&](int seat) { return geo.faceY[seat] + in.frameH / 2 - h / 2; };
  const QString name = QStringLiteral("Pie-%1>%2").arg(source).arg(target);
  m_view.Animator().DoMaskedImageAnimation(name, true, true, 4 * w, centreX(source), centreY(source),
                                          centreX(target), centreY(target), false, pie, false, true);
  m_view.RefreshView();
}

void TableControls::ThrowPieAt(int seat) {
  clsPlayer& players = *m_core.player;
  if (players.m_iPiesLeft <= 0) return;
  --players.m_iPiesLeft;
  AnimatePie(seat, 0);
}

// ---------------------------------------------------------------- popups

void TableControls::OpenPopup(TablePopup popup, QPoint at, int seat, const std::string& defaultItem) {
  QMenu menu(&m_view);
  FillPopup(menu, popup, seat, defaultItem);
  if (menu.isEmpty()) return;
  menu.exec(m_view.mapToGlobal(at));
}

void TableControls::FillPopup(QMenu& menu, TablePopup which, int seat, const std::string& defaultItem) {
  switch (which) {
    case TablePopup::Main:
      FillMainPopup(menu);
      break;
    case TablePopup::South:
      FillSouthPopup(menu);
      break;
    case TablePopup::Player:
      if (seat > 0 && seat <= 3) AddItem(menu, "&Throw Pie", [this, seat] { ThrowPieAt(seat); });
      break;
    case TablePopup::Trickcard: {
      clsTrickcard& tc = *m_core.trickcard;
      AddItem(menu, tc.m_flgCombineBids ? "Separate &bids" : "&Combine bids", [this] {
        m_core.trickcard->m_flgCombineBids = !m_core.trickcard->m_flgCombineBids;
        Repaint();
      });
      ViewSettings& settings = m_view.Settings();
      AddItem(menu, settings.m_flgViewHashes ? "Show &numbers" : "Show &hashmarks", [this] {
        m_view.Settings().m_flgViewHashes = !m_view.Settings().m_flgViewHashes;
        Repaint();
      });
      break;
    }
    case TablePopup::Scorecard:
      AddItem(menu, "Show &discarded cards...", [this] { m_commands->ShowPassed(); });
      break;
  }
  for (QAction* action : menu.actions())
    if (!defaultItem.empty() && action->text().toStdString() == defaultItem) menu.setDefaultAction(action);
}

void TableControls::FillMainPopup(QMenu& menu) {
  clsEngine& engine = *m_core.engine;
  if (m_commands->SouthBids()) {
    AddItem(menu, "&Pass", [this] { m_commands->Pass(); });
    menu.addSeparator();
  }
  const std::string recommended = m_commands->RecommendedCaption();
  if (!recommended.empty()) {
    QAction* action = AddItem(menu, recommended.c_str(), [this] { m_commands->Recommended(); });
    action->setEnabled(engine.flgAllowPractice && engine.m_iTutorialStep == 0);
  }
  AddItem(menu, "&Display hint", [this] { m_commands->Hint(); });
  AddItem(menu, "&Undo play", [this] { m_commands->TakeBack(); });
  AddToggle(menu, "&Computer playout", engine.m_flgPlayout, [this] { m_commands->Playout(); });
  AddPieItems(menu);
  menu.addSeparator();
  AddItem(menu, "Cance&l", [] {});
}

void TableControls::AddPieItems(QMenu& menu) {
  if (!m_view.Skins() || !m_view.Skins()->pictures.pieFly.HasPicture()) return;
  QMenu* pies = menu.addMenu(QStringLiteral("&Throw pie at..."));
  for (int seat = 1; seat <= 3; ++seat) {
    if (m_core.player->IsNotPlaying(seat)) continue;
    QAction* action = pies->addAction(QString::fromStdString(m_core.player->GetName(seat)));
    QObject::connect(action, &QAction::triggered, action, [this, seat] { ThrowPieAt(seat); });
  }
}

void TableControls::FillSouthPopup(QMenu& menu) {
  clsEngine& engine = *m_core.engine;
  AddToggle(menu, "Pop up valid plays", engine.m_flgHighlight, [this] { m_commands->ToggleShowValid(); });
  AddToggle(menu, "Dim invalid cards", m_view.Settings().m_flgDimInvalid, [this] {
    m_view.Settings().m_flgDimInvalid = !m_view.Settings().m_flgDimInvalid;
    Repaint();
  });
  AddToggle(menu, "Allow play ahead", engine.m_flgPlayAhead, [this] { m_commands->TogglePlayAhead(); });
  QMenu* sort = menu.addMenu(QStringLiteral("&Sort cards by..."));
  struct Order {
    const char* caption;
    int order;
  };
  static constexpr Order kOrders[] = {{"&Diamonds", kDiamonds}, {"&Clubs", kClubs}, {"&Hearts", kHearts},
                                      {"&Spades", kSpades},     {"&Rank", 4},        {"M&anual", 6}};
  for (const Order& o : kOrders) {
    QAction* action = AddToggle(*sort, o.caption, m_core.hand->m_iSortSuit == o.order,
                                [this, order = o.order] { m_commands->Sort(order); });
    action->setCheckable(true);
  }
}

}  // namespace fh
