#pragma once
// The drawing scale of the table and the text helpers every table element
// shares: fonts given in points for a 90 pixels-per-inch screen, and the
// program's colours (red in the low byte, as the core keeps them).
#include <QColor>
#include <QFont>
#include <QString>

namespace fh {

// The drawing scale and the card scale that suit a view size. Both are 1
// when graphics are not scaled.
struct ScaleChoice {
  float drawScale = 1.0f;
  float cardScale = 1.0f;
};
ScaleChoice ChooseScale(int viewWidth, int viewHeight, bool scaleGraphics);

// A point size given for 90 pixels per inch, for the screen in use.
double ScaleFontSize(double points);

// A font of the table: `points` are meant for 90 pixels per inch, so the font
// is sized in pixels and looks the same on any screen and on off-screen
// surfaces. Missing families fall back to a sans-serif face.
QFont TableFont(const QString& family, double points, bool bold);

// A colour the core keeps as red | green << 8 | blue << 16.
QColor ColorFromRgb(int rgb);

inline const QColor kNavy(0, 0, 128);
inline const QColor kLightYellow(255, 255, 97);
inline const QColor kDarkBrass(58, 46, 16);

}  // namespace fh
