#pragma once
// Replacing files and folders so that a run killed at any moment leaves
// either the old one or the new one whole, never a half-written mix or
// nothing at all. New content goes to a temporary name in the same folder
// and is renamed over the old, which the file system does in one step.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace fh {

// Writes `file` through `write`; true when the new content is in place. When
// the stream fails or the final rename fails, `file` keeps its old content
// and the result is false; when `write` throws, `file` keeps its old content
// and the exception goes on to the caller. No temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& file,
                         const std::function<void(std::ostream&)>& write);
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

// Copies `from` to `to` the same way: `to` is either its old self or a
// whole copy.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Puts the folder `fresh` in the place of the folder `place`: the old one is
// renamed aside, the new one renamed in, and only then the old one removed.
// When the new one cannot be moved in, the old one is put back. True when
// `fresh` is in place.
bool SwapFolder(const std::filesystem::path& fresh, const std::filesystem::path& place);

}  // namespace fh
