#pragma once
// Builds packages exactly as given, hostile ones included: any entry name,
// links, and declared sizes that lie about the data. Plain libzip, no test
// framework, so seed corpora can be made with it too.
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fh::test {

struct ZipEntry {
  std::string name;
  std::string data;
  bool link = false;
  // The unpacked size the package claims, when it lies about it.
  std::optional<std::uint32_t> declaredSize = std::nullopt;
};

// Overwrites the unpacked size that both headers of the `index`th entry
// declare (the packages made here are small, so every size is a plain 32-bit
// field). "" or what went wrong.
inline std::string PatchDeclaredSize(const std::filesystem::path& zip, size_t index, std::uint32_t size) {
  std::string bytes;
  {
    std::ifstream in(zip, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const auto patchAfter = [&](const std::string& signature, size_t offset) {
    size_t at = 0;
    for (size_t seen = 0;; ++seen, ++at) {
      at = bytes.find(signature, at);
      if (at == std::string::npos || at + offset + 4 > bytes.size()) return false;
      if (seen == index) break;
    }
    for (size_t i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xffu);
    return true;
  };
  constexpr size_t kLocalSizeOffset = 22, kCentralSizeOffset = 24;
  if (!patchAfter(std::string("PK\3\4", 4), kLocalSizeOffset) ||
      !patchAfter(std::string("PK\1\2", 4), kCentralSizeOffset))
    return "no headers of entry " + std::to_string(index);
  std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
  return "";
}

// Writes the package `zip` holding `entries` in order, each compressed.
// "" or what went wrong.
inline std::string MakeZip(const std::filesystem::path& zip, const std::vector<ZipEntry>& entries) {
  int code = 0;
  zip_t* archive = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) return "cannot create " + zip.string();
  for (const ZipEntry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      const std::string why = entry.name + ": " + zip_strerror(archive);
      if (source) zip_source_free(source);
      zip_discard(archive);
      return why;
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    if (entry.link)
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       (S_IFLNK | 0777u) << 16);
  }
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    return why;
  }
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].declaredSize)
      if (std::string why = PatchDeclaredSize(zip, i, *entries[i].declaredSize); !why.empty()) return why;
  return "";
}

// `count` empty entries, one name each: a package with many entries that
// stays small on disk.
inline std::vector<ZipEntry> EmptyEntries(size_t count) {
  std::vector<ZipEntry> entries(count);
  for (size_t i = 0; i < count; ++i) entries[i].name = "e" + std::to_string(i);
  return entries;
}

}  // namespace fh::test
