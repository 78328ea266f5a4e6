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

// Shows a picture in a slot in the surface format and rebuilds its mask
// (after rescaling).
void ReplaceSlotImage(PictureSlot& slot, const QImage& image);

}  // namespace fh
