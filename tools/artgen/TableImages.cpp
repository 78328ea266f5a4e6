// The pictures of the table around the cards: the face frame, the brass
// buttons, turn arrows, the pie, the bid panel, the score pad, icons and the
// pieces of the dialog frame.
#include <cmath>

#include "Art.h"

namespace art {

namespace {

const QColor kInk(44, 32, 18);
const QColor kGold(236, 186, 60);

// A picture that the table draws through a mask: painted on a transparent
// canvas, saved on black.
struct Masked {
  // image is declared before p, so it is built first and the painter opens on a finished image.
  // Swapping the two members would start the painter on an unconstructed image.
  QImage image;
  QPainter p;
  Masked(int w, int h) : image(Canvas(w, h)), p(&image) { Smooth(p); }
  // Ends the painter before OnBlack reads the image. Each picture calls this once, as its final
  // step.
  QImage Done() {
    p.end();
    return OnBlack(image);
  }
};

void Fill(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor outline, double width) {
  // An invalid colour, such as the default QColor() passed for text, means no outline.
  p.setPen(outline.isValid() ? QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
  p.setBrush(fill);
  p.drawPath(path);
}

// ---- Face frame and pads ----

QImage FaceFrame() {
  // A 100 by 100 dark recess at (8, 8) fits the 100 by 100 face portraits, with a name plate below
  // it from y 111 to 130.
  QImage image(116, 134, QImage::Format_RGB32);
  QPainter p(&image);
  Smooth(p);
  const QRectF all(0, 0, 116, 134);
  p.fillRect(all, QColor(70, 48, 14));
  p.fillRect(all.adjusted(1, 1, -1, -1), BrassGradient(all));
  // Bevel: light top-left, dark bottom-right.
  p.setPen(QPen(QColor(255, 240, 190, 160), 1));
  // Half-pixel coordinates put each 1-pixel line on pixel centres, so it covers a single row or
  // column.
  p.drawLine(QPointF(1.5, 1.5), QPointF(114.5, 1.5));
  p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 132.5));
  p.setPen(QPen(QColor(90, 60, 16, 200), 1));
  p.drawLine(QPointF(1.5, 132.5), QPointF(114.5, 132.5));
  p.drawLine(QPointF(114.5, 1.5), QPointF(114.5, 132.5));
  // The recess behind the face.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 62, 20));
  // This lighter rectangle reaches 1.5 pixels past the dark 100 by 100 one on every side, forming
  // a rim.
  p.drawRect(QRectF(6.5, 6.5, 103, 103));
  p.setBrush(QColor(36, 30, 24));
  p.drawRect(QRectF(8, 8, 100, 100));
  // The name plate.
  p.setBrush(QColor(96, 66, 22));
  p.drawRoundedRect(QRectF(5, 111, 106, 19), 3, 3);
  QLinearGradient plate(QPointF(0, 112), QPointF(0, 129));
  plate.setColorAt(0, QColor(252, 248, 232));
  plate.setColorAt(1, QColor(236, 226, 196));
  p.setBrush(plate);
  p.drawRoundedRect(QRectF(6, 112, 104, 17), 2.5, 2.5);
  p.end();
  return image;
}

QImage Notepad() {
  Masked m(172, 112);
  QPainter& p = m.p;
  const QRectF paper(1, 1, 170, 110);
  p.setPen(QPen(QColor(170, 160, 130), 1));
  p.setBrush(QColor(255, 252, 238));
  p.drawRoundedRect(paper, 4, 4);
  // Ruled lines under the rows of names, bids and scores.
  p.setPen(QPen(QColor(150, 190, 230), 1));
  // The blue rules are 18 apart. The red line at 29.5 sits above the first of them.
  for (double y : {45.5, 63.5, 81.5, 99.5}) p.drawLine(QPointF(6, y), QPointF(166, y));
  p.setPen(QPen(QColor(220, 120, 120), 1));
  p.drawLine(QPointF(6, 29.5), QPointF(166, 29.5));
  // A strip of binding along the top.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(176, 56, 48));
  QPainterPath band;
  // A 7-high rounded rectangle rounds all four corners. The plain rectangle over rows 5 to 8
  // squares off the lower two, and simplified merges both into one outline.
  band.addRoundedRect(QRectF(1, 1, 170, 7), 4, 4);
  band.addRect(QRectF(1, 5, 170, 3));
  p.drawPath(band.simplified());
  return m.Done();
}

QImage ChatCard() {
  QImage image(640, 120, QImage::Format_RGB32);
  image.fill(QColor(252, 250, 240));
  QPainter p(&image);
  p.setPen(QPen(QColor(200, 214, 234), 1));
  // Lines fall at y 15, 29 and every 14 after, up to 113, eight in all. No antialiasing is set, so
  // they stay 1 pixel sharp.
  for (int y = 15; y < 120; y += 14) p.drawLine(0, y, 640, y);
  p.setPen(QPen(QColor(190, 180, 150), 1));
  // An integer 639 by 119 rectangle with a 1-pixel pen traces the outermost pixel ring of the 640
  // by 120 image.
  p.drawRect(0, 0, 639, 119);
  p.end();
  return image;
}

// ---- Brass buttons ----

QImage BrassButton(int w, int h, bool masked) {
  Masked m(w, h);
  // Both kinds use a transparent canvas; the flag only changes the third value passed. min(8, h /
  // 2.6) is 8 for any height from 21 up, and about 7.7 for the 20-high buttons. The unmasked mini
  // button gets 2.
  DrawBrassPlate(m.p, QRectF(0.5, 0.5, w - 1, h - 1), masked ? std::min(8.0, h / 2.6) : 2.0);
  return m.Done();
}

// ---- Arrows, pie, icons ----

// An arrow pointing down, turned for the other directions.
QImage Arrow(int direction) {
  Masked m(44, 44);
  QPainter& p = m.p;
  p.translate(22, 22);
  // Positive angles turn clockwise on screen because y grows downward, so the down arrow turned 90
  // degrees points left.
  p.rotate(direction * 90);  // 0 down, 1 left, 2 up, 3 right
  QPainterPath arrow;
  // The shaft is 14 wide and the head 34, from y -19 to 19, leaving room for the 2-pixel pen
  // inside 44 by 44.
  arrow.moveTo(-7, -19);
  arrow.lineTo(7, -19);
  arrow.lineTo(7, 0);
  arrow.lineTo(17, 0);
  arrow.lineTo(0, 19);
  arrow.lineTo(-17, 0);
  arrow.lineTo(-7, 0);
  arrow.closeSubpath();
  QLinearGradient g(QPointF(-17, 0), QPointF(17, 0));
  g.setColorAt(0, QColor(255, 226, 120));
  g.setColorAt(0.5, QColor(240, 176, 40));
  g.setColorAt(1, QColor(196, 128, 20));
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(arrow);
  return m.Done();
}

QImage PieFly() {
  Masked m(58, 36);
  QPainter& p = m.p;
  QPainterPath tin;
  tin.moveTo(3, 20);
  tin.lineTo(55, 20);
  tin.lineTo(49, 33);
  tin.lineTo(9, 33);
  tin.closeSubpath();
  Fill(p, tin, QColor(196, 200, 208), QColor(110, 114, 124), 1);
  QPainterPath crust;
  crust.addRoundedRect(QRectF(6, 15, 46, 7), 3, 3);
  Fill(p, crust, QColor(214, 160, 88), QColor(150, 100, 40), 1);
  // Whipped cream.
  p.setPen(QPen(QColor(200, 196, 186), 1));
  p.setBrush(QColor(252, 250, 244));
  // Six puffs 7.6 apart alternate between y 13 and 11. A larger puff at (29, 6) sits under the
  // cherry.
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(10 + i * 7.6, 13 - (i % 2) * 2), 5.5, 5);
  p.drawEllipse(QPointF(29, 6), 6, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 30, 40));
  p.drawEllipse(QPointF(29, 3), 3, 3);
  return m.Done();
}

