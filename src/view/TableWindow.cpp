/*
 * Keeps the table in three images: the cloth buffer (m_tableBuf), the drawn table (m_view) and the
 * animation overlay (m_animate). SetCore builds the skin manager, buttons, scene, indicator and
 * controls for one game. A resize runs BuildLayoutInput, ComputeTableGeometry and DrawTable, and
 * CheckScaling reloads and rescales pictures when the chosen scale changes. PaintForm copies the
 * cloth into m_view and has the scene draw each element over it; paintEvent then shows m_view, or
 * the overlay while it is flagged, with the status bar below. The AnimationHost methods let the
 * animator draw cards and wait while events keep being pumped.
 */
#include "cards/Vocabulary.h"
#include "view/TableWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Chat.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/PersonalityEdits.h"
#include "flow/Table.h"
#include "media/SkinManager.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/Balloons.h"
#include "view/ChatPanel.h"
#include "view/TableControls.h"
#include "view/TablePictures.h"
#include "view/ViewScale.h"

namespace fh {

namespace {
// How far the clock moves on in one step of a blocking animation's wait, and
// at most in one step of a paced wait.
constexpr int kPumpSliceMs = 1;
constexpr long kPaceSliceMs = 5;
}  // namespace

// The animator gets this window as its host. The single-shot timer fires RunDeferredAction once
// each time it is started.
frmView::frmView(QWidget* parent) : QWidget(parent) {
  setWindowTitle(kProgramTitle);
  // The table needs at least this much room.
  setMinimumSize(624, 360);
  resize(1024, 768);
  // paintEvent paints its whole area itself (the image, the window colour under it, or black), so
  // Qt does not need to erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  m_animator = std::make_unique<clsAnimate>(*this);
  m_tmrRefresh.setSingleShot(true);
  connect(&m_tmrRefresh, &QTimer::timeout, this, [this] { RunDeferredAction(); });
}

// Runs in the body, while every member the animations may touch still exists.
frmView::~frmView() {
  m_animator->RemoveAllAnimations();
}

// Animations are cleared first, and the parts are released so that each goes before what it refers
// to: the scene and indicator hold references into the skin's pictures and the buttons.
void frmView::SetCore(Core* core) {
  // Animations run on the game's clock; they end with it.
  m_animator->RemoveAllAnimations();
  m_core = core;
  m_win32.SetCore(core);
  m_controls.reset();
  m_indicator.reset();
  m_scene.reset();
  m_buttons.reset();
  m_skins.reset();
  if (!core) return;
  m_skins = std::make_unique<SkinManager>(*core);
  SkinLinks& links = m_skins->links;
  // Each link captures this window, so the skin manager calls back into the layout, settings and
  // shadow flag without knowing the window.
  links.drawScale = [this] { return static_cast<double>(m_settings.drawScale); };
  links.setScorePadHeight = [this](int height) { m_layout.padH = height; };
  links.relayoutTable = [this] {
    LayOutTable();
    DrawTable(true);
  };
  links.setShadows = [this](bool on) { m_win32.m_flgDrawShadows = on; };
  links.setFacesShown = [this](bool on) {
    m_settings.m_flgViewFaces = on;
    LayOutTable();
  };
  // Captures the game itself, not the window.
  links.resetStyles = [core] { ResetStyles(*core); };
  m_buttons = std::make_unique<BrassButtons>(m_skins->pictures);
  m_scene = std::make_unique<TableScene>(*core, m_skins->pictures, m_win32, *m_buttons, m_settings,
                                         m_bidPanel);
  m_scene->SetFileSearch(&m_skins->search);
  m_indicator = std::make_unique<clsIndicator>(*core, m_skins->pictures, m_win32, m_settings);
  m_controls = std::make_unique<TableControls>(*this, *core);
  // Cleared so the next CheckScaling loads the pictures for the new game, even when the scale is
  // the same as before.
  m_flgPicturesChecked = false;
  LayOutTable();
}

void frmView::ComeForward() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

GameState frmView::CurrentState() const {
  // None when there is no game or engine; callers only compare against Startup and StartupDone.
  return m_core && m_core->engine ? m_core->engine->m_GameState : GameState::None;
}

// False when no callback has been set.
bool frmView::IsScreenDimmed() const { return screenDimmedWhen && screenDimmedWhen(); }

double frmView::DelaySeconds() const {
  return m_core && m_core->engine ? m_core->engine->m_sngDelaySecs : 0.0;
}

double frmView::AveragePaintTime() const {
  // Zero before any repaint has been timed. AdaptToPaintSpeed resets both totals, so this covers
  // only recent repaints.
  return PaintTimeCount > 0 ? PaintTimeTotal / PaintTimeCount : 0.0;
}

QSize frmView::CardSize() const {
  // Without a deck the size is 71 by 96.
  if (!m_core || !m_core->deck) return {71, 96};
  return {m_core->deck->m_iCardX, m_core->deck->m_iCardY};
}

// --- the flow's notifications ---

void frmView::RefreshView() {
  // While an animation runs it owns the view, and during a replay to a round the intermediate
  // states are not drawn.
  if (m_animator->m_flgAnimating) return;
  if (m_core && m_core->engine && m_core->engine->m_flgReplayToRound) return;
  PaintForm();
  update();
}

void frmView::SetStatusPrompt(const std::string& text) {
  m_strPrompt = text;
  // The prompt is always stored, but the repaint only follows when the indicator's SetPrompt
  // returns true and the text is not the restore message.
  if (m_indicator && m_indicator->SetPrompt(text) && text != "Please wait while the game state is restored...")
    RefreshView();
}

HandScoreAnswer frmView::ShowHandScore(const HandScoreNotice& notice) {
  // With no controls, the answer is Continue.
  return m_controls ? m_controls->ShowHandScore(notice) : HandScoreAnswer::Continue;
}

void frmView::ShowWinner(const WinnerNotice& notice) {
  if (m_controls) m_controls->ShowWinner(notice);
}

void frmView::ShowTurnIndicator(int seat) {
  if (!m_indicator) return;
  // The position is always stored. It is drawn at once only when nothing animates, the view exists
  // and the geometry is valid.
  m_indicator->SetPosition(seat);
  if (!m_animator->m_flgAnimating && !m_view.isNull() && m_geo.valid) {
    m_indicator->SetPosAndRefresh(seat, m_view);
    update();
  }
}

// --- layout ---

int frmView::StatusBarHeight() const {
  if (!m_settings.m_flgViewStatusbar) return 0;
  // Zero when hidden, otherwise the font height plus 6 pixels.
  return fontMetrics().height() + 6;
}

void frmView::BuildLayoutInput() {
  LayoutInput& in = m_layout;
  const int bar = StatusBarHeight();
  in.viewW = width();
  // The status bar and a one-pixel gap are taken off, except during Startup. Example: a height of
  // 510 and a font height of 14 give a bar of 20 and a view height of 489.
  in.viewH = bar > 0 && CurrentState() != GameState::Startup ? height() - bar - 1 : height();
  in.s = m_settings.drawScale;
  if (!m_core) return;
  if (m_core->deck) {
    in.cardX = m_core->deck->m_iCardX;
    in.cardY = m_core->deck->m_iCardY;
  }
  if (m_skins) {
    const TablePictures& p = m_skins->pictures;
    // A size is only replaced when its picture is loaded; otherwise the previous value stays.
    if (p.deck.HasPicture()) in.backW = SlotWidth(p.deck), in.backH = SlotHeight(p.deck);
    if (p.frame.HasPicture()) in.frameW = SlotWidth(p.frame), in.frameH = SlotHeight(p.frame);
    if (p.trickcard.HasPicture()) in.padW = SlotWidth(p.trickcard), in.padH = SlotHeight(p.trickcard);
    if (p.buttons[3].HasPicture()) in.buttonW = SlotWidth(p.buttons[3]), in.buttonH = SlotHeight(p.buttons[3]);
    if (p.bidCards.HasPicture()) in.panelW = SlotWidth(p.bidCards), in.panelH = SlotHeight(p.bidCards);
  }
  // The text height is measured again only when the scale or the font family has changed since the
  // last measurement.
  if (m_textHFor != in.s || m_textHFamily != m_settings.fontFamily) {
    m_textHFor = in.s;
    m_textHFamily = m_settings.fontFamily;
    m_textH = QFontMetrics(TableFont(m_textHFamily, 10 * in.s, true)).height();
  }
  in.textH = m_textH;
  // Without a hand, the layout assumes 10 cards for South and 3 in the kitty; a negative kitty
  // size counts as 0.
  in.southCards = m_core->hand ? m_core->hand->CountCards(0) : 10;
  in.kittyCards = m_core->hand ? std::max(m_core->hand->GetKittySize(), 0) : 3;
  in.kittyPos = 0;
  if (m_core->player) {
    in.seatsInPlay = m_core->player->GetNumPlaying();
    in.eastEmpty = m_core->player->IsNotPlaying(3);
  }
  in.viewAvatar = m_settings.m_flgViewFaces && m_settings.m_flgViewAvatar;
  in.viewFaces = m_settings.m_flgViewFaces;
  in.viewAllCards = m_core->hand && m_core->hand->m_flgViewCards;
  in.chatVisible = m_core->chat && m_core->chat->m_flgIsVisible;
  // Partners' cards count only in a team game.
  in.viewPartnersCards = m_core->hand && m_core->hand->m_flgViewPartnersCards &&
                         m_core->scorecard && m_core->scorecard->m_flgIsTeams;
}

// The scene and indicator get pointers to m_geo and m_layout, which are members, so later
// relayouts reach them without being passed again.
void frmView::LayOutTable() {
  BuildLayoutInput();
  m_geo = ComputeTableGeometry(m_layout);
  // The deck takes its card percentages only from a valid geometry.
  if (m_core && m_core->deck && m_geo.valid) {
    m_core->deck->m_sngCardXPercent = m_geo.cardXPercent;
    m_core->deck->m_sngCardYPercent = m_geo.cardYPercent;
  }
  if (m_scene) m_scene->SetGeometry(&m_geo, &m_layout);
  if (ChatPanel* chat = Chat()) chat->Resize(m_geo, m_layout);
  if (m_indicator) {
    m_indicator->SetGeometry(&m_geo, &m_layout);
    m_indicator->SetBackground(&m_tableBuf);
    m_indicator->SizePrompt();
  }
  // Rebuilds the cloth only if the view size changed.
  DrawTable(false);
}

ChatPanel* frmView::Chat() {
  clsChat* chat = m_core ? m_core->chat.get() : nullptr;
  // The panel is dropped when the game has no chat, and rebuilt when it no longer shows the game's
  // current chat object.
  if (!chat)
    m_chatPanel.reset();
  else if (!m_chatPanel || !m_chatPanel->Shows(*chat))
    m_chatPanel = std::make_unique<ChatPanel>(*chat);
  return m_chatPanel.get();
}

void frmView::DrawTable(bool force) {
  if (m_animator->m_flgAnimating) return;
  const QSize viewSize(m_layout.viewW, m_layout.viewH);
  if (viewSize.isEmpty()) return;
  // Without force, a buffer of the right size is taken to be up to date.
  if (m_tableBuf.size() == viewSize && !force) return;
  // While the program starts, the table waits for its cloth: drawn before
  // the cloth has loaded, it would stay bare green until its size changed.
  // PaintForm draws it when it finds no view.
  if (CurrentState() == GameState::Startup && m_skins && !m_skins->pictures.table.HasPicture()) return;
  auto log = [this](const char* line) {
    if (CurrentState() == GameState::StartupDone && m_skins && m_skins->links.writeStartupLog)
      m_skins->links.writeStartupLog(line);
  };
  log("Draw: Calculating sizes...");
  if (m_tableBuf.size() != viewSize) {
    log("Draw: Size changed, reset picTableBuf...");
    m_tableBuf = QImage(viewSize, kSurfaceFormat);
  }
  // Green first: with no cloth picture (checked below) the table stays this colour.
  m_tableBuf.fill(QColor(0, 90, 40));
  if (m_view.size() != viewSize) {
    m_view = QImage(viewSize, kSurfaceFormat);
    m_view.fill(Qt::black);
  }
  // Set before the cloth check, so the scene always points at the current buffers.
  if (m_scene) m_scene->SetSurfaces(&m_view, &m_tableBuf);
  if (!m_skins || !m_skins->pictures.table.HasPicture()) return;
  const QImage& tile = m_skins->pictures.table.image;
  log("Draw: Precalc table sizes...");
  // A zero dimension is treated as 10, which keeps the divisions below from dividing by zero.
  const int tw = tile.width() > 0 ? tile.width() : 10, th = tile.height() > 0 ? tile.height() : 10;
  const int columns = viewSize.width() / tw, rows = viewSize.height() / th;
  // Small tiles, or one tile that already covers the view, are repeated; otherwise the picture is
  // stretched. Example: a 256×256 tile on a 1000×700 view has tw ≤ 300, so it tiles. This gives
  // columns 3 and rows 2, and the loops draw 5×4 copies covering 1280×1024.
  const bool tiles = th <= 200 || tw <= 300 || (tw >= viewSize.width() && th >= viewSize.height());
  if (tiles) {
    log("Draw: Doing BitBlts...");
    // Converted once, outside the loops.
    const QImage source = tile.format() == kSurfaceFormat ? tile : tile.convertToFormat(kSurfaceFormat);
    for (int i = 0; i <= columns + 1; ++i)
      for (int j = 0; j <= rows + 1; ++j) BlitPicture(m_tableBuf, source, tw * i, th * j);
  } else {
    log("Draw: Doing StretchBlt...");
    QPainter painter(&m_tableBuf);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_tableBuf.rect(), tile);
  }
}

