/*
 * Performs renames while recording how to undo each one. Move parks any file already at the target
 * in m_replacedFolder, and CreateFolders records each folder it makes. Commit deletes the parked
 * files; RollBack reverses everything. The destructor rolls back unless m_finished shows that one
 * of them already ran.
 */
#include "media/FileMoves.h"

#include <string>

namespace fh {

namespace fs = std::filesystem;

FileMoves::FileMoves(fs::path replacedFolder) : m_replacedFolder(std::move(replacedFolder)) {}

FileMoves::~FileMoves() {
  if (!m_finished) RollBack();
}

bool FileMoves::CreateFolders(const fs::path& folder, std::error_code& ec) {
  std::vector<fs::path> missing;
  // Walks up until a level exists: for a/b/c with only a present, missing holds a/b/c then a/b,
  // and they are created parents first.
  for (fs::path level = folder; !level.empty() && !fs::exists(fs::symlink_status(level, ec));
       level = level.parent_path()) {
    missing.push_back(level);
    // A missing root is its own parent, so the walk stops there.
    if (level == level.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    fs::create_directory(*it, ec);
    if (ec) return false;
    m_createdFolders.push_back(*it);
  }
  ec.clear();
  if (!fs::is_directory(folder, ec)) {
    ec = std::make_error_code(std::errc::not_a_directory);
    return false;
  }
  return true;
}

bool FileMoves::Move(const fs::path& from, const fs::path& to, std::error_code& ec) {
  if (!CreateFolders(to.parent_path(), ec)) return false;
  Done done{from, to, {}};
  if (fs::exists(fs::symlink_status(to, ec))) {
    fs::create_directories(m_replacedFolder, ec);
    // Named by the count of recorded moves, so the first recorded move parks its target as "0".
    done.replaced = m_replacedFolder / std::to_string(m_moves.size());
    fs::rename(to, done.replaced, ec);
    if (ec) return false;
  }
  fs::rename(from, to, ec);
  if (ec) {
    std::error_code ignored;
    // The parked file goes back, so a failed move leaves the target as it was and is not recorded.
    if (!done.replaced.empty()) fs::rename(done.replaced, to, ignored);
    return false;
  }
  m_moves.push_back(std::move(done));
  return true;
}

void FileMoves::Commit() {
  std::error_code ec;
  fs::remove_all(m_replacedFolder, ec);
  m_finished = true;
}

void FileMoves::RollBack() {
  std::error_code ec;
  for (auto it = m_moves.rbegin(); it != m_moves.rend(); ++it) {
    fs::rename(it->to, it->from, ec);
    if (!it->replaced.empty()) fs::rename(it->replaced, it->to, ec);
  }
  // Newest first, so that a folder is emptied of the ones made inside it
  // before it is removed itself; a folder holding anything else stays.
  for (auto it = m_createdFolders.rbegin(); it != m_createdFolders.rend(); ++it) fs::remove(*it, ec);
  fs::remove_all(m_replacedFolder, ec);
  m_moves.clear();
  m_createdFolders.clear();
  m_finished = true;
}

}  // namespace fh
