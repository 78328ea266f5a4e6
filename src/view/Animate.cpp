/*
 * Runs moving items from a fixed table of slots, each with its own due tick on the host's clock.
 * Start claims a free slot, and the first running item copies the table into the overlay and shows
 * it. Each frame (AnimateCallback) restores the dirty area from the static view, draws the item
 * and schedules its next frame. FreeSlot hides the overlay once the last item ends. One
 * single-shot timer is re-armed for the earliest due tick, while WaitFor and WaitForAll pump
 * events and run due frames themselves.
 */
#include "view/Animate.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace fh {

namespace {
// The interval of a frame-counted picture without a fixed interval.
constexpr int kFrameInterval = 100;
}  // namespace

// Single-shot because ArmTimer restarts it for the earliest due tick after every change.
clsAnimate::clsAnimate(AnimationHost& host) : m_host(host), m_timer(new QTimer(this)) {
  m_timer->setSingleShot(true);
  connect(m_timer, &QTimer::timeout, this, [this] { RunDueFrames(); });
}

clsAnimate::~clsAnimate() = default;

int clsAnimate::Start(Record record) {
  // A refusal returns -1. The table has kRecords slots, but at most kMaxRunning items run at once.
  if (m_running >= kMaxRunning || m_host.IsScreenDimmed() || !m_host.AnimationsOn() ||
      m_host.DelaySeconds() <= 0 || m_host.ProgramClosing())
    return -1;
  int slot = -1;
  for (int i = 0; i < kRecords; ++i)
    if (m_records[i].kind == kFree) {
      slot = i;
      break;
    }
  if (slot < 0) return -1;
  // The speed is kept within 1..600, so a speed of 0 still moves the item.
  record.speed = std::clamp(record.speed, 1, 600);
  record.dx = record.toX - record.fromX;
  record.dy = record.toY - record.fromY;
  record.current = QRect(record.fromX, record.fromY, record.startW, record.startH);
  record.previous = record.current;
  record.firstFrame = true;
  record.finished = false;
  record.frame = 0;
  // kNone on the record takes the engine-wide fixed interval as it stands when the item starts.
  if (record.fixedInterval == kNone) record.fixedInterval = m_iFixedInterval;
  m_records[slot] = std::move(record);
  ++m_running;
  // Only the first running item copies the table; later items draw onto the overlay already shown.
  if (m_running == 1) {
    // The overlay takes the table's place with a copy of it.
    m_host.Overlay() = m_host.StaticView().copy();
    m_host.ShowOverlay(true);
    m_flgAnimating = true;
  }
  // The first frame is due at once and runs on the next timer shot or wait step.
  ScheduleFrame(slot, 0);
  return slot;
}

bool clsAnimate::DoCardAnimation(const QString& suffix, bool block, int speed, int fromX, int fromY,
                                 int toX, int toY, int card, const QColor& tint, int /*opacity*/,
                                 bool drawLastFrame, bool shadowed) {
  Record r;
  r.name = "Card@" + suffix;
  r.kind = kCard;
  r.timed = true;
  r.speed = speed;
  r.fromX = fromX, r.fromY = fromY, r.toX = toX, r.toY = toY;
  r.card = card;
  r.colour = tint;
  // A moving card is always drawn opaque.
  r.opacity = 255;
  r.drawLastFrame = drawLastFrame;
  r.shadowed = shadowed;
  const QSize size = m_host.CardSize();
  r.startW = r.endW = size.width();
  r.startH = r.endH = size.height();
  // The name is copied first because the record is moved into Start.
  const QString name = r.name;
  if (Start(std::move(r)) < 0) return false;
  if (block) WaitFor(name);
  return true;
}

bool clsAnimate::DoMaskedImageAnimation(const QString& suffix, bool block, bool moveToTarget,
                                        int speed, int fromX, int fromY, int toX, int toY,
                                        bool repeat, const PictureSlot& picture,
                                        bool drawLastFrame, bool shadowed) {
  if (!picture.HasPicture()) return false;
  Record r;
  r.name = "Image@" + suffix;
  r.kind = kMasked;
  // An item that stays put is untimed. With frameCount 1 it is drawn at its start, then ends on
  // its second frame one interval later, unless repeat keeps it running until it is removed.
  r.timed = moveToTarget;
  r.moveToTarget = moveToTarget;
  r.repeat = repeat;
  r.frameCount = 1;
  r.speed = speed;
  r.fromX = fromX, r.fromY = fromY, r.toX = toX, r.toY = toY;
  r.masked = picture;
  r.startW = r.endW = picture.image.width();
  r.startH = r.endH = picture.image.height();
  r.drawLastFrame = drawLastFrame;
  r.shadowed = shadowed;
  const QString name = r.name;
  if (Start(std::move(r)) < 0) return false;
  if (block) WaitFor(name);
  return true;
}