void frmView::DrawRegion(int x, int y, int w, int h) {
  // Skipped while animating, or before a cloth exists.
  if (m_animator->m_flgAnimating || m_tableBuf.isNull()) return;
  BlitPicture(m_view, m_tableBuf.copy(x, y, w, h), x, y);
}

void frmView::ResizeTable() {
  // The old size is kept to tell whether the view shrank.
  const int oldW = m_layout.viewW, oldH = m_layout.viewH;
  BuildLayoutInput();
  const bool startingUp = CurrentState() == GameState::Startup;
  // A window this small with a status bar, or during Startup, is set to the default size. This is
  // queued so it happens after the current resize event.
  if ((m_settings.m_flgViewStatusbar || startingUp) && (width() < 500 || height() < 400) && isVisible()) {
    QTimer::singleShot(0, this, [this] { DefaultSize(); });
    return;
  }
  // A smaller view is repainted once more when the resizing has settled.
  if ((m_layout.viewW < oldW || (m_layout.viewH < oldH && !m_tmrRefresh.isActive())) && isVisible()) {
    m_tmrRefresh.stop();
    m_strTimerTag = "Refresh";
    m_tmrRefresh.start(250);
  }
  // Animated positions no longer match the new layout.
  m_animator->RemoveAllAnimations();
  if (!startingUp) LayOutTable();
  CheckScaling();
  RefreshView();
}

