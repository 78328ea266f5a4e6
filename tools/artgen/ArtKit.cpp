/*
 * Implements the generator's shared painting tools. Output::Save writes each picture under its
 * root, creating folders and counting writes and failures. Canvas and Smooth give transparent
 * antialiased surfaces, and Flatten or OnBlack makes them opaque before saving. SuitPath maps each
 * suit's shape from unit coordinates into a box. The font, brass and felt helpers supply text,
 * metal plates and tileable cloth; FeltTile mixes three TileNoise layers with per-pixel grain.
 */
#include "ArtKit.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>
#include <cmath>
#include <cstdio>

namespace art {

bool Output::Save(const QImage& image, const QString& relative) {
  const QString path = m_root + "/" + relative;
  // Creates every missing folder on the way, for example icons/hicolor/48x48/apps, before the
  // writer opens the file.
  QDir().mkpath(QFileInfo(path).absolutePath());
  const bool jpeg = relative.endsWith(".jpg", Qt::CaseInsensitive);
  // Every name that is not .jpg gets PNG data, so a ".gif" name holds PNG bytes.
  QImageWriter writer(path, jpeg ? "jpg" : "png");
  if (jpeg) writer.setQuality(92);
  const bool keepAlpha = relative.endsWith(".png", Qt::CaseInsensitive);
  // Only .png names keep alpha; everything else is converted to opaque RGB32, dropping
  // transparency.
  const QImage written = image.convertToFormat(keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // A failed write is reported and remembered in m_failed, and saving continues, so a caller can
  // check Failed() once after all pictures.
  if (!writer.write(written)) {
    std::fprintf(stderr, "artgen: could not write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    m_failed = true;
    return false;
  }
  ++m_written;
  return true;
}

QImage Canvas(int width, int height) {
  // QImage leaves new pixels undefined, so the fill to transparent is needed before painting.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage Flatten(const QImage& image, QColor background) {
  // Transparent pixels of `image` become `background`, and antialiased edges blend into it.
  QImage out(image.size(), QImage::Format_RGB32);
  out.fill(background);
  QPainter p(&out);
  p.drawImage(0, 0, image);
  return out;
}

QImage OnBlack(const QImage& image) { return Flatten(image, QColor(0, 0, 0)); }

QPainterPath SuitPath(int suit, const QRectF& b) {
  // Maps unit coordinates into `b`; for b = (10, 20, 40 wide, 60 high), pt(0.5, 1.0) gives (30,
  // 80).
  auto pt = [&](double x, double y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
  QPainterPath path;
  // Winding fill makes the overlapping club circles, centre ellipse and stem fill as one union
  // instead of cancelling where they overlap.
  path.setFillRule(Qt::WindingFill);
  switch (suit) {
    case kDiamonds:
      path.moveTo(pt(0.5, 0.0));
      path.quadTo(pt(0.70, 0.28), pt(0.92, 0.5));
      path.quadTo(pt(0.70, 0.72), pt(0.5, 1.0));
      path.quadTo(pt(0.30, 0.72), pt(0.08, 0.5));
      path.quadTo(pt(0.30, 0.28), pt(0.5, 0.0));
      break;
    case kHearts:
      path.moveTo(pt(0.5, 1.0));
      path.cubicTo(pt(0.38, 0.84), pt(0.0, 0.62), pt(0.0, 0.31));
      path.cubicTo(pt(0.0, 0.11), pt(0.14, 0.0), pt(0.28, 0.0));
      path.cubicTo(pt(0.40, 0.0), pt(0.48, 0.08), pt(0.5, 0.19));
      path.cubicTo(pt(0.52, 0.08), pt(0.60, 0.0), pt(0.72, 0.0));
      path.cubicTo(pt(0.86, 0.0), pt(1.0, 0.11), pt(1.0, 0.31));
      path.cubicTo(pt(1.0, 0.62), pt(0.62, 0.84), pt(0.5, 1.0));
      break;
    case kSpades:
      path.moveTo(pt(0.5, 0.0));
      path.cubicTo(pt(0.62, 0.17), pt(1.0, 0.38), pt(1.0, 0.61));
      path.cubicTo(pt(1.0, 0.79), pt(0.87, 0.86), pt(0.73, 0.86));
      path.cubicTo(pt(0.63, 0.86), pt(0.56, 0.81), pt(0.53, 0.75));
      path.cubicTo(pt(0.54, 0.88), pt(0.60, 0.96), pt(0.70, 1.0));
      path.lineTo(pt(0.30, 1.0));
      path.cubicTo(pt(0.40, 0.96), pt(0.46, 0.88), pt(0.47, 0.75));
      path.cubicTo(pt(0.44, 0.81), pt(0.37, 0.86), pt(0.27, 0.86));
      path.cubicTo(pt(0.13, 0.86), pt(0.0, 0.79), pt(0.0, 0.61));
      path.cubicTo(pt(0.0, 0.38), pt(0.38, 0.17), pt(0.5, 0.0));
      break;
    // Any value other than the three suits above is drawn as a club.
    default: {  // clubs
      const double r = 0.235;
      auto circle = [&](double cx, double cy) {
        path.addEllipse(QRectF(pt(cx - r, cy - r), pt(cx + r, cy + r)));
      };
      circle(0.5, 0.25);
      circle(0.25, 0.58);
      circle(0.75, 0.58);
      path.addEllipse(QRectF(pt(0.36, 0.38), pt(0.64, 0.66)));
      QPainterPath stem;
      stem.moveTo(pt(0.46, 0.55));
      stem.cubicTo(pt(0.46, 0.80), pt(0.40, 0.94), pt(0.29, 1.0));
      stem.lineTo(pt(0.71, 1.0));
      stem.cubicTo(pt(0.60, 0.94), pt(0.54, 0.80), pt(0.54, 0.55));
      stem.closeSubpath();
      path.addPath(stem);
      break;
    }
  }
  path.closeSubpath();
  return path;
}

bool IsRed(int suit) { return suit == kDiamonds || suit == kHearts; }

QColor SuitColor(int suit) { return IsRed(suit) ? QColor(204, 22, 38) : QColor(26, 28, 36); }

bool FontsAvailable() {
  const QStringList families = QFontDatabase::families();
  // Both families must be present; with either missing the result is false.
  return families.contains("DejaVu Sans") && families.contains("DejaVu Serif");
}

QFont SansFont(double pixelSize, bool bold, bool condensed) {
  QFont font(condensed ? "DejaVu Sans Condensed" : "DejaVu Sans");
  // Without the condensed family, plain DejaVu Sans is narrowed through the font's stretch
  // instead.
  if (condensed && !QFontDatabase::families().contains("DejaVu Sans Condensed")) {
    font = QFont("DejaVu Sans");
    font.setStretch(QFont::Condensed);
  }
  // Rounds to whole pixels with a floor of 1, so 0.4 gives 1 and 12.5 gives 13.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  // No hinting keeps glyph outlines unsnapped, so the shapes scale evenly at any size.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont SerifFont(double pixelSize, bool bold) {
  QFont font("DejaVu Serif");
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QLinearGradient BrassGradient(const QRectF& box, bool darker) {
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  // `darker` lowers every channel of every stop by 30; the smallest channel, 38, stays positive at
  // 8.
  const int d = darker ? 30 : 0;
  g.setColorAt(0.0, QColor(250 - d, 226 - d, 150 - d));
  g.setColorAt(0.18, QColor(226 - d, 184 - d, 92 - d));
  g.setColorAt(0.55, QColor(178 - d, 132 - d, 52 - d));
  g.setColorAt(0.85, QColor(150 - d, 106 - d, 38 - d));
  g.setColorAt(1.0, QColor(196 - d, 154 - d, 72 - d));
  return g;
}

void DrawBrassPlate(QPainter& p, const QRectF& box, double radius, bool darker) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 48, 14));
  p.drawRoundedRect(box, radius, radius);
  // The 1-unit inset leaves the dark fill showing as a thin rim around the brass.
  const QRectF inner = box.adjusted(1, 1, -1, -1);
  p.setBrush(BrassGradient(inner, darker));
  p.drawRoundedRect(inner, std::max(0.0, radius - 1), std::max(0.0, radius - 1));
  // A soft highlight along the top edge.
  QLinearGradient shine(inner.topLeft(), QPointF(inner.left(), inner.top() + inner.height() * 0.5));
  shine.setColorAt(0.0, QColor(255, 250, 220, 120));
  shine.setColorAt(1.0, QColor(255, 250, 220, 0));
  p.setBrush(shine);
  // The highlight band covers the top 55% of the inner plate, less 1 unit, and fades out by its
  // middle.
  p.drawRoundedRect(inner.adjusted(1, 1, -1, -inner.height() * 0.45), std::max(0.0, radius - 2),
                    std::max(0.0, radius - 2));
  p.restore();
}

TileNoise::TileNoise(int width, int height, int cells, std::uint32_t seed)
    : m_width(width), m_height(height), m_cells(cells), m_grid(static_cast<size_t>(cells * cells)) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (double& v : m_grid) v = unit(rng);
}

double TileNoise::At(int x, int y) const {
  // Pixel to grid coordinate: with width 256 and 4 cells, x = 96 gives gx = 1.5, between cells 1
  // and 2.
  const double gx = static_cast<double>(x) * m_cells / m_width;
  const double gy = static_cast<double>(y) * m_cells / m_height;
  const int x0 = static_cast<int>(std::floor(gx)), y0 = static_cast<int>(std::floor(gy));
  const double fx = gx - x0, fy = gy - y0;
  auto cell = [&](int cx, int cy) {
    // Wraps indices, including negative ones, so the right edge reads column 0 again and the noise
    // tiles. With 4 cells, 4 maps to 0 and -1 maps to 3.
    cx = ((cx % m_cells) + m_cells) % m_cells;
    cy = ((cy % m_cells) + m_cells) % m_cells;
    return m_grid[static_cast<size_t>(cy * m_cells + cx)];
  };
  // Smoothstep weighting has zero slope at grid points, so cell borders leave no visible creases.
  auto ease = [](double t) { return t * t * (3 - 2 * t); };
  const double sx = ease(fx), sy = ease(fy);
  const double top = cell(x0, y0) * (1 - sx) + cell(x0 + 1, y0) * sx;
  const double bottom = cell(x0, y0 + 1) * (1 - sx) + cell(x0 + 1, y0 + 1) * sx;
  // Bilinear mix of the four surrounding values with eased weights, so the result stays within
  // 0..1.
  return top * (1 - sy) + bottom * sy;
}

QImage FeltTile(int size, QColor base, std::uint32_t seed) {
  QImage image(size, size, QImage::Format_RGB32);
  // Three layers of 4, 16 and 64 cells with distinct seeds give broad, medium and fine variation.
  const TileNoise broad(size, size, 4, seed), medium(size, size, 16, seed + 1), fine(size, size, 64, seed + 2);
  std::mt19937 rng(seed + 3);
  std::uniform_real_distribution<double> grain(-1.0, 1.0);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) {
      // Each noise term lies within ±half its weight, so n stays within about ±0.585. That gives f
      // roughly 0.906..1.094, under ±10% brightness change.
      const double n = 0.45 * (broad.At(x, y) - 0.5) + 0.35 * (medium.At(x, y) - 0.5) +
                       0.25 * (fine.At(x, y) - 0.5) + 0.06 * grain(rng);
      const double f = 1.0 + 0.16 * n;
      // Scales each channel of `base` by f and clamps it to 0..255.
      auto ch = [&](int c) { return std::clamp(static_cast<int>(std::lround(c * f)), 0, 255); };
      line[x] = qRgb(ch(base.red()), ch(base.green()), ch(base.blue()));
    }
  }
  return image;
}

}  // namespace art
