#include "app/Version.h"

#include <cctype>
#include <cmath>

#ifndef FH_VERSION
#define FH_VERSION "0.0.0"
#endif

namespace fh {

std::string VersionText() { return FH_VERSION; }

std::string VersionNumber() {
  std::string version = VersionText();
  const auto dot = version.rfind('.');
  std::string release = dot == std::string::npos ? version : version.substr(0, dot);
  if (!release.empty() && !std::isdigit(static_cast<unsigned char>(release.back())))
    release.pop_back();
  return release;
}

std::string BuildRevision() {
  std::string version = VersionText();
  const auto dot = version.rfind('.');
  return dot == std::string::npos ? "0" : version.substr(dot + 1);
}

bool NeedsMoreColours(int bitsPerPixel) {
  // 2 to the power of the bits per pixel (one plane), capped at 100,000;
  // the odd depths below 16 colours and between 256 and 65,535 count as
  // 65,535.
  double colours = bitsPerPixel >= 17 ? 100000.0 : std::pow(2.0, bitsPerPixel);
  if (colours > 100000) colours = 100000;
  if (colours < 16 || (colours > 256 && colours < 65535)) colours = 65535;
  return colours <= 65000;
}

}  // namespace fh
