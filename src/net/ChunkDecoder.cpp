#include "net/ChunkDecoder.h"

#include <algorithm>
#include <cctype>

namespace fh {

namespace {

// A size line with extensions is short; a longer one is an attack.
constexpr std::size_t kMaxSizeLine = 1024;
// Fifteen hexadecimal digits are more than any chunk we accept.
constexpr int kMaxSizeDigits = 15;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

}  // namespace

ChunkDecoder::Status ChunkDecoder::BrokenHere() {
  m_status = Status::kBroken;
  return m_status;
}

// The size line without its line end: digits, then optional blanks and
// extensions after ";".
bool ChunkDecoder::TakeSizeLine() {
  if (!m_line.empty() && m_line.back() == '\r') m_line.pop_back();
  long long size = 0;
  int digits = 0;
  std::size_t i = 0;
  for (; i < m_line.size(); ++i) {
    const int value = HexValue(m_line[i]);
    if (value < 0) break;
    if (++digits > kMaxSizeDigits) return false;
    size = size * 16 + value;
  }
  if (digits == 0) return false;
  for (; i < m_line.size() && (m_line[i] == ' ' || m_line[i] == '\t'); ++i) {
  }
  if (i < m_line.size() && m_line[i] != ';') return false;
  m_line.clear();
  m_remainder = size;
  return true;
}

ChunkDecoder::Status ChunkDecoder::Feed(std::string_view piece, std::string& out) {
  std::size_t at = 0;
  while (m_status == Status::kMore && at < piece.size()) {
    switch (m_part) {
      case Part::kSizeLine: {
        const std::size_t end = piece.find('\n', at);
        const std::size_t stop = end == std::string_view::npos ? piece.size() : end;
        m_line.append(piece.substr(at, stop - at));
        if (m_line.size() > kMaxSizeLine) return BrokenHere();
        if (end == std::string_view::npos) return m_status;
        at = end + 1;
        if (!TakeSizeLine()) return BrokenHere();
        if (m_remainder == 0) {
          // Trailers may follow; the body is complete either way.
          m_status = Status::kDone;
          return m_status;
        }
        m_part = Part::kData;
        break;
      }
      case Part::kData: {
        const std::size_t take =
            static_cast<std::size_t>(std::min<long long>(m_remainder, static_cast<long long>(piece.size() - at)));
        out.append(piece.substr(at, take));
        at += take;
        m_remainder -= static_cast<long long>(take);
        if (m_remainder == 0) m_part = Part::kDataEnd;
        break;
      }
      case Part::kDataEnd: {
        // CR LF after the data; a bare LF is let through.
        const char c = piece[at++];
        if (c == '\r') {
          m_part = Part::kDataLineFeed;
        } else if (c == '\n') {
          m_part = Part::kSizeLine;
        } else {
          return BrokenHere();
        }
        break;
      }
      case Part::kDataLineFeed:
        if (piece[at++] != '\n') return BrokenHere();
        m_part = Part::kSizeLine;
        break;
    }
  }
  return m_status;
}

}  // namespace fh
