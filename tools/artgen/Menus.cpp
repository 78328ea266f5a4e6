// The picture menus (game menu, coach, rule sets), the start picture and the
// program's icon.
#include <cmath>

#include "Art.h"

namespace art {

namespace {

constexpr int kTileW = 110, kTileH = 84;
const QColor kCream(246, 234, 196);

// Centres the text's drawn ink, taken from the path's bounding box rather than font metrics, on
// centre. save and restore stop the translation, pen and brush from reaching later drawing.
void DrawText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QBrush& brush) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  p.save();
  p.translate(centre.x() - ink.center().x(), centre.y() - ink.center().y());
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawPath(path);
  p.restore();
}

// A brass-framed tile with a label along the bottom; `icon` paints into the
// area above the label.
template <typename Icon>
QImage Tile(const QString& label, Icon icon) {
  // RGB32 has no alpha, so tiles are fully opaque. The outer fill leaves a 1-pixel dark rim around
  // the brass, and the green inside starts 5 pixels in.
  QImage image(kTileW, kTileH, QImage::Format_RGB32);
  QPainter p(&image);
  Smooth(p);
  p.fillRect(image.rect(), QColor(70, 48, 14));
  p.fillRect(QRectF(1, 1, kTileW - 2, kTileH - 2), BrassGradient(QRectF(0, 0, kTileW, kTileH)));
  QLinearGradient inside(QPointF(0, 5), QPointF(0, kTileH - 5));
  inside.setColorAt(0, QColor(36, 96, 76));
  inside.setColorAt(1, QColor(18, 56, 44));
  p.fillRect(QRectF(5, 5, kTileW - 10, kTileH - 10), inside);
  p.save();
  // The icon gets the band from y 7 to 57. The painter is saved around the call so the icon's
  // transforms and pens cannot move the label.
  icon(p, QRectF(5, 7, kTileW - 10, 50));
  p.restore();
  // Labels longer than nine characters use the smaller size: "Australian" has ten and gets 11,
  // while "New Game" has eight and gets 13.
  DrawText(p, label, SansFont(label.size() > 9 ? 11 : 13, true), QPointF(kTileW / 2.0, 67), kCream);
  p.end();
  return image;
}

void CardFanIcon(QPainter& p, const QRectF& area) {
  // The pivot sits 4 below the icon band, at y 61 in a tile, and each card turns -18, 0 or 18
  // degrees about it. The 52 by 70 rendering is drawn at exactly half size.
  const QPointF base(area.center().x(), area.bottom() + 4);
  const int ranks[3] = {12, 11, 10};
  const int suits[3] = {kSpades, kHearts, kClubs};
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(base);
    p.rotate(-18 + i * 18);
    p.drawImage(QRectF(-13, -44, 26, 35), PaintCard(ModernStyle(), suits[i], ranks[i], 52, 70));
    p.restore();
  }
}

void GearIcon(QPainter& p, const QRectF& area) {
  const QPointF c = area.center();
  QPainterPath gear;
  // Sixteen corners every 22.5 degrees alternate between radius 20 and 16, giving eight teeth.
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8, r = i % 2 ? 16 : 20;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) gear.moveTo(pt); else gear.lineTo(pt);
  }
  gear.closeSubpath();
  gear.addEllipse(c, 7, 7);
  // With odd-even filling, the inner circle added to the same path becomes a hole.
  gear.setFillRule(Qt::OddEvenFill);
  p.setPen(QPen(QColor(70, 48, 14), 1));
  p.setBrush(BrassGradient(area));
  p.drawPath(gear);
}

void QuestionIcon(QPainter& p, const QRectF& area) {
  p.setPen(QPen(QColor(70, 48, 14), 1.5));
  p.setBrush(BrassGradient(area));
  p.drawEllipse(area.center(), 20, 20);
  DrawText(p, "?", SansFont(28, true), area.center(), QColor(40, 30, 10));
}

