#pragma once
// A tiny synthesizer: sounds are built as mono sample buffers from tones,
// noise and envelopes, then faded, scaled below full scale and written as
// 16-bit stereo wave files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;
// Every sound is scaled so that its loudest sample reaches this share of
// full scale: the same level for all, quiet enough to play often, never clipped.
inline constexpr double kPeakLevel = 0.45;

using Samples = std::vector<double>;

// A buffer of `seconds` of silence.
Samples Silence(double seconds);

// Adds a tone starting at `start` seconds: the frequency glides from `from`
// to `to` Hz, the partials are the harmonics 1, 2, 3... with the given
// strengths, and the loudness decays exponentially with `decay` per second
// after a short attack.
struct Tone {
  double start = 0;
  double seconds = 0.2;
  double from = 440;
  double to = 440;
  double level = 1;
  double decay = 6;
  std::vector<double> partials = {1.0};
  double attack = 0.005;
  double vibratoHz = 0;
  double vibratoDepth = 0;  // share of the frequency
};
void AddTone(Samples& out, const Tone& tone);

// Adds noise, low-passed by a one-pole filter (`brightness` 0..1), with the
// same envelope as a tone.
struct Noise {
  double start = 0;
  double seconds = 0.1;
  double level = 1;
  double decay = 20;
  double brightness = 0.5;
  double attack = 0.001;
};
void AddNoise(Samples& out, const Noise& noise, std::uint32_t& seed);

// Scales the buffer to kPeakLevel and fades its last milliseconds out, so it
// ends without a click.
void Finish(Samples& samples);

// Writes a 16-bit stereo PCM wave file at kSampleRate; false on failure.
bool WriteWave(const std::filesystem::path& file, const Samples& samples);

}  // namespace synth