QImage PieSplat() {
  Masked m(96, 80);
  QPainter& p = m.p;
  QPainterPath splat;
  const int points = 14;
  // Fifteen points walk the circle in 14 steps: even ones at radius 38, odd ones at 26, each
  // nudged by 4·sin(2.3i), with y squashed by 0.82. Each control point lies half a step back at
  // radius r + 10, so every segment bulges outward.
  for (int i = 0; i <= points; ++i) {
    const double a = 2 * M_PI * i / points;
    const double r = (i % 2 ? 26 : 38) + 4 * std::sin(i * 2.3);
    const QPointF pt(48 + r * std::cos(a), 38 + r * 0.82 * std::sin(a));
    if (i == 0)
      splat.moveTo(pt);
    else
      splat.quadTo(QPointF(48 + (r + 10) * std::cos(a - M_PI / points), 38 + (r + 10) * 0.82 * std::sin(a - M_PI / points)),
                   pt);
  }
  Fill(p, splat, QColor(252, 248, 236), QColor(200, 190, 170), 1.2);
  // Drips and crumbs of crust.
  p.setBrush(QColor(252, 248, 236));
  for (double x : {30.0, 52.0, 66.0}) p.drawRoundedRect(QRectF(x, 56, 6, 18), 3, 3);
  p.setBrush(QColor(214, 160, 88));
  p.setPen(QPen(QColor(150, 100, 40), 1));
  for (const QPointF& c : {QPointF(36, 30), QPointF(60, 44), QPointF(50, 24), QPointF(40, 48)})
    p.drawEllipse(c, 4, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 30, 40));
  p.drawEllipse(QPointF(54, 34), 4, 4);
  return m.Done();
}

