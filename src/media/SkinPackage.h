#pragma once
// Skin and plug-in packages: zip files packed from a folder and unpacked into
// one. Packages come from outside, so unpacking is careful: an entry whose
// name is absolute or climbs out of the folder (".."), or that is a link or
// another special file, refuses the whole package, as does a package that
// would unpack to more than the size limit or holds more entries than a skin
// or plug-in ever needs. A refused or broken package writes nothing: entries
// are unpacked into a staging folder first and moved into place only when
// all of them came out whole, and the moves themselves happen all or none
// (a file they replaced comes back when a later one fails).
//
// Plain C++ on libzip, no window needed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fh {

inline constexpr std::uint64_t kMaxUnpackedBytes = 200ull * 1024 * 1024;
inline constexpr size_t kMaxPackageEntries = 10000;

struct PackageEntry {
  std::string name;        // as stored in the package
  std::uint64_t size = 0;  // unpacked size as the package declares it
  bool isDirectory = false;
  bool isSpecial = false;  // a link, device, pipe or socket
};

// False when an entry name is absolute ("/..." or "\\...") or climbs out of
// the folder with a ".." part; "\" counts as a separator too. A ":" is an
// ordinary character in a file name here, so "C:x" is a file of that name.
bool IsSafeEntryName(const std::string& name);

// Why the entries may not be unpacked (the first reason found, naming the
// package `packageName` in the text), or "" when they may.
std::string CheckPackageEntries(const std::vector<PackageEntry>& entries,
                                const std::string& packageName,
                                std::uint64_t limit = kMaxUnpackedBytes);

struct PackageResult {
  bool ok = false;
  std::string message;  // why it failed, for the user
};

// Unpacks `zip` into `folder` (created when missing), keeping the package's
// sub-folders and overwriting files of the same name.
PackageResult UnpackPackage(const std::filesystem::path& zip, const std::filesystem::path& folder,
                            std::uint64_t limit = kMaxUnpackedBytes);

// Packs every file of `folder` with its sub-folders, named relative to it,
// into `zip` (replaced when it exists). Links are not followed; the zip
// itself and the file `leaveOut` are left out when they lie inside the folder.
PackageResult PackFolder(const std::filesystem::path& folder, const std::filesystem::path& zip,
                         const std::filesystem::path& leaveOut = {});

}  // namespace fh
