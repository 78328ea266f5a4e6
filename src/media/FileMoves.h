#pragma once
// A batch of file moves into a folder that happens as a whole or not at
// all: when one move fails, the ones before it are undone, files they
// replaced come back, and folders they created are removed again.
#include <filesystem>
#include <system_error>
#include <vector>

namespace fh {

class FileMoves {
 public:
  // Files that moves replace wait in `replacedFolder` (created when needed,
  // removed at the end) until the batch is committed or rolled back.
  explicit FileMoves(std::filesystem::path replacedFolder);
  // Rolls back unless committed.
  ~FileMoves();
  FileMoves(const FileMoves&) = delete;
  FileMoves& operator=(const FileMoves&) = delete;

  // Creates `folder` with its missing parents, remembering each one made.
  bool CreateFolders(const std::filesystem::path& folder, std::error_code& ec);
  // Renames `from` to `to` (creating its folder), replacing a file there.
  bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec);

  // Keeps every move; the replaced files are removed.
  void Commit();
  // Undoes every move, newest first.
  void RollBack();

 private:
  struct Done {
    std::filesystem::path from;
    std::filesystem::path to;
    std::filesystem::path replaced;  // empty when nothing was there
  };

  std::filesystem::path m_replacedFolder;
  std::vector<std::filesystem::path> m_createdFolders;
  std::vector<Done> m_moves;
  bool m_finished = false;
};

}  // namespace fh
