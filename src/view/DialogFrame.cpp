/*
 * Draws the skinned dialog frame into an offscreen image, which the window then copies to the
 * screen. LoadDialogPictures fills a DialogPictures through the skin manager. DrawDialogFrame
 * paints, in order: the background, the top, side and bottom edges, the corner piece, the caption,
 * the control shadows and brass buttons, and finally the close box and crown. InDialogCloseArea
 * tests a point against the same close-box geometry. SkinnedDialog calls DrawDialogFrame on every
 * paint. Its mouse handlers close the dialog on a press in the close area, or drag the window by a
 * press above the top edge's height.
 */
#include "view/DialogFrame.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

#include "media/SkinManager.h"
#include "view/BrassButton.h"
#include "view/Raster.h"
#include "view/TablePictures.h"
#include "view/ViewScale.h"

namespace fh {

namespace {

// A slot without a picture has a null image, whose width and height are 0, so a missing edge takes
// no room in the layout.
int W(const PictureSlot& slot) { return slot.image.width(); }
int H(const PictureSlot& slot) { return slot.image.height(); }

// Copies a horizontal edge: 25-pixel ends and a stretched middle when the
// span is wider than the picture, else the picture at its own size.
void DrawHorizontalEdge(QImage& surface, const QImage& edge, int y, int spanWidth) {
  if (edge.isNull()) return;
  QPainter painter(&surface);
  // The three-piece stretch needs the picture wider than 50 so that the middle source strip has a
  // width. For example, a 200-wide edge over a 500 span copies ends at 0..25 and 475..500 and
  // stretches source 25..175 over 25..475. Otherwise the picture is drawn unscaled from x 0.
  if (spanWidth > edge.width() && edge.width() > 50) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, y), edge, QRect(0, 0, 25, edge.height()));
    painter.drawImage(QPoint(spanWidth - 25, y), edge, QRect(edge.width() - 25, 0, 25, edge.height()));
    painter.drawImage(QRect(25, y, spanWidth - 50, edge.height()), edge,
                      QRect(25, 0, edge.width() - 50, edge.height()));
  } else {
    painter.drawImage(QPoint(0, y), edge);
  }
}

void DrawVerticalEdge(QImage& surface, const QImage& edge, int x, int top, int spanHeight) {
  if (edge.isNull()) return;
  QPainter painter(&surface);
  // The stretched edge is spanHeight minus top tall, so it ends at the surface's bottom: with top
  // 20 and span 300 it covers 20..300.
  if (spanHeight > edge.height())
    painter.drawImage(QRect(x, top, edge.width(), spanHeight - top), edge);
  else
    painter.drawImage(QPoint(x, top), edge);
}

}  // namespace

void LoadDialogPictures(SkinManager& skins, DialogPictures& p) {
  // Only the background and top pictures decide `loaded`; other missing pieces simply draw nothing
  // and measure 0.
  skins.SafeFindLoadPicture(p.back, "\\Images\\frmDialogBack.jpg", true);
  skins.SafeFindLoadPicture(p.top, "\\Images\\frmDialogTop.gif", true);
  skins.SafeFindLoadPicture(p.left, "\\Images\\frmDialogLeft.gif", true);
  skins.SafeFindLoadPicture(p.right, "\\Images\\frmDialogRight.gif", true);
  skins.SafeFindLoadPicture(p.bottom, "\\Images\\frmDialogBottom.gif", true);
  skins.SafeFindLoadPicture(p.bottomRight, "\\Images\\frmDialogBottomRight.gif", true);
  skins.SafeFindLoadPicture(p.close, "\\Images\\frmDialogClose.gif", true);
  skins.SafeFindLoadPicture(p.crown, "\\Images\\frmCrown.gif", true);
  p.loaded = p.top.HasPicture() && p.back.HasPicture();
}

