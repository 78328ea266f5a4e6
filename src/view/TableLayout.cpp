/*
 * Computes where every table element sits, in one pass over a LayoutInput. The score pad, the hint
 * bar and the trick card come first. Then, once the card height is known, it sets the overlap
 * percentages, the face frames, the card origins measured from those frames, the kitty, the trick,
 * the bid panel with its grid, and the taunt label. Later blocks read earlier results: South's
 * frame sits right of the hint bar, and the panel's top is clamped between North's frame and
 * South's cards. So the blocks must keep their order.
 */
#include "view/TableLayout.h"

#include <algorithm>

namespace fh {

namespace {
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would truncate
// toward zero.
int Round(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }
}  // namespace

// Halfway between 0.25 and South's step: 0.8 gives 0.525, and 0.25 stays 0.25.
float SideHandStep(float cardXPercent) { return (cardXPercent - 0.25f) / 2.0f + 0.25f; }

TableGeometry ComputeTableGeometry(const LayoutInput& in) {
  TableGeometry g;
  const double s = in.s;
  const int W = in.viewW, H = in.viewH;
  const int cx = in.cardX, cy = in.cardY;
  const bool faceUpNorth = in.viewAllCards || in.viewPartnersCards;

  // The chat panel takes the pad background's height less 3 under the table.
  g.chatH = in.chatVisible ? in.padH - 3 : 0;

  // Score pad and hint bar.
  g.padHeight = in.chatVisible ? in.padH : in.padH - Round((76 - 19 * in.seatsInPlay) * s);
  // The three buttons stack upward from the pad's bottom edge with 4-pixel gaps. With H=600, no
  // chat, padH=112 and buttonH=26: provisionalTop=484, menuTop=566, undoTop=536, hintTop=506.
  // padTop itself stays 4.
  const int provisionalTop = H - g.padHeight - 4 - g.chatH;
  g.padLeft = 14;
  const int menuTop = provisionalTop + g.padHeight - in.buttonH - 4;
  const int undoTop = menuTop - 4 - in.buttonH;
  const int hintTop = undoTop - 4 - in.buttonH;
  g.menuBox = {14, menuTop, 14 + in.buttonW, menuTop + in.buttonH};
  g.undoBox = {14, undoTop, 14 + in.buttonW, undoTop + in.buttonH};
  g.hintBox = {14, hintTop, 14 + in.buttonW, hintTop + in.buttonH};
  g.padTop = 4;

  // The trick card in the upper right corner.
  g.trickcardLeft = W - in.padW - 4;
  g.trickcardTop = 4;

  // Without a card height nothing relative to the cards can be placed, so only the pad, the
  // buttons and the trick card are set, and valid stays false.
  if (cy == 0) return g;
  // cardYPercent leaves a quarter of the view for three row steps; with H=600 and cy=96 it is
  // (150-96)/288 = 0.1875, clamped up to 0.2.
  g.valid = true;

  // Overlaps: South's hand is spread as for at least ten cards.
  g.cardYPercent = std::clamp(static_cast<float>((H / 4.0 - cy) / (3.0 * cy)), 0.2f, 1.0f);
  // South's room runs from 12 right of the hint bar to 36 short of the right edge, less East's
  // face-up cards and the avatar frame. It is divided by (max(cards,10)+3) card widths: avail 500,
  // cx 71 and ten cards give 500/923 ≈ 0.54.
  const int southFaceX = g.hintBox.right + 12;
  double avail = W - southFaceX - 36;
  if (in.viewAllCards) avail -= cx / 2.0;
  if (in.viewAvatar) avail -= in.frameW + 12;
  g.cardXPercent = std::clamp(
      static_cast<float>(avail / ((std::max(in.southCards, 10) + 3) * static_cast<double>(cx))),
      0.2f, 0.8f);

  // Face frames.
  const int b = H / 2 - in.frameH / 2 - cy / 2;
  g.faceX[1] = 24;
  // West's frame is centred vertically less half a card, kept at least at 1, then lifted by a
  // quarter of the chat height; East copies its height.
  g.faceY[1] = std::max(b, 1) - g.chatH / 4;
  g.faceX[3] = W - in.frameW - 24;
  g.faceY[3] = g.faceY[1];
  g.faceY[2] = 4;
  // With three seats and East out, North's frame moves toward the right edge. Otherwise it sits a
  // card left of centre, a quarter card further left with chat, and a card back right when North's
  // cards are face up.
  if (in.seatsInPlay == 3 && in.eastEmpty) {
    g.faceX[2] = Round(W - 24 - in.frameW - 1.25 * cx);
  } else {
    g.faceX[2] = W / 2 - in.frameW / 2 - cx - 4;
    if (in.chatVisible) g.faceX[2] -= cx / 4;
    if (faceUpNorth) g.faceX[2] += cx;
  }
  g.faceY[0] = H - g.chatH - in.frameH - 4;
  g.faceX[0] = southFaceX;

  // Card origins.
  g.cardsLeft[0] = in.viewAvatar ? g.faceX[0] + in.frameW + 12 : g.faceX[0] + 24;
  // On views under 500 high with the chat panel, only half a card height of South's cards stands
  // above the chat instead of a full card.
  g.cardsTop[0] = (g.chatH > 0 && H < 500) ? H - g.chatH - cy / 2 - 2 : H - g.chatH - cy - 2;
  g.cardsLeft[1] = g.faceX[1];
  g.cardsTop[1] = g.faceY[1] + in.frameH / 2 + 12;
  // North's cards start at its frame when all cards show, are centred when faces are hidden, and
  // otherwise overlap the frame's right edge by a quarter card height.
  if (in.viewAllCards)
    g.cardsLeft[2] = g.faceX[2];
  else if (!in.viewFaces)
    g.cardsLeft[2] = Round(W / 2.0 - 0.75 * cx);
  else
    g.cardsLeft[2] = g.faceX[2] + in.frameW - cy / 4;
  g.cardsTop[2] = faceUpNorth ? g.faceY[2] - in.textH + 12 : g.faceY[2];
  g.cardsTop[3] = g.cardsTop[1];
  // East's cards end at its frame's right edge: face up they span eight side-hand steps, face down
  // 1.25 back widths.
  g.cardsLeft[3] = in.viewAllCards
                       ? Round(g.faceX[3] + in.frameW - 8.0 * cx * SideHandStep(g.cardXPercent))
                       : Round(g.faceX[3] + in.frameW - 1.25 * in.backW);

  // The kitty.
  const int k = in.kittyCards;
  // The review place keeps its cards inside the view whatever the kitty's size.
  g.reviewLeft = std::min(Round(W - 1.5 * cx), W - std::max(k - 1, 0) * (cx / 4) - cx - 4);
  // Centred, k cards half-overlap around the middle: k=3 and cx=71 give left W/2-88 and a width of
  // 3*35+35 = 140. reviewLeft is the smaller of 1.5 cards in from the right and the room k
  // quarter-step cards need: for k=3 that is W-107 against W-109, so W-109.
  if (in.kittyPos == 0) {
    g.kitty.left = W / 2 - cx * k / 4 - cx / 2;
    g.kitty.top = g.cardsTop[1];
    g.kitty.right = g.kitty.left + k * (cx / 2) + cx / 2;
  } else {
    // At the review place the cards step a quarter card apart, level with South's cards, and the
    // box ends a full card after the last step.
    g.kitty.left = g.reviewLeft;
    g.kitty.top = g.cardsTop[0];
    g.kitty.right = g.kitty.left + std::max(k - 1, 0) * (cx / 4) + cx;
  }
  g.kitty.bottom = g.kitty.top + cy;

  // The trick.
  g.trickTop = g.cardsTop[1];
  g.trickLeft = (W - cx) / 2;
  g.trickDX = cx / 3;
  g.trickDY = cy / 3;
  // Seat order South, West, North, East: South's card sits a third of a card below centre, West's
  // left, North's above, East's right.
  g.trickX = {g.trickLeft, g.trickLeft - g.trickDX, g.trickLeft, g.trickLeft + g.trickDX};
  g.trickY = {g.trickTop + g.trickDY, g.trickTop, g.trickTop - g.trickDY, g.trickTop};

  // The bid panel between the West and East frames.
  g.panelLeft = (g.faceX[1] + in.frameW + g.faceX[3]) / 2 - in.panelW / 2;
  // The panel's top starts a card-back height above West's frame bottom and is pushed below
  // North's frame. It is then capped so the panel ends at South's cards; the cap wins when the two
  // limits conflict.
  int top = g.faceY[1] + in.frameH - in.backH;
  top = std::max(top, g.faceY[2] + in.frameH + 2);
  top = std::min(top, g.cardsTop[0] - in.panelH);
  g.panelTop = top;
  // The grid has five columns by six rows of cells 63 by 16 at scale 1, inset 25 and 46 from the
  // panel's corner.
  g.gridCellW = Round(63 * s);
  g.gridCellH = Round(16 * s);
  g.grid.left = g.panelLeft + Round(25 * s);
  g.grid.top = g.panelTop + Round(46 * s);
  g.grid.right = g.grid.left + 5 * g.gridCellW;
  g.grid.bottom = g.grid.top + 6 * g.gridCellH;

  // The taunt label.
  if (in.tauntSeat >= 0 && in.tauntSeat < kSeatCount) {
    // Only seats 0..3 use a frame: the label is 85 below the frame's top and centred on it. kNone
    // or any other value falls to the centred place.
    g.tauntTop = g.faceY[in.tauntSeat] + 85;
    g.tauntLeft = g.faceX[in.tauntSeat] + in.frameW / 2 - in.tauntW / 2;
  } else {
    // Above South's cards, where the paused notice is meant to stand.
    g.tauntTop = g.cardsTop[0] - Round(1.5 * in.tauntH);
    g.tauntLeft = W / 2 - in.tauntW / 2;
  }
  return g;
}

}  // namespace fh
