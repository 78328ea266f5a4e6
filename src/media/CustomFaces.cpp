#include "media/CustomFaces.h"

#include <filesystem>
#include <system_error>

#include "media/FileSearch.h"
#include "platform/core/Files.h"

namespace fh {

namespace fs = std::filesystem;

namespace {
constexpr const char* kHappyFolder = "Happy";
constexpr const char* kHappyPrefix = "Happy\\";
}  // namespace

void StoreCustomFace(FileSearch& search, const std::string& name, const std::string& chosen, bool happy) {
  // A name that would reach another folder gets no face.
  if (chosen.empty() || !IsPlainFileName(name)) return;
  if (chosen == search.FindFacePicture((happy ? kHappyPrefix : "") + name)) return;
  std::error_code ec;
  const fs::path folder = happy ? search.CustomFacesFolder() / kHappyFolder : search.CustomFacesFolder();
  fs::create_directories(folder, ec);
  for (const char* extension : {".gif", ".jpg", ".bmp"}) {
    const fs::path old = folder / (name + extension);
    fs::permissions(old, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(old, ec);
  }
  if (!fs::is_regular_file(chosen, ec)) return;
  fs::copy_file(chosen, folder / (name + fs::path(chosen).extension().string()), fs::copy_options::overwrite_existing,
                ec);
}

}  // namespace fh
