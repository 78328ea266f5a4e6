#pragma once
// The files of installed plug-ins and skins: a plug-in package unpacked into
// its own folder (the earlier folder replaced only when the package came out
// whole, so a refused package leaves everything as it was), an item deleted
// with its package, descriptor and preview, a local package imported, and the
// removal of every plug-in and skin that "Reset to defaults" offers.
// Plain C++ over the file system.
#include <filesystem>
#include <string>

#include "media/SkinPackage.h"

namespace fh {

class Host;

// Unpacks `zip` into `<root>/<name>`.
PackageResult UnpackPlugin(const std::filesystem::path& zip, const std::filesystem::path& root,
                           const std::string& name);
// Unpacks `<root>/<name>.zip` into `<root>/<name>`.
PackageResult InstallPluginPackage(const std::filesystem::path& root, const std::string& name);

// Removes `<root>/<name>` with its contents and `<root>/<name>.zip`; the
// first of them that is still there afterwards, or an empty path.
std::filesystem::path DeleteInstalledItem(const std::filesystem::path& root, const std::string& name);
// Removes `<root>/<name>.txt` and `<root>/<name>.gif` (write-protected ones too).
void DeleteItemNotes(const std::filesystem::path& root, const std::string& name);

// "Could not delete <path>.  Most likely ..." for an item left behind.
std::string CouldNotDeleteText(const std::filesystem::path& left);

// A local package copied into the skins root under its own name.
bool ImportSkinPackage(const std::filesystem::path& zip, const std::filesystem::path& skinsRoot);

// Offers to remove the installed plug-ins and skins after the options were
// reset: asks before deleting the plug-ins root (when it holds any file) and
// the skin packages, and always removes the skins' "Current" folder.
void RemoveAddOnsOnReset(Host& host, const std::filesystem::path& pluginsRoot,
                         const std::filesystem::path& skinsRoot);

}  // namespace fh
