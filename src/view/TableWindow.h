#pragma once
// The table window (`frmView`), the program's single main window.
//
// It keeps the table in off-screen surfaces: the cloth buffer (picTableBuf),
// the drawn table (picView) and, while anything moves, the animation overlay
// (picAnimate). A repaint draws the whole table into picView from the game's
// state; the window shows picView (or the overlay) and the status bar under
// it. The flow's notifications arrive through the host (HostWindow).
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "cards/Vocabulary.h"
#include "platform/qt/QtHost.h"
#include "view/Animate.h"
#include "cards/GameState.h"
#include "view/BrassButton.h"
#include "view/Raster.h"
#include "view/TableLayout.h"
#include "view/TableScene.h"

namespace fh {

class Core;
class SkinManager;
class SoundManager;
class clsIndicator;
class TableControls;
class ChatPanel;

class frmView : public QWidget, public HostWindow, public AnimationHost {
  Q_OBJECT
 public:
  explicit frmView(QWidget* parent = nullptr);
  ~frmView() override;

  // The game the window shows; the window draws nothing without it. Creates
  // the picture store (Skins) for it.
  void SetCore(Core* core);
  Core* GetCore() const { return m_core; }
  // The pictures and their loading (null before SetCore).
  SkinManager* Skins() const { return m_skins.get(); }
  // The sounds, music and taunts (none: the sound commands are left out).
  void SetSounds(SoundManager* sounds) { m_sounds = sounds; }
  SoundManager* Sounds() const { return m_sounds; }

  // The program's exit path (the close box ends there).
  std::function<void()> onCloseRequested;
  // The program's release ("1.0"), and its exit path that opens a file (a
  // new release's installer) once the program has closed.
  std::string releaseNumber;
  std::function<void(const std::filesystem::path&)> onShutdownToOpen;
  // True while the main menu or the in-game options menu covers the table.
  std::function<bool()> screenDimmedWhen;
  // The name of the option preset in use; empty when none matches.
  std::function<std::string()> presetName;

  // Brings the window forward: restored from minimised, raised and activated.
  void ComeForward();

  // --- HostWindow: the flow's notifications ---
  void RefreshView() override;
  void SetStatusPrompt(const std::string& text) override;
  void SetStatbarText(const std::string& text) override { SetStatbarText(text, false); }
  void ShowTurnIndicator(int seat) override;
  void AnimateCardPlay(int seat, int slot, int card) override;
  void AnimateTrickToWinner(int winner) override;
  HandScoreAnswer ShowHandScore(const HandScoreNotice& notice) override;
  void ShowWinner(const WinnerNotice& notice) override;

  // --- painting ---
  // The full repaint of the table into picView.
  void PaintForm();
  // The status bar: a text with `contrast` gets the highlight background
  // until the deferred timer resets it, and is not overwritten by an
  // ordinary text meanwhile.
  void SetStatbarText(const std::string& text, bool contrast);
  const std::string& GetStatbarText() const { return m_strStatbar; }
  bool StatbarHighlighted() const { return m_flgStatbarContrast; }
  // Recomputes the caption; sets it only when it changed.
  void CalcCaptionText();
  std::string CaptionText() const;
  bool IsScreenDimmed() const override;

  // --- the command groups (reached through the in-game menus) ---
  // Disables all groups, or enables them (some stay off in the tutorial).
  void SetMenuItems(bool disable);
  void EnableMenus();
  bool CommandsEnabled() const { return m_flgCommandsEnabled; }

  // The floating label (taunts, notices): a boxed text by a seat's face, or
  // above South's cards for seat kNone. An empty text hides it.
  void ShowTaunt(const std::string& text, int seat = kNone);
  const std::string& TauntText() const { return m_strTaunt; }

  // --- the deferred-action timer ---
  // "Smiling", "LowerCards" or "CombineBids".
  void SetAnimationTimer(const std::string& tag);
  const std::string& TimerTag() const { return m_strTimerTag; }
  // Runs the pending action at once (tests; the timer calls it too).
  void RunDeferredAction();

  // --- layout ---
  // Recomputes the table geometry from the view size and the settings.
  void LayOutTable();
  // The resize steps: view size, layout, scaling check, animations off.
  void ResizeTable();
  // "Default size": a normal window of the default size, centred.
  void DefaultSize();
  // Rebuilds the cloth buffer when the size changed, or always when `force`.
  void DrawTable(bool force);
  // Erases a rectangle of the view to the cloth (skipped while animating).
  void DrawRegion(int x, int y, int w, int h);
  // Rescales the skin's pictures to the drawing scale.
  void ScaleBitmapBuffers();
  // Rescales one picture; factors of kNone mean the drawing scale, above 2 a
  // size in pixels. Returns whether it changed.
  bool ScaleBitmapBuffer(PictureSlot& slot, double heightFactor, double widthFactor, bool force);

