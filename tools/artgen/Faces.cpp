// The faces of the eight computer characters, their smiling faces, and the
// face shown when a player has none. Flat portraits on 100 x 100.
#include <array>

#include "Art.h"

namespace art {

namespace {

// Each value picks a branch in DrawBackHair and DrawFrontHair. Bald, Short and Jester draw nothing
// behind the head, and Jester also skips the front hair because PaintFace adds a hat instead.
enum class Hair { Bun, Bob, Long, Curly, Bald, Ponytail, Short, Jester };

// One computer character's look: five colours, a hair style and seven feature flags that the Draw
// functions read to decide what to paint.
struct Character {
  const char* name;
  QColor background;
  QColor skin;
  QColor hair;
  QColor shirt;
  QColor eyes;
  Hair style;
  // The table in Characters fills these members by position, so reordering or inserting a flag
  // here shifts the meaning of every later true or false in all eight entries.
  bool glasses = false;
  bool beard = false;
  bool cap = false;
  bool beret = false;
  bool earrings = false;
  bool freckles = false;
  bool pearls = false;
};

// Built once, on first call, as a function-local static and returned by reference. Flags follow
// member order (glasses, beard, cap, beret, earrings, freckles, pearls), so Hugo has glasses and a
// beard, and Rusty has a beard and a cap.
const std::array<Character, 8>& Characters() {
  static const std::array<Character, 8> characters = {{
      {"Mavis", QColor(176, 156, 214), QColor(244, 214, 190), QColor(226, 226, 232), QColor(110, 60, 130),
       QColor(90, 110, 150), Hair::Bun, true, false, false, false, false, false, true},
      {"Odile", QColor(112, 190, 186), QColor(236, 200, 170), QColor(40, 32, 30), QColor(180, 40, 60),
       QColor(70, 50, 40), Hair::Bob, true, false, false, true, false, false, false},
      {"Bettina", QColor(246, 178, 196), QColor(250, 222, 200), QColor(238, 196, 96), QColor(90, 150, 210),
       QColor(60, 120, 170), Hair::Long, false, false, false, false, false, false, false},
      {"Yvette", QColor(246, 170, 96), QColor(176, 120, 86), QColor(36, 28, 26), QColor(40, 120, 110),
       QColor(60, 40, 30), Hair::Curly, false, false, false, false, true, false, false},
      {"Hugo", QColor(150, 196, 120), QColor(232, 190, 156), QColor(96, 64, 40), QColor(60, 70, 90),
       QColor(70, 90, 60), Hair::Bald, true, true, false, false, false, false, false},
      {"Fenna", QColor(120, 170, 226), QColor(250, 220, 200), QColor(200, 80, 36), QColor(236, 236, 240),
       QColor(60, 130, 90), Hair::Ponytail, false, false, false, false, false, true, false},
      {"Rusty", QColor(200, 160, 110), QColor(240, 200, 170), QColor(190, 90, 40), QColor(70, 110, 70),
       QColor(70, 90, 120), Hair::Short, false, true, true, false, false, false, false},
      {"Jingles", QColor(150, 110, 200), QColor(248, 218, 192), QColor(110, 70, 40), QColor(220, 180, 50),
       QColor(80, 60, 40), Hair::Jester, false, false, false, false, false, true, false},
  }};
  return characters;
}

// QColor::darker divides the brightness by factor / 100. Percent 20 gives darker(120), about 83%
// of the value, and percent 0 leaves the colour unchanged.
QColor Darker(QColor c, int percent) { return c.darker(100 + percent); }

void DrawBackground(QPainter& p, QColor color) {
  // The glow reaches the base colour at radius 80. The bottom corners, about 86 from (50, 30), are
  // padded with that colour.
  QRadialGradient glow(QPointF(50, 30), 80);
  glow.setColorAt(0.0, color.lighter(125));
  glow.setColorAt(1.0, color);
  p.fillRect(QRectF(0, 0, 100, 100), glow);
}

// Painted before the neck and head, which cover all but the parts meant to show behind them. It
// uses the current pen, which PaintFace has set to none.
void DrawBackHair(QPainter& p, const Character& c) {
  p.setBrush(c.hair);
  switch (c.style) {
    case Hair::Long: {
      QPainterPath hair;
      hair.moveTo(24, 86);
      hair.cubicTo(18, 60, 20, 22, 50, 20);
      hair.cubicTo(80, 22, 82, 60, 76, 86);
      hair.closeSubpath();
      p.drawPath(hair);
      break;
    }
    case Hair::Bob:
      p.drawRoundedRect(QRectF(24, 20, 52, 50), 22, 22);
      break;
    case Hair::Curly:
      // Nine circles at angles from 0.9π to 2.1π, in steps of 0.15π, ring the top of the head: i =
      // 0 lands near (24, 52), i = 4 at (50, 19) and i = 8 near (76, 52), since y grows downward.
      for (int i = 0; i < 9; ++i) {
        const double a = M_PI * (0.9 + i * 0.15);
        p.drawEllipse(QPointF(50 + 27 * std::cos(a), 44 + 25 * std::sin(a)), 10, 10);
      }
      p.drawEllipse(QPointF(25, 58), 9, 11);
      p.drawEllipse(QPointF(75, 58), 9, 11);
      break;
    case Hair::Ponytail: {
      QPainterPath tail;
      tail.moveTo(66, 30);
      tail.cubicTo(90, 32, 88, 62, 80, 74);
      tail.cubicTo(80, 58, 76, 44, 64, 40);
      tail.closeSubpath();
      p.drawPath(tail);
      break;
    }
    case Hair::Bun:
      p.drawEllipse(QPointF(50, 18), 11, 9);
      break;
    default:
      break;
  }
}

// Drawn after the head so it overlaps the forehead. The path is declared before the switch so Bob,
// Short and the default case only build it and share one drawPath, while Bald and Jester return
// early.
void DrawFrontHair(QPainter& p, const Character& c) {
  p.setBrush(c.hair);
  QPainterPath top;
  switch (c.style) {
    case Hair::Bald:
      // A fringe around the sides only.
      p.drawChord(QRectF(27, 34, 10, 24), 90 * 16, 180 * 16);
      // Qt angles are sixteenths of a degree, counter-clockwise from three o'clock. The chord
      // above spans 90 to 270 degrees, the left half of its ellipse, and this one spans -90 to 90,
      // the right half, so both crescents sit on the outer sides of the face.
      p.drawChord(QRectF(63, 34, 10, 24), -90 * 16, 180 * 16);
      return;
    case Hair::Jester:
      return;
    case Hair::Bob:
      top.moveTo(28, 46);
      top.cubicTo(26, 22, 74, 22, 72, 46);
      top.cubicTo(64, 36, 44, 34, 28, 46);
      break;
    case Hair::Short:
      top.moveTo(29, 44);
      top.cubicTo(27, 22, 73, 22, 71, 44);
      top.cubicTo(66, 32, 40, 30, 29, 44);
      break;
    // Bun, Long, Curly and Ponytail share this fringe.
    default:
      top.moveTo(28, 48);
      top.cubicTo(26, 20, 74, 20, 72, 48);
      top.cubicTo(66, 30, 46, 28, 38, 36);
      top.cubicTo(34, 40, 30, 44, 28, 48);
      break;
  }
  p.drawPath(top);
}

void DrawEyes(QPainter& p, const Character& c, bool happy) {
  const QColor ink(50, 36, 30);
  for (double x : {41.0, 59.0}) {
    // A smiling eye is only the 20 to 160 degree arc, the top of a small ellipse, so it bows
    // upward; continue skips the open eye.
    if (happy) {
      p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(x - 4.5, 44.5, 9, 7), 20 * 16, 140 * 16);
      continue;
    }
    // Each layer paints over the last: white, then the iris in the character's eye colour, then
    // the pupil, then a highlight offset up and to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 252, 250));
    p.drawEllipse(QPointF(x, 47.5), 4.4, 3.4);
    p.setBrush(c.eyes);
    p.drawEllipse(QPointF(x + 0.4, 47.6), 2.6, 2.6);
    p.setBrush(ink);
    p.drawEllipse(QPointF(x + 0.4, 47.6), 1.2, 1.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + 1.2, 46.8), 0.6, 0.6);
  }
  // Brows.
  p.setPen(QPen(Darker(c.hair == QColor(226, 226, 232) ? QColor(150, 150, 156) : c.hair, 20), 1.8,
                Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The brow pen set above darkens the hair colour by 20%. Hair equal to QColor(226, 226, 232), as
  // in the first entry, starts from QColor(150, 150, 156) instead. On a happy face both brows rise
  // by 1.2.
  const double lift = happy ? -1.2 : 0;
  p.drawArc(QRectF(36, 40 + lift, 10, 5), 30 * 16, 120 * 16);
  p.drawArc(QRectF(54, 40 + lift, 10, 5), 30 * 16, 120 * 16);
}

void DrawMouth(QPainter& p, const Character& c, bool happy) {
  // Only Odile's entry sets beret, so her face alone gets the first lip colour.
  const QColor lips = c.beret ? QColor(190, 40, 60) : QColor(180, 80, 80);
  if (!happy) {
    p.setPen(QPen(lips, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The 200 to 340 degree span is the bottom of the ellipse, a shallow curve that dips in the
    // middle.
    p.drawArc(QRectF(44, 56, 12, 6), 200 * 16, 140 * 16);
    return;
  }
  QPainterPath mouth;
  // The open mouth is a downward curve from (41, 59) to (59, 59), closed by a straight top edge.
  // Teeth along that edge and a tongue near the bottom are painted over it.
  mouth.moveTo(41, 59);
  mouth.cubicTo(43, 70, 57, 70, 59, 59);
  mouth.closeSubpath();
  p.setPen(QPen(QColor(120, 40, 40), 1.0));
  p.setBrush(QColor(130, 30, 40));
  p.drawPath(mouth);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(252, 252, 250));
  p.drawRect(QRectF(43, 59.5, 14, 3));
  p.setBrush(QColor(232, 110, 120));
  p.drawEllipse(QPointF(50, 66), 4, 2);
  // Rosy cheeks.
  p.setBrush(QColor(240, 110, 110, 90));
  // Alpha 90 lets the skin show through. Cheeks appear only on happy faces, because the neutral
  // face returned earlier.
  p.drawEllipse(QPointF(35, 56), 5, 3);
  p.drawEllipse(QPointF(65, 56), 5, 3);
}

void DrawJesterHat(QPainter& p) {
  const QColor red(200, 40, 50), green(40, 140, 80), gold(240, 196, 60), ink(60, 30, 30);
  p.setPen(QPen(ink, 1.0));
  // Each horn runs from a base segment on the band (x 28–38, 40–50 or 52–62, at y 30) to its tip.
  // Control points come from the tip: the left tip (10, 34) gives (26, 30) and (30, 42).
  const QPointF tips[3] = {QPointF(10, 34), QPointF(50, 2), QPointF(90, 34)};
  const QColor colors[3] = {red, green, red};
  for (int i = 0; i < 3; ++i) {
    QPainterPath horn;
    horn.moveTo(28 + i * 12, 30);
    horn.quadTo(QPointF(tips[i].x() * 0.6 + 20, tips[i].y() - 4), tips[i]);
    horn.quadTo(QPointF(tips[i].x() * 0.5 + 25, tips[i].y() + 8), QPointF(38 + i * 12, 30));
    horn.closeSubpath();
    p.setBrush(colors[i]);
    p.drawPath(horn);
  }
  // The band is drawn after the horns to hide their bases, and the gold balls last so they sit
  // over the tips. The ink pen stays set throughout.
  p.setBrush(green);
  p.drawRoundedRect(QRectF(26, 26, 48, 9), 4, 4);
  p.setBrush(gold);
  for (const QPointF& tip : tips) p.drawEllipse(tip, 4.5, 4.5);
}

// PaintFace calls this before DrawMouth, so the mouth paints over the beard and moustache.
void DrawBeard(QPainter& p, const Character& c) {
  if (c.beard) {
    QPainterPath beard;
    beard.moveTo(29, 50);
    beard.cubicTo(30, 80, 70, 80, 71, 50);
    beard.cubicTo(66, 62, 58, 60, 50, 60);
    beard.cubicTo(42, 60, 34, 62, 29, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(c.hair);
    p.drawPath(beard);
    // Moustache, leaving the mouth clear.
    p.drawEllipse(QRectF(41, 54.5, 9, 3.5));
    p.drawEllipse(QRectF(50, 54.5, 9, 3.5));
  }
}

// Each feature sets its own pen and brush because earlier draws leave theirs behind. Glasses sit
// on the eye centres at x 41 and 59, with alpha 40 so the eyes show through.
void DrawAccessories(QPainter& p, const Character& c) {
  const QColor ink(50, 40, 40);
  if (c.freckles) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 80, 160));
    for (const QPointF& dot : {QPointF(35, 54), QPointF(38, 56), QPointF(33, 57), QPointF(62, 54),
                               QPointF(65, 56), QPointF(67, 53)})
      p.drawEllipse(dot, 0.9, 0.9);
  }
  if (c.glasses) {
    p.setPen(QPen(QColor(60, 50, 60), 1.6));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(41, 47.5), 6.5, 6.0);
    p.drawEllipse(QPointF(59, 47.5), 6.5, 6.0);
    p.drawLine(QPointF(47.5, 47), QPointF(52.5, 47));
  }
  if (c.earrings) {
    p.setPen(QPen(QColor(200, 150, 30), 1.6));
    p.setBrush(Qt::NoBrush);
    // The rings hang below the ears, which PaintFace centres at x 29 and 71 with their bottoms at
    // y 56.
    p.drawEllipse(QPointF(28.5, 60), 3, 3.5);
    p.drawEllipse(QPointF(71.5, 60), 3, 3.5);
  }
  if (c.cap) {
    p.setPen(QPen(ink, 0.8));
    p.setBrush(QColor(96, 100, 90));
    QPainterPath cap;
    cap.moveTo(25, 38);
    cap.cubicTo(24, 18, 76, 16, 77, 36);
    // This pushes the brim out past the head on the right before the lower curve returns to the
    // start.
    cap.lineTo(82, 40);
    cap.cubicTo(62, 42, 40, 42, 25, 38);
    p.drawPath(cap);
  }
  if (c.beret) {
    p.setPen(QPen(ink, 0.8));
    p.setBrush(QColor(170, 30, 50));
    p.drawEllipse(QRectF(24, 16, 46, 16));
    p.drawEllipse(QPointF(47, 15), 2, 2);
  }
}