void frmView::CheckScaling() {
  if (!m_core) return;
  // Example: if the view size yields the same draw and card scales as now and the pictures are
  // loaded or deferred, nothing reloads.
  const ScaleChoice choice = ChooseScale(m_layout.viewW, m_layout.viewH, m_settings.scaleGraphics);
  const bool loaded = m_skins && (m_skins->pictures.cards.HasPicture() || m_skins->PicsDeferred());
  if (choice.drawScale == m_settings.drawScale && choice.cardScale == m_settings.cardScale &&
      (m_flgPicturesChecked || loaded)) {
    // Pictures loaded at this scale (by startup or a skin) need no reload.
    m_flgPicturesChecked = true;
    return;
  }
  m_settings.drawScale = choice.drawScale;
  m_settings.cardScale = choice.cardScale;
  if (m_core->deck) m_core->deck->m_sngScaleFactor = choice.cardScale;
  // Puts the bare cloth on view while the pictures reload.
  if (!m_view.isNull() && m_view.size() == m_tableBuf.size()) BlitPicture(m_view, m_tableBuf, 0, 0);
  // The cached faces were loaded at the old scale.
  if (m_scene) m_scene->ClearFaceCache();
  if (m_skins) {
    m_flgPicturesChecked = true;
    m_skins->LoadPics(true);
    // The start shows its table sooner when the game's pieces wait for it.
    if (CurrentState() == GameState::Startup)
      m_skins->LoadPicsForFirstPaint();
    else
      m_skins->LoadPics(false);
    // Freshly loaded pictures carry no "*" mark yet, so they are rescaled here.
    ScaleBitmapBuffers();
  }
}

