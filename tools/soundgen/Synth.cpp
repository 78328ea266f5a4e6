/*
 * Renders tones and noise additively into a mono buffer of doubles at kSampleRate, then scales and
 * fades it and encodes it as a 16-bit stereo PCM wave file. The buffer grows as needed, so parts
 * may overlap or reach past its current end. AddTone and AddNoise may come in any order, but
 * Finish must follow them all, since it scales by the peak of the whole buffer. Noise draws on a
 * seed the caller holds, so the same calls give the same samples on every run.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace synth {

namespace {

constexpr double kFadeSeconds = 0.01;
constexpr int kChannels = 2;
constexpr int kBitsPerSample = 16;
constexpr double kFullScale = 32767.0;

// Negative times count as zero, and the product is truncated: 0.01 s gives 220 samples, not 220.5.
size_t ToIndex(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate); }

void Grow(Samples& out, double endSeconds) {
  // The buffer only grows, so anything already past the new end is kept.
  if (out.size() < ToIndex(endSeconds)) out.resize(ToIndex(endSeconds), 0.0);
}

double Envelope(double t, double attack, double decay) {
  // The level rises linearly over `attack` while decaying exponentially from t = 0; with no attack
  // it starts at full level.
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp(-decay * t);
}

// A small linear congruential generator: the same noise on every build.
double NextNoise(std::uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  // The top 24 bits of the seed are mapped onto [-1, 1).
  return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

Samples Silence(double seconds) { return Samples(ToIndex(seconds), 0.0); }

void AddTone(Samples& out, const Tone& tone) {
  Grow(out, tone.start + tone.seconds);
  const size_t first = ToIndex(tone.start);
  const size_t count = ToIndex(tone.seconds);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The share runs from 0 to 1, so the last sample reaches `to`: a glide from 440 to 880 Hz is
    // at about 622 Hz halfway.
    const double share = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    // An exponential glide sounds even across octaves.
    double frequency = tone.from * std::pow(tone.to / tone.from, share);
    if (tone.vibratoHz > 0) frequency *= 1.0 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoHz * t);
    // Summing phase keeps the wave continuous while the frequency changes.
    phase += 2 * std::numbers::pi * frequency / kSampleRate;
    double value = 0;
    for (size_t h = 0; h < tone.partials.size(); ++h) {
      // Partials above half the sample rate would fold back as noise.
      if (frequency * static_cast<double>(h + 1) >= kSampleRate / 2.0) break;
      value += tone.partials[h] * std::sin(phase * static_cast<double>(h + 1));
    }
    // The tone is added rather than assigned, so overlapping sounds mix.
    out[first + i] += tone.level * Envelope(t, tone.attack, tone.decay) * value;
  }
}

void AddNoise(Samples& out, const Noise& noise, std::uint32_t& seed) {
  Grow(out, noise.start + noise.seconds);
  const size_t first = ToIndex(noise.start);
  const size_t count = ToIndex(noise.seconds);
  double filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // With brightness 1 the raw noise passes through, and with 0 the output stays silent.
    filtered += noise.brightness * (NextNoise(seed) - filtered);
    out[first + i] += noise.level * Envelope(t, noise.attack, noise.decay) * filtered;
  }
}

void Finish(Samples& samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  // A silent buffer is left unscaled, which avoids a division by zero.
  if (peak > 0)
    for (double& s : samples) s *= kPeakLevel / peak;
  const size_t fade = std::min(samples.size(), ToIndex(kFadeSeconds));
  for (size_t i = 0; i < fade; ++i)
    samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

bool WriteWave(const std::filesystem::path& file, const Samples& samples) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::uint32_t blockAlign = kChannels * kBitsPerSample / 8;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * blockAlign;
  out.write("RIFF", 4);
  // This size counts everything after this field: 36 header bytes plus the data.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);  // the size of the format block
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * blockAlign, 4);
  PutLittleEndian(out, blockAlign, 2);
  PutLittleEndian(out, kBitsPerSample, 2);
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (double s : samples) {
    // At the peak level, 0.45 becomes 14745.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * kFullScale));
    for (int c = 0; c < kChannels; ++c) PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace synth
