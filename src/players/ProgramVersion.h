#pragma once
// The program's version as players and profiles record it.
#include <string>

namespace fh {

// The product code that goes with the version number.
inline constexpr const char* kProductCode = "VX";

// The build passes the project version as FH_VERSION.
inline std::string ProgramVersion() {
#ifdef FH_VERSION
  return FH_VERSION;
#else
  return "1.0.0";
#endif
}

}  // namespace fh
