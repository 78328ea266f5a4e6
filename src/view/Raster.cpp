/*
 * Draws pictures, masks, cut-outs and blended colours onto off-screen QImages. Each routine has a
 * direct loop over 32-bit scanlines for when the surfaces are Format_RGB32 (or the cut-out is
 * premultiplied), and hands every other case to QPainter. ClipCopy trims each copy to both images
 * before any pointer arithmetic, and Mix does the fixed-point blending that the opaque paths
 * share. clsWin32 orders its shadows around the picture: silhouettes and card shadows go down
 * before it, BlitWithShadow draws after it, and the rounded card blit puts saved corner pixels
 * back last.
 */
#include "view/Raster.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "flow/Core.h"
#include "flow/Engine.h"

namespace fh {

namespace {

bool Opaque32(const QImage& image) { return image.format() == QImage::Format_RGB32; }

// The part of a w x h copy to (x, y) from (sx, sy) that lies inside both
// images; false when nothing does.
bool ClipCopy(const QImage& dest, const QImage& src, int& x, int& y, int& sx, int& sy, int& w,
              int& h) {
  // Trimming a negative source start moves the destination by the same amount; e.g. sx = -3, x =
  // 10, w = 20 gives sx = 0, x = 13, w = 17.
  if (sx < 0) w += sx, x -= sx, sx = 0;
  if (sy < 0) h += sy, y -= sy, sy = 0;
  // A negative destination start shifts the source instead; then w and h are cut to what remains
  // in both images, so a piece hanging past either far edge comes back shorter.
  if (x < 0) w += x, sx -= x, x = 0;
  if (y < 0) h += y, sy -= y, y = 0;
  w = std::min({w, dest.width() - x, src.width() - sx});
  h = std::min({h, dest.height() - y, src.height() - sy});
  return w > 0 && h > 0;
}

// Pixel blending on opaque surfaces, done here rather than through QPainter,
// whose raster engine hands even one-pixel fills to a thread pool.
inline quint32 Mix(quint32 d, quint32 s, quint32 a) {
  // Red and blue are blended in one multiply and green in another: each lane's d*(255-a) + s*a is
  // at most 65025 plus the rounding half, so it stays inside its 16 bits. The 0x80 per lane rounds
  // the >>8; for d = 0, s = 255, a = 128: (32640 + 128) >> 8 = 128. Alpha always comes out 255.
  const quint32 na = 255 - a;
  const quint32 rb = (((d & 0xff00ff) * na + (s & 0xff00ff) * a + 0x800080) >> 8) & 0xff00ff;
  const quint32 g = (((d & 0x00ff00) * na + (s & 0x00ff00) * a + 0x008000) >> 8) & 0x00ff00;
  return 0xff000000u | rb | g;
}

// Blends one colour over a rectangle of an opaque surface.
void BlendColour(QImage& dest, QRect area, QRgb colour, int opacity) {
  // Clipping to the surface first keeps the scanline loop inside the image; the colour's alpha
  // byte is dropped so only RGB is mixed.
  area = area.intersected(dest.rect());
  if (area.isEmpty()) return;
  const quint32 a = static_cast<quint32>(opacity), c = colour & 0xffffffu;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* d = reinterpret_cast<quint32*>(dest.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) d[x] = Mix(d[x], c, a);
  }
}

}  // namespace

void BlitPicture(QImage& dest, const QImage& src, int x, int y, int w, int h) {
  if (dest.isNull() || src.isNull()) return;
  // Negative sizes mean the whole source; the copy always starts at the source's top left.
  if (w < 0) w = src.width();
  if (h < 0) h = src.height();
  int sx = 0, sy = 0;
  if (!ClipCopy(dest, src, x, y, sx, sy, w, h)) return;
  // Both opaque: rows are copied byte for byte, 4 bytes a pixel, with no blending.
  if (Opaque32(dest) && Opaque32(src)) {
    for (int row = 0; row < h; ++row)
      std::memcpy(dest.scanLine(y + row) + x * 4, src.constScanLine(sy + row) + sx * 4,
                  static_cast<size_t>(w) * 4);
    return;
  }
  QPainter painter(&dest);
  // Source mode makes the source's pixels, alpha included, replace the destination's rather than
  // blend over them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(x, y), src, QRect(sx, sy, w, h));
}

