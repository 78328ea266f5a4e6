#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the
// old file or the new one, whole: the new text goes to a temporary file in
// the same folder, is flushed to the disk, and is then renamed over the old
// file (a rename within a folder is atomic).
#include <filesystem>
#include <string>

namespace fh {

// A new text written beside the file it is to replace, not yet in place.
struct StagedFile {
  std::filesystem::path target;
  std::filesystem::path temporary;
};

// Writes and flushes `text` to a new temporary file beside `target`;
// `error` names what failed, and nothing is left behind then.
bool StageFile(const std::filesystem::path& target, const std::string& text, StagedFile& staged, std::string& error);
// Renames the staged file over its target.
bool CommitStagedFile(const StagedFile& staged, std::string& error);
// Both steps; "" when the file was replaced, else why not.
std::string ReplaceFileSafely(const std::filesystem::path& target, const std::string& text);

}  // namespace fh