bool clsAnimate::DoPictureAnimation(const QString& suffix, bool block, int speed, int fromX,
                                    int fromY, int toX, int toY, const QImage& picture,
                                    bool drawLastFrame, bool shadowed) {
  if (picture.isNull()) return false;
  Record r;
  r.name = "Image@" + suffix;
  r.kind = kPicture;
  r.speed = speed;
  r.fromX = fromX, r.fromY = fromY, r.toX = toX, r.toY = toY;
  r.picture = picture;
  r.startW = r.endW = picture.width();
  r.startH = r.endH = picture.height();
  r.drawLastFrame = drawLastFrame;
  r.shadowed = shadowed;
  const QString name = r.name;
  if (Start(std::move(r)) < 0) return false;
  if (block) WaitFor(name);
  return true;
}

bool clsAnimate::DoZoomBoxAnimation(const QString& suffix, bool block, int speed, int fromX,
                                    int fromY, int toX, int toY, int fromW, int fromH, int toW,
                                    int toH, const QColor& colour, bool drawLastFrame) {
  Record r;
  r.name = "ZoomBox@" + suffix;
  r.kind = kZoomBox;
  r.speed = speed;
  r.fromX = fromX, r.fromY = fromY, r.toX = toX, r.toY = toY;
  r.startW = fromW, r.startH = fromH, r.endW = toW, r.endH = toH;
  r.colour = colour;
  r.drawLastFrame = drawLastFrame;
  const QString name = r.name;
  if (Start(std::move(r)) < 0) return false;
  if (block) WaitFor(name);
  return true;
}

bool clsAnimate::IsAnimating(const QString& name) const {
  for (const Record& r : m_records)
    if (r.kind != kFree && r.name == name) return true;
  return false;
}

QString clsAnimate::GetAnimating() const {
  QString names;
  for (const Record& r : m_records) {
    if (r.kind == kFree) continue;
    if (!names.isEmpty()) names += "|";
    names += r.name;
  }
  return names;
}

// Returns at once if the name is not running. Because each pump moves the clock and the loop runs
// due frames itself, the wait never depends on the timer firing.
void clsAnimate::WaitFor(const QString& name) {
  while (IsAnimating(name)) {
    m_host.PumpOnce();
    // Checked after the pump, since the pump is where closing can be requested.
    if (StoppedForClosing()) return;
    RunDueFrames();
  }
}

void clsAnimate::WaitForAll() {
  while (m_running > 0) {
    m_host.PumpOnce();
    if (StoppedForClosing()) return;
    RunDueFrames();
  }
}

bool clsAnimate::StoppedForClosing() {
  if (!m_host.ProgramClosing()) return false;
  RemoveAllAnimations();
  return true;
}

void clsAnimate::RunDueFrames() {
  const long now = m_host.TickCount();
  // A frame can free its own slot, so each slot's kind is checked as the loop reaches it.
  for (int slot = 0; slot < kRecords; ++slot)
    if (m_records[slot].kind != kFree && m_records[slot].dueTick <= now) AnimateCallback(slot);
  ArmTimer();
}

void clsAnimate::ScheduleFrame(int slot, int interval) {
  m_records[slot].dueTick = m_host.TickCount() + interval;
  ArmTimer();
}

void clsAnimate::ArmTimer() {
  long due = -1;
  for (const Record& r : m_records)
    if (r.kind != kFree && (due < 0 || r.dueTick < due)) due = r.dueTick;
  if (due < 0) {
    m_timer->stop();
    return;
  }
  // An overdue tick gives 0 ms, so the timer fires on the next turn of the event loop.
  m_timer->start(static_cast<int>(std::max(0L, due - m_host.TickCount())));
}

void clsAnimate::RemoveAllAnimations() {
  for (int slot = 0; slot < kRecords; ++slot)
    if (m_records[slot].kind != kFree) FreeSlot(slot);
}

void clsAnimate::FreeSlot(int slot) {
  // The default record has kind kFree, which marks the slot as free for Start.
  m_records[slot] = Record();
  --m_running;
  ArmTimer();
  if (m_running <= 0) {
    m_running = 0;
    m_flgAnimating = false;
    // The table is shown again only when no item is left running.
    m_host.ShowOverlay(false);
  }
}

void clsAnimate::DrawItem(Record& r) {
  QImage& overlay = m_host.Overlay();
  const int x = r.current.x(), y = r.current.y();
  switch (r.kind) {
    case kPicture:
      m_host.DrawAnimatedPicture(overlay, r.picture, x, y, r.shadowed);
      break;
    case kMasked:
      m_host.DrawAnimatedMasked(overlay, r.masked, x, y, r.shadowed);
      break;
    case kCard:
      m_host.DrawAnimatedCard(overlay, r.card, x, y, r.shadowed, r.colour);
      break;
    case kZoomBox: {
      QPainter painter(&overlay);
      painter.setPen(r.colour);
      // Shrunk by one pixel because a one-pixel outline drawn with drawRect covers one pixel
      // beyond the rectangle's width and height.
      painter.drawRect(r.current.adjusted(0, 0, -1, -1));
      break;
    }
    case kFree:
      break;
  }
}

