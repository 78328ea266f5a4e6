/*
 * File helpers over std::filesystem and file streams: a writability probe, plain-name checks,
 * deletion confined to one folder, read-only and marker-file flags, case-insensitive wildcard and
 * path lookup, temporary names, and whole-file text reading and writing. Most failures are
 * reported through std::error_code or stream state as false, an empty path or a count rather than
 * as exceptions. Text is read and written in binary mode, so line endings pass through unchanged,
 * and AppendLine adds "\r\n" itself.
 */
#include "platform/core/Files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/TextUtil.h"

namespace fh {

bool IsFolderWritable(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  // Actually creating a file tests whether the folder can be written. The probe is removed
  // afterwards, and a failed removal is ignored.
  fs::path probe = folder / ".fh-write-probe";
  {
    std::ofstream out(probe);
    if (!out) return false;
  }
  fs::remove(probe, ec);
  return true;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Rejects either slash and the NUL byte. The explicit length 3 keeps the NUL inside the set of
  // characters searched for.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path FileNamedIn(const fs::path& folder, std::string_view name, std::string_view extension) {
  // A name that is not plain gives an empty path. The extension is appended as given, so it must
  // carry its own dot.
  if (!IsPlainFileName(name)) return {};
  std::string fileName(name);
  fileName += extension;
  return folder / fileName;
}

bool RemoveFileInFolder(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  // symlink_status makes a link count as not a regular file, so links are refused. The file's
  // parent and the folder are both resolved before comparing, so only a file directly inside the
  // folder is removed; "folder/sub/x.txt" is refused.
  if (file.empty() || folder.empty() || !fs::is_regular_file(fs::symlink_status(file, ec))) return false;
  const fs::path parent = fs::weakly_canonical(fs::absolute(file, ec).parent_path(), ec);
  if (ec) return false;
  const fs::path wanted = fs::weakly_canonical(folder, ec);
  if (ec || parent != wanted) return false;
  return fs::remove(file, ec);
}

bool IsReadOnly(const fs::path& file) {
  std::error_code ec;
  auto st = fs::status(file, ec);
  if (ec || !fs::exists(st)) return false;
  // Only the owner's write bit is tested. A missing file, or an error, counts as not read-only.
  return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
}

void SetReadOnly(const fs::path& file, bool readOnly) {
  std::error_code ec;
  const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Making a file read-only clears all three write bits; undoing it adds back only the owner's
  // write bit.
  if (readOnly)
    fs::permissions(file, write, fs::perm_options::remove, ec);
  else
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
}

static fs::path SystemMarkerPath(const fs::path& file) {
  // For example, "dir/a.txt" gets the marker "dir/.a.txt.system".
  return file.parent_path() / ("." + file.filename().string() + ".system");
}

bool HasSystemMarker(const fs::path& file) {
  std::error_code ec;
  return fs::exists(SystemMarkerPath(file), ec);
}

void SetSystemMarker(const fs::path& file, bool on) {
  std::error_code ec;
  if (on) {
    // Opening the stream creates an empty marker file, which is closed at the end of the block.
    std::ofstream out(SystemMarkerPath(file));
  } else {
    fs::remove(SystemMarkerPath(file), ec);
  }
}

// Matches '?' and '*' without regard to case, backtracking to the last '*'. On a mismatch, that
// '*' takes one more character of the name and the rest of the pattern is tried again. For
// example, "*.t?t" matches "Notes.TXT", and "*" matches an empty name.
bool WildcardMatch(const std::string& pattern, const std::string& name) {
  const std::string p = ToLower(pattern), n = ToLower(name);
  size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

int DeleteFilesMatching(const fs::path& folder, const std::string& pattern) {
  std::error_code ec;
  int count = 0;
  // Stops quietly at the first iteration error; only regular files are considered, matched on
  // their file name alone.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (WildcardMatch(pattern, it->path().filename().string()) && fs::remove(it->path(), ec))
      ++count;
  }
  return count;
}

fs::path TempFileName(const fs::path& folder, const std::string& prefix) {
  std::error_code ec;
  // Tries prefix1.tmp, prefix2.tmp and so on, returning the first name that does not exist. The
  // file itself is not created.
  for (int n = 1;; ++n) {
    fs::path candidate = folder / (prefix + std::to_string(n) + ".tmp");
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

// Walks the relative path one part at a time. Each part takes the exact name when it exists, and
// otherwise the first directory entry that is equal without regard to case; an empty path comes
// back as soon as a part is not found. For example, "skins/Default" can resolve to
// "Skins/default".
fs::path FindNoCase(const fs::path& folder, const fs::path& relative) {
  std::error_code ec;
  fs::path current = folder;
  for (const auto& part : relative) {
    const std::string wanted = part.string();
    if (wanted.empty() || wanted == ".") continue;
    fs::path exact = current / part;
    if (fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    fs::path found;
    for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
      if (EqualsNoCase(it->path().filename().string(), wanted)) {
        found = it->path();
        break;
      }
    }
    if (found.empty()) return {};
    current = found;
  }
  return current;
}

bool ReadTextFile(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool WriteTextFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
  // The stream state after writing tells whether all of the text was written.
  return static_cast<bool>(out);
}

bool AppendLine(const fs::path& file, const std::string& line) {
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (!out) return false;
  out << line << "\r\n";
  return static_cast<bool>(out);
}

}  // namespace fh