void BlitMasked(QImage& dest, const QImage& picture, const QImage& mask, int x, int y,
                bool useMask, int srcX, int srcY, int w, int h) {
  if (dest.isNull() || picture.isNull()) return;
  // With no mask the chosen part of the picture is cut out and copied plainly; here a negative w
  // or h selects the full picture size.
  if (mask.isNull()) {
    BlitPicture(dest, picture.copy(srcX, srcY, w < 0 ? picture.width() : w,
                                   h < 0 ? picture.height() : h),
                x, y);
    return;
  }
  if (w == kNone) w = picture.width();
  if (h == kNone) h = picture.height();
  // Clipped against the picture first and then against the mask, since the mask may be smaller
  // than the picture.
  if (!ClipCopy(dest, picture, x, y, srcX, srcY, w, h)) return;
  w = std::min(w, mask.width() - srcX);
  h = std::min(h, mask.height() - srcY);
  if (w <= 0 || h <= 0) return;
  // Both are brought to RGB32 so the loops below can read each pixel as one 32-bit word.
  const QImage pic = Opaque32(picture) ? picture : picture.convertToFormat(QImage::Format_RGB32);
  const QImage msk = Opaque32(mask) ? mask : mask.convertToFormat(QImage::Format_RGB32);
  if (!Opaque32(dest)) {
    // A surface with its own alpha: draw the picture's shown pixels over it.
    QImage shown(w, h, QImage::Format_ARGB32_Premultiplied);
    // A mask pixel with any non-zero RGB becomes fully transparent; a black one takes the
    // picture's pixel, made opaque.
    for (int row = 0; row < h; ++row) {
      const auto* p = reinterpret_cast<const quint32*>(pic.constScanLine(srcY + row)) + srcX;
      const auto* m = reinterpret_cast<const quint32*>(msk.constScanLine(srcY + row)) + srcX;
      auto* o = reinterpret_cast<quint32*>(shown.scanLine(row));
      for (int col = 0; col < w; ++col) o[col] = (m[col] & 0xffffff) ? 0u : (p[col] | 0xff000000u);
    }
    QPainter painter(&dest);
    painter.drawImage(QPoint(x, y), shown);
    return;
  }
  QImage& out = dest;
  for (int row = 0; row < h; ++row) {
    auto* d = reinterpret_cast<quint32*>(out.scanLine(y + row)) + x;
    const auto* p = reinterpret_cast<const quint32*>(pic.constScanLine(srcY + row)) + srcX;
    const auto* m = reinterpret_cast<const quint32*>(msk.constScanLine(srcY + row)) + srcX;
    if (useMask) {
      // A black mask pixel leaves only the picture; a white one keeps the destination and ORs the
      // picture in, which leaves the destination unchanged only where the picture is black.
      for (int col = 0; col < w; ++col) d[col] = (d[col] & m[col]) | p[col];
    } else {
      // Bit by bit this takes the destination where the mask bit is 1 and the picture where it is
      // 0.
      for (int col = 0; col < w; ++col) d[col] = ((d[col] ^ p[col]) & m[col]) ^ p[col];
    }
    // The surface stays opaque whatever the mask's alpha held.
    for (int col = 0; col < w; ++col) d[col] |= 0xff000000u;
  }
}

