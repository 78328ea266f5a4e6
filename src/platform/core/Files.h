#pragma once
// File-system services: the read-only attribute, the marker that stands for a
// file's "System" attribute, deleting by pattern, temporary names and finding
// a file without regard to the case of its name.
#include <filesystem>
#include <string>
#include <string_view>

namespace fh {

namespace fs = std::filesystem;

// Probes by creating and removing a file; callers that ask often keep the
// answer (see Paths).
bool IsFolderWritable(const fs::path& folder);

// A name from outside (a player's name from the settings or the command
// line) may become the name of a file only when it cannot reach another
// folder: not empty, not "." or "..", no slash or backslash, no NUL.
bool IsPlainFileName(std::string_view name);
// `folder` / (`name` + `extension`) for a plain name; empty otherwise.
fs::path FileNamedIn(const fs::path& folder, std::string_view name, std::string_view extension);
// Deletes `file` only when it is a regular file (not a link) directly inside
// `folder`; returns whether it was deleted.
bool RemoveFileInFolder(const fs::path& file, const fs::path& folder);

// Read-only: the user has no write permission on the file.
bool IsReadOnly(const fs::path& file);
void SetReadOnly(const fs::path& file, bool readOnly);

// The "System" attribute is kept as a marker file beside the file:
// ".<name>.system".
bool HasSystemMarker(const fs::path& file);
void SetSystemMarker(const fs::path& file, bool on);

// Deletes the files of `folder` whose names match `pattern` ("*" and "?"
// wildcards, case ignored); returns how many were deleted.
int DeleteFilesMatching(const fs::path& folder, const std::string& pattern);
bool WildcardMatch(const std::string& pattern, const std::string& name);

// A name for a new temporary file in `folder`: `prefix`, a number, ".tmp".
fs::path TempFileName(const fs::path& folder, const std::string& prefix);

// The entry of `folder` whose name equals `name` without regard to case, or
// an empty path when there is none. `relative` may hold several parts
// ("Images/BrassFrame.gif"); each part is matched in turn.
fs::path FindNoCase(const fs::path& folder, const fs::path& relative);

bool ReadTextFile(const fs::path& file, std::string& text);
bool WriteTextFile(const fs::path& file, const std::string& text);
bool AppendLine(const fs::path& file, const std::string& line);

}  // namespace fh