void frmView::EnsurePictures() {
  // Acts once per game until SetCore clears the flag. It builds the layout input first if the view
  // width is still unknown, so ChooseScale has a size to work from.
  if (m_flgPicturesChecked || !m_skins) return;
  if (m_layout.viewW <= 0) BuildLayoutInput();
  CheckScaling();
}

void frmView::DefaultSize() {
  if (isMaximized() || isFullScreen()) showNormal();
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // A 640-wide screen gets 640×454; any other screen gets 662×510. The height is then clamped to
  // the available area, and the window is centred.
  int w = area.width() == 640 ? 640 : 662;
  int h = area.width() == 640 ? 454 : 510;
  h = std::min(h, area.height());
  resize(w, h);
  move(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2);
  // No repaint during tutorial step 1 or during Startup.
  if (!(m_core && m_core->engine && m_core->engine->m_iTutorialStep == 1) && CurrentState() != GameState::Startup)
    RefreshView();
}

// --- scaling ---

bool frmView::ScaleBitmapBuffer(PictureSlot& slot, double heightFactor, double widthFactor,
                                bool force) {
  if (!slot.HasPicture()) return false;
  // A picture is rescaled once after each load.
  if (slot.tag.find('*') != std::string::npos) return false;
  double hf = heightFactor == kNone ? m_settings.drawScale : heightFactor;
  double wf = widthFactor == kNone ? m_settings.drawScale : widthFactor;
  if (slot.tag.find("150.") != std::string::npos) {
    // A picture made for 150 % is scaled by the rest only.
    if (hf >= 1.5 && hf <= 2) hf = 1 + (hf - 1.5) * 0.666;
    if (wf >= 1.5 && wf <= 2) wf = 1 + (wf - 1.5) * 0.666;
  }
  if (hf == 1 && wf == 1) return false;
  if (!m_settings.scaleGraphics && !force) return false;
  const QImage& old = slot.image;
  // Factors above 2 are target sizes in pixels; otherwise the size is rounded, so 200 × 1.25 gives
  // 250.
  int w = wf > 2 ? static_cast<int>(wf) : static_cast<int>(old.width() * wf + 0.5);
  int h = hf > 2 ? static_cast<int>(hf) : static_cast<int>(old.height() * hf + 0.5);
  if (&slot == &m_skins->pictures.cards) {
    // The card sheet keeps whole cells: 14 columns by 4 rows.
    w -= w % 14;
    h -= h % 4;
  }
  if (w <= 0 || h <= 0) return false;
  ScaleSlot(slot, w, h);
  slot.tag += "*" + std::to_string(wf);
  return true;
}