QImage SuitIcon(int suit, int size) {
  Masked m(size, size);
  QPainter& p = m.p;
  // The margin is 8% of the size: 1.04 pixels at size 13, 2.08 at size 26.
  const double inset = size * 0.08;
  const QPainterPath path = SuitPath(suit, QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
  // Black suits get a light rim so they show on dark surfaces too.
  const QColor fill = IsRed(suit) ? QColor(220, 30, 44) : QColor(34, 38, 50);
  const QColor rim = IsRed(suit) ? QColor(120, 10, 20) : QColor(210, 214, 224);
  // The rim width max(1, size / 13) is 1 at size 13 and 2 at size 26.
  Fill(p, path, fill, rim, std::max(1.0, size / 13.0));
  return m.Done();
}

QImage BidCircle() {
  Masked m(42, 20);
  m.p.setPen(QPen(QColor(214, 30, 40), 2));
  m.p.setBrush(Qt::NoBrush);
  // The 1.5 inset keeps the 2-pixel pen inside the 42 by 20 canvas.
  m.p.drawEllipse(QRectF(1.5, 1.5, 39, 17));
  return m.Done();
}

QImage DealIcon() {
  Masked m(17, 17);
  QPainter& p = m.p;
  p.setPen(QPen(QColor(60, 60, 70), 1.2));
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QRectF(1, 1, 15, 15));
  QPainterPath d;
  d.addText(0, 0, SansFont(11, true), "D");
  const QRectF ink = d.boundingRect();
  // Centres the D's ink on (8.5, 8.5), the middle of the circle.
  p.translate(8.5 - ink.center().x(), 8.5 - ink.center().y());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 34, 44));
  p.drawPath(d);
  return m.Done();
}

QImage BidIcon() {
  // An auction paddle.
  Masked m(12, 12);
  QPainter& p = m.p;
  p.setPen(QPen(QColor(90, 60, 20), 1));
  p.setBrush(QColor(170, 120, 60));
  // The handle comes first so the head covers its top.
  p.drawRoundedRect(QRectF(5, 6, 2, 6), 1, 1);
  p.setBrush(QColor(250, 220, 120));
  p.drawEllipse(QRectF(1.5, 0.5, 9, 7));
  return m.Done();
}

