/*
 * Replaces a file or folder by writing or copying to a hidden name beside it and renaming that
 * over the target, so the target is never seen half written. The two file functions give the
 * temporary path to a TempFile guard, which deletes it on every exit except a successful rename.
 * SwapFolder instead parks the old folder under a hidden name and renames it back when the new one
 * cannot be moved in.
 */
#include "media/AtomicFiles.h"

#include <fstream>
#include <system_error>

namespace fh {

namespace fs = std::filesystem;

namespace {

// A hidden name beside `path`; a leftover from a killed run is reused.
fs::path Beside(const fs::path& path, const std::string& suffix) {
  // For "/data/deal.txt" and ".writing" this gives "/data/.deal.txt.writing"; staying in the same
  // folder lets the rename replace the target in one step.
  return path.parent_path() / ("." + path.filename().string() + suffix);
}

// Removes the temporary file unless told it was renamed into place.
class TempFile {
 public:
  explicit TempFile(fs::path path) : m_path(std::move(path)) {}
  ~TempFile() {
    std::error_code ec;
    if (!m_kept) fs::remove(m_path, ec);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const fs::path& Path() const { return m_path; }
  bool RenameTo(const fs::path& target) {
    std::error_code ec;
    fs::rename(m_path, target, ec);
    // Only a successful rename marks the file kept; after a failure the destructor removes it.
    m_kept = !ec;
    return m_kept;
  }

 private:
  fs::path m_path;
  bool m_kept = false;
};

}  // namespace

bool WriteFileAtomically(const fs::path& file, const std::function<void(std::ostream&)>& write) {
  TempFile temp(Beside(file, ".writing"));
  {
    // The stream lives in this inner scope so that it is closed before the rename.
    std::ofstream out(temp.Path(), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    write(out);
    out.flush();
    if (!out) return false;
  }
  return temp.RenameTo(file);
}

bool WriteFileAtomically(const fs::path& file, const std::string& text) {
  return WriteFileAtomically(file, [&](std::ostream& out) { out << text; });
}

bool CopyFileAtomically(const fs::path& from, const fs::path& to) {
  TempFile temp(Beside(to, ".copying"));
  std::error_code ec;
  fs::copy_file(from, temp.Path(), fs::copy_options::overwrite_existing, ec);
  return !ec && temp.RenameTo(to);
}

bool SwapFolder(const fs::path& fresh, const fs::path& place) {
  const fs::path aside = Beside(place, ".old");
  std::error_code ec;
  fs::remove_all(aside, ec);
  const bool hadOld = fs::exists(fs::symlink_status(place, ec));
  if (hadOld) {
    fs::rename(place, aside, ec);
    if (ec) return false;
  }
  fs::rename(fresh, place, ec);
  if (ec) {
    std::error_code ignored;
    if (hadOld) fs::rename(aside, place, ignored);
    return false;
  }
  fs::remove_all(aside, ec);
  return true;
}

}  // namespace fh