void frmView::ScaleBitmapBuffers() {
  if (!m_skins || !m_core) return;
  TablePictures& p = m_skins->pictures;
  // The deck back and card sheet follow the card scale; the other pictures follow the draw scale
  // (kNone).
  const double cardScale = m_core->deck ? m_core->deck->m_sngScaleFactor : 1.0;
  bool changed = false;
  changed |= ScaleBitmapBuffer(p.deck, cardScale, cardScale, false);
  changed |= ScaleBitmapBuffer(p.cards, cardScale, cardScale, false);
  if (ScaleBitmapBuffer(p.trickcard, kNone, kNone, false)) {
    changed = true;
    // The score pad height follows the rescaled trick card.
    m_layout.padH = SlotHeight(p.trickcard);
  }
  for (PictureSlot* slot : {&p.frame, &p.bidIcon, &p.dealIcon, &p.chatCard, &p.pieFly, &p.pieSplat,
                            &p.bidCircle, &p.bidCards, &p.bidOK, &p.longBidOK, &p.buttons[3]})
    changed |= ScaleBitmapBuffer(*slot, kNone, kNone, false);
  for (PictureSlot& arrow : p.arrows) changed |= ScaleBitmapBuffer(arrow, kNone, kNone, false);
  for (int suit = 0; suit < kPlainSuits; ++suit) changed |= ScaleBitmapBuffer(p.suits[suit], kNone, kNone, false);
  changed |= ScaleBitmapBuffer(p.coach, kNone, kNone, false);
  if (p.cards.HasPicture() && m_core->deck) {
    // The card size comes from the sheet's 14 × 4 grid.
    m_core->deck->m_iCardX = SlotWidth(p.cards) / 14;
    m_core->deck->m_iCardY = SlotHeight(p.cards) / 4;
  }
  if (m_scene && p.cards.HasPicture()) m_scene->cardRoundness = MeasureCardRoundness(p.cards.image);
  // Relayout and face reload happen only when some picture actually changed, so repeated calls are
  // cheap.
  if (changed) {
    if (m_scene) m_scene->ClearFaceCache();
    LayOutTable();
  }
}