QImage LockIcon() {
  Masked m(16, 16);
  QPainter& p = m.p;
  p.setPen(QPen(QColor(200, 200, 210), 2));
  p.setBrush(Qt::NoBrush);
  // The shackle is the top half of an ellipse. Short legs follow, then the body, which is drawn
  // over their ends.
  p.drawArc(QRectF(4, 1.5, 8, 10), 0, 180 * 16);
  p.drawLine(QPointF(4, 6.5), QPointF(4, 8));
  p.drawLine(QPointF(12, 6.5), QPointF(12, 8));
  p.setPen(QPen(QColor(120, 80, 20), 1));
  p.setBrush(kGold);
  p.drawRoundedRect(QRectF(2.5, 7.5, 11, 8), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 50, 20));
  p.drawEllipse(QPointF(8, 11), 1.3, 1.3);
  return m.Done();
}

QImage PauseIcon() {
  Masked m(16, 16);
  QPainter& p = m.p;
  p.setPen(QPen(QColor(30, 60, 120), 1));
  p.setBrush(QColor(70, 140, 230));
  p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(5, 4.5, 2, 7));
  p.drawRect(QRectF(9, 4.5, 2, 7));
  return m.Done();
}

// ---- The bid panel ----

QImage BidPanel() {
  Masked m(352, 150);
  QPainter& p = m.p;
  const QRectF box(0.5, 0.5, 351, 149);
  p.setPen(QPen(QColor(120, 86, 26), 2));
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(32, 84, 70));
  g.setColorAt(1, QColor(18, 52, 44));
  p.setBrush(g);
  p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 9, 9);
  p.setPen(QPen(QColor(236, 196, 100, 140), 1));
  p.drawLine(QPointF(10, 23.5), QPointF(342, 23.5));
  // Column heads: Spades, Clubs, Diamonds, Hearts, No Trump.
  const int columns[4] = {kSpades, kClubs, kDiamonds, kHearts};
  for (int i = 0; i < 5; ++i) {
    // Columns are 63 wide from x 25, so their centres are 56.5, 119.5, 182.5, 245.5 and 308.5. The
    // fifth column has no suit and gets NT text.
    const double cx = 25 + i * 63 + 31.5;
    if (i < 4) {
      const int suit = columns[i];
      const QColor fill = IsRed(suit) ? QColor(236, 60, 70) : QColor(236, 238, 244);
      Fill(p, SuitPath(suit, QRectF(cx - 7, 27, 14, 15)), fill, QColor(), 0);
    } else {
      QPainterPath nt;
      nt.addText(0, 0, SansFont(13, true), "NT");
      const QRectF ink = nt.boundingRect();
      p.save();
      p.translate(cx - ink.center().x(), 34.5 - ink.center().y());
      Fill(p, nt, QColor(236, 238, 244), QColor(), 0);
      p.restore();
    }
  }
  // Row heads: the number of tricks.
  for (int row = 0; row < 5; ++row) {
    QPainterPath n;
    // Rows 16 high from y 46 are labelled 6 to 10, centred at y 54, 70, 86, 102 and 118, all at x
    // 13.
    n.addText(0, 0, SansFont(11, true), QString::number(row + 6));
    const QRectF ink = n.boundingRect();
    p.save();
    p.translate(13 - ink.center().x(), 46 + row * 16 + 8 - ink.center().y());
    Fill(p, n, QColor(236, 214, 150), QColor(), 0);
    p.restore();
  }
  return m.Done();
}

QImage BidButton(int w, int h) {
  Masked m(w, h);
  QPainter& p = m.p;
  const QRectF box(0.5, 0.5, w - 1, h - 1);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(96, 176, 110));
  g.setColorAt(0.5, QColor(52, 132, 72));
  g.setColorAt(1, QColor(36, 104, 56));
  p.setPen(QPen(QColor(20, 60, 30), 1));
  p.setBrush(g);
  // A radius of h / 2.2 is about 6.8 for the 15-high buttons. The highlight runs from h / 2 to w −
  // h / 2 (7.5 to 53.5 at width 61), keeping it off the rounded ends.
  p.drawRoundedRect(box, h / 2.2, h / 2.2);
  p.setPen(QPen(QColor(200, 240, 200, 120), 1));
  p.drawLine(QPointF(h / 2.0, 2.5), QPointF(w - h / 2.0, 2.5));
  return m.Done();
}

// ---- Coach pictures ----