void DoorIcon(QPainter& p, const QRectF& area) {
  const QPointF c = area.center();
  p.setPen(QPen(QColor(70, 48, 14), 1.5));
  p.setBrush(QColor(150, 100, 50));
  p.drawRect(QRectF(c.x() - 16, c.y() - 22, 22, 44));
  p.setBrush(kCream);
  p.drawEllipse(QPointF(c.x() + 2, c.y()), 2, 2);
  // The arrow starts at x + 4, just past the knob, and ends 25 right of centre, beyond the door's
  // right edge at x + 6. It is drawn after the door so it lies on top.
  QPainterPath arrow;
  arrow.moveTo(c.x() + 4, c.y() - 4);
  arrow.lineTo(c.x() + 14, c.y() - 4);
  arrow.lineTo(c.x() + 14, c.y() - 11);
  arrow.lineTo(c.x() + 25, c.y());
  arrow.lineTo(c.x() + 14, c.y() + 11);
  arrow.lineTo(c.x() + 14, c.y() + 4);
  arrow.lineTo(c.x() + 4, c.y() + 4);
  arrow.closeSubpath();
  p.setBrush(QColor(240, 190, 60));
  p.drawPath(arrow);
}

void TargetIcon(QPainter& p, const QRectF& area) {
  const QPointF c = area.center();
  const QColor colors[3] = {QColor(220, 50, 50), kCream, QColor(220, 50, 50)};
  p.setPen(Qt::NoPen);
  // Radii 21, 14 and 7 are drawn largest first, so each ring covers the middle of the one before.
  for (int i = 0; i < 3; ++i) {
    p.setBrush(colors[i]);
    p.drawEllipse(c, 21 - i * 7.0, 21 - i * 7.0);
  }
  p.setBrush(QColor(240, 190, 60));
  p.drawEllipse(c, 3.5, 3.5);
}

void ScrollIcon(QPainter& p, const QRectF& area) {
  const QPointF c = area.center();
  p.setPen(QPen(QColor(120, 90, 40), 1.2));
  p.setBrush(QColor(250, 240, 210));
  p.drawRect(QRectF(c.x() - 17, c.y() - 19, 34, 38));
  p.setPen(QPen(QColor(150, 140, 120), 1.4));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(c.x() - 11, c.y() - 11 + i * 6), QPointF(c.x() + 11, c.y() - 11 + i * 6));
  p.setPen(QPen(QColor(120, 90, 40), 1.2));
  p.setBrush(QColor(220, 200, 150));
  p.drawRoundedRect(QRectF(c.x() - 20, c.y() - 23, 40, 6), 3, 3);
  p.drawRoundedRect(QRectF(c.x() - 20, c.y() + 17, 40, 6), 3, 3);
}

// A masked picture written before: its black background becomes clear.
void PictureIcon(QPainter& p, const QRectF& area, const QString& picture) {
  // Reads a previously written file from disk. A missing or unreadable file gives a null image,
  // and the tile gets no picture.
  QImage face = QImage(picture).convertToFormat(QImage::Format_ARGB32);
  if (face.isNull()) return;
  // Any pixel whose RGB bits are all zero becomes fully transparent, whatever its alpha. The 44 by
  // 50 box has nearly the shape of the 56 by 64 coach pictures, a ratio of about 0.88 either way.
  for (int y = 0; y < face.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = 0; x < face.width(); ++x)
      if ((line[x] & 0xffffff) == 0) line[x] = 0;
  }
  const QRectF box(area.center().x() - 22, area.top(), 44, 50);
  p.drawImage(box, face);
}