// --- painting ---

void frmView::PaintForm() {
  // m_flgInPaint blocks re-entry while a paint pumps events; every return below clears it.
  if (!m_core || m_flgInPaint || isMinimized() || m_animator->m_flgAnimating) return;
  m_flgInPaint = true;
  EnsurePictures();
  // The pieces the start left load before any of them is drawn: not while
  // the start's table is hidden or dimmed under the main menu.
  const GameState shown = CurrentState();
  const bool startShown = shown == GameState::StartupDone && isVisible() && !IsScreenDimmed();
  // Deferred pictures load outside the start states, or at StartupDone once the table is visible
  // and not dimmed. A successful load drops the cached faces.
  if (m_skins && (startShown || (shown != GameState::Startup && shown != GameState::StartupDone)) &&
      m_skins->LoadDeferredPics() && m_scene)
    m_scene->ClearFaceCache();
  ScaleBitmapBuffers();
  // A stale view size or an invalid geometry forces a relayout before drawing.
  if (m_view.size() != QSize(m_layout.viewW, m_layout.viewH) || !m_geo.valid) LayOutTable();
  if (m_view.isNull()) {
    m_flgInPaint = false;
    return;
  }
  // The layout follows the hands (South's count) and the view switches.
  const LayoutInput before = m_layout;
  BuildLayoutInput();
  // Compares the input before and after rebuilding it, so a change in South's card count or a view
  // switch lays the table out again.
  if (!(m_layout == before)) LayOutTable();
  ++m_paintCount;
  const long start = TickCount();
  const GameState state = CurrentState();
  // During Startup, only the cut spread, prompt, dimming and taunt are drawn, over the existing
  // view.
  if (state != GameState::Startup) {
    BlitPicture(m_view, m_tableBuf, 0, 0);
    if (!(state == GameState::StartupDone && IsScreenDimmed())) {
      for (int seat : {3, 2, 1}) m_scene->DrawSeat(seat);
      m_scene->DrawTrick();
      m_scene->DrawBidGrid();
      // South is drawn after the trick and bid grid, so its hand lies over them.
      m_scene->DrawSeat(0);
      CalcCaptionText();
      m_scene->DrawScorepad();
      m_scene->DrawTrickcard();
      if (ChatPanel* chat = Chat()) chat->Draw(m_view);
      if (m_indicator) {
        // The area under the indicator is saved before the indicator is drawn over it.
        m_indicator->SaveAreaUnderneath(m_view);
        m_indicator->Draw(m_view);
      }
    }
  }
  m_scene->DrawCutSpread();
  if (m_indicator) m_indicator->DrawPrompt(m_view);
  if (IsScreenDimmed()) TransDrawShadowedRect(m_view, 0, 0, m_view.width(), m_view.height(), Qt::black, 128);
  DrawTaunt(m_view);
  // Deferred actions the state asks for: smiles fade, raised kitty cards drop.
  if (!m_tmrRefresh.isActive() && m_core->engine) {
    const bool* happy = m_core->engine->m_flgHappy;
    if (happy[0] || happy[1] || happy[2] || happy[3]) SetAnimationTimer("Smiling");
    else if (m_core->table && m_core->table->m_flgLowerCardsPending) SetAnimationTimer("LowerCards");
  }
  m_flgInPaint = false;
  // One is added so that a paint measured at 0 ms still counts.
  AdaptToPaintSpeed(TickCount() - start + 1.0);
}

