// Any text as the settings file: looking at it must not fail and gives one
// verdict whichever way it is read. A file that is not fine always says why,
// and looking never moves anything.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/SettingsFileGuard.h"

namespace fs = std::filesystem;

namespace {

// The scratch folder of the run, removed when the fuzzer ends.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "fh-fuzz-settings-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

bool Same(const fh::SettingsFileVerdict& a, const fh::SettingsFileVerdict& b) {
  return a.fine == b.fine && a.reason == b.reason && a.setAsideAs == b.setAsideAs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFolder scratch;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fh::SettingsFileVerdict verdict = fh::InspectSettingsText(text);
  if (verdict.fine != verdict.reason.empty() || !verdict.setAsideAs.empty()) __builtin_trap();
  if (!Same(fh::InspectSettingsText(text), verdict)) __builtin_trap();

  const fs::path file = scratch.path / "Tarvo500.conf";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  if (!Same(fh::InspectSettingsFile(file), verdict)) __builtin_trap();
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) __builtin_trap();
  return 0;
}