void clsAnimate::AnimateCallback(int slot) {
  if (slot < 0 || slot >= kRecords) return;
  Record& r = m_records[slot];
  if (r.kind == kFree) return;
  // While the screen is dimmed, the frame is put off without moving the item. A timed item's start
  // tick stays fixed, so it jumps ahead when drawing resumes.
  if (m_host.IsScreenDimmed()) {
    ScheduleFrame(slot, r.interval);
    return;
  }
  const long t = m_host.TickCount();
  const double delay = m_host.DelaySeconds() > 0 ? m_host.DelaySeconds() : 1.0;
  // The pace in pixels per second, for example speed 300 with a 1.5 s delay gives 300 / 0.5 = 600.
  const double rate = r.speed / (delay / 3.0);

  if (r.timed && !r.firstFrame) {
    const QRect before = r.current;
    // The fraction of the duration elapsed, capped at 1. For example, with dx 300 at f 0.5, the
    // item is 150 pixels past its start.
    const double f = r.duration > 0 ? std::min(1.0, (t - r.startTick) / r.duration) : 1.0;
    const int x1 = r.fromX + static_cast<int>(std::lround(r.dx * f));
    const int y1 = r.fromY + static_cast<int>(std::lround(r.dy * f));
    int w = r.startW, h = r.startH;
    if (r.kind == kZoomBox) {
      w = r.startW + static_cast<int>(std::lround((r.endW - r.startW) * f));
      h = r.startH + static_cast<int>(std::lround((r.endH - r.startH) * f));
    }
    const QRect next(x1, y1, w, h);
    // Too small a step is not worth a frame.
    const bool done = t >= r.startTick + r.duration;
    // Unless the time is up, a frame that moved less than minStep on both axes is skipped and
    // retried one interval later.
    if (!done && std::abs(next.x() - before.x()) < r.minStep && std::abs(next.y() - before.y()) < r.minStep) {
      ScheduleFrame(slot, r.interval);
      return;
    }
    r.previous = before;
    r.current = next;
  }
  if (r.timed && r.firstFrame) {
    r.startTick = t;
    // The duration is distance over pace. A move of dx 300, dy 400 is 500 pixels, which at 600
    // px/s takes about 833 ms.
    r.duration = rate > 0 ? std::sqrt(double(r.dx) * r.dx + double(r.dy) * r.dy) / rate * 1000.0 : 0;
    // The minimum step grows with paint cost and load: a 30 ms paint time with 3 items running
    // gives 6 pixels.
    r.minStep = m_host.AveragePaintTime() * m_running / 15.0;
    // For example, 6 * 8 / (600 * 1.5) * 1000 gives about 53 ms, and the result is never below 5
    // ms.
    const double interval = r.minStep * 8.0 / (rate * delay) * 1000.0;
    r.interval = std::max(5, static_cast<int>(interval));
    if (r.fixedInterval != kNone) r.interval = r.fixedInterval;
  } else if (!r.timed && r.firstFrame) {
    r.interval = r.fixedInterval != kNone ? r.fixedInterval : kFrameInterval;
  }

  // A timed item never finishes on its first frame, so it is drawn at least once.
  if (r.timed)
    r.finished = !r.firstFrame && t >= r.startTick + r.duration;
  else
    r.finished = r.frame >= r.frameCount && !r.repeat;
  // Rounding and skipped steps can leave the item short, so the last frame snaps it to the target.
  if (r.finished && r.timed && r.drawLastFrame) {
    // The last frame shows the item exactly at its target.
    r.current.moveTo(r.toX, r.toY);
    if (r.kind == kZoomBox) r.current.setSize(QSize(r.endW, r.endH));
  }

  // The frame: erase where the item was and is, then draw it.
  const QRect dirty = r.previous.united(r.current).adjusted(-10, -10, 10, 10);
  const QRect area = dirty.intersected(m_host.StaticView().rect());
  QImage& overlay = m_host.Overlay();
  // The table is copied back only while the overlay has the table's size.
  if (!area.isEmpty() && overlay.size() == m_host.StaticView().size()) {
    QPainter painter(&overlay);
    // Source mode replaces the overlay's pixels instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), m_host.StaticView(), area);
  }
  // A finished item without a last frame is not drawn, so the restore above erases it.
  if (!(r.finished && !r.drawLastFrame)) DrawItem(r);
  m_host.OverlayChanged(area);

  if (r.finished) {
    // A pie is a masked item whose suffix after '@' starts with "Pie".
    const bool pie = r.kind == kMasked && r.name.section('@', 1).startsWith("Pie");
    const int toX = r.toX, toY = r.toY;
    // The splat runs before the slot is freed, so the item still counts as running while it plays.
    if (pie) m_host.PieSplat(toX, toY);
    FreeSlot(slot);
    return;
  }
  ScheduleFrame(slot, r.interval);
  ++r.frame;
  if (r.repeat && r.frame >= r.frameCount) r.frame = 0;
  // Cleared last, so the timing worked out above governs the following frames.
  r.firstFrame = false;
}

}  // namespace fh