void frmView::AdaptToPaintSpeed(double elapsed) {
  PaintTimeTotal += elapsed;
  ++PaintTimeCount;
  // Nothing is judged before 25 paints. After 200 paints the totals restart, though this paint's
  // average is still used.
  if (PaintTimeCount < 25) return;
  const double average = PaintTimeTotal / PaintTimeCount;
  if (PaintTimeCount >= 200) PaintTimeTotal = 0, PaintTimeCount = 0;
  // Example: 30 paints totalling 4200 ms average 140 ms, so shadows and dimming are turned off. A
  // later slow average sets the delay to zero and removes animations.
  if (average < 120) return;
  // Too slow: shadows and dimming go first, then the animations. (Display
  // modes are never switched here.)
  if (m_win32.m_flgDrawShadows) {
    m_win32.m_flgDrawShadows = false;
    m_settings.m_flgDimInvalid = false;
    m_settings.m_flgDimFaces = false;
  } else if (m_core && m_core->engine) {
    m_core->engine->m_sngDelaySecs = 0;
    m_animator->RemoveAllAnimations();
  }
  // After a step, another 25 paints are needed before the next one.
  PaintTimeTotal = 0;
  PaintTimeCount = 0;
}

void frmView::ShowTaunt(const std::string& text, int seat) {
  m_strTaunt = text;
  // An empty text clears the seat.
  m_iTauntSeat = text.empty() ? kNone : seat;
  RefreshView();
}

void frmView::DrawTaunt(QImage& dest) {
  if (m_strTaunt.empty() || !m_geo.valid) return;
  // A boxed text on light yellow: its size sets where the layout puts it.
  const QFont font = TableFont(m_settings.fontFamily, 10 * m_settings.drawScale, true);
  const QFontMetrics metrics(font);
  const QString text = QString::fromStdString(m_strTaunt);
  // The text is wrapped to 300 pixels and padded by 12 and 8. Example: bounds of 180×30 give a
  // 192×38 box, with the text inset 6 and 4 pixels.
  const QRect bounds = metrics.boundingRect(QRect(0, 0, 300, 1000), Qt::TextWordWrap, text);
  LayoutInput in = m_layout;
  in.tauntW = bounds.width() + 12;
  in.tauntH = bounds.height() + 8;
  in.tauntSeat = m_iTauntSeat;
  // A separate geometry with the taunt's size and seat gives the box position; m_layout is not
  // changed.
  const TableGeometry geo = ComputeTableGeometry(in);
  const QRect box(geo.tauntLeft, geo.tauntTop, in.tauntW, in.tauntH);
  QPainter painter(&dest);
  painter.fillRect(box, kLightYellow);
  painter.setPen(Qt::black);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setFont(font);
  painter.drawText(box.adjusted(6, 4, -6, -4), Qt::TextWordWrap | Qt::AlignCenter, text);
}

void frmView::paintEvent(QPaintEvent* event) {
  // Once the table has been shown, the pieces the start left load.
  if (m_skins && m_skins->PicsDeferred())
    QTimer::singleShot(0, this, [this] {
      if (!m_skins || !m_skins->LoadDeferredPics()) return;
      if (m_scene) m_scene->ClearFaceCache();
      RefreshView();
    });
  QPainter painter(this);
  const QImage& shown = m_flgOverlayShown ? m_animate : m_view;
  const QRect area = event->rect();
  if (shown.isNull()) {
    painter.fillRect(area, Qt::black);
  } else {
    painter.drawImage(area.topLeft(), shown, area.intersected(shown.rect()));
    // Rows below the image (the status bar and the one-pixel gap) get the window colour.
    if (shown.height() < height())
      painter.fillRect(QRect(0, shown.height(), width(), height() - shown.height()), palette().window());
  }
  DrawStatusBar(painter);
}

