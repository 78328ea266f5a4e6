#pragma once
// Decodes a body sent with chunked transfer coding: a hexadecimal size line,
// that many bytes, CR LF, again and again until a size of 0. The body comes
// in pieces that may end anywhere, inside a size line or inside a chunk; the
// decoder carries what is left over to the next piece.
#include <cstddef>
#include <string>
#include <string_view>

namespace fh {

class ChunkDecoder {
 public:
  enum class Status { kMore, kDone, kBroken };

  // Decodes `piece`, appending the data it carries to `out`. After kDone or
  // kBroken the rest is ignored.
  Status Feed(std::string_view piece, std::string& out);

  Status Current() const { return m_status; }
  // Bytes of the current chunk still to come.
  long long Remainder() const { return m_remainder; }

 private:
  enum class Part { kSizeLine, kData, kDataEnd, kDataLineFeed };

  Status BrokenHere();
  bool TakeSizeLine();

  Part m_part = Part::kSizeLine;
  Status m_status = Status::kMore;
  std::string m_line;
  long long m_remainder = 0;
};

}  // namespace fh