QImage CoachProfessor() {
  Masked m(56, 64);
  QPainter& p = m.p;
  p.setPen(QPen(QColor(60, 40, 30), 1));
  p.setBrush(QColor(60, 64, 90));
  // The body is centred below the 64-high canvas, so only the shoulders show.
  p.drawEllipse(QPointF(28, 72), 26, 18);
  p.setBrush(QColor(244, 214, 186));
  p.drawEllipse(QPointF(28, 34), 15, 17);
  p.setBrush(QColor(226, 226, 230));
  p.drawEllipse(QPointF(28, 50), 10, 6);  // beard
  p.setPen(QPen(QColor(50, 50, 60), 1.4));
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QPointF(22, 33), 4.5, 4);
  p.drawEllipse(QPointF(34, 33), 4.5, 4);
  p.drawLine(QPointF(26.5, 33), QPointF(29.5, 33));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(22, 33), 1.2, 1.2);
  p.drawEllipse(QPointF(34, 33), 1.2, 1.2);
  // Mortarboard.
  QPainterPath board;
  board.moveTo(4, 16);
  board.lineTo(28, 7);
  board.lineTo(52, 16);
  board.lineTo(28, 25);
  board.closeSubpath();
  Fill(p, board, QColor(36, 38, 48), QColor(90, 90, 110), 1);
  p.setPen(QPen(kGold, 1.5));
  // The tassel runs from the board's centre out to its right side and hangs down.
  p.drawLine(QPointF(28, 16), QPointF(48, 22));
  p.drawLine(QPointF(48, 22), QPointF(48, 30));
  return m.Done();
}

QImage CoachWisp() {
  Masked m(56, 64);
  QPainter& p = m.p;
  QRadialGradient glow(QPointF(28, 30), 26);
  glow.setColorAt(0, QColor(220, 246, 255));
  glow.setColorAt(0.6, QColor(120, 200, 250));
  glow.setColorAt(1, QColor(40, 110, 200));
  QPainterPath wisp;
  // The five cubics end back at (28, 4), closing the outline without closeSubpath.
  wisp.moveTo(28, 4);
  wisp.cubicTo(48, 4, 52, 26, 48, 40);
  wisp.cubicTo(44, 54, 38, 52, 34, 62);
  wisp.cubicTo(30, 54, 24, 58, 18, 52);
  wisp.cubicTo(8, 44, 6, 30, 10, 18);
  wisp.cubicTo(13, 9, 20, 4, 28, 4);
  Fill(p, wisp, glow, QColor(30, 90, 170), 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 40, 80));
  p.drawEllipse(QPointF(22, 26), 2.6, 3.4);
  p.drawEllipse(QPointF(34, 26), 2.6, 3.4);
  p.setPen(QPen(QColor(24, 40, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(22, 30, 12, 8), 200 * 16, 140 * 16);
  return m.Done();
}

// ---- Dialog frame ----

QImage DialogBack() {
  const QImage tile = FeltTile(256, QColor(30, 70, 56), 71);
  QImage image(480, 360, QImage::Format_RGB32);
  QPainter p(&image);
  // Two by two draws of the 256 tile, clipped to 480 by 360.
  for (int y = 0; y < 360; y += 256)
    for (int x = 0; x < 480; x += 256) p.drawImage(x, y, tile);
  p.end();
  return image;
}

QImage DialogTop() {
  QImage image(480, 34, QImage::Format_RGB32);
  QPainter p(&image);
  Smooth(p);
  p.fillRect(image.rect(), QColor(70, 48, 14));
  p.fillRect(QRectF(0, 1, 480, 31), BrassGradient(QRectF(0, 0, 480, 34)));
  p.setPen(QPen(QColor(255, 240, 190, 160), 1));
  p.drawLine(QPointF(0, 1.5), QPointF(480, 1.5));
  p.setPen(QPen(QColor(80, 54, 14), 2));
  // The 2-pixel pen centred on y 33 darkens the last two rows.
  p.drawLine(QPointF(0, 33), QPointF(480, 33));
  p.end();
  return image;
}

QImage DialogEdge(int w, int h, bool vertical) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  const QRectF box(0, 0, w, h);
  // Vertical edges shade left to right and horizontal ones top to bottom. The right edge is the
  // left one mirrored, so its shading runs the other way.
  QLinearGradient g = vertical ? QLinearGradient(box.topLeft(), box.topRight())
                               : QLinearGradient(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(236, 198, 110));
  g.setColorAt(0.5, QColor(180, 134, 54));
  g.setColorAt(1, QColor(110, 76, 22));
  p.fillRect(box, g);
  p.end();
  return image;
}

