#include "view/TablePictures.h"

#include <QPainter>

#include "view/Raster.h"

namespace fh {

void DrawSlot(QImage& dest, const PictureSlot& slot, int x, int y) {
  if (slot.image.isNull() || dest.isNull()) return;
  if (slot.cutout.isNull()) {
    BlitPicture(dest, slot.image, x, y);
    return;
  }
  QPainter painter(&dest);
  painter.drawImage(x, y, slot.cutout);
}

void ReplaceSlotImage(PictureSlot& slot, const QImage& image) {
  slot.image = image.hasAlphaChannel() || image.format() == kSurfaceFormat
                   ? image
                   : image.convertToFormat(kSurfaceFormat);
  slot.BuildMask();
}

}  // namespace fh
