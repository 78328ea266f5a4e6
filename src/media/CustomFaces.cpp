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
constexpr const char* kFacesFolder = "Faces";
constexpr const char* kFaceExtensions[] = {".gif", ".jpg", ".bmp"};

// Removes a face under each of the extensions a face may have.
void RemoveFace(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (const char* extension : kFaceExtensions) {
    const fs::path old = folder / (name + extension);
    fs::permissions(old, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(old, ec);
  }
}

// Copies a face over any earlier face of the name; a missing source leaves
// the name without a face.
void CopyFace(const fs::path& source, const fs::path& folder, const std::string& name) {
  std::error_code ec;
  const fs::path target = folder / (name + source.extension().string());
  // The player's own face chosen again is already in place.
  if (fs::equivalent(source, target, ec)) return;
  fs::create_directories(folder, ec);
  RemoveFace(folder, name);
  if (fs::is_regular_file(source, ec)) fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
}

fs::path ProfileFacesFolder(const FileSearch& search) { return search.CommonFolder() / kFacesFolder; }
}  // namespace

void StoreCustomFace(FileSearch& search, const std::string& name, const std::string& chosen, bool happy) {
  // A name that would reach another folder gets no face.
  if (chosen.empty() || !IsPlainFileName(name)) return;
  if (chosen == search.FindFacePicture((happy ? kHappyPrefix : "") + name)) return;
  std::error_code ec;
  const fs::path folder = happy ? search.CustomFacesFolder() / kHappyFolder : search.CustomFacesFolder();
  fs::create_directories(folder, ec);
  RemoveFace(folder, name);
  if (!fs::is_regular_file(chosen, ec)) return;
  fs::copy_file(chosen, folder / (name + fs::path(chosen).extension().string()), fs::copy_options::overwrite_existing,
                ec);
}

void StoreProfileFace(FileSearch& search, const std::string& playerName, const std::string& face) {
  if (face.empty() || !IsPlainFileName(playerName)) return;
  const fs::path source(face);
  const fs::path folder = ProfileFacesFolder(search);
  CopyFace(source, folder, playerName);
  CopyFace(source.parent_path() / kHappyFolder / source.filename(), folder / kHappyFolder, playerName);
}

void RemoveProfileFace(FileSearch& search, const std::string& playerName) {
  if (!IsPlainFileName(playerName)) return;
  RemoveFace(ProfileFacesFolder(search), playerName);
  RemoveFace(ProfileFacesFolder(search) / kHappyFolder, playerName);
}

}  // namespace fh