// Layers go back to front: background, back hair, shoulders, neck, pearls, ears, head, front hair,
// eyes, nose, beard, mouth and accessories, then the hat for the jester. Moving a call changes
// what covers what.
QImage PaintFace(const Character& c, bool happy) {
  QImage image = Canvas(100, 100);
  QPainter p(&image);
  Smooth(p);
  DrawBackground(p, c.background);
  // The portrait is drawn a little larger than its grid, standing on the
  // bottom edge.
  p.translate(50, 100);
  // Scaling about (50, 100) keeps the bottom centre fixed. The head centre (50, 47) lands at about
  // (50, 40.6), since 100 − 53 × 1.12 ≈ 40.6. The background was filled before this, so it still
  // covers exactly 100 by 100.
  p.scale(1.12, 1.12);
  p.translate(-50, -100);
  p.setPen(Qt::NoPen);
  DrawBackHair(p, c);
  // Shoulders and neck.
  p.setBrush(c.shirt);
  // The ellipse is centred below the canvas, so only its top, from y 80 down, shows.
  p.drawEllipse(QPointF(50, 112), 42, 32);
  p.setBrush(Darker(c.skin, 12));
  // The neck comes before the head so the head hides its top end.
  p.drawRect(QRectF(43, 62, 14, 18));
  if (c.pearls) {
    p.setBrush(QColor(250, 248, 240));
    // Nine beads sit 3 apart from x 38 to 62. sin(πi/8) is 0 at both ends and 1 at i = 4, so the
    // string sags from y 82 to 84.5 in the middle.
    for (int i = 0; i < 9; ++i) p.drawEllipse(QPointF(38 + i * 3.0, 82 + 2.5 * std::sin(M_PI * i / 8)), 1.6, 1.6);
  }
  // Head and ears.
  p.setBrush(c.skin);
  // Ears come before the head so the head overlaps their inner halves.
  p.drawEllipse(QPointF(29, 50), 4, 6);
  p.drawEllipse(QPointF(71, 50), 4, 6);
  p.drawEllipse(QPointF(50, 47), 21, 25);
  DrawFrontHair(p, c);
  DrawEyes(p, c, happy);
  // Nose.
  p.setPen(QPen(Darker(c.skin, 25), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(46, 48, 6, 8), 240 * 16, 120 * 16);
  DrawBeard(p, c);
  DrawMouth(p, c, happy);
  DrawAccessories(p, c);
  if (c.style == Hair::Jester) DrawJesterHat(p);
  // The painter must end before the image is passed to Flatten.
  p.end();
  return Flatten(image, c.background);
}

// Uses the same shoulder and head shapes as PaintFace but without the 1.12 scale, so the
// silhouette comes out smaller than a portrait.
QImage PaintUnknown() {
  QImage image = Canvas(100, 100);
  QPainter p(&image);
  Smooth(p);
  DrawBackground(p, QColor(150, 156, 166));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(96, 102, 112));
  p.drawEllipse(QPointF(50, 112), 42, 32);
  p.drawEllipse(QPointF(50, 45), 20, 24);
  QPainterPath mark;
  mark.addText(0, 0, SansFont(34, true), "?");
  const QRectF ink = mark.boundingRect();
  // The path was built at the origin. Shifting by its ink box centre puts the middle of the drawn
  // glyph, not its font box, at (50, 46).
  p.translate(50 - ink.center().x(), 46 - ink.center().y());
  p.setBrush(QColor(236, 238, 242));
  p.drawPath(mark);
  p.end();
  return Flatten(image, QColor(150, 156, 166));
}

}  // namespace

void MakeFaces(Output& out) {
  // Each character gets a neutral and a happy file with the same name in two folders. The unknown
  // face has no happy variant, so one picture is written under both names, 18 files in all.
  for (const Character& c : Characters()) {
    out.Save(PaintFace(c, false), QString("Faces/") + c.name + ".gif");
    out.Save(PaintFace(c, true), QString("Faces/Happy/") + c.name + ".gif");
  }
  out.Save(PaintUnknown(), "Faces/Unknown.gif");
  out.Save(PaintUnknown(), "Faces/Happy/Unknown.gif");
}

}  // namespace art
