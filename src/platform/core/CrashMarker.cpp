#include "platform/core/CrashMarker.h"

#include "platform/core/Files.h"

namespace fh {

namespace {
// A marker names one path; anything longer was not written by us.
constexpr std::uintmax_t kMaxMarkerBytes = 4096;
}  // namespace

void CrashMarker::Begin(const std::string& what) const { WriteTextFile(m_file, what); }

void CrashMarker::End() const {
  std::error_code ec;
  std::filesystem::remove(m_file, ec);
}

std::string CrashMarker::Pending() const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(m_file, ec)) return "";
  const std::uintmax_t size = std::filesystem::file_size(m_file, ec);
  if (ec || size > kMaxMarkerBytes) return "";
  std::string text;
  if (!ReadTextFile(m_file, text)) return "";
  return text;
}

}  // namespace fh
