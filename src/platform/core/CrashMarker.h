#pragma once
// A tiny file that names what the program is doing while it runs a step that
// could kill it (reading a damaged picture, say). The step writes the marker
// before and removes it after; a marker found at the next start names the
// thing that killed the previous run. It is a file of its own so that setting
// it costs one small write and never a rewrite of the whole settings file.
#include <filesystem>
#include <string>

namespace fh {

class CrashMarker {
 public:
  explicit CrashMarker(std::filesystem::path file) : m_file(std::move(file)) {}

  void Begin(const std::string& what) const;
  void End() const;
  // What the last run was doing when it died; "" when it ended the step.
  std::string Pending() const;

 private:
  std::filesystem::path m_file;
};

}  // namespace fh
