#pragma once
// Bit helpers of the solver's inner loops. std::popcount becomes a library
// call on processors the build cannot assume to have the counting
// instruction; these few shifts and masks are cheaper than that call.
#include <bit>
#include <cstdint>
#include <limits>

namespace fh::analysis {

constexpr int BitCount(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ull;
  bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
}

// The place of the highest set bit (bits must not be 0).
constexpr int TopBit(std::uint32_t bits) { return std::numeric_limits<std::uint32_t>::digits - 1 - std::countl_zero(bits); }

}  // namespace fh::analysis
