/*
 * Unpacks zip packages into a folder and packs a folder into a zip, using libzip. UnpackPackage
 * opens the archive, lists the entries with ListEntries and checks them with CheckPackageEntries.
 * It then writes every entry into a hidden staging folder beside the target with UnpackEntries,
 * and MoveIntoPlace moves the results into the target through FileMoves. Each step reports failure
 * as a message for the user, and an empty message means success. PackFolder builds the archive in
 * a hidden temporary file beside the zip and renames it over the zip only once the archive is
 * complete.
 */
#include "media/SkinPackage.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "media/FileMoves.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// Read buffer for one zip_fread call in UnpackEntries.
constexpr size_t kChunk = 64 * 1024;

// Splits on both '/' and '\\' and drops empty and "." parts, so "a//./b\\c" gives {a, b, c}. ".."
// is kept so that IsSafeEntryName can refuse it.
std::vector<std::string> NameParts(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '/' || c == '\\') {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != ".") parts.push_back(part);
  return parts;
}

fs::path Below(const fs::path& folder, const std::vector<std::string>& parts) {
  fs::path path = folder;
  for (const std::string& part : parts) path /= part;
  return path;
}

// Each part is followed by '/', so {a, b} gives "a/b/". Since parts hold no separator, two
// different part lists never give the same key.
std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += part + '/';
  return joined;
}

// zip_discard closes without writing, so an early return from PackFolder drops the half-built
// archive and leaves nothing on disk.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Turns an error code from zip_open into text. When zip_open fails there is no archive, so
// zip_strerror cannot be used.
std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string Unreadable(const std::string& packageName, const std::string& why) {
  return "The package " + packageName + " could not be read (" + why + ").";
}

std::string TooManyEntries(const std::string& packageName) {
  return "The package " + packageName + " was not unpacked: it holds more than " +
         std::to_string(kMaxPackageEntries) + " entries.";
}

std::string TooLarge(const std::string& packageName, std::uint64_t limit) {
  return "The package " + packageName + " was not unpacked: it would take more than " +
         std::to_string(limit / (1024 * 1024)) + " MB.";
}

std::string Damaged(const std::string& packageName, const std::string& entryName) {
  return "The package " + packageName + " was not unpacked: the data of its entry \"" + entryName +
         "\" does not match the size it declares; the package is damaged.";
}

// Lists the entries, or says why the package cannot be unpacked.
std::string ListEntries(zip_t* archive, const std::string& packageName, std::vector<PackageEntry>& entries) {
  // The count is checked before reserve, so a package claiming a huge number of entries is refused
  // before any memory is set aside for it.
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count > static_cast<zip_int64_t>(kMaxPackageEntries)) return TooManyEntries(packageName);
  entries.reserve(static_cast<size_t>(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // Every entry needs a name and a size. A size that libzip cannot report refuses the whole
    // package, because the size limit and the damage check rely on it.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
      return Unreadable(packageName, zip_strerror(archive));
    PackageEntry entry;
    entry.name = st.name;
    entry.size = st.size;
    // A trailing separator marks a folder entry. The Unix mode below can also mark one.
    entry.isDirectory = !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &opsys,
                                         &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
      // For Unix-made entries, the upper 16 bits of the external attributes hold the file mode. A
      // symlink, for example, yields S_IFLNK and becomes special. A type of 0 means no type was
      // stored, and such an entry counts as an ordinary file.
      const mode_t type = (attributes >> 16) & S_IFMT;
      entry.isSpecial = type != 0 && type != S_IFREG && type != S_IFDIR;
      if (type == S_IFDIR) entry.isDirectory = true;
    }
    entries.push_back(std::move(entry));
  }
  return "";
}

// What came out of the package, by name parts below the folder.
struct Unpacked {
  // Name parts of each distinct file, in first-seen order. MoveIntoPlace moves exactly these.
  std::vector<std::vector<std::string>> files;
  std::vector<std::vector<std::string>> folders;
};

