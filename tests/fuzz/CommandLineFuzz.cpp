// Any text as the program's command line: reading it must not fail, a name
// it gives is a run of the line's own words that is not blank, "-" and "+"
// read exactly as "/", and the two exclusive ways of playing sounds never
// both stay on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/TextUtil.h"

namespace {

bool SamePlayback(const fh::PlaybackSwitches& a, const fh::PlaybackSwitches& b) {
  return a.directSound == b.directSound && a.asyncMci == b.asyncMci && a.forceSync == b.forceSync &&
         a.fileOnly == b.fileOnly;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const fh::CommandLineRequest request = fh::ParseCommandLine(line);
  fh::FindExclusiveArgument(line);

  std::string slashed = line;
  std::replace(slashed.begin(), slashed.end(), '-', '/');
  std::replace(slashed.begin(), slashed.end(), '+', '/');
  for (const fh::CommandLineAction& action : request.actions) {
    if (action.kind != fh::CommandLineAction::kName) {
      if (!action.name.empty()) __builtin_trap();
      continue;
    }
    if (fh::Trim(action.name).empty() || slashed.find(action.name) == std::string::npos) __builtin_trap();
  }
  const fh::CommandLineRequest again = fh::ParseCommandLine(slashed);
  if (again.actions != request.actions || !SamePlayback(again.playback, request.playback)) __builtin_trap();

  const fh::PlaybackSwitches& sound = request.playback;
  if (sound.forceSync.value_or(false) && sound.fileOnly.value_or(false)) __builtin_trap();
  return 0;
}
