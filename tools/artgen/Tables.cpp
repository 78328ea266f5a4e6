// Table cloths: small seamless tiles, which the table repeats over the window.
#include <cmath>

#include "Art.h"

namespace art {

namespace {

constexpr int kTile = 256;

// Wood with grain running across the tile; every term repeats over the
// tile, so the tiles meet without a seam.
QImage WoodTile(std::uint32_t seed) {
  QImage image(kTile, kTile, QImage::Format_RGB32);
  const TileNoise warp(kTile, kTile, 4, seed), knots(kTile, kTile, 8, seed + 1), fibre(kTile, kTile, 64, seed + 2);
  const QColor dark(84, 52, 30), light(138, 92, 56);
  for (int y = 0; y < kTile; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kTile; ++x) {
      const double phase = 6.0 * y / kTile + 1.6 * warp.At(x, y) + 0.5 * knots.At(x, y);
      const double ring = 0.5 + 0.5 * std::sin(2 * M_PI * phase);
      const double t = std::clamp(0.65 * std::pow(ring, 3) + 0.35 * fibre.At(x, y), 0.0, 1.0);
      auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * (1 - t))); };
      line[x] = qRgb(mix(dark.red(), light.red()), mix(dark.green(), light.green()),
                     mix(dark.blue(), light.blue()));
    }
  }
  return image;
}

}  // namespace

void MakeTables(Output& out) {
  out.Save(FeltTile(kTile, QColor(26, 112, 64), 11), "Tables/Vegas Green.jpg");
  out.Save(FeltTile(kTile, QColor(30, 74, 140), 23), "Tables/Blue.gif");
  out.Save(FeltTile(kTile, QColor(120, 28, 42), 37), "Tables/Burgundy.jpg");
  out.Save(WoodTile(41), "Tables/Walnut.jpg");
}

}  // namespace art