// Unpacks every entry below `staging`; returns "" or why it failed. The
// declared sizes were checked already, but a package may lie about them, so
// each entry must give exactly the bytes it declares.
std::string UnpackEntries(zip_t* archive, const std::vector<PackageEntry>& entries, const fs::path& staging,
                          const std::string& packageName, Unpacked& unpacked) {
  // Joined keys of the files written so far, used to keep stored-twice names out of `files`.
  std::unordered_set<std::string> seen;
  std::vector<char> buffer(kChunk);
  for (size_t i = 0; i < entries.size(); ++i) {
    const PackageEntry& entry = entries[i];
    const std::vector<std::string> parts = NameParts(entry.name);
    // A name made only of separators and "." parts has nothing to write, so it is skipped.
    if (parts.empty()) continue;
    std::error_code ec;
    const fs::path target = Below(staging, parts);
    if (entry.isDirectory) {
      // Errors are ignored here. The is_directory test that follows decides the outcome, and it
      // also catches a file already written under this name.
      fs::create_directories(target, ec);
      if (!fs::is_directory(target, ec)) return Unreadable(packageName, "a folder clashes with a file");
      unpacked.folders.push_back(parts);
      continue;
    }
    // A failure here shows up when the file is opened below.
    fs::create_directories(target.parent_path(), ec);
    // The index `i` matches the archive's own numbering because ListEntries filled `entries` in
    // index order.
    std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(archive, i, 0));
    if (!in) return Unreadable(packageName, zip_strerror(archive));
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return Unreadable(packageName, "could not write " + entry.name);
    std::uint64_t written = 0;
    for (;;) {
      const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
      if (n < 0) return Unreadable(packageName, zip_file_strerror(in.get()));
      if (n == 0) break;
      written += static_cast<std::uint64_t>(n);
      // The check comes before the write, so an entry that holds more data than it declares never
      // puts its extra bytes on disk.
      if (written > entry.size) return Damaged(packageName, entry.name);
      out.write(buffer.data(), n);
      if (!out) return Unreadable(packageName, "could not write " + entry.name);
    }
    // Also catches an entry whose data ends short of its declared size.
    if (written != entry.size) return Damaged(packageName, entry.name);
    // A name stored twice is one file: the later copy wins. Parts hold no
    // separator, so joining them with one gives each file one key.
    if (seen.insert(Joined(parts)).second) unpacked.files.push_back(parts);
  }
  return "";
}

// A link inside the target folder could lead the moved files elsewhere.
bool PassesThroughLink(const fs::path& folder, const std::vector<std::string>& parts) {
  std::error_code ec;
  fs::path path = folder;
  for (const std::string& part : parts) {
    path /= part;
    // Checks every prefix of the path, the final name included, so with parts {a, b} both target/a
    // and target/a/b are tested.
    if (fs::is_symlink(path, ec)) return true;
  }
  return false;
}

// Moves the unpacked files from `staging` into `target`, all or none.
std::string MoveIntoPlace(const fs::path& staging, const fs::path& target, const Unpacked& unpacked,
                          const std::string& packageName) {
  // The first pass changes nothing. It refuses the package if any file would land under a link or
  // on top of a folder, before anything moves.
  for (const auto& parts : unpacked.files) {
    const fs::path dest = Below(target, parts);
    std::error_code ec;
    if (PassesThroughLink(target, parts) || fs::is_directory(dest, ec))
      return "The package " + packageName + " was not unpacked: " + dest.string() +
             " is in the way of one of its files.";
  }
  // FileMoves is given a hidden sibling of the target, ".<name>.replaced".
  FileMoves moves(target.parent_path() / ("." + target.filename().string() + ".replaced"));
  std::error_code ec;
  // Captures `ec` by reference, so the message shows the error from whichever FileMoves call
  // failed last.
  auto failed = [&](const fs::path& path) {
    return "The package " + packageName + " was not unpacked: could not write " + path.string() + " (" +
           ec.message() + "); nothing was changed.";
  };
  if (!moves.CreateFolders(target, ec)) return failed(target);
  // A folder reached through a link is skipped rather than created. Any file below it was already
  // refused in the first pass.
  for (const auto& parts : unpacked.folders)
    if (!PassesThroughLink(target, parts) && !moves.CreateFolders(Below(target, parts), ec))
      return failed(Below(target, parts));
  for (const auto& parts : unpacked.files)
    if (!moves.Move(Below(staging, parts), Below(target, parts), ec)) return failed(Below(target, parts));
  // Reached only after every folder and file has moved. Each early return above skips it.
  moves.Commit();
  return "";
}

}  // namespace

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  for (const std::string& part : NameParts(name))
    if (part == "..") return false;
  return true;
}

std::string CheckPackageEntries(const std::vector<PackageEntry>& entries,
                                const std::string& packageName, std::uint64_t limit) {
  if (entries.size() > kMaxPackageEntries) return TooManyEntries(packageName);
  std::uint64_t total = 0;
  for (const PackageEntry& entry : entries) {
    if (!IsSafeEntryName(entry.name))
      return "The package " + packageName + " was not unpacked: its entry \"" + entry.name +
             "\" would be written outside the folder it is unpacked into.";
    if (entry.isSpecial)
      return "The package " + packageName + " was not unpacked: its entry \"" + entry.name +
             "\" is a link or another special file, which a package may not hold.";
    if (!entry.isDirectory) {
      // A single entry larger than the limit jumps straight to limit + 1 and is never added, so a
      // declared size near 2^64 cannot wrap the sum back under the limit. With a 200 MB limit,
      // files of 150 MB and 60 MB reach 210 MB and are refused.
      total = entry.size > limit ? limit + 1 : total + entry.size;
      if (total > limit) return TooLarge(packageName, limit);
    }
  }
  return "";
}

