#pragma once
// The program's version, as shown in the startup log and the upgrade message.
#include <string>

namespace fh {

// The release number ("1.0"): the version without its last part; a trailing
// character that is not a digit is dropped.
std::string VersionNumber();
// The build revision: the last part of the version.
std::string BuildRevision();
// The whole version text ("1.0.0").
std::string VersionText();

// True for a display of 65,000 colours or fewer, the kind the program once
// switched to 1024 by 768 at 16 bits (it no longer switches display modes).
bool NeedsMoreColours(int bitsPerPixel);

}  // namespace fh