QImage DialogCorner() {
  Masked m(24, 24);
  QPainter& p = m.p;
  QPainterPath corner;
  corner.moveTo(23, 2);
  corner.lineTo(23, 23);
  corner.lineTo(2, 23);
  // The curve back from (2, 23) to (23, 2) bends toward the lower right, leaving a concave inner
  // edge.
  corner.quadTo(QPointF(20, 20), QPointF(23, 2));
  Fill(p, corner, BrassGradient(QRectF(0, 0, 24, 24)), QColor(80, 54, 14), 1);
  p.setPen(QPen(QColor(90, 62, 18), 1.2));
  // Three diagonal grip lines of growing length sit near the corner.
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(21 - i * 4, 21), QPointF(21, 21 - i * 4));
  return m.Done();
}

QImage DialogClose() {
  QImage image(20, 20, QImage::Format_RGB32);
  QPainter p(&image);
  Smooth(p);
  p.fillRect(image.rect(), QColor(120, 30, 24));
  QLinearGradient g(QPointF(0, 0), QPointF(0, 20));
  g.setColorAt(0, QColor(224, 92, 72));
  g.setColorAt(1, QColor(160, 40, 30));
  p.fillRect(QRectF(1, 1, 18, 18), g);
  p.setPen(QPen(QColor(255, 246, 236), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 6), QPointF(14, 14));
  p.drawLine(QPointF(14, 6), QPointF(6, 14));
  p.end();
  return image;
}

QImage Crown() {
  Masked m(24, 18);
  QPainterPath crown;
  crown.moveTo(3, 16);
  crown.lineTo(1.5, 4);
  crown.lineTo(7.5, 9);
  crown.lineTo(12, 1.5);
  crown.lineTo(16.5, 9);
  crown.lineTo(22.5, 4);
  crown.lineTo(21, 16);
  crown.closeSubpath();
  Fill(m.p, crown, kGold, QColor(120, 80, 10), 1);
  m.p.setPen(Qt::NoPen);
  m.p.setBrush(QColor(200, 30, 40));
  m.p.drawEllipse(QPointF(12, 12), 2, 2);
  return m.Done();
}

// ---- Winner window and plug-in manager ----

QImage Medal() {
  Masked m(64, 80);
  QPainter& p = m.p;
  QPainterPath ribbon;
  ribbon.moveTo(18, 2);
  ribbon.lineTo(30, 2);
  ribbon.lineTo(38, 34);
  ribbon.lineTo(26, 34);
  ribbon.closeSubpath();
  ribbon.moveTo(46, 2);
  ribbon.lineTo(34, 2);
  ribbon.lineTo(26, 34);
  ribbon.lineTo(38, 34);
  ribbon.closeSubpath();
  Fill(p, ribbon, QColor(40, 90, 180), QColor(20, 40, 90), 1);
  QRadialGradient g(QPointF(28, 48), 26);
  g.setColorAt(0, QColor(255, 236, 150));
  g.setColorAt(1, QColor(200, 140, 30));
  QPainterPath disc;
  disc.addEllipse(QPointF(32, 54), 22, 22);
  Fill(p, disc, g, QColor(120, 80, 10), 1.5);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten points every 36 degrees from the top alternate between outer radius 14 and inner radius
    // 6, making a five-pointed star at (32, 55).
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 6 : 14;
    const QPointF pt(32 + r * std::cos(a), 55 + r * std::sin(a));
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  Fill(p, star, QColor(255, 248, 210), QColor(160, 110, 20), 1);
  return m.Done();
}