void DrawCutout(QImage& dest, const QImage& cutout, int x, int y) {
  if (dest.isNull() || cutout.isNull()) return;
  // The direct loop handles only a premultiplied cut-out over an opaque surface; any other pair
  // goes through QPainter's default source-over drawing.
  if (!Opaque32(dest) || cutout.format() != QImage::Format_ARGB32_Premultiplied) {
    QPainter painter(&dest);
    painter.drawImage(x, y, cutout);
    return;
  }
  int sx = 0, sy = 0, w = cutout.width(), h = cutout.height();
  if (!ClipCopy(dest, cutout, x, y, sx, sy, w, h)) return;
  for (int row = 0; row < h; ++row) {
    auto* d = reinterpret_cast<quint32*>(dest.scanLine(y + row)) + x;
    const auto* p = reinterpret_cast<const quint32*>(cutout.constScanLine(sy + row)) + sx;
    for (int col = 0; col < w; ++col) {
      // Fully opaque pixels are copied and fully transparent ones skipped; only partial alpha
      // needs arithmetic.
      const quint32 a = p[col] >> 24;
      if (a == 255) d[col] = p[col];
      else if (a != 0) {
        // Premultiplied: the source's colour plus what its alpha lets through.
        const quint32 na = 255 - a, dd = d[col];
        // Only the destination is scaled by 255 - a, since the source's colour already carries its
        // alpha; e.g. a = 128 over a channel of 200 gives (25400 + 128) >> 8 = 99, plus the
        // source's channel.
        const quint32 rb = (((dd & 0xff00ff) * na + 0x800080) >> 8) & 0xff00ff;
        const quint32 g = (((dd & 0x00ff00) * na + 0x008000) >> 8) & 0x00ff00;
        d[col] = 0xff000000u | ((p[col] & 0xffffffu) + rb + g);
      }
    }
  }
}

void SafeAlphaBlend(QImage& dest, const QRect& destRect, const QImage& src, const QRect& srcRect,
                    int opacity) {
  if (dest.isNull() || src.isNull() || destRect.isEmpty() || srcRect.isEmpty()) return;
  // Opacity outside 0..255 is pinned to that range, and zero draws nothing.
  opacity = std::clamp(opacity, 0, 255);
  if (opacity == 0) return;
  // The direct loop needs equal sizes because it does not stretch; different sizes go to QPainter,
  // which scales the source rectangle into the destination rectangle.
  if (Opaque32(dest) && Opaque32(src) && destRect.size() == srcRect.size()) {
    int x = destRect.x(), y = destRect.y(), sx = srcRect.x(), sy = srcRect.y();
    int w = destRect.width(), h = destRect.height();
    if (!ClipCopy(dest, src, x, y, sx, sy, w, h)) return;
    for (int row = 0; row < h; ++row) {
      auto* d = reinterpret_cast<quint32*>(dest.scanLine(y + row)) + x;
      const auto* p = reinterpret_cast<const quint32*>(src.constScanLine(sy + row)) + sx;
      for (int col = 0; col < w; ++col) d[col] = Mix(d[col], p[col], static_cast<quint32>(opacity));
    }
    return;
  }
  QPainter painter(&dest);
  painter.setOpacity(opacity / 255.0);
  painter.drawImage(destRect, src, srcRect);
}

void DrawTransBitmap(QImage& dest, const QImage& picture, int x, int y, int opacity, int w,
                     int h) {
  if (picture.isNull()) return;
  if (w < 0) w = picture.width();
  if (h < 0) h = picture.height();
  // The part taken always starts at the picture's top left; a negative opacity becomes 0, which
  // SafeAlphaBlend turns into no drawing.
  SafeAlphaBlend(dest, QRect(x, y, w, h), picture, QRect(0, 0, w, h), std::max(0, opacity));
}

void TransDrawShadowedRect(QImage& dest, int x, int y, int w, int h, const QColor& colour,
                           int opacity) {
  if (dest.isNull() || w <= 0 || h <= 0) return;
  opacity = std::clamp(opacity, 0, 255);
  if (opacity == 0) return;
  // On an opaque surface the colour is mixed straight into the pixels; otherwise it is given the
  // opacity as alpha and painted over them.
  if (Opaque32(dest)) {
    BlendColour(dest, QRect(x, y, w, h), colour.rgb(), opacity);
    return;
  }
  QPainter painter(&dest);
  QColor c = colour;
  c.setAlpha(opacity);
  painter.fillRect(QRect(x, y, w, h), c);
}

