/*
 * Implements the stage-then-rename replacement with POSIX calls: StageFile creates a fresh
 * temporary beside the target, writes it and fsyncs it, and CommitStagedFile renames it over the
 * target. Whichever step fails removes the temporary and fills `error` with a message naming the
 * target and the system's reason.
 */
#include "platform/core/SafeReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Files.h"

namespace fh {
namespace {

constexpr mode_t kNewFileMode = 0644;

std::string Reason(const std::string& what, const std::filesystem::path& file, int errorNumber) {
  return "Unable to " + what + " " + file.string() + ": " + std::strerror(errorNumber) + ".";
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    // A write interrupted by a signal is retried; a zero-byte write counts as failure, so the loop
    // cannot spin.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool StageFile(const std::filesystem::path& target, const std::string& text, StagedFile& staged, std::string& error) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  // The temporary's name is a dot, the target's file name and a dash, then TempFileName's number
  // and ".tmp".
  staged = {target, TempFileName(folder, "." + target.filename().string() + "-")};
  // O_EXCL makes the open fail rather than reuse an existing file of the same name.
  const int fd = ::open(staged.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) {
    error = Reason("write", target, errno);
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // errno is saved before close, because close may overwrite it.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  error = Reason("write", target, written ? errno : writeError);
  std::error_code ec;
  std::filesystem::remove(staged.temporary, ec);
  return false;
}

bool CommitStagedFile(const StagedFile& staged, std::string& error) {
  std::error_code ec;
  std::filesystem::rename(staged.temporary, staged.target, ec);
  if (!ec) return true;
  error = Reason("replace", staged.target, ec.value());
  std::filesystem::remove(staged.temporary, ec);
  return false;
}

std::string ReplaceFileSafely(const std::filesystem::path& target, const std::string& text) {
  StagedFile staged;
  std::string error;
  if (!StageFile(target, text, staged, error) || !CommitStagedFile(staged, error)) return error;
  return "";
}

}  // namespace fh