QImage Trophy() {
  Masked m(72, 80);
  QPainter& p = m.p;
  QLinearGradient g(QPointF(10, 0), QPointF(62, 0));
  g.setColorAt(0, QColor(255, 230, 140));
  g.setColorAt(0.5, QColor(230, 170, 40));
  g.setColorAt(1, QColor(170, 110, 20));
  const QColor edge(120, 80, 10);
  p.setPen(QPen(edge, 4));
  p.setBrush(Qt::NoBrush);
  // The handles are thick arcs: the left half of the left ellipse and the right half of the right
  // one. The cup, drawn after, hides their inner ends.
  p.drawArc(QRectF(3, 10, 20, 22), 90 * 16, 180 * 16);
  p.drawArc(QRectF(49, 10, 20, 22), -90 * 16, 180 * 16);
  QPainterPath cup;
  cup.moveTo(12, 6);
  cup.lineTo(60, 6);
  cup.cubicTo(60, 36, 48, 46, 36, 46);
  cup.cubicTo(24, 46, 12, 36, 12, 6);
  Fill(p, cup, g, edge, 1.5);
  QPainterPath stem;
  stem.addRect(QRectF(32, 46, 8, 14));
  stem.addRoundedRect(QRectF(18, 60, 36, 8), 2, 2);
  stem.addRoundedRect(QRectF(14, 68, 44, 10), 2, 2);
  // simplified merges stem, collar and base into one outline, so no seams are stroked between
  // them.
  Fill(p, stem.simplified(), g, edge, 1.5);
  return m.Done();
}

QImage PluginTabs(int active) {
  QImage image(380, 28, QImage::Format_RGB32);
  image.fill(QColor(22, 56, 46));
  QPainter p(&image);
  Smooth(p);
  const char* const names[3] = {"Plugins", "Skins", "Music"};
  const double lefts[3] = {2, 127, 257}, widths[3] = {121, 126, 121};
  for (int i = 0; i < 3; ++i) {
    // The active tab starts at y 1 and the others at 4, so it stands taller. All tabs are 30 high
    // and run off the bottom of the 28-pixel image. Labels stay centred at y 15 in every case.
    const QRectF tab(lefts[i], i == active ? 1 : 4, widths[i], 30);
    DrawBrassPlate(p, tab, 6, i != active);
    QPainterPath label;
    label.addText(0, 0, SansFont(13, true), names[i]);
    const QRectF ink = label.boundingRect();
    p.save();
    p.translate(tab.center().x() - ink.center().x(), 15 - ink.center().y());
    Fill(p, label, i == active ? QColor(58, 46, 16) : QColor(90, 70, 30), QColor(), 0);
    p.restore();
  }
  p.end();
  return image;
}

QImage EmptyPlugin() {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(QColor(40, 80, 66));
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(QColor(150, 190, 170), 2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(10, 10, 80, 80), 8, 8);
  QPainterPath text;
  text.addText(0, 0, SansFont(13, true), "No preview");
  const QRectF ink = text.boundingRect();
  p.translate(50 - ink.center().x(), 50 - ink.center().y());
  Fill(p, text, QColor(200, 226, 214), QColor(), 0);
  p.end();
  return image;
}

QImage ProgressBar(bool hole) {
  // The hole is 4 pixels wider and taller than the bar.
  const int w = hole ? 204 : 200, h = hole ? 16 : 12;
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(QPointF(0, 0), QPointF(0, h));
  if (hole) {
    g.setColorAt(0, QColor(10, 20, 16));
    g.setColorAt(1, QColor(40, 60, 52));
  } else {
    g.setColorAt(0, QColor(150, 230, 150));
    g.setColorAt(1, QColor(40, 140, 60));
  }
  p.fillRect(image.rect(), g);
  p.end();
  return image;
}

}  // namespace

