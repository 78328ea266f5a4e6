#pragma once
// What the maker's configuration page says about releases, and the version
// arithmetic of the update check. Plain text handling, no transfers.
//
// A version "a.b" counts as a + b / 100, so "6.12" is newer than "6.5"
// (6.05); a version without "." counts as its number.
#include <string>
#include <string_view>

namespace fh {

// The name of the network configuration file in the shared folder's Images
// folder (a key file, whatever its extension says).
inline constexpr const char* kNetworkConfigFile = "config.gif";

struct ReleaseInfo {
  // 0 when the page names no release.
  double latest = 0;
  // The oldest installed version a patch can update; 0 when not given.
  double minVersionToPatch = 0;
  // The page ends with "EOF=Validated": it arrived whole.
  bool validated = false;
};

// Reads the release keys of a configuration page ("Five HundredVersion",
// else the product line's "VXVersion"; "MinFive HundredVersionToPatch",
// else "MinVersionToPatch"; "EOF").
ReleaseInfo ReadReleaseInfo(const std::string& configText);

double VersionValue(std::string_view text);
// "#.#0": 6.05 is "6.05", 7 is "7.00".
std::string FormatVersion(double version);

// "Install-500.exe" for the full installer, "Install-500-Patch.exe" for a
// patch; `gameName` "Five Hundred" is written "500".
std::string InstallerFileName(const std::string& gameName, bool full);

// The SHA-256 the page gives for a file, as lower-case hexadecimal, from the
// key "SHA256-<file name>"; "" when the page gives none or a malformed one.
std::string PublishedChecksum(const std::string& configText, const std::string& fileName);

}  // namespace fh
