#pragma once
// The animation engine (`clsAnimate`): cards, masked pictures and zoom boxes
// moved across the table, drawn into an overlay that stands in for the table
// while anything moves. Each frame copies back only the area the item covered
// before and covers now, so a frame costs little whatever the size of the
// table.
//
// Time is the host's clock: every item has the tick its next frame is due at.
// A timer runs the due frames while the program's event loop runs; a blocking
// wait runs them itself after each pump, so on a virtual clock (tests) the
// frames follow the clock alone and never real time.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>

#include "cards/Vocabulary.h"
#include "media/Pictures.h"

class QTimer;

namespace fh {

// What the engine needs from the window it animates on.
class AnimationHost {
 public:
  virtual ~AnimationHost() = default;
  // The table as drawn (picView) and the overlay shown in its place.
  virtual QImage& StaticView() = 0;
  virtual QImage& Overlay() = 0;
  // Shows the overlay (a copy of the table) in place of the table, or the
  // table again.
  virtual void ShowOverlay(bool shown) = 0;
  // The area of the overlay that changed.
  virtual void OverlayChanged(const QRect& area) = 0;
  virtual bool IsScreenDimmed() const = 0;
  virtual bool AnimationsOn() const = 0;
  // The game delay in seconds (0: no animation).
  virtual double DelaySeconds() const = 0;
  // Average full-repaint time in milliseconds, 0 when none was measured.
  virtual double AveragePaintTime() const = 0;
  // The size of a card face.
  virtual QSize CardSize() const = 0;
  virtual void DrawAnimatedCard(QImage& dest, int card, int x, int y, bool shadow,
                                const QColor& tint) = 0;
  virtual void DrawAnimatedPicture(QImage& dest, const QImage& picture, int x, int y,
                                   bool shadowed) = 0;
  virtual void DrawAnimatedMasked(QImage& dest, const PictureSlot& picture, int x, int y,
                                  bool shadowed) = 0;
  // The millisecond clock the animations move by.
  virtual long TickCount() = 0;
  // Events are processed once and the clock moves on by a short slice (a
  // blocking caller waits in such steps).
  virtual void PumpOnce() = 0;
  // The program is closing (its window was closed, or shutdown was asked):
  // nothing more starts and every blocking wait ends at once.
  virtual bool ProgramClosing() const = 0;
  // The end of a thrown pie: its splat picture, sound and a short pause.
  virtual void PieSplat(int x, int y) = 0;
};

class clsAnimate : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRecords = 21;
  static constexpr int kMaxRunning = 19;

  explicit clsAnimate(AnimationHost& host);
  ~clsAnimate() override;

  // Each returns false when the animation could not start. A blocking call
  // returns once the animation has ended.
  bool DoCardAnimation(const QString& suffix, bool block, int speed, int fromX, int fromY, int toX,
                       int toY, int card, const QColor& tint, int opacity, bool drawLastFrame,
                       bool shadowed);
  bool DoMaskedImageAnimation(const QString& suffix, bool block, bool moveToTarget, int speed,
                              int fromX, int fromY, int toX, int toY, bool repeat,
                              const PictureSlot& picture, bool drawLastFrame, bool shadowed);
  bool DoPictureAnimation(const QString& suffix, bool block, int speed, int fromX, int fromY,
                          int toX, int toY, const QImage& picture, bool drawLastFrame,
                          bool shadowed);
  bool DoZoomBoxAnimation(const QString& suffix, bool block, int speed, int fromX, int fromY,
                          int toX, int toY, int fromW, int fromH, int toW, int toH,
                          const QColor& colour, bool drawLastFrame);

  // By full name ("Card@<suffix>", "Image@...", "ZoomBox@...").
  bool IsAnimating(const QString& name) const;
  // All running names joined by "|".
  QString GetAnimating() const;
  int RunningCount() const { return m_running; }
  bool m_flgAnimating = false;
  // Stops all without drawing.
  void RemoveAllAnimations();
  // Runs the frame of every item that is due by the clock.
  void RunDueFrames();
  // Waits, pumping events, while the named animation runs.
  void WaitFor(const QString& name);
  // Waits while any animation runs.
  void WaitForAll();

  // A fixed timer interval for new animations (kNone: computed from the pace).
  int m_iFixedInterval = kNone;

 private:
  enum Kind { kFree = 0, kPicture = 1, kMasked = 2, kCard = 3, kZoomBox = 4 };
  struct Record {
    QString name;
    bool firstFrame = true;
    bool timed = true;
    bool finished = false;
    bool moveToTarget = true;
    int fromX = 0, fromY = 0, toX = 0, toY = 0, dx = 0, dy = 0;
    int speed = 1;
    int frameCount = 1, frame = 0;
    bool repeat = false;
    int fixedInterval = kNone;
    long startTick = 0;
    long dueTick = 0;  // when the next frame is due
    double duration = 0;
    double minStep = 0;
    int interval = 5;
    int startW = 0, startH = 0, endW = 0, endH = 0;
    QRect current, previous;
    Kind kind = kFree;
    QImage picture;
    PictureSlot masked;
    int card = kNoCard;
    QColor colour;
    int opacity = 255;
    bool drawLastFrame = false;
    bool shadowed = false;
  };

  int Start(Record record);
  // One frame of a slot's item.
  void AnimateCallback(int slot);
  void DrawItem(Record& r);
  void FreeSlot(int slot);
  // When the program is closing, stops everything and says so: the waits
  // then end.
  bool StoppedForClosing();
  // The next frame of `slot` after `interval` milliseconds.
  void ScheduleFrame(int slot, int interval);
  // Sets the timer for the earliest due frame.
  void ArmTimer();

  AnimationHost& m_host;
  std::array<Record, kRecords> m_records;
  QTimer* m_timer;
  int m_running = 0;
};

}  // namespace fh