int MeasureCardRoundness(const QImage& sheet) {
  if (sheet.isNull()) return 0;
  // Example: top-row pixels 0 to 3 match the corner and pixel 4 differs, giving 4. The loop stops
  // by 9, so a top edge of one colour across 9 or more pixels gets the fallback of 3; a one-colour
  // sheet narrower than 9 pixels gives its width.
  const QRgb corner = sheet.pixel(0, 0);
  int run = 0;
  while (run < sheet.width() && run <= 8 && sheet.pixel(run, 0) == corner) ++run;
  if (run > 8) run = 3;
  return std::min(run, 20);
}

namespace {
// Darkens the destination where the mask is black, moved to the lower left
// by `depth` (the shape the picture casts).
void DrawSilhouette(QImage& dest, const QImage& mask, int x, int y, int opacity, int depth) {
  const QImage msk = Opaque32(mask) ? mask : mask.convertToFormat(QImage::Format_RGB32);
  // The mask is placed depth pixels left of and below the picture's position.
  int dx = x - depth, dy = y + depth, sx = 0, sy = 0, w = msk.width(), h = msk.height();
  if (!ClipCopy(dest, msk, dx, dy, sx, sy, w, h)) return;
  // Nothing is drawn on a surface that is not opaque.
  if (!Opaque32(dest)) return;
  const quint32 a = static_cast<quint32>(std::clamp(opacity, 0, 255));
  for (int row = 0; row < h; ++row) {
    auto* d = reinterpret_cast<quint32*>(dest.scanLine(dy + row)) + dx;
    const auto* m = reinterpret_cast<const quint32*>(msk.constScanLine(sy + row)) + sx;
    for (int col = 0; col < w; ++col)
      if (!(m[col] & 0xffffffu)) d[col] = Mix(d[col], 0, a);
  }
}
}  // namespace

bool clsWin32::ShadowsInPlay() const {
  // Without a core or engine only the flag counts; a playout game turns shadows off even with the
  // flag on.
  if (!m_flgDrawShadows) return false;
  return !(m_core && m_core->engine && m_core->engine->m_flgPlayoutGame);
}

void clsWin32::DrawShadow(QImage& dest, int x, int y, int w, int h, int depth,
                          int roundness) const {
  // Only the flag is checked here; the playout test of ShadowsInPlay is left to callers such as
  // BlitWithShadow.
  if (!m_flgDrawShadows || dest.isNull() || depth <= 0) return;
  const int r = std::max(0, roundness);
  auto shade = [&dest](const QRect& line, int opacity) {
    if (Opaque32(dest)) {
      BlendColour(dest, line, 0, opacity);
    } else {
      QPainter painter(&dest);
      painter.fillRect(line, QColor(0, 0, 0, opacity));
    }
  };
  int allowance = 0;
  // Opacity holds at 192 for the r corner steps, then falls by drop per step; depth 4 and r 0 give
  // drop 48 and opacities 192, 144, 96, 48.
  const int drop = std::max(1, 192 / depth);
  for (int i = 0; i < depth + r; ++i) {
    const int opacity = i < r ? 192 : std::max(0, 192 - (i - r) * drop);
    // Once past depth with rounded corners, each step shortens both lines by 2 more pixels so the
    // shadow bends round the corner.
    if (r > 0 && i > depth) allowance += 2;
    // Step i shades a column i pixels left of x + r, starting i + 1 rows down, and a row i pixels
    // below y + h - r - 1, starting i pixels further left; with r = 0 the first step lies on the
    // rectangle's own left column and bottom row.
    const int vx = x + r - i;
    const int vh = h - r - 2 - allowance;
    // Columns left of the image and rows above or below it are skipped; what remains is still
    // clipped inside shade.
    if (vx >= 0 && vh > 0) shade(QRect(vx, y + i + 1, 1, vh), opacity);
    const int hy = y + h + i - r - 1;
    const int hw = w - r - allowance;
    if (hy >= 0 && hy < dest.height() && hw > 0) shade(QRect(x + r - i + allowance, hy, hw, 1), opacity);
  }
}

