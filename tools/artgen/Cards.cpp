// Card faces and backs. Every card is laid out on a 71 x 96 grid and painted
// at the size asked for, so the sheets for the larger drawing scales are as
// sharp as the normal ones. The corner index stays within the leftmost 14
// units, the part of a card that shows in a tightly overlapped hand, and is
// large enough to read at three quarters of the normal size.
#include <QFontMetricsF>
#include <array>
#include <cmath>

#include "Art.h"

namespace art {

// The colours and font choice of a deck. `serif` picks the serif index font and adds an inner rule
// in PaintCard. `paper` fills the face and the court collar, and `gold` serves crowns, medallions,
// the ace ring and the spare emblem. IsRed picks between the two robe colours.
struct CardStyle {
  bool serif;
  QColor paper;
  QColor border;
  QColor redTint;    // court frame behind red figures
  QColor blackTint;  // court frame behind black figures
  QColor gold;
  QColor robeRed;
  QColor robeBlack;
};

const CardStyle& ModernStyle() {
  // Built once on first call and handed out by reference; the values follow the field order of
  // CardStyle.
  static const CardStyle style{false,
                               QColor(253, 253, 251),
                               QColor(150, 152, 160),
                               QColor(253, 236, 232),
                               QColor(232, 238, 250),
                               QColor(232, 178, 46),
                               QColor(204, 22, 38),
                               QColor(38, 62, 140)};
  return style;
}

const CardStyle& ClassicStyle() {
  static const CardStyle style{true,
                               QColor(251, 247, 236),
                               QColor(128, 118, 100),
                               QColor(246, 228, 204),
                               QColor(226, 232, 224),
                               QColor(214, 160, 40),
                               QColor(176, 30, 36),
                               QColor(30, 80, 60)};
  return style;
}

namespace {

// All face and back drawing uses these design units; PaintCard and PaintCardBack scale them to the
// pixel size asked for.
constexpr double kW = 71.0, kH = 96.0;
// Indexed by rank 0..12, so rank 8 prints "10".
const char* const kRankText[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

QFont IndexFont(const CardStyle& style, double size) {
  return style.serif ? SerifFont(size, true) : SansFont(size, true, true);
}

// Draws `text` so that its ink fills `box` in height and fits it in width.
void DrawFitted(QPainter& p, const QString& text, const QFont& font, const QRectF& box, QColor color) {
  // The text is laid out at the origin only to measure the ink bounds of its outline.
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  const double sy = box.height() / ink.height();
  // Height always fills the box, and width shrinks further if needed but never stretches. Ink of
  // 20 x 14 in an 11.2 x 13 box gives sy ≈ 0.93 and sx = 0.56.
  const double sx = std::min(sy, box.width() / ink.width());
  p.save();
  // Places the scaled ink centre on the box centre.
  p.translate(box.center().x() - ink.center().x() * sx, box.center().y() - ink.center().y() * sy);
  p.scale(sx, sy);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(path);
  p.restore();
}

void DrawPip(QPainter& p, int suit, QPointF centre, double size, bool upsideDown) {
  p.save();
  p.translate(centre);
  if (upsideDown) p.rotate(180);
  // Diamonds are drawn at 86% of the width of the other suits.
  const double w = size * (suit == kDiamonds ? 0.86 : 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColor(suit));
  p.drawPath(SuitPath(suit, QRectF(-w / 2, -size / 2, w, size)));
  p.restore();
}

// The corner index in the top-left corner; the caller rotates for the other.
void DrawIndex(QPainter& p, const CardStyle& style, int suit, int rank) {
  const QColor color = SuitColor(suit);
  if (rank == 13) {
    // The high joker (Clubs) prints red letters and the low one dark letters. The five letters
    // stack 9 units apart in 9 x 7.2 boxes, spanning y 4..47.2 and staying within x 3..12.
    const QColor ink = suit == kClubs ? QColor(204, 22, 38) : QColor(26, 28, 36);
    const QString word = "JOKER";
    for (int i = 0; i < word.size(); ++i)
      DrawFitted(p, word.mid(i, 1), IndexFont(style, 10), QRectF(3.0, 4.0 + i * 9.0, 9.0, 7.2), ink);
    return;
  }
  // The rank box spans x 2.2..13.4 and the suit pip sits at x 7.8, both inside the leftmost 14
  // units.
  DrawFitted(p, kRankText[rank], IndexFont(style, 16), QRectF(2.2, 4.0, 11.2, 13.0), color);
  DrawPip(p, suit, QPointF(7.8, 24.0), 9.0, false);
}

// Pip places for Two..Ten: x as left/centre/right, y from 0 (top) to 1.
struct Pip {
  double x, y;
};
std::vector<Pip> PipLayout(int rank) {
  const double L = 0.0, C = 0.5, R = 1.0;
  const double third = 1.0 / 3, twoThirds = 2.0 / 3;
  // Switches on the card's value, rank + 2; the default case is the Ten.
  switch (rank + 2) {
    case 2: return {{C, 0}, {C, 1}};
    case 3: return {{C, 0}, {C, 0.5}, {C, 1}};
    case 4: return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5: return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
    case 6: return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7: return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8: return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
    case 9:
      return {{L, 0}, {R, 0}, {L, third}, {R, third}, {C, 0.5}, {L, twoThirds}, {R, twoThirds}, {L, 1}, {R, 1}};
    default:
      return {{L, 0},         {R, 0},         {C, 1.0 / 6}, {L, third}, {R, third},
              {L, twoThirds}, {R, twoThirds}, {C, 5.0 / 6}, {L, 1},     {R, 1}};
  }
}

void DrawPips(QPainter& p, int suit, int rank) {
  // Pip centres span x 23..48 and y 17..79, so layout x 0, 0.5 and 1 map to 23, 35.5 and 48.
  const QRectF area(23.0, 17.0, 25.0, 62.0);  // pip centres
  // Nines and Tens use slightly smaller pips to fit their extra rows.
  const double size = rank + 2 >= 9 ? 12.5 : 13.5;
  for (const Pip& pip : PipLayout(rank)) {
    const QPointF c(area.left() + pip.x * area.width(), area.top() + pip.y * area.height());
    // Pips below the middle are turned upside down; the centre row at exactly 0.5 stays upright.
    DrawPip(p, suit, c, size, pip.y > 0.5);
  }
}

void DrawAce(QPainter& p, const CardStyle& style, int suit) {
  // The ace of spades gets a larger pip than the other aces.
  const double size = suit == kSpades ? 34.0 : 28.0;
  DrawPip(p, suit, QPointF(kW / 2, kH / 2), size, false);
  if (suit == kSpades) {
    // The ace of spades carries a thin gold ring, as aces often do.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.gold, 1.2));
    p.drawEllipse(QPointF(kW / 2, kH / 2 + 1), 22.0, 22.0);
    p.restore();
  }
}

// Half of a court figure, head up, in a frame half of 39 x 36 units whose
// bottom edge is the middle of the card; the other half is this one turned.
void DrawCourtHalf(QPainter& p, const CardStyle& style, int suit, int rank) {
  const QColor robe = IsRed(suit) ? style.robeRed : style.robeBlack;
  const QColor skin(247, 216, 184);
  const QColor line(60, 40, 30);
  p.setPen(QPen(line, 0.6));

  // Robe and shoulders.
  QPainterPath body;
  body.moveTo(1.5, 36.0);
  body.cubicTo(2.0, 27.0, 8.0, 22.5, 19.5, 22.5);
  body.cubicTo(31.0, 22.5, 37.0, 27.0, 37.5, 36.0);
  body.closeSubpath();
  p.setBrush(robe);
  p.drawPath(body);
  // Collar and a medallion with the suit on the chest.
  QPainterPath collar;
  collar.moveTo(13.0, 23.2);
  collar.lineTo(19.5, 31.0);
  collar.lineTo(26.0, 23.2);
  collar.closeSubpath();
  p.setBrush(style.paper);
  p.drawPath(collar);
  p.setBrush(style.gold);
  p.drawEllipse(QPointF(9.0, 31.0), 4.2, 4.2);
  DrawPip(p, suit, QPointF(9.0, 31.0), 5.0, false);
  // Trim down the robe.
  p.setPen(QPen(style.gold, 1.4));
  p.drawLine(QPointF(29.0, 25.5), QPointF(31.5, 36.0));
  p.setPen(QPen(line, 0.6));

  // Hair behind the head.
  const QColor hair = rank == 10 ? QColor(232, 180, 72) : rank == 9 ? QColor(96, 62, 36) : QColor(120, 96, 80);
  if (rank == 10) {
    p.setBrush(hair);
    QPainterPath locks;
    locks.moveTo(11.5, 24.0);
    locks.cubicTo(9.5, 14.0, 12.0, 6.5, 19.5, 6.5);
    locks.cubicTo(27.0, 6.5, 29.5, 14.0, 27.5, 24.0);
    locks.closeSubpath();
    p.drawPath(locks);
  }
  // Neck and head.
  p.setBrush(skin);
  p.drawRect(QRectF(17.2, 17.5, 4.6, 5.5));
  // The neck is drawn before the head so the head overlaps it.
  p.drawEllipse(QPointF(19.5, 14.0), 6.4, 7.0);
  // Face.
  p.setPen(Qt::NoPen);
  p.setBrush(line);
  p.drawEllipse(QPointF(17.2, 13.4), 0.8, 0.9);
  p.drawEllipse(QPointF(21.8, 13.4), 0.8, 0.9);
  p.setPen(QPen(QColor(176, 64, 64), 0.7));
  p.setBrush(Qt::NoBrush);
  // Qt angles are in sixteenths of a degree; 200° to 340° is the lower arc, the mouth.
  p.drawArc(QRectF(17.3, 15.0, 4.4, 3.0), 200 * 16, 140 * 16);
  p.setPen(QPen(line, 0.6));

  // Rank 11 is the King, 10 the Queen, and any other value reaching here (9) the Jack.
  if (rank == 11) {
    // King: a full beard and a crown.
    p.setBrush(QColor(236, 236, 240));
    QPainterPath beard;
    beard.moveTo(13.3, 14.5);
    beard.cubicTo(13.5, 22.5, 16.5, 24.5, 19.5, 24.5);
    beard.cubicTo(22.5, 24.5, 25.5, 22.5, 25.7, 14.5);
    beard.cubicTo(24.0, 17.5, 15.0, 17.5, 13.3, 14.5);
    p.drawPath(beard);
    p.setPen(QPen(QColor(176, 64, 64), 0.7));
    p.drawLine(QPointF(18.2, 17.6), QPointF(20.8, 17.6));
    p.setPen(QPen(line, 0.6));
    QPainterPath crown;
    crown.moveTo(13.0, 9.0);
    crown.lineTo(12.5, 1.5);
    crown.lineTo(16.0, 5.0);
    crown.lineTo(19.5, 0.5);
    crown.lineTo(23.0, 5.0);
    crown.lineTo(26.5, 1.5);
    crown.lineTo(26.0, 9.0);
    crown.closeSubpath();
    p.setBrush(style.gold);
    p.drawPath(crown);
    p.setBrush(robe);
    p.drawEllipse(QPointF(19.5, 6.6), 1.2, 1.2);
  } else if (rank == 10) {
    // Queen: a tiara over her hair.
    QPainterPath tiara;
    tiara.moveTo(13.5, 8.5);
    tiara.cubicTo(15.0, 3.0, 24.0, 3.0, 25.5, 8.5);
    tiara.cubicTo(23.0, 7.0, 16.0, 7.0, 13.5, 8.5);
    p.setBrush(style.gold);
    p.drawPath(tiara);
    p.setBrush(robe);
    p.drawEllipse(QPointF(19.5, 5.0), 1.3, 1.3);
    p.setBrush(hair);
    p.setPen(Qt::NoPen);
    p.drawChord(QRectF(13.0, 7.0, 13.0, 7.0), 0, 180 * 16);
  } else {
    // Jack: short hair and a cap with a feather.
    p.setBrush(hair);
    p.drawChord(QRectF(13.0, 7.0, 13.0, 8.0), 0, 180 * 16);
    QPainterPath cap;
    cap.moveTo(11.5, 9.5);
    cap.cubicTo(12.0, 3.0, 27.0, 2.5, 28.0, 8.5);
    cap.cubicTo(22.0, 10.0, 16.0, 10.5, 11.5, 9.5);
    p.setBrush(robe);
    p.drawPath(cap);
    QPainterPath feather;
    feather.moveTo(25.0, 6.0);
    feather.cubicTo(29.0, 1.0, 33.0, 0.5, 35.0, 1.0);
    feather.cubicTo(32.0, 3.5, 29.0, 6.0, 25.0, 6.0);
    p.setBrush(style.gold);
    p.drawPath(feather);
  }
}

void DrawCourt(QPainter& p, const CardStyle& style, int suit, int rank) {
  // The 78-unit frame splits into two 39-unit halves. Shifting each half 3 units down puts the
  // 36-unit figure's bottom at 9 + 3 + 36 = 48, the card's middle.
  const QRectF frame(16.0, 9.0, 39.0, 78.0);
  p.save();
  p.setPen(QPen(SuitColor(suit), 0.9));
  p.setBrush(IsRed(suit) ? style.redTint : style.blackTint);
  p.drawRect(frame);
  // Clipping is inset by half the 0.9 pen width so the figures never paint over the frame line.
  p.setClipRect(frame.adjusted(0.45, 0.45, -0.45, -0.45));
  for (int half = 0; half < 2; ++half) {
    p.save();
    if (half == 1) {
      // Translating to (kW, kH) and turning 180° maps (x, y) to (kW − x, kH − y), so the copy sits
      // upside down in the lower half.
      p.translate(kW, kH);
      p.rotate(180);
    }
    p.translate(frame.left(), frame.top() + 3.0);
    DrawCourtHalf(p, style, suit, rank);
    p.restore();
  }
  p.setClipping(false);
  p.setPen(QPen(SuitColor(suit), 0.6));
  // The dividing line is drawn after clipping is off, across the frame's middle at y = 48.
  p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
  p.restore();
}

// The jester of a joker: coloured for the high joker, plain for the low one.
void DrawJoker(QPainter& p, const CardStyle& style, bool high) {
  // The high joker gets red, blue and gold; the low one gets greys.
  const QColor a = high ? QColor(204, 22, 38) : QColor(40, 42, 50);
  const QColor b = high ? QColor(38, 62, 140) : QColor(120, 122, 130);
  const QColor bell = high ? style.gold : QColor(190, 190, 196);
  const QColor ink(40, 30, 30);
  p.save();
  p.translate(kW / 2 + 3, 48);
  p.setPen(QPen(ink, 0.7));
  // Ruff collar.
  for (int i = 0; i < 7; ++i) {
    p.setBrush(i % 2 ? b : a);
    // Seven ruff beads alternate the two colours from x −15 to +15.
    p.drawEllipse(QPointF(-15 + i * 5.0, 17.0), 3.6, 3.0);
  }
  // Body.
  QPainterPath body;
  body.moveTo(-16, 36);
  body.cubicTo(-15, 24, -8, 19, 0, 19);
  body.cubicTo(8, 19, 15, 24, 16, 36);
  body.closeSubpath();
  p.setBrush(a);
  p.drawPath(body);
  p.setBrush(b);
  // The right half of the body is overlaid in the second colour, giving a split costume.
  QPainterPath half;
  half.moveTo(0, 19);
  half.cubicTo(8, 19, 15, 24, 16, 36);
  half.lineTo(0, 36);
  half.closeSubpath();
  p.drawPath(half);
  // Head.
  p.setBrush(QColor(247, 220, 190));
  p.drawEllipse(QPointF(0, 5), 9, 10);
  p.setBrush(ink);
  p.drawEllipse(QPointF(-3.2, 3.5), 1.0, 1.1);
  p.drawEllipse(QPointF(3.2, 3.5), 1.0, 1.1);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(180, 40, 50), 1.1));
  p.drawArc(QRectF(-5, 3, 10, 7), 200 * 16, 140 * 16);
  p.setPen(QPen(ink, 0.7));
  // Three-pointed hat with bells.
  const QPointF tips[3] = {QPointF(-19, -12), QPointF(0, -26), QPointF(19, -12)};
  const QColor colors[3] = {a, b, a};
  // Each horn runs from the hat band out to its tip, coloured a, b, a from left to right.
  for (int i = 0; i < 3; ++i) {
    QPainterPath horn;
    horn.moveTo(-8.5 + i * 5.5, -2);
    horn.quadTo(QPointF(tips[i].x() * 0.5, tips[i].y() * 0.6 - 6), tips[i]);
    horn.quadTo(QPointF(tips[i].x() * 0.4 + 2, tips[i].y() * 0.3), QPointF(-3.0 + i * 5.5, -2));
    horn.closeSubpath();
    p.setBrush(colors[i]);
    p.drawPath(horn);
  }
  p.setBrush(b);
  p.drawRoundedRect(QRectF(-10, -4, 20, 4.5), 2, 2);
  p.setBrush(bell);
  // Bells are drawn last, so they sit over the horn tips.
  for (const QPointF& tip : tips) p.drawEllipse(tip, 2.6, 2.6);
  p.restore();
}

void DrawSpare(QPainter& p, const CardStyle& style) {
  // The unused cells of the sheet: a plain card with a small emblem.
  p.save();
  p.setPen(QPen(style.gold, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kW / 2, kH / 2), 14, 14);
  DrawFitted(p, "500", IndexFont(style, 10), QRectF(kW / 2 - 10, kH / 2 - 4, 20, 8), style.gold);
  p.restore();
}

}  // namespace

