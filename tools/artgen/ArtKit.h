#pragma once
// Shared tools of the art generator: canvases, saving under the table's file
// names, suit shapes, brass and felt surfaces, fonts.
//
// Pictures that the table draws through a mask are painted on pure black,
// which is both their top-left colour and the colour the table treats as
// transparent; nothing inside them is pure black.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <random>

namespace art {

// Where the pictures go and what was written.
class Output {
 public:
  explicit Output(const QString& root) : m_root(root) {}
  // Saves under a relative name such as "Images/BrassFrame.gif". A ".jpg"
  // is written as JPEG; any other name holds PNG data, which the program
  // reads by content whatever the extension. Only a ".png" keeps its
  // transparency (the desktop's icons); the table's pictures are opaque.
  bool Save(const QImage& image, const QString& relative);
  const QString& Root() const { return m_root; }
  int Written() const { return m_written; }
  bool Failed() const { return m_failed; }

 private:
  QString m_root;
  int m_written = 0;
  bool m_failed = false;
};

// A transparent canvas with antialiased painting.
QImage Canvas(int width, int height);
void Smooth(QPainter& p);
// Flattens onto pure black for pictures drawn through a mask.
QImage OnBlack(const QImage& image);
// Flattens onto a colour (opaque pictures).
QImage Flatten(const QImage& image, QColor background);

enum Suit { kDiamonds = 0, kClubs = 1, kHearts = 2, kSpades = 3 };
// The suit's shape filling the rectangle.
QPainterPath SuitPath(int suit, const QRectF& box);
bool IsRed(int suit);
QColor SuitColor(int suit);

// Fonts: DejaVu is required; the generator stops without it.
bool FontsAvailable();
QFont SansFont(double pixelSize, bool bold = true, bool condensed = false);
QFont SerifFont(double pixelSize, bool bold = true);

// A brass surface: vertical gradient with a highlight band.
QLinearGradient BrassGradient(const QRectF& box, bool darker = false);
// A bevelled brass rounded rectangle.
void DrawBrassPlate(QPainter& p, const QRectF& box, double radius, bool darker = false);

// Tileable value noise in 0..1, periodic over the image size.
class TileNoise {
 public:
  TileNoise(int width, int height, int cells, std::uint32_t seed);
  double At(int x, int y) const;

 private:
  int m_width, m_height, m_cells;
  std::vector<double> m_grid;
};

// Felt: a colour with fine, tileable grain.
QImage FeltTile(int size, QColor base, std::uint32_t seed);

}  // namespace art
