#pragma once
// Drawing the table's picture controls (media/Pictures.h: each slot holds its
// picture, the file it came from, and for transparent pictures a mask that
// is white where the picture does not show and a ready-to-paint cut-out).
#include <QImage>

#include "media/Pictures.h"

namespace fh {

// Surfaces are kept in one opaque format, which copies fastest.
inline constexpr QImage::Format kSurfaceFormat = QImage::Format_RGB32;

inline int SlotWidth(const PictureSlot& slot) { return slot.image.width(); }
inline int SlotHeight(const PictureSlot& slot) { return slot.image.height(); }

// Draws a slot's picture at (x, y): through its mask when it has one.
void DrawSlot(QImage& dest, const PictureSlot& slot, int x, int y);

// Rescales a slot's picture with smoothing. A transparent picture is scaled
// through its cut-out, so its edges stay soft instead of taking on the
// transparent colour; its mask follows the cut-out.
void ScaleSlot(PictureSlot& slot, int width, int height);

}  // namespace fh