QImage PaintCard(const CardStyle& style, int suit, int rank, int width, int height) {
  QImage image = Canvas(width, height);
  QPainter p(&image);
  Smooth(p);
  // Maps design units to pixels; 107 x 144 scales by about 1.51 across and exactly 1.5 down.
  p.scale(width / kW, height / kH);
  QPen border(style.border);
  // A cosmetic pen stays 1 pixel wide whatever the scale, so the outline is equally fine on both
  // sheets.
  border.setCosmetic(true);
  border.setWidthF(1.0);
  p.setPen(border);
  p.setBrush(style.paper);
  p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 4.5, 4.5);
  if (style.serif) {
    // A thin inner rule gives the classic deck its printed look.
    QPen rule(QColor(style.border.red(), style.border.green(), style.border.blue(), 90));
    rule.setWidthF(0.5);
    p.setPen(rule);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.0, 2.0, kW - 4, kH - 4), 3.0, 3.0);
  }
  // Out-of-range ranks and a rank-13 Diamond or Heart have no face. Those cells get the spare
  // card, so each of the four rows still fills all 14 columns.
  if (rank < 0 || rank > 13 || ((suit == kDiamonds || suit == kHearts) && rank == 13)) {
    DrawSpare(p, style);
    return OnBlack(image);
  }
  // The second pass turns the canvas 180° about the card centre, so the same index appears in the
  // bottom-right corner upside down.
  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    if (corner == 1) {
      p.translate(kW, kH);
      p.rotate(180);
    }
    DrawIndex(p, style, suit, rank);
    p.restore();
  }
  if (rank == 13)
    DrawJoker(p, style, suit == kClubs);
  else if (rank == 12)
    DrawAce(p, style, suit);
  else if (rank >= 9)
    DrawCourt(p, style, suit, rank);
  else
    DrawPips(p, suit, rank);
  p.end();
  // The transparent corners outside the rounded border become pure black, the table's mask colour.
  return OnBlack(image);
}

