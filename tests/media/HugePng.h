#pragma once
// Writes a valid RGB PNG of any size whose pixels are all black, without
// holding its pixels in memory: the deflate stream is built by hand from
// back-references, so a 9000 x 9000 picture takes about 1.5 MB on disk.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fh::test {

namespace huge_png {

inline std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xffu);
}

inline void PutChunk(std::string& out, const std::string& type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = type + data;
  out += body;
  PutBigEndian(out, Crc32(body));
}

// Bits go into the stream lowest first; Huffman codes go highest bit first.
class BitWriter {
 public:
  void PutBits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) PutBit((value >> i) & 1u);
  }
  void PutCode(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) PutBit((code >> i) & 1u);
  }
  std::string Finish() {
    if (m_used > 0) m_bytes += static_cast<char>(m_current);
    return m_bytes;
  }

 private:
  void PutBit(std::uint32_t bit) {
    m_current |= bit << m_used;
    if (++m_used == 8) {
      m_bytes += static_cast<char>(m_current);
      m_current = 0;
      m_used = 0;
    }
  }
  std::string m_bytes;
  std::uint32_t m_current = 0;
  int m_used = 0;
};

// A zlib stream of `count` zero bytes: one fixed-Huffman block of a literal
// zero and then copies of the byte before, 258 at a time.
inline std::string ZlibZeros(std::uint64_t count) {
  constexpr std::uint32_t kLiteralZero = 0x30, kLiteralLength = 8;  // fixed code of literal 0
  constexpr std::uint32_t kLength258 = 0xc5, kLength258Bits = 8;    // fixed code of symbol 285
  constexpr std::uint32_t kEndOfBlockBits = 7;                      // symbol 256 is all zero bits
  constexpr std::uint64_t kMaxCopy = 258;
  BitWriter bits;
  bits.PutBits(1, 1);  // last block
  bits.PutBits(1, 2);  // fixed Huffman codes
  std::uint64_t left = count;
  if (left > 0) {
    bits.PutCode(kLiteralZero, kLiteralLength);
    --left;
  }
  for (; left >= kMaxCopy; left -= kMaxCopy) {
    bits.PutCode(kLength258, kLength258Bits);
    bits.PutCode(0, 5);  // distance 1
  }
  for (; left > 0; --left) bits.PutCode(kLiteralZero, kLiteralLength);
  bits.PutCode(0, kEndOfBlockBits);
  std::string stream = "\x78\x01" + bits.Finish();
  // Adler-32 of zero bytes: the first sum stays 1, the second grows by 1 a byte.
  constexpr std::uint64_t kAdlerModulus = 65521;
  PutBigEndian(stream, static_cast<std::uint32_t>(((count % kAdlerModulus) << 16) | 1u));
  return stream;
}

}  // namespace huge_png

inline void WriteBlackPng(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
  using namespace huge_png;
  constexpr std::uint32_t kRgbBytes = 3;
  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header += std::string{8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, filter set 0, not interlaced
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  // Each row: filter type 0, then its pixels.
  PutChunk(png, "IDAT", ZlibZeros(std::uint64_t{height} * (1 + std::uint64_t{width} * kRgbBytes)));
  PutChunk(png, "IEND", "");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << png;
}

}  // namespace fh::test
