/*
 * Picks the table's drawing and card scale from the view size and sizes fonts and colours for a 90
 * pixels-per-inch design. The scale steps up with the view: under 600 wide shrinks cards only,
 * larger views reach 1.5 and then 2.
 */
#include "view/ViewScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace fh {

ScaleChoice ChooseScale(int viewWidth, int viewHeight, bool scaleGraphics) {
  if (!scaleGraphics) return {};
  if (viewWidth < 600) return {0.75f, 1.0f};
  // For 1200 by 800, no earlier test holds and 1200 is under 1500, so both scales are 1.5.
  if (viewWidth <= 750 || viewHeight < 400) return {1.0f, 1.0f};
  if (viewWidth < 1000 || viewHeight < 550) return {1.0f, 1.0f};
  if (viewWidth < 1500 || viewHeight < 700) return {1.5f, 1.5f};
  return {2.0f, 2.0f};
}

double ScaleFontSize(double points) {
  double dpi = 96.0;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInch();
  if (dpi <= 0) dpi = 96.0;
  // At 96 logical dots per inch, 12 points become 12 × 90 / 96 = 11.25.
  return points * 90.0 / dpi;
}

QFont TableFont(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  // At 90 pixels per inch a point is 90 / 72 pixels.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 90.0 / 72.0))));
  font.setBold(bold);
  return font;
}

// 0x0000FF gives pure red, because red is taken from the low byte.
QColor ColorFromRgb(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

}  // namespace fh
