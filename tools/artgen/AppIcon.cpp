// The program's icon: a card back and the high joker fanned on a felt tile,
// at every size the desktop asks for.
#include <algorithm>

#include "Art.h"

namespace art {

const QColor kIconFelt(26, 112, 64);

namespace {

// The sizes of the desktop's icon theme folders ("hicolor/<n>x<n>/apps").
constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The icon is drawn on a 64-unit square and scaled to the size asked for.
constexpr double kDesignSize = 64.0;
// The share of the tile's side left around the cards on each edge.
constexpr double kCardMargin = 0.08;

}  // namespace

QImage ProgramIcon(int size) {
  // The cards are painted at a resolution that keeps them sharp when large.
  const double detail = std::max(1.0, size / kDesignSize);
  const int cardW = static_cast<int>(107 * detail), cardH = static_cast<int>(144 * detail);
  QImage image = Canvas(size, size);
  QPainter p(&image);
  Smooth(p);
  p.scale(size / kDesignSize, size / kDesignSize);
  p.save();
  p.translate(32, 34);
  p.rotate(-12);
  p.drawImage(QRectF(-22, -29, 44, 59), PaintCardBack(0, cardW, cardH));
  p.restore();
  p.translate(38, 30);
  p.rotate(10);
  p.drawImage(QRectF(-20, -27, 41, 55), PaintCard(ModernStyle(), kSpades, 13, cardW, cardH));
  return image;
}

void MakeDesktopIcons(Output& out, const QString& appId) {
  for (int size : kDesktopIconSizes) {
    QImage tile = Canvas(size, size);
    QPainter p(&tile);
    Smooth(p);
    const double inset = size / 32.0, radius = size / 6.0;
    p.setPen(Qt::NoPen);
    p.setBrush(kIconFelt);
    p.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), radius, radius);
    // The fanned cards stay inside the tile.
    const double margin = size * kCardMargin;
    p.drawImage(QRectF(margin, margin, size - 2 * margin, size - 2 * margin), ProgramIcon(size));
    p.end();
    const QString folder = QString("icons/hicolor/%1x%1/apps/").arg(size);
    out.Save(tile, folder + appId + ".png");
  }
}

}  // namespace art
