// Any bytes as a package: unpacking must refuse or succeed without harm. It
// never writes outside the folder it unpacks into (whether a name climbs out
// with "..", is absolute, or leads through a link), leaves no link or special
// file behind, and a refused package leaves nothing at all.
#include <stdlib.h>
#include <zip.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/SkinPackage.h"

namespace fs = std::filesystem;

namespace {

// Unpacking stops beyond this size; hostile packages only declare more.
constexpr std::uint64_t kUnpackLimit = 1 << 20;
// Entry names checked for escapes; a package may declare any number.
constexpr zip_int64_t kNamesChecked = 4096;

// The scratch folder of the run, removed when the fuzzer ends.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "fh-fuzz-package-XXXXXX").string();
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

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Where the package's names would land outside `target` if they were taken
// at their word, leaving out places that exist already.
std::vector<fs::path> EscapingPlaces(const uint8_t* data, size_t size, const fs::path& target) {
  std::vector<fs::path> places;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    if (source) zip_source_free(source);
    zip_error_fini(&error);
    return places;
  }
  const zip_int64_t count = std::min(zip_get_num_entries(archive, 0), kNamesChecked);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (!raw) continue;
    std::string name = raw;
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path place = (fs::path(name).is_absolute() ? fs::path(name) : target / name).lexically_normal();
    const fs::path inside = place.lexically_relative(target);
    if ((inside.empty() || *inside.begin() == "..") && !Exists(place)) places.push_back(place);
  }
  zip_discard(archive);
  zip_error_fini(&error);
  return places;
}

// True when only `allowed` (or nothing) lies in `folder`.
bool HoldsOnly(const fs::path& folder, const std::vector<fs::path>& allowed) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (std::find(allowed.begin(), allowed.end(), entry.path()) == allowed.end()) return false;
  return true;
}

// True when everything below `folder` is a plain file or folder.
bool HoldsPlainFilesOnly(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::file_status status = it->symlink_status(ec);
    if (!fs::is_regular_file(status) && !fs::is_directory(status)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The package lies beside a parent folder that holds the target folder.
  const fs::path root = Scratch();
  const fs::path zip = root / "Skin - Fuzz.zip";
  const fs::path parent = root / "Skins";
  const fs::path target = parent / "Skin - Fuzz";
  std::error_code ec;
  fs::remove_all(parent, ec);
  fs::create_directories(parent, ec);
  {
    std::ofstream out(zip, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::vector<fs::path> escapes = EscapingPlaces(data, size, target);

  const fh::PackageResult result = fh::UnpackPackage(zip, target, kUnpackLimit);

  for (const fs::path& place : escapes)
    if (Exists(place)) __builtin_trap();
  if (!HoldsOnly(root, {zip, parent}) || !HoldsOnly(parent, {target})) __builtin_trap();
  if (!HoldsPlainFilesOnly(target)) __builtin_trap();
  if (!result.ok && Exists(target)) __builtin_trap();
  // A refusal always says why.
  if (result.ok != result.message.empty()) __builtin_trap();
  return 0;
}
