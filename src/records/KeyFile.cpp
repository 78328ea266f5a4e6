#include "records/KeyFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/TextUtil.h"

namespace fh {
namespace {

using Lines = std::vector<std::string>;

// A file changed within this time of being read may change again without
// its size or times showing it (they tick in steps of a few milliseconds),
// so it is read again at the next look-up.
constexpr std::time_t kSettleSeconds = 2;
// The cache is emptied when the files it holds grow past this.
constexpr std::uintmax_t kMaxCachedBytes = 8 * kMaxKeyFileBytes;
constexpr size_t kReadChunk = 16 * 1024;

Lines SplitLines(const std::string& text) {
  Lines lines = Split(text, '\n');
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

std::string ExpandValue(std::string value) {
  value = ReplaceAll(std::move(value), "|", "\n");
  value = ReplaceAll(std::move(value), "<GAME>", "Five Hundred");
  return ReplaceAll(std::move(value), "<LGAME>", "500");
}

// The value of `line` when it holds `key` with one of the accepted separators.
std::optional<std::string> PlainValue(const std::string& line, const std::string& key) {
  if (!StartsWithNoCase(line, key)) return std::nullopt;
  const std::string rest = line.substr(key.size());
  for (const char* separator : {" = ", " =", "="})
    if (rest.rfind(separator, 0) == 0) return rest.substr(std::string(separator).size());
  return std::nullopt;
}

// `quoted` is the key in double quotes.
std::optional<std::string> QuotedValue(const std::string& line, const std::string& quoted) {
  if (!StartsWithNoCase(line, quoted)) return std::nullopt;
  const size_t open = line.find('"', quoted.size());
  if (open == std::string::npos) return std::string();
  const size_t close = line.find('"', open + 1);
  if (close == std::string::npos) return line.substr(open + 1);
  return line.substr(open + 1, close - open - 1);
}

std::string KeyOfLine(const std::string& line) {
  const size_t eq = line.find('=');
  return Trim(eq == std::string::npos ? line : line.substr(0, eq));
}

std::string ValueFromLines(const Lines& lines, const std::string& key) {
  if (key.empty()) return "";

  if (key.back() == '*') {
    const std::string prefix = key.substr(0, key.size() - 1);
    for (const auto& line : lines) {
      if (line.find('=') == std::string::npos) continue;
      const std::string name = KeyOfLine(line);
      if (!name.empty() && StartsWithNoCase(name, prefix)) return name;
    }
    return "";
  }

  const std::string quotedKey = "\"" + key + "\"";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto quoted = QuotedValue(lines[i], quotedKey)) return ExpandValue(*quoted);
    auto value = PlainValue(lines[i], key);
    if (!value) continue;
    if (*value != "START BLOCK") return ExpandValue(*value);
    std::string block;
    for (size_t j = i + 1; j < lines.size(); ++j) {
      if (EqualsNoCase(lines[j], key + "=END BLOCK")) break;
      if (j > i + 1) block += "\n";
      block += lines[j];
    }
    return ExpandValue(block);
  }
  return "";
}

// What tells one state of a file from another.
struct FileStamp {
  std::uintmax_t size = 0;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp& other) const {
    return size == other.size && device == other.device && inode == other.inode &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
  }
  static bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  }
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uintmax_t>(st.st_size), st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
}

bool IsSettled(const FileStamp& stamp) {
  const std::time_t latest = std::max(stamp.modified.tv_sec, stamp.changed.tv_sec);
  return latest + kSettleSeconds < std::time(nullptr);
}

// The file's text, or nothing when it cannot be read or is over the cap
// (it may have grown since its size was looked at).
std::optional<std::string> ReadCapped(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  std::array<char, kReadChunk> chunk;
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxKeyFileBytes) return std::nullopt;
  }
  return text;
}

struct CachedFile {
  FileStamp stamp;
  bool settled = false;
  std::shared_ptr<const Lines> lines;
};

// The lines of each key file read so far. ReadKeyValue names a file per
// call, so the cache lives behind it for the whole run.
class KeyFileCache {
 public:
  std::shared_ptr<const Lines> LinesOf(const std::filesystem::path& file) {
    const std::optional<FileStamp> stamp = StampOf(file);
    if (!stamp || stamp->size > kMaxKeyFileBytes) return nullptr;
    const std::string key = file.string();
    std::lock_guard lock(m_mutex);
    const auto found = m_files.find(key);
    if (found != m_files.end() && found->second.settled && found->second.stamp == *stamp)
      return found->second.lines;
    const std::optional<std::string> text = ReadCapped(file);
    if (!text) return nullptr;
    if (found != m_files.end()) {
      m_bytes -= found->second.stamp.size;
      m_files.erase(found);
    }
    if (m_bytes + stamp->size > kMaxCachedBytes) {
      m_files.clear();
      m_bytes = 0;
    }
    auto lines = std::make_shared<const Lines>(SplitLines(*text));
    m_files[key] = CachedFile{*stamp, IsSettled(*stamp), lines};
    m_bytes += stamp->size;
    return lines;
  }

 private:
  std::mutex m_mutex;
  std::map<std::string, CachedFile> m_files;
  std::uintmax_t m_bytes = 0;
};

}  // namespace

std::string ReadKeyValueFromText(const std::string& text, const std::string& key) {
  return ValueFromLines(SplitLines(text), key);
}

std::string ReadKeyValue(const std::filesystem::path& keyFile, const std::string& key) {
  static KeyFileCache cache;
  const std::shared_ptr<const Lines> lines = cache.LinesOf(keyFile);
  return lines ? ValueFromLines(*lines, key) : "";
}

}  // namespace fh