  // --- what tests, the input and the other view parts read ---
  const QImage& View() const { return m_view; }
  const QImage& TableBuffer() const { return m_tableBuf; }
  const QImage& AnimationOverlay() const { return m_animate; }
  const TableGeometry& Geometry() const { return m_geo; }
  const LayoutInput& Layout() const { return m_layout; }
  ViewSettings& Settings() { return m_settings; }
  clsWin32& Win32() { return m_win32; }
  BrassButtons& Buttons() { return *m_buttons; }
  TableScene* Scene() { return m_scene.get(); }
  clsIndicator* Indicator() { return m_indicator.get(); }
  // The table's mouse, keys, popup menus and commands.
  TableControls* Controls() { return m_controls.get(); }
  clsAnimate& Animator() { return *m_animator; }
  // The chat panel under the table: null while the game has no chat (the
  // game may release its objects before the window goes).
  ChatPanel* Chat();
  BidPanelState& BidPanel() { return m_bidPanel; }
  float DrawScale() const { return m_settings.drawScale; }
  int StatusBarHeight() const;
  int PaintCount() const { return m_paintCount; }

  // Repaint timing: total milliseconds and count of full repaints.
  double PaintTimeTotal = 0;
  int PaintTimeCount = 0;

  // --- AnimationHost ---
  QImage& StaticView() override { return m_view; }
  QImage& Overlay() override { return m_animate; }
  void ShowOverlay(bool shown) override;
  void OverlayChanged(const QRect& area) override;
  bool AnimationsOn() const override { return m_settings.m_flgViewAnimation; }
  double DelaySeconds() const override;
  double AveragePaintTime() const override;
  QSize CardSize() const override;
  void DrawAnimatedCard(QImage& dest, int card, int x, int y, bool shadow,
                        const QColor& tint) override;
  void DrawAnimatedPicture(QImage& dest, const QImage& picture, int x, int y,
                           bool shadowed) override;
  void DrawAnimatedMasked(QImage& dest, const PictureSlot& picture, int x, int y,
                          bool shadowed) override;
  long TickCount() override;
  void PumpOnce() override;
  bool ProgramClosing() const override;
  void PieSplat(int x, int y) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildLayoutInput();
  void CheckScaling();
  void EnsurePictures();
  void AdaptToPaintSpeed(double elapsed);
  void DrawStatusBar(QPainter& painter);
  void DrawTaunt(QImage& dest);
  // Waits for `seconds`, pumping events (animations go on meanwhile).
  void PaceFor(double seconds);
  GameState CurrentState() const;

  Core* m_core = nullptr;
  std::unique_ptr<SkinManager> m_skins;
  SoundManager* m_sounds = nullptr;
  clsWin32 m_win32;
  std::unique_ptr<BrassButtons> m_buttons;
  ViewSettings m_settings;
  BidPanelState m_bidPanel;
  std::unique_ptr<TableScene> m_scene;
  std::unique_ptr<clsIndicator> m_indicator;
  std::unique_ptr<TableControls> m_controls;
  std::unique_ptr<clsAnimate> m_animator;
  std::unique_ptr<ChatPanel> m_chatPanel;

  QImage m_tableBuf;  // picTableBuf
  QImage m_view;      // picView
  QImage m_animate;   // picAnimate
  bool m_flgOverlayShown = false;
  LayoutInput m_layout;
  TableGeometry m_geo;

  std::string m_strStatbar;
  bool m_flgStatbarContrast = false;
  std::string m_strPrompt;
  std::string m_strTaunt;
  int m_iTauntSeat = kNone;
  QTimer m_tmrRefresh;
  std::string m_strTimerTag;
  bool m_flgCommandsEnabled = false;
  int m_paintCount = 0;
  bool m_flgColourQuestionAsked = false;
  std::string m_strCaption;
  bool m_flgPicturesChecked = false;
  bool m_flgInPaint = false;
  float m_textHFor = 0;  // the drawing scale and font m_textH was measured for
  QString m_textHFamily;
  int m_textH = 0;
};

}  // namespace fh
