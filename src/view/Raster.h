#pragma once
// The raster operations the table is drawn with: plain and masked copies,
// constant-opacity blending, soft drop shadows and the card blit with
// rounded corners. All draw onto off-screen images and clip to them, so a
// piece that falls partly outside the destination is simply cut.
#include <QColor>
#include <QImage>
#include <QRect>

#include "cards/Vocabulary.h"
#include "media/Pictures.h"

namespace fh {

class Core;

// Copies the source (all of it when w and h are -1) to (x, y).
void BlitPicture(QImage& dest, const QImage& src, int x, int y, int w = -1, int h = -1);

// A transparent copy; w and h of kNone mean the picture's size. With `useMask`:
// destination AND mask, then OR picture. Without: destination XOR picture,
// AND mask, XOR picture (the same result for any picture colour under the
// mask's white).
void BlitMasked(QImage& dest, const QImage& picture, const QImage& mask, int x, int y,
                bool useMask = true, int srcX = 0, int srcY = 0, int w = kNone, int h = kNone);

// Draws a picture with premultiplied alpha (a picture control's cut-out)
// over the destination.
void DrawCutout(QImage& dest, const QImage& cutout, int x, int y);

// Blends the picture (or its w x h part) onto the destination at one
// opacity 0..255; a negative opacity counts as 0.
void DrawTransBitmap(QImage& dest, const QImage& picture, int x, int y, int opacity, int w = -1,
                     int h = -1);

// Blends a rectangle of one colour (dimming, tinting, disabled looks).
void TransDrawShadowedRect(QImage& dest, int x, int y, int w, int h, const QColor& colour,
                           int opacity);

// The one blending primitive: the source rectangle onto the destination
// rectangle (stretched when the sizes differ) at a constant opacity.
void SafeAlphaBlend(QImage& dest, const QRect& destRect, const QImage& src, const QRect& srcRect,
                    int opacity);

// The corner radius of a card sheet: the run of the top left pixel's colour
// along the top edge, at most 8; a top edge of one colour beyond 8 pixels
// gives 3; never above 20.
int MeasureCardRoundness(const QImage& sheet);

// The drawing helper: the drop shadows and the operations that draw them.
class clsWin32 {
 public:
  explicit clsWin32(Core* core = nullptr) : m_core(core) {}
  void SetCore(Core* core) { m_core = core; }

  // Drop shadows, dimming and faded cards are drawn only while this is on.
  bool m_flgDrawShadows = true;

  // Shadows are on and no computer-playout game runs.
  bool ShadowsInPlay() const;

  // A soft drop shadow to the lower left of the rectangle (x, y, w, h).
  void DrawShadow(QImage& dest, int x, int y, int w, int h, int depth, int roundness = 0) const;
  // BlitPicture, then a drop shadow of `depth` around the picture.
  void BlitWithShadow(QImage& dest, const QImage& picture, int x, int y, int depth) const;
  // With shadows on, darkens the destination through the mask at
  // (x - depth, y + depth) first (a silhouette shadow); then BlitMasked.
  void BlitMaskedWithShadow(QImage& dest, const QImage& picture, const QImage& mask, int x, int y,
                            int opacity, int depth) const;
  // The same for a picture control, drawn through its cut-out.
  void BlitMaskedWithShadow(QImage& dest, const PictureSlot& slot, int x, int y, int opacity,
                            int depth) const;
  // The card blit: a drop shadow when depth > 0, then the card with its
  // corner triangles of radius `roundness` left transparent. `srcRect`
  // picks a cell of a sheet (the whole source when null).
  void BlitRoundedWithShadow(QImage& dest, const QImage& card, int x, int y, int depth,
                             int roundness, const QRect& srcRect = QRect()) const;

 private:
  Core* m_core;
};

}  // namespace fh
