// The sounds and pieces the generator made for this build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "media/MediaTestSupport.h"
#include "media/SkinSounds.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

constexpr int kFullScale = 32767;
constexpr int kSampleRate = 22050;
constexpr double kLongestSeconds = 2.0;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads `count` bytes at `at` as a little-endian number by shifting in the highest byte first. For
// example, the bytes 0x22 0x56 with count 2 give 0x5622, which is 22050.
std::uint32_t Little(const std::string& bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Each default sound must have the plain 44-byte header: format at 20, channels at 22, rate at 24,
// bits per sample at 34, the data chunk at 36 and its size at 40.
TEST(GeneratedSounds, EverySlotHasAShortCleanWave) {
  for (const char* name : kDefaultSoundFiles) {
    SCOPED_TRACE(name);
    const std::string wave = ReadAll(test::ArtFolder() / "Sounds" / (std::string(name) + ".wav"));
    ASSERT_GT(wave.size(), 44u);
    ASSERT_EQ(wave.substr(0, 4), "RIFF");
    ASSERT_EQ(wave.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(wave, 20, 2), 1u);  // PCM
    EXPECT_EQ(Little(wave, 22, 2), 2u);  // stereo
    EXPECT_EQ(Little(wave, 24, 4), static_cast<std::uint32_t>(kSampleRate));
    EXPECT_EQ(Little(wave, 34, 2), 16u);
    ASSERT_EQ(wave.substr(36, 4), "data");
    const std::uint32_t bytes = Little(wave, 40, 4);
    // The data size must match the file exactly, so no other chunk follows the samples.
    ASSERT_EQ(bytes, wave.size() - 44);
    int peak = 0;
    for (size_t at = 44; at + 1 < wave.size(); at += 2) {
      const auto sample = static_cast<std::int16_t>(Little(wave, at, 2));
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // Audible, below full scale (no clipping), and with room to spare.
    EXPECT_GT(peak, kFullScale / 10);
    // With full scale 32767, the peak must lie between 3276 and 19660.
    EXPECT_LT(peak, kFullScale * 6 / 10);
    // A stereo 16-bit frame is 4 bytes, so two seconds at 22050 frames a second is at most 176400
    // data bytes.
    EXPECT_LE(bytes / 4.0 / kSampleRate, kLongestSeconds);
  }
}

TEST(GeneratedSounds, TheMusicFolderHoldsStandardMidiFiles) {
  int pieces = 0;
  for (const auto& entry : fs::directory_iterator(test::ArtFolder() / "Music")) {
    SCOPED_TRACE(entry.path().string());
    const std::string midi = ReadAll(entry.path());
    EXPECT_EQ(entry.path().extension(), ".mid");
    ASSERT_GT(midi.size(), 22u);
    EXPECT_EQ(midi.substr(0, 4), "MThd");
    // The MThd chunk is 14 bytes long, so the first track chunk starts at 14.
    EXPECT_EQ(midi.substr(14, 4), "MTrk");
    // The track ends with its end-of-track event.
    EXPECT_EQ(midi.substr(midi.size() - 3), std::string("\xFF\x2F\x00", 3));
    ++pieces;
  }
  EXPECT_GE(pieces, 3);
}

TEST(GeneratedSounds, EveryCharacterHasItsTauntTexts) {
  const std::string taunts = ReadAll(test::ArtFolder() / "Taunts" / "Taunts.txt");
  // Each name must begin a line, followed by its kind 0 to 3 and a space; because of the leading
  // newline, the file's very first line can never match.
  for (const char* name : {"Mavis", "Odile", "Bettina", "Yvette", "Hugo", "Fenna", "Rusty", "Jingles"})
    for (int kind = 0; kind < 4; ++kind)
      EXPECT_NE(taunts.find("\n" + std::string(name) + std::to_string(kind) + " "), std::string::npos)
          << name << kind;
}

}  // namespace
}  // namespace fh