void DrawDialogFrame(QImage& surface, const QWidget& window, const DialogLook& look, bool withShadows) {
  if (!look.pictures) return;
  const DialogPictures& p = *look.pictures;
  const QSize inner = window.size();
  // The surface is reallocated only on a size change; paintEvent passes an empty image, so it is
  // made afresh at each paint. The fill shows wherever pictures are missing.
  if (surface.size() != inner) surface = QImage(inner, QImage::Format_RGB32);
  surface.fill(QColor(40, 36, 30));
  const QString caption = window.windowTitle();
  const bool hasCaption = !caption.isEmpty();
  const int sw = inner.width(), sh = inner.height();
  const int topH = H(p.top), leftW = W(p.left), rightW = W(p.right), bottomH = H(p.bottom);
  // Without a caption the top edge is drawn at minus half its height, so only its lower half
  // shows. With a 40-pixel top, it is drawn at y -20 and the background starts at 20.
  const int topShown = hasCaption ? topH : topH / 2;
  {
    // The background over the inside.
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!p.back.image.isNull()) {
      // The test uses the top picture's width; the background is stretched over the inside between
      // the four edges.
      if (sw > W(p.top))
        painter.drawImage(QRect(leftW, topShown, sw - leftW - rightW, sh - topShown - bottomH), p.back.image);
      else
        painter.drawImage(QPoint(leftW, topShown), p.back.image);
    }
  }
  DrawHorizontalEdge(surface, p.top.image, hasCaption ? 0 : -topH / 2, sw);
  // Three one-pixel rows, lightening from black, give the cut top edge of a captionless window a
  // border.
  if (!hasCaption) {
    QPainter painter(&surface);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, sw, 0);
    painter.setPen(QColor(28, 28, 28));
    painter.drawLine(0, 1, sw, 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(0, 2, sw, 2);
  }
  // Both side edges start below the shown top. The bottom edge is drawn after them, so it overlaps
  // their lower ends, and the corner piece goes on last.
  DrawVerticalEdge(surface, p.left.image, 0, topShown, sh);
  DrawVerticalEdge(surface, p.right.image, sw - rightW, topShown, sh);
  DrawHorizontalEdge(surface, p.bottom.image, sh - bottomH, sw);
  DrawSlot(surface, p.bottomRight, sw - W(p.bottomRight), sh - H(p.bottomRight));

  if (hasCaption) {
    // The title, as large as fits, shadowed.
    QPainter painter(&surface);
    // The font shrinks a point at a time from 16 until the caption fits the width less 70,
    // stopping at 6 points even if it still does not fit.
    double points = 16;
    QFont font = TableFont("Comic Sans MS", points, false);
    while (points > 6 && QFontMetrics(font).horizontalAdvance(caption) > sw - 70)
      font = TableFont("Comic Sans MS", --points, false);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int x = (sw - metrics.horizontalAdvance(caption)) / 2;
    // The caption is centred in the top edge and lifted 4 pixels. The black copy sits 2 left and 2
    // down and the white one 1 right and 1 up, giving a shadow offset 3 pixels each way.
    const int y = (topH - metrics.height()) / 2 - 4;
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x - 2, y + 2 + metrics.ascent()), caption);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(x + 1, y - 1 + metrics.ascent()), caption);
  }

  // Only direct, visible child widgets count. A shadow is drawn when shadows are wanted and
  // enabled and the lower-case object name starts with one of these prefixes, except for three
  // named buttons. A button's shadow is drawn before the button itself, so the button covers it.
  const QStringList shadowed = {"but", "lst", "cmb", "scr", "txt", "chk", "pic"};
  for (QObject* child : window.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || !control->isVisible()) continue;
    const QString name = control->objectName().toLower();
    const bool isButton = name.startsWith("but");
    if (withShadows && look.win32 && look.win32->m_flgDrawShadows &&
        std::any_of(shadowed.begin(), shadowed.end(), [&](const QString& p) { return name.startsWith(p); }) &&
        name != "butspecial" && name != "butgame1" && name != "butgame2")
      look.win32->DrawShadow(surface, control->x(), control->y(), control->width(), control->height(), 8);
    // Every visible "but" child gets the hand cursor, but only a BrassButton is painted into the
    // surface.
    if (isButton) {
      control->setCursor(Qt::PointingHandCursor);
      auto* brass = qobject_cast<BrassButton*>(control);
      if (brass && look.buttons) DrawButtonControl(*look.buttons, surface, *brass, false);
    }
  }

  // The game-variation chooser gets neither a close box nor a crown. InDialogCloseArea rejects the
  // same caption, so a press there does not close that window.
  if (hasCaption && caption != "Select the Game Variation to Play") {
    if (look.win32 && p.close.HasPicture())
      look.win32->BlitRoundedWithShadow(surface, p.close.image, sw - W(p.close) - rightW + 8, 7, 8, 1);
    if (look.win32 && p.crown.HasPicture())
      look.win32->BlitMaskedWithShadow(surface, p.crown, leftW, (H(p.close) - H(p.crown)) / 2 + 7, 92, 2);
  }
}

bool InDialogCloseArea(const QWidget& window, const DialogLook& look, const QPoint& at) {
  if (!look.pictures) return false;
  const QString caption = window.windowTitle();
  if (caption.isEmpty() || caption == "Select the Game Variation to Play") return false;
  const DialogPictures& p = *look.pictures;
  // The hit area starts 16 pixels left of where the close box is drawn and reaches the window's
  // right edge. It runs down to the close box's height plus 7.
  return at.x() > window.width() - W(p.close) - W(p.right) - 8 && at.y() < H(p.close) + 7;
}

// The frameless flag leaves the painted picture as the window's only frame.
SkinnedDialog::SkinnedDialog(const DialogLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_look(look) {}

// Each edge measure is 0 when no pictures are set, so layouts built on them still work.
int SkinnedDialog::LeftEdge() const { return m_look.pictures ? W(m_look.pictures->left) : 0; }
int SkinnedDialog::RightEdge() const { return m_look.pictures ? W(m_look.pictures->right) : 0; }
int SkinnedDialog::TopEdge() const { return m_look.pictures ? H(m_look.pictures->top) : 0; }
int SkinnedDialog::BottomEdge() const { return m_look.pictures ? H(m_look.pictures->bottom) : 0; }

void SkinnedDialog::paintEvent(QPaintEvent*) {
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  QPainter painter(this);
  painter.drawImage(0, 0, surface);
}

// The close check comes first, so a press on the close box, which lies in the top strip, closes
// the dialog instead of starting a drag. A drag starts above the full top picture's height, even
// when only half of it shows.
void SkinnedDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (InDialogCloseArea(*this, m_look, at)) {
    reject();
    return;
  }
  if (at.y() < TopEdge()) {
    m_dragging = true;
    m_dragFrom = event->globalPosition().toPoint();
  }
}

// Global positions keep the delta right while the window moves under the cursor; each move is by
// the change since the previous event.
void SkinnedDialog::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging) return;
  const QPoint now = event->globalPosition().toPoint();
  move(pos() + now - m_dragFrom);
  m_dragFrom = now;
}

// Only the left button's release ends a drag, matching the only button that starts one.
void SkinnedDialog::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_dragging = false;
}

}  // namespace fh