void clsWin32::BlitWithShadow(QImage& dest, const QImage& picture, int x, int y, int depth) const {
  // The picture goes down first, so with no roundness the shadow's first step darkens its left
  // column and bottom row.
  BlitPicture(dest, picture, x, y);
  if (ShadowsInPlay()) DrawShadow(dest, x, y, picture.width(), picture.height(), depth);
}

void clsWin32::BlitMaskedWithShadow(QImage& dest, const QImage& picture, const QImage& mask, int x,
                                    int y, int opacity, int depth) const {
  // The silhouette is drawn before the picture so the picture covers where they overlap; this
  // tests the flag alone, not a playout game.
  if (m_flgDrawShadows && !mask.isNull() && depth > 0)
    DrawSilhouette(dest, mask, x, y, opacity, depth);
  BlitMasked(dest, picture, mask, x, y, true);
}

void clsWin32::BlitMaskedWithShadow(QImage& dest, const PictureSlot& slot, int x, int y,
                                    int opacity, int depth) const {
  if (!slot.HasPicture()) return;
  if (m_flgDrawShadows && !slot.mask.isNull() && depth > 0)
    DrawSilhouette(dest, slot.mask, x, y, opacity, depth);
  // Without a cut-out the slot's image is copied whole, with no transparency.
  if (slot.cutout.isNull())
    BlitPicture(dest, slot.image, x, y);
  else
    DrawCutout(dest, slot.cutout, x, y);
}

void clsWin32::BlitRoundedWithShadow(QImage& dest, const QImage& card, int x, int y, int depth,
                                     int roundness, const QRect& srcRect) const {
  if (dest.isNull() || card.isNull()) return;
  // A null srcRect means the whole card; w and h come from the cell, not the sheet.
  const QRect cell = srcRect.isNull() ? card.rect() : srcRect;
  const int w = cell.width(), h = cell.height();
  // The shadow goes first so the corner pixels saved below already include it and come back
  // shaded.
  if (depth > 0) DrawShadow(dest, x, y, w, h, depth, roundness);
  // The radius is at most half the shorter side, so the four triangles never overlap; r = 3 saves
  // rows of 3, 2 and 1 pixels, 6 per corner.
  const int r = std::clamp(roundness, 0, std::min(w, h) / 2);
  // The corner triangles of the table beneath, row j holding r - j pixels.
  struct Saved {
    int x, y;
    QRgb colour;
  };
  // Kept per thread and cleared on each call, so its storage is reused between blits.
  static thread_local std::vector<Saved> saved;
  saved.clear();
  const QRect bounds = dest.rect();
  auto keep = [&](int px, int py) {
    // Only pixels inside the destination are saved, so setPixel below stays in bounds.
    if (bounds.contains(px, py)) saved.push_back({px, py, dest.pixel(px, py)});
  };
  for (int j = 0; j < r; ++j) {
    for (int k = 0; k < r - j; ++k) {
      keep(x + k, y + j);
      keep(x + w - 1 - k, y + j);
      keep(x + k, y + h - 1 - j);
      keep(x + w - 1 - k, y + h - 1 - j);
    }
  }
  // The same copy as BlitPicture's opaque path, but from the cell's origin.
  if (Opaque32(dest) && Opaque32(card)) {
    int dx = x, dy = y, sx = cell.x(), sy = cell.y(), cw = w, ch = h;
    if (ClipCopy(dest, card, dx, dy, sx, sy, cw, ch)) {
      for (int row = 0; row < ch; ++row)
        std::memcpy(dest.scanLine(dy + row) + dx * 4, card.constScanLine(sy + row) + sx * 4,
                    static_cast<size_t>(cw) * 4);
    }
  } else {
    // Otherwise QPainter draws the cell over the destination with the card's own alpha.
    QPainter painter(&dest);
    painter.drawImage(QPoint(x, y), card, cell);
  }
  // Putting the saved pixels back after the copy leaves the card's corners showing what lay
  // beneath.
  for (const Saved& s : saved) dest.setPixel(s.x, s.y, s.colour);
}

}  // namespace fh
