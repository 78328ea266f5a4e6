#include "view/TablePictures.h"

#include <QPainter>

namespace fh {

QImage ToSurface(const QImage& image) {
  if (image.isNull() || image.format() == kSurfaceFormat) return image;
  if (!image.hasAlphaChannel()) return image.convertToFormat(kSurfaceFormat);
  // Transparent pixels of a picture without a mask show as black.
  QImage flat(image.size(), kSurfaceFormat);
  flat.fill(Qt::black);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  return flat;
}

MaskedPicture MakeMasked(const QImage& image, QRgb transparent) {
  MaskedPicture out;
  if (image.isNull()) return out;
  out.picture = ToSurface(image);
  out.mask = QImage(out.picture.size(), kSurfaceFormat);
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  const quint32 key = transparent & 0xffffffu;
  for (int row = 0; row < source.height(); ++row) {
    const auto* src = reinterpret_cast<const quint32*>(source.constScanLine(row));
    auto* pic = reinterpret_cast<quint32*>(out.picture.scanLine(row));
    auto* mask = reinterpret_cast<quint32*>(out.mask.scanLine(row));
    for (int col = 0; col < source.width(); ++col) {
      // A see-through pixel of the file counts as transparent too.
      const bool clear = (src[col] & 0xffffffu) == key || qAlpha(src[col]) < 128;
      mask[col] = clear ? 0xffffffffu : 0xff000000u;
      if (clear) pic[col] = 0xff000000u;
    }
  }
  return out;
}

MaskedPicture MakeMaskedFromCorner(const QImage& image) {
  if (image.isNull()) return {};
  return MakeMasked(image, image.pixel(0, 0));
}

}  // namespace fh
