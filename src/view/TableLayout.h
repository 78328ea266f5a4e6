#pragma once
// The table geometry: where every element sits at a given view size and
// drawing scale. A pure computation from the sizes of the pictures and the
// view settings, so it can be checked at any size without a window.
#include <array>

#include "cards/Vocabulary.h"

namespace fh {

struct LayoutInput {
  int viewW = 0, viewH = 0;
  float s = 1.0f;  // the drawing scale
  int cardX = 71, cardY = 96;
  int backW = 71, backH = 96;
  int frameW = 116, frameH = 134;
  int padW = 172, padH = 112;      // the score pad and trick card background
  int buttonW = 64, buttonH = 26;  // the hint bar's small brass buttons (size 4)
  int panelW = 352, panelH = 150;  // the bid panel
  int textH = 13;                  // height of "X" in the table font
  int southCards = 10;             // cards in South's hand
  int kittyCards = 3;              // cards in the kitty
  int kittyPos = 0;                // 0 centred, 1 or 2 the review place
  int seatsInPlay = 4;
  bool eastEmpty = false;          // three seats in play and East sits out
  bool chatVisible = false;
  bool viewAvatar = true;          // South's face is shown
  bool viewFaces = true;
  bool viewAllCards = false;
  bool viewPartnersCards = false;  // North's cards face up
  int tauntW = 0, tauntH = 0;
  int tauntSeat = kNone;           // the seat whose taunt the label shows, or kNone

  bool operator==(const LayoutInput&) const = default;
};

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool intersects(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

struct TableGeometry {
  bool valid = false;  // false while the card height is 0: nothing is laid out
  int chatH = 0;
  std::array<int, 4> faceX{}, faceY{};
  std::array<int, 4> cardsLeft{}, cardsTop{};
  float cardXPercent = 0.25f;  // South's hand: step = cardX * this
  float cardYPercent = 0.25f;  // face-up side hands: row step = cardY * this
  Box kitty;                    // m_iKittyLeft, Top, Right, Bottom
  int reviewLeft = 0;           // the kitty shown for review after the exchange
  int trickLeft = 0, trickTop = 0, trickDX = 0, trickDY = 0;
  std::array<int, 4> trickX{}, trickY{};  // each seat's card in the trick
  int panelLeft = 0, panelTop = 0;
  Box grid;                     // the bid buttons
  int gridCellW = 0, gridCellH = 0;
  int padLeft = 14, padTop = 4, padHeight = 0;  // the score pad
  // The hint bar: three small brass buttons, Hint on top, Menu at the bottom.
  Box hintBox, undoBox, menuBox;
  int trickcardLeft = 0, trickcardTop = 4;
  int tauntLeft = 0, tauntTop = 0;

  Box FaceBox(int seat, const LayoutInput& in) const {
    return {faceX[seat], faceY[seat], faceX[seat] + in.frameW, faceY[seat] + in.frameH};
  }
};

// The face-up step of the side hands' cards: (cardXPercent - 0.25) / 2 + 0.25.
float SideHandStep(float cardXPercent);

TableGeometry ComputeTableGeometry(const LayoutInput& in);

}  // namespace fh