void frmView::DrawStatusBar(QPainter& painter) {
  const int bar = StatusBarHeight();
  if (bar <= 0) return;
  const int top = height() - bar;
  // Example: a width of 900 and a view width of 900 give a right part 300 wide and a left part 594
  // wide. The right part starts at 597; only the left part gets text here.
  const int rightW = m_layout.viewW / 3;
  const int leftW = width() - rightW - 6;
  const QRect left(0, top, leftW, bar), right(leftW + 3, top, rightW, bar);
  painter.fillRect(left, m_flgStatbarContrast ? palette().toolTipBase() : palette().button());
  painter.fillRect(right, palette().button());
  painter.setPen(palette().color(m_flgStatbarContrast ? QPalette::ToolTipText : QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(left.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromStdString(m_strStatbar));
}

void frmView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeTable();
}

void frmView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Records the minimised state on the game's table.
  if (event->type() == QEvent::WindowStateChange && m_core && m_core->table)
    m_core->table->m_flgMinimized = isMinimized();
}

void frmView::closeEvent(QCloseEvent* event) {
  // With a callback set, the close is refused here and the callback decides.
  if (onCloseRequested) {
    event->ignore();
    onCloseRequested();
  } else {
    event->accept();
  }
}

// --- the animation surfaces ---

void frmView::ShowOverlay(bool shown) {
  m_flgOverlayShown = shown;
  // Shows or hides the overlay across the whole window; OverlayChanged updates only the changed
  // area.
  update();
}

void frmView::OverlayChanged(const QRect& area) { update(area); }

void frmView::DrawAnimatedCard(QImage& dest, int card, int x, int y, bool shadow, const QColor& tint) {
  // Animated cards are drawn at full opacity through the scene.
  if (m_scene) m_scene->DrawCard(dest, card, x, y, shadow, tint, 255);
}

void frmView::DrawAnimatedPicture(QImage& dest, const QImage& picture, int x, int y, bool shadowed) {
  if (shadowed)
    m_win32.BlitWithShadow(dest, picture, x, y, 8);
  else
    BlitPicture(dest, picture, x, y);
}

void frmView::DrawAnimatedMasked(QImage& dest, const PictureSlot& picture, int x, int y, bool shadowed) {
  if (shadowed)
    m_win32.BlitMaskedWithShadow(dest, picture, x, y, 92, 3);
  else
    DrawSlot(dest, picture, x, y);
}

// Zero without a game.
long frmView::TickCount() { return m_core ? m_core->host.TickCount() : 0; }

void frmView::PumpOnce() {
  // Handles pending events, then gives up one millisecond.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (m_core) m_core->host.Sleep(kPumpSliceMs);
}

bool frmView::ProgramClosing() const {
  // Also true without a game or engine, which ends PaceFor's loop.
  return !m_core || !m_core->engine || m_core->engine->m_flgShuttingDown;
}

void frmView::PieSplat(int x, int y) {
  if (!m_skins) return;
  const PictureSlot& splat = m_skins->pictures.pieSplat;
  if (splat.HasPicture()) {
    // The splat is centred vertically on y, and the update covers it with 4 pixels around.
    const int top = y - SlotHeight(splat) / 2;
    m_win32.BlitMaskedWithShadow(m_animate, splat, x, top, 92, 3);
    update(QRect(x - 4, top - 4, SlotWidth(splat) + 8, SlotHeight(splat) + 8));
  }
  // The splat stays on screen for a second while events are pumped.
  PaceFor(1.0);
}

void frmView::PaceFor(double seconds) {
  if (!m_core) return;
  Host& host = m_core->host;
  // Example: 1.0 second sets the end 1000 ticks ahead. Each sleep lasts at most 5 ms, or the time
  // that remains if that is less.
  const long until = host.TickCount() + static_cast<long>(seconds * 1000);
  while (host.TickCount() < until && !ProgramClosing()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    host.Sleep(static_cast<int>(std::min<long>(kPaceSliceMs, until - host.TickCount())));
  }
}

}  // namespace fh