namespace {

QImage CardSheet(const CardStyle& style, int cardW, int cardH) {
  // One row per suit and one column per rank; 71 x 96 cards make a 994 x 384 sheet.
  QImage sheet(cardW * 14, cardH * 4, QImage::Format_RGB32);
  // The black fill matches the mask colour OnBlack leaves around each card.
  sheet.fill(Qt::black);
  QPainter p(&sheet);
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 14; ++rank)
      p.drawImage(rank * cardW, suit * cardH, PaintCard(style, suit, rank, cardW, cardH));
  return sheet;
}

}  // namespace

QImage PaintCardBack(int design, int width, int height) {
  QImage image = Canvas(width, height);
  QPainter p(&image);
  Smooth(p);
  p.scale(width / kW, height / kH);
  QPen border(QColor(150, 152, 160));
  border.setCosmetic(true);
  p.setPen(border);
  p.setBrush(QColor(252, 252, 250));
  p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 4.5, 4.5);

  const QRectF field(4.0, 4.0, kW - 8, kH - 8);
  QColor base, light, accent;
  // Design 0, and any number other than 1 or 2, uses the first palette.
  switch (design) {
    case 1: base = QColor(22, 58, 120), light = QColor(70, 130, 200), accent = QColor(220, 236, 250); break;
    case 2: base = QColor(24, 92, 56), light = QColor(80, 160, 100), accent = QColor(236, 214, 140); break;
    default: base = QColor(156, 24, 36), light = QColor(210, 80, 88), accent = QColor(240, 200, 110); break;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(base);
  p.drawRoundedRect(field, 2.5, 2.5);
  p.save();
  // Clipping to the field keeps the patterns, which start outside it, off the white border.
  p.setClipRect(field);
  QPen pattern(light, 0.9);
  p.setPen(pattern);
  p.setBrush(Qt::NoBrush);
  if (design == 1) {
    // Waves.
    for (double y = field.top() - 4; y < field.bottom() + 6; y += 6.0)
      for (double x = field.left() - 6; x < field.right() + 6; x += 8.0) p.drawArc(QRectF(x, y, 8, 6), 0, 180 * 16);
  } else if (design == 2) {
    // Leaves on a diagonal grid.
    p.setBrush(QColor(light.red(), light.green(), light.blue(), 120));
    for (double y = field.top(); y < field.bottom() + 8; y += 8.0)
      for (double x = field.left() + (static_cast<int>(y) / 8 % 2) * 4.0; x < field.right() + 8; x += 8.0) {
        QPainterPath leaf;
        leaf.moveTo(x, y - 3);
        leaf.quadTo(x + 3, y, x, y + 3);
        leaf.quadTo(x - 3, y, x, y - 3);
        p.drawPath(leaf);
      }
  } else {
    // A fine lattice.
    for (double d = -kH; d < kW + kH; d += 5.0) {
      p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
      p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
    }
  }
  p.restore();
  // A framed medallion with the game's number.
  p.setPen(QPen(accent, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
  p.setBrush(base);
  // Two filled circles in the base colour hide the pattern behind the medallion and draw its
  // double ring.
  p.drawEllipse(QPointF(kW / 2, kH / 2), 15, 15);
  p.drawEllipse(QPointF(kW / 2, kH / 2), 12.5, 12.5);
  DrawFitted(p, "500", SerifFont(12, true), QRectF(kW / 2 - 9.5, kH / 2 - 4.5, 19, 9), accent);
  p.end();
  return OnBlack(image);
}

void MakeCards(Output& out) {
  // Card faces: the normal sheet and the one for the larger drawing scales.
  const struct {
    const CardStyle& style;
    const char* name;
  } sheets[] = {{ModernStyle(), "Modern"}, {ClassicStyle(), "Classic"}};
  for (const auto& sheet : sheets) {
    // The larger sheet is about 1.5 times the normal size, hence "150" in its name.
    out.Save(CardSheet(sheet.style, 71, 96), QString("Cards/%1.gif").arg(sheet.name));
    out.Save(CardSheet(sheet.style, 107, 144), QString("Cards/") + sheet.name + "150.gif");
  }
  // Each name's position matches the design number passed to PaintCardBack.
  const char* const backs[] = {"Classic", "Ocean", "Forest"};
  for (int design = 0; design < 3; ++design) {
    out.Save(PaintCardBack(design, 71, 96), QString("Decks/%1.gif").arg(backs[design]));
    out.Save(PaintCardBack(design, 107, 144), QString("Decks/") + backs[design] + "150.gif");
  }
}

}  // namespace art
