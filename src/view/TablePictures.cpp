/*
 * Draws and rescales picture slots. A slot without a cut-out is blitted as its plain picture; one
 * with a cut-out is drawn through the cut-out. Rescaling a transparent slot rebuilds its picture
 * and mask from the scaled cut-out, so all three keep one size.
 */
#include "view/TablePictures.h"

#include <QPainter>

#include "view/Raster.h"

namespace fh {

void DrawSlot(QImage& dest, const PictureSlot& slot, int x, int y) {
  // An empty picture or destination draws nothing.
  if (slot.image.isNull() || dest.isNull()) return;
  if (slot.cutout.isNull()) {
    BlitPicture(dest, slot.image, x, y);
    return;
  }
  DrawCutout(dest, slot.cutout, x, y);
}

void ScaleSlot(PictureSlot& slot, int width, int height) {
  // Zero or negative sizes and empty slots leave the slot as it was.
  if (slot.image.isNull() || width <= 0 || height <= 0) return;
  if (slot.cutout.isNull()) {
    const QImage scaled =
        slot.image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An alpha channel that survives scaling is kept; otherwise the picture goes to the opaque
    // surface format. The mask is cleared because plain pictures draw without one.
    slot.image = scaled.hasAlphaChannel() ? scaled : scaled.convertToFormat(kSurfaceFormat);
    slot.mask = QImage();
    return;
  }
  slot.cutout = slot.cutout.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The opaque picture is the cut-out painted over black. The painter is scoped so it ends before
  // the mask is built.
  slot.image = QImage(width, height, kSurfaceFormat);
  slot.image.fill(Qt::black);
  {
    QPainter painter(&slot.image);
    painter.drawImage(0, 0, slot.cutout);
  }
  slot.mask = QImage(width, height, kSurfaceFormat);
  for (int y = 0; y < height; ++y) {
    const auto* c = reinterpret_cast<const QRgb*>(slot.cutout.constScanLine(y));
    auto* m = reinterpret_cast<QRgb*>(slot.mask.scanLine(y));
    // The mask is white where the cut-out's alpha is under 128 (mostly see-through) and black
    // elsewhere.
    for (int x = 0; x < width; ++x) m[x] = qAlpha(c[x]) < 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  }
}

}  // namespace fh