PackageResult UnpackPackage(const fs::path& zip, const fs::path& folder, std::uint64_t limit) {
  PackageResult result;
  const std::string packageName = zip.filename().string();
  int code = 0;
  ZipHandle archive(zip_open(zip.c_str(), ZIP_RDONLY, &code));
  if (!archive) {
    result.message = Unreadable(packageName, ZipErrorText(code));
    return result;
  }
  std::vector<PackageEntry> entries;
  result.message = ListEntries(archive.get(), packageName, entries);
  // The entries are checked only once they have all been listed, so the first reason found wins.
  if (result.message.empty()) result.message = CheckPackageEntries(entries, packageName, limit);
  if (!result.message.empty()) return result;

  std::error_code ec;
  // Made absolute so that parent_path is a real folder even for a relative name like "Blue". With
  // a current folder of /skins, "Blue" gives staging /skins/.Blue.unpacking.
  const fs::path target = fs::absolute(folder, ec);
  const fs::path staging = target.parent_path() / ("." + target.filename().string() + ".unpacking");
  // Clears anything left in the staging folder by an earlier run, so leftovers cannot reach the
  // target.
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  Unpacked unpacked;
  result.message = UnpackEntries(archive.get(), entries, staging, packageName, unpacked);
  if (result.message.empty()) result.message = MoveIntoPlace(staging, target, unpacked, packageName);
  result.ok = result.message.empty();
  // The staging folder is removed on both success and failure. Moved files are no longer in it.
  fs::remove_all(staging, ec);
  return result;
}

PackageResult PackFolder(const fs::path& folder, const fs::path& zip, const fs::path& leaveOut) {
  PackageResult result;
  std::error_code ec;
  const fs::path zipFull = fs::absolute(zip, ec);
  // The archive is built in ".<zip>.packing" beside the zip. An existing zip is replaced only by
  // the rename below, after a complete archive has been written.
  const fs::path temp = zipFull.parent_path() / ("." + zipFull.filename().string() + ".packing");
  fs::remove(temp, ec);
  int code = 0;
  ZipHandle archive(zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!archive) {
    result.message = "Could not create " + zip.string() + " (" + ZipErrorText(code) + ").";
    return result;
  }
  int added = 0;
  const auto options = fs::directory_options::skip_permission_denied;
  for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    // Links are neither packed nor descended into.
    if (it->is_symlink(ec)) {
      it.disable_recursion_pending();
      continue;
    }
    // Skips the zip being written, its temporary file and `leaveOut` when they lie inside the
    // folder. If a path does not exist, equivalent reports an error and returns false.
    if (fs::equivalent(path, zipFull, ec) || fs::equivalent(path, temp, ec) ||
        (!leaveOut.empty() && fs::equivalent(path, leaveOut, ec)))
      continue;
    // generic_string gives '/' separators, so the stored names are the same on every platform.
    const std::string name = fs::relative(path, folder, ec).generic_string();
    if (ec || name.empty()) continue;
    if (it->is_directory(ec)) {
      if (zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_UTF_8) >= 0) ++added;
    } else if (it->is_regular_file(ec)) {
      // Reads from offset 0 to the end of the file.
      zip_source_t* source = zip_source_file(archive.get(), path.c_str(), 0, -1);
      if (!source || zip_file_add(archive.get(), name.c_str(), source,
                                  ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // When zip_file_add fails, the archive does not own the source, so it has to be freed
        // here.
        if (source) zip_source_free(source);
        result.message = "Could not pack " + path.string() + " (" + zip_strerror(archive.get()) + ").";
        return result;
      }
      ++added;
    }
  }
  if (added == 0) {
    // libzip writes no file for an empty archive; an empty folder still
    // makes a valid (empty) package.
    archive.reset();
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // A 22-byte zip end-of-central-directory record. Its signature is followed by zeros, which
    // declare no entries and no comment.
    const char endRecord[22] = {'P', 'K', 5, 6};
    out.write(endRecord, sizeof endRecord);
  } else if (zip_close(archive.get()) != 0) {
    result.message = "Could not write " + zip.string() + " (" + zip_strerror(archive.get()) + ").";
    fs::remove(temp, ec);
    return result;
  }
  // A successful zip_close has already freed the archive, so release keeps ZipCloser from
  // discarding it a second time.
  if (added > 0) archive.release();
  fs::rename(temp, zipFull, ec);
  if (ec) {
    result.message = "Could not write " + zip.string() + " (" + ec.message() + ").";
    fs::remove(temp, ec);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace fh