QImage Splash() {
  QImage image(480, 320, QImage::Format_RGB32);
  QPainter p(&image);
  Smooth(p);
  const QImage felt = FeltTile(256, QColor(26, 112, 64), 11);
  // The 256 felt tile is drawn at x 0 and 256 and at y 0 and 256. The second column and row are
  // cut off by the 480 by 320 image.
  for (int y = 0; y < 320; y += 256)
    for (int x = 0; x < 480; x += 256) p.drawImage(x, y, felt);
  QRadialGradient light(QPointF(240, 150), 300);
  light.setColorAt(0, QColor(255, 255, 255, 40));
  light.setColorAt(1, QColor(0, 0, 0, 90));
  p.fillRect(image.rect(), light);
  const int ranks[5] = {9, 9, 13, 9, 9};
  const int suits[5] = {kDiamonds, kHearts, kClubs, kSpades, kClubs};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(240, 250);
    // Five cards turn from -30 to 30 degrees in 15-degree steps about (240, 250). Each is rendered
    // at 107 by 144 and drawn at 71 by 96.
    p.rotate(-30 + i * 15);
    p.drawImage(QRectF(-36, -170, 71, 96), PaintCard(ModernStyle(), suits[i], ranks[i], 107, 144));
    p.restore();
  }
  // This first pass, 2 pixels right and down in translucent black, is a shadow under the gold
  // title drawn next.
  DrawText(p, "Five Hundred", SerifFont(46, true), QPointF(242, 252), QColor(0, 0, 0, 120));
  QLinearGradient gold(QPointF(0, 228), QPointF(0, 274));
  gold.setColorAt(0, QColor(255, 236, 160));
  gold.setColorAt(1, QColor(214, 150, 40));
  DrawText(p, "Five Hundred", SerifFont(46, true), QPointF(240, 250), gold);
  p.end();
  return image;
}

}  // namespace

void MakeMenus(Output& out) {
  const struct {
    const char* name;
    const char* label;
    void (*icon)(QPainter&, const QRectF&);
  } game[] = {{"NewGame", "New Game", CardFanIcon},  {"Practice", "Practice", TargetIcon},
              {"Exit", "Exit", DoorIcon},            {"Settings", "Settings", GearIcon},
              {"History", "History", ScrollIcon},    {"Help", "Help", QuestionIcon}};
  // Each game entry is a plain function pointer, which the Tile template takes as its icon.
  for (const auto& item : game) out.Save(Tile(item.label, item.icon), QString("Images/butGameMenu") + item.name + ".gif");

  // The coaches show their own pictures, painted just before.
  const QString images = out.Root() + "/Images/";
  // PictureIcon reads picCoachWisp.gif and picCoachProfessor.gif, which MakeTableImages saves.
  // They must already exist under out.Root(), or these tiles show only their labels.
  out.Save(Tile("Wisp", [&](QPainter& p, const QRectF& a) { PictureIcon(p, a, images + "picCoachWisp.gif"); }),
           "Images/butCoachWisp.gif");
  out.Save(Tile("Coach", [&](QPainter& p, const QRectF& a) { PictureIcon(p, a, images + "picCoachProfessor.gif"); }),
           "Images/butCoachCoach.gif");

  const struct {
    const char* name;
    const char* line;
  } rules[] = {{"Australian", "43 cards"}, {"American", "Nullo"},    {"British", "2 jokers"}, {"Canadian", "44 cards"},
               {"Cutthroat", "3 players"}, {"Custom", "Your rules"}, {"Art", "Look & feel"}};
  for (const auto& rule : rules) {
    const QString line = rule.line;
    // The lambda captures line by reference, which holds because Tile calls it before Save
    // returns.
    out.Save(Tile(rule.name,
                  [&](QPainter& p, const QRectF& a) {
                    // The rule's second line is centred 8 above the icon band's bottom, at y 49.
                    DrawText(p, line, SansFont(12, false), QPointF(a.center().x(), a.bottom() - 8), kCream);
                    const int suits[4] = {kSpades, kHearts, kDiamonds, kClubs};
                    for (int i = 0; i < 4; ++i) {
                      const QColor fill = IsRed(suits[i]) ? QColor(236, 70, 80) : QColor(236, 238, 244);
                      p.setPen(Qt::NoPen);
                      p.setBrush(fill);
                      // Four suits 20 apart, each 16 wide, span from centre − 38 to centre + 38,
                      // so the row is centred.
                      p.drawPath(SuitPath(suits[i], QRectF(a.center().x() - 38 + i * 20, a.top() + 4, 16, 17)));
                    }
                  }),
             QString("Images/VX_Opt") + rule.name + ".gif");
  }

  out.Save(Splash(), "Images/VXStartup.jpg");
  out.Save(Flatten(ProgramIcon(64), kIconFelt), "Images/IconVX.ico");
}

}  // namespace art
