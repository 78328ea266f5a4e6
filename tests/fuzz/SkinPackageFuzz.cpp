// Any bytes as a package: unpacking must refuse or succeed without harm, and
// never write outside the folder it unpacks into.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "media/SkinPackage.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for the run, removed when the fuzzer ends.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "fh-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& Scratch() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path root = Scratch();
  const fs::path zip = root / "Skin - Fuzz.zip";
  const fs::path target = root / "Skins" / "Skin - Fuzz";
  std::error_code ec;
  fs::remove_all(root / "Skins", ec);
  fs::create_directories(root / "Skins", ec);
  {
    std::ofstream out(zip, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const fh::PackageResult result = fh::UnpackPackage(zip, target, 1 << 20);
  // Whatever happened, nothing may lie beside the target folder.
  for (const auto& entry : fs::directory_iterator(root / "Skins", ec))
    if (entry.path() != target) __builtin_trap();
  if (!result.ok && fs::exists(target, ec)) __builtin_trap();
  return 0;
}