void MakeTableImages(Output& out) {
  out.Save(FaceFrame(), "Images/BrassFrame.gif");
  out.Save(Notepad(), "Images/Notepad.gif");
  out.Save(ChatCard(), "Images/H_ChatCard.gif");

  const struct {
    const char* name;
    int w, h;
  } buttons[] = {{"butBrassTall", 140, 64},   {"butBrassLarge", 200, 40},  {"butBrassMedium", 150, 34},
                 {"butBrassSmall0", 64, 26},  {"butBrassSmall1", 56, 24},  {"butBrassSmall2", 72, 24},
                 {"butBrassSmall3", 90, 24},  {"butBrassSmall4", 110, 24}, {"butBrassSmall5", 140, 24},
                 {"butBrassTiny1", 40, 20},   {"butBrassTiny2", 56, 20},   {"butBrassInviteSmall", 90, 24}};
  // Every button in this list is made with masked set; only the 22 by 22 mini button below is not.
  for (const auto& b : buttons) out.Save(BrassButton(b.w, b.h, true), QString("Images/") + b.name + ".gif");
  out.Save(BrassButton(22, 22, false), "Images/butBrassMini.gif");

  // Files H_Arrow0 to H_Arrow3 follow Arrow's direction index.
  for (int direction = 0; direction < 4; ++direction)
    out.Save(Arrow(direction), QString("Images/H_Arrow%1.gif").arg(direction));
  out.Save(PieFly(), "Images/PieFly.gif");
  out.Save(PieSplat(), "Images/PieSplat.gif");

  const char* const suitNames[4] = {"Diamonds", "Clubs", "Hearts", "Spades"};
  for (int suit = 0; suit < 4; ++suit) {
    // The loop index is passed as the suit, so each name in suitNames is paired with whichever
    // suit value equals its index.
    out.Save(SuitIcon(suit, 13), QString("Images/frmSuit") + suitNames[suit] + ".gif");
    out.Save(SuitIcon(suit, 26), QString("Images/frmSuit") + suitNames[suit] + "Large.gif");
  }
  out.Save(BidPanel(), "Images/500Bid.gif");
  out.Save(BidButton(61, 15), "Images/500BidOK.gif");
  out.Save(BidButton(88, 15), "Images/500LongBidOK.gif");
  out.Save(BidCircle(), "Images/frmBidCircle.gif");
  out.Save(BidIcon(), "Images/frmBidIcon.gif");
  out.Save(DealIcon(), "Images/frmDealIcon.gif");
  out.Save(LockIcon(), "Images/frmIconLock.gif");
  out.Save(PauseIcon(), "Images/frmIconPause.gif");
  // MakeMenus reads these two files back to build the coach tiles, so they must be saved before it
  // runs.
  out.Save(CoachProfessor(), "Images/picCoachProfessor.gif");
  out.Save(CoachWisp(), "Images/picCoachWisp.gif");

  out.Save(DialogBack(), "Images/frmDialogBack.jpg");
  out.Save(DialogTop(), "Images/frmDialogTop.gif");
  out.Save(DialogEdge(8, 360, true), "Images/frmDialogLeft.gif");
  out.Save(DialogEdge(8, 360, true).mirrored(true, false), "Images/frmDialogRight.gif");
  out.Save(DialogEdge(480, 8, false), "Images/frmDialogBottom.gif");
  out.Save(DialogCorner(), "Images/frmDialogBottomRight.gif");
  out.Save(DialogClose(), "Images/frmDialogClose.gif");
  out.Save(Crown(), "Images/frmCrown.gif");

  out.Save(Medal(), "Images/frmWinnerMedal.gif");
  out.Save(Trophy(), "Images/frmWinnerTrophy.gif");
  // Tabs 0 to 2 are saved as frmPluginsTab1 to frmPluginsTab3, each with a different tab active.
  for (int tab = 0; tab < 3; ++tab) out.Save(PluginTabs(tab), QString("Images/frmPluginsTab%1.gif").arg(tab + 1));
  // The tabbed dialog reuses the plain dialog background under a second name.
  out.Save(DialogBack(), "Images/frmTabbedDialogBack.jpg");
  out.Save(EmptyPlugin(), "Images/frmEmptyPlugin.gif");
  out.Save(ProgressBar(false), "Images/frmProgressBar.gif");
  out.Save(ProgressBar(true), "Images/frmProgressHole.gif");
}

}  // namespace art
