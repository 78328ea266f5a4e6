#pragma once
// The table's picture slots: every picture the table draws, each with the
// file it came from in its tag ("*<factor>" appended once rescaled to the
// drawing scale), and the masks of the pictures drawn transparently.
//
// A mask is white where the picture is transparent and black where it shows;
// the picture itself is black where the mask is white, so that "destination
// AND mask, then OR picture" draws it.
#include <QImage>
#include <QString>
#include <array>

namespace fh {

struct Picture {
  QImage image;
  QString tag;
  bool isNull() const { return image.isNull(); }
  int width() const { return image.width(); }
  int height() const { return image.height(); }
};

struct MaskedPicture {
  QImage picture;
  QImage mask;
  QString tag;
  bool isNull() const { return picture.isNull(); }
  int width() const { return picture.width(); }
  int height() const { return picture.height(); }
};

// Surfaces and pictures are kept in one opaque format, which copies fastest.
inline constexpr QImage::Format kSurfaceFormat = QImage::Format_RGB32;

// A copy in the surface format.
QImage ToSurface(const QImage& image);
// A picture with its mask: pixels of `transparent` become the mask's white
// (and black in the picture).
MaskedPicture MakeMasked(const QImage& image, QRgb transparent);
// The colour of the top left pixel is the transparent one.
MaskedPicture MakeMaskedFromCorner(const QImage& image);

// Size codes of the brass buttons, 1..12.
inline constexpr int kBrassSizes = 12;

struct TablePictures {
  Picture table;      // picTable: the table cloth (a tile)
  Picture cards;      // picCards: 14 columns x 4 rows of card faces
  Picture deck;       // picDeck: the card back
  Picture frame;      // picFrame: the face frame
  std::array<Picture, 4> faces;       // picFaces
  std::array<Picture, 4> happyFaces;  // picHappyFaces
  std::array<MaskedPicture, 8> suits;  // picSuit / picSuitMask: 0..3 small, 4..7 large
  MaskedPicture bidIcon;
  MaskedPicture dealer;
  MaskedPicture makerCircle;
  MaskedPicture pie;
  MaskedPicture pieSplat;
  std::array<MaskedPicture, 4> arrows;  // the turn indicator: down, left, up, right
  Picture bidCards;                     // picBidCards: the bid panel
  MaskedPicture bidOK;                  // a bid cell that may still be chosen
  MaskedPicture bidLongOK;              // the long "PASS" cell
  MaskedPicture trickcard;              // picTrickcard / picTrickmask
  MaskedPicture coach;
  // Index = size code; slot 0 is unused. Size 12 has no mask.
  std::array<MaskedPicture, kBrassSizes + 1> brass;
};

}  // namespace fh
