/*
 * Carries out file work for installed plug-ins and skins: installing a package, deleting an item
 * with its notes, importing a skin package, and clearing add-ons after a reset. A package is
 * unpacked into a hidden staging folder beside its target, and only after UnpackPackage reports
 * success is the old folder removed and the staging folder renamed into place. All removals go
 * through RemoveTree and RemoveFile, which first add owner write permission so read-only files can
 * be deleted, and which handle symlinks as links without following them. Item names must pass
 * IsPlainFileName before they are joined to a root.
 */
#include "media/PluginFiles.h"

#include <system_error>

#include "media/AtomicFiles.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// Where a package is unpacked before it replaces the installed folder; the
// leading "." keeps it apart from the plug-in names.
fs::path StagingFolder(const fs::path& root, const std::string& name) { return root / ("." + name + ".unpacking"); }

// Deleting is refused for files the user may not write: they get the write
// permission back first.
void MakeWritable(const fs::path& path) {
  std::error_code ec;
  // symlink_status is used so a link is detected as a link; changing permissions through it would
  // reach its target.
  if (fs::exists(fs::symlink_status(path, ec)) && !fs::is_symlink(fs::symlink_status(path, ec)))
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
}

void RemoveTree(const fs::path& folder) {
  std::error_code ec;
  // A symlink is removed as a link and never traversed; a plain file at this path is left in
  // place.
  if (!fs::is_directory(fs::symlink_status(folder, ec))) {
    if (fs::is_symlink(fs::symlink_status(folder, ec))) fs::remove(folder, ec);
    return;
  }
  // The iterator does not follow directory links, link entries are skipped, and the walk stops at
  // the first error.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_symlink(ec)) MakeWritable(it->path());
  // The folder itself is made writable only after its contents.
  MakeWritable(folder);
  fs::remove_all(folder, ec);
}

void RemoveFile(const fs::path& file) {
  std::error_code ec;
  MakeWritable(file);
  fs::remove(file, ec);
}

bool HoldsAnyFile(const fs::path& folder) {
  std::error_code ec;
  // The walk returns true at the first entry that is not a directory, so a tree of empty folders
  // counts as holding nothing.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec)) return true;
  return false;
}

bool HoldsPackages(const fs::path& folder) {
  std::error_code ec;
  // Only the top level is searched, and ".ZIP" in any case counts.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && EqualsNoCase(it->path().extension().string(), ".zip")) return true;
  return false;
}

}  // namespace

PackageResult InstallPluginPackage(const fs::path& root, const std::string& name) {
  return UnpackPlugin(root / (name + ".zip"), root, name);
}

PackageResult UnpackPlugin(const fs::path& zip, const fs::path& root, const std::string& name) {
  // Checked first, so a name such as "../x" never reaches the paths below.
  if (!IsPlainFileName(name)) return {false, name + " is not a plugin name."};
  const fs::path staging = StagingFolder(root, name);
  // A staging folder left over from an earlier run is cleared before unpacking.
  RemoveTree(staging);
  PackageResult result = UnpackPackage(zip, staging);
  if (!result.ok) {
    // A refused package removes only the staging folder; the installed folder is untouched.
    RemoveTree(staging);
    return result;
  }
  const fs::path folder = root / name;
  // The old folder goes only after a whole unpack, just before the rename.
  RemoveTree(folder);
  std::error_code ec;
  fs::rename(staging, folder, ec);
  // When the rename fails, the staging folder is removed and the error text is returned.
  if (ec) {
    RemoveTree(staging);
    return {false, "Could not install " + folder.string() + ": " + ec.message()};
  }
  // On success the caller gets UnpackPackage's own result.
  return result;
}

fs::path DeleteInstalledItem(const fs::path& root, const std::string& name) {
  // An unusable name deletes nothing and returns an empty path.
  if (!IsPlainFileName(name)) return {};
  const fs::path folder = root / name, package = root / (name + ".zip");
  RemoveFile(package);
  RemoveTree(folder);
  std::error_code ec;
  // The folder is checked before the package, so a leftover folder is the one reported.
  if (fs::exists(fs::symlink_status(folder, ec))) return folder;
  if (fs::exists(fs::symlink_status(package, ec))) return package;
  return {};
}

void DeleteItemNotes(const fs::path& root, const std::string& name) {
  if (!IsPlainFileName(name)) return;
  // Missing files are ignored, because RemoveFile collects its errors in an error code.
  for (const char* kind : {".txt", ".gif"}) RemoveFile(root / (name + kind));
}

std::string CouldNotDeleteText(const fs::path& left) {
  return "Could not delete " + left.string() +
         ".  Most likely the file was locked or in use.  To correct this, exit and restart your game and then "
         "delete it again.";
}

bool ImportSkinPackage(const fs::path& zip, const fs::path& skinsRoot) {
  std::error_code ec;
  // The skins root is created first, in case it is missing.
  fs::create_directories(skinsRoot, ec);
  return CopyFileAtomically(zip, skinsRoot / zip.filename());
}

void RemoveAddOnsOnReset(Host& host, const fs::path& pluginsRoot, const fs::path& skinsRoot) {
  // The question is asked only when some file exists anywhere under the plug-ins root, and a Yes
  // removes the whole root.
  if (HoldsAnyFile(pluginsRoot) &&
      host.ShowMessage("You appear to have installed some customized graphical plugins, do you wish to remove those "
                       "as well (since you should be able to re-get these plugins, we suggest you say Yes)?",
                       kButtonsYesNo, "") == kAnswerYes)
    RemoveTree(pluginsRoot);
  // Removed without asking, whatever the answers above.
  RemoveTree(skinsRoot / "Current");
  // Only top-level ".zip" packages are offered for deletion, and only they are removed.
  if (HoldsPackages(skinsRoot) &&
      host.ShowMessage("You appear to have installed some customized graphical skins, do you wish to remove those as "
                       "well (since you should be able to re-get these skins, we suggest you say Yes)?",
                       kButtonsYesNo, "") == kAnswerYes)
    DeleteFilesMatching(skinsRoot, "*.zip");
}

}  // namespace fh
