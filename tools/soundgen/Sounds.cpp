// The recipes of the event sounds, one per file name the sound slots use.
#include "Sounds.h"

#include <cmath>

namespace synth {

namespace {

// The frequency of a MIDI note number (69 = A 440 Hz).
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Partials of a few simple timbres.
const std::vector<double> kBell = {1.0, 0.5, 0.25, 0.12};
const std::vector<double> kBrass = {1.0, 0.7, 0.5, 0.35, 0.2, 0.1};
const std::vector<double> kReed = {1.0, 0.2, 0.45, 0.1, 0.25};
const std::vector<double> kPure = {1.0};

// A bell holds one pitch, because from and to are the same note.
Tone Bell(double start, int note, double seconds, double level = 1.0) {
  return Tone{.start = start, .seconds = seconds, .from = Note(note), .to = Note(note), .level = level,
              .decay = 4.0, .partials = kBell};
}

Samples Corvanta() {
  // A rising chime, the greeting at start.
  Samples s;
  const int notes[] = {60, 64, 67, 72, 76};
  // Each chime starts 0.12 s after the last and is 0.12 s shorter, so all five end together at 1.1
  // s; the reed below comes in at 0.48 s, with the fifth chime.
  for (int i = 0; i < 5; ++i) AddTone(s, Bell(0.12 * i, notes[i], 1.1 - 0.12 * i, 0.7));
  AddTone(s, Tone{.start = 0.48, .seconds = 0.8, .from = Note(48), .to = Note(48), .level = 0.4, .decay = 3,
                  .partials = kReed, .attack = 0.05});
  return s;
}

Samples Applause() {
  Samples s;
  std::uint32_t seed = 7;
  // Many claps at irregular times, swelling then fading.
  double t = 0;
  for (int i = 0; i < 70; ++i) {
    // A linear congruential step; its upper bits pick each gap between claps, 8 to 37 ms.
    seed = seed * 1103515245u + 12345u;
    t += 0.008 + static_cast<double>((seed >> 16) % 30) / 1000.0;
    // The loop stops after 70 claps or once the next would fall past 1.5 s, whichever comes first.
    if (t > 1.5) break;
    // The level rises linearly to full at 0.3 s, then falls along a line that would reach zero at
    // 1.7 s; a clap at 1.5 s gets 0.3 + 0.7 * 0.143, about 0.4.
    const double swell = t < 0.3 ? t / 0.3 : 1.0 - (t - 0.3) / 1.4;
    AddNoise(s, Noise{.start = t, .seconds = 0.05, .level = 0.3 + 0.7 * swell, .decay = 60, .brightness = 0.6}, seed);
  }
  return s;
}

Samples Aww() {
  Samples s;
  AddTone(s, Tone{.seconds = 0.8, .from = Note(64), .to = Note(57), .level = 1, .decay = 1.5, .partials = kReed,
                  .attack = 0.06, .vibratoHz = 5, .vibratoDepth = 0.01});
  return s;
}

Samples Goodbye() {
  Samples s;
  AddTone(s, Bell(0.0, 79, 0.5));
  AddTone(s, Bell(0.25, 72, 0.7));
  return s;
}

Samples Victory() {
  Samples s;
  const int notes[] = {60, 64, 67};
  // Three short rising notes 0.13 s apart, then at 0.4 s a held chord of the same notes with the
  // octave added.
  for (int i = 0; i < 3; ++i)
    AddTone(s, Tone{.start = 0.13 * i, .seconds = 0.14, .from = Note(notes[i]), .to = Note(notes[i]), .decay = 2,
                    .partials = kBrass, .attack = 0.02});
  for (int note : {60, 64, 67, 72})
    AddTone(s, Tone{.start = 0.4, .seconds = 0.8, .from = Note(note), .to = Note(note), .level = 0.6, .decay = 2,
                    .partials = kBrass, .attack = 0.03, .vibratoHz = 5.5, .vibratoDepth = 0.004});
  return s;
}

Samples Shuffle() {
  Samples s;
  std::uint32_t seed = 11;
  // The riffle: quick soft ticks that speed up, then the cards settle.
  double t = 0;
  for (int i = 0; i < 40; ++i) {
    AddNoise(s, Noise{.start = t, .seconds = 0.02, .level = 0.5, .decay = 150, .brightness = 0.8}, seed);
    // The gap shrinks by 0.2 ms per tick, from 18 ms to about 10 ms, so the 40 ticks span about
    // 0.56 s and the settling thud lands 50 ms after them.
    t += 0.018 - i * 0.0002;
  }
  AddNoise(s, Noise{.start = t + 0.05, .seconds = 0.12, .level = 0.8, .decay = 35, .brightness = 0.3}, seed);
  return s;
}

Samples Ding() {
  Samples s;
  AddTone(s, Bell(0.0, 81, 0.6));
  return s;
}

Samples Completion() {
  Samples s;
  AddTone(s, Bell(0.0, 72, 0.35));
  AddTone(s, Bell(0.14, 79, 0.45));
  return s;
}

Samples BadNews() {
  Samples s;
  AddTone(s, Tone{.seconds = 0.3, .from = Note(55), .to = Note(55), .decay = 3, .partials = kReed, .attack = 0.02});
  // The second note starts 0.02 s before the first ends, then slides down a semitone.
  AddTone(s, Tone{.start = 0.28, .seconds = 0.45, .from = Note(50), .to = Note(49), .decay = 3, .partials = kReed,
                  .attack = 0.02});
  return s;
}

Samples Boing() {
  Samples s;
  AddTone(s, Tone{.seconds = 0.45, .from = Note(62), .to = Note(50), .decay = 5, .partials = {1.0, 0.3},
                  .vibratoHz = 14, .vibratoDepth = 0.06});
  return s;
}

Samples CardFlick() {
  Samples s;
  std::uint32_t seed = 23;
  AddNoise(s, Noise{.seconds = 0.08, .decay = 70, .brightness = 0.7}, seed);
  // These pitches are given in hertz directly, not as note numbers, for a quick downward chirp
  // under the noise.
  AddTone(s, Tone{.seconds = 0.05, .from = 900, .to = 500, .level = 0.25, .decay = 80});
  return s;
}

Samples ChimesHi() {
  Samples s;
  AddTone(s, Bell(0.0, 84, 0.4, 0.8));
  AddTone(s, Bell(0.09, 88, 0.4, 0.8));
  AddTone(s, Bell(0.18, 91, 0.5, 0.8));
  return s;
}

Samples TubaBah() {
  Samples s;
  AddTone(s, Tone{.seconds = 0.22, .from = Note(43), .to = Note(43), .decay = 2, .partials = kBrass, .attack = 0.03});
  AddTone(s, Tone{.start = 0.22, .seconds = 0.45, .from = Note(38), .to = Note(37), .decay = 3, .partials = kBrass,
                  .attack = 0.03});
  return s;
}

Samples Argh() {
  Samples s;
  std::uint32_t seed = 31;
  AddTone(s, Tone{.seconds = 0.5, .from = Note(52), .to = Note(45), .decay = 2.5, .partials = kReed, .attack = 0.02,
                  .vibratoHz = 25, .vibratoDepth = 0.03});
  AddNoise(s, Noise{.seconds = 0.5, .level = 0.3, .decay = 4, .brightness = 0.2, .attack = 0.02}, seed);
  return s;
}

Samples WaterDrop() {
  Samples s;
  // A pure tone sweeping up from 700 to 1600 Hz.
  AddTone(s, Tone{.seconds = 0.15, .from = 700, .to = 1600, .decay = 25, .partials = kPure});
  return s;
}

Samples Hello() {
  Samples s;
  AddTone(s, Tone{.seconds = 0.18, .from = Note(67), .to = Note(67), .decay = 2, .partials = kReed, .attack = 0.03});
  AddTone(s, Tone{.start = 0.2, .seconds = 0.35, .from = Note(72), .to = Note(71), .decay = 3, .partials = kReed,
                  .attack = 0.03, .vibratoHz = 5, .vibratoDepth = 0.01});
  return s;
}

Samples Writing() {
  Samples s;
  std::uint32_t seed = 43;
  // Three pen strokes.
  for (int i = 0; i < 3; ++i)
    AddNoise(s, Noise{.start = 0.15 * i, .seconds = 0.11, .level = 0.7, .decay = 12, .brightness = 0.9, .attack = 0.02},
             seed);
  return s;
}

Samples DrumRoll() {
  Samples s;
  std::uint32_t seed = 59;
  for (int i = 0; i < 26; ++i) {
    const double t = 0.035 * i;
    // The 26 hits come 35 ms apart and grow from 0.3 to full level on the last, at 0.875 s; the
    // low thump follows at 0.9 s.
    AddNoise(s, Noise{.start = t, .seconds = 0.06, .level = 0.3 + 0.7 * i / 25.0, .decay = 40, .brightness = 0.5},
             seed);
  }
  AddTone(s, Tone{.start = 0.9, .seconds = 0.35, .from = 90, .to = 70, .decay = 8, .partials = {1.0, 0.4}});
  return s;
}

}  // namespace

// Pairs each file name with its sound, building every sound afresh on each call.
std::vector<NamedSound> EventSounds() {
  return {{"Corvanta", Corvanta()},   {"Applause", Applause()},   {"Aww", Aww()},
          {"Goodbye", Goodbye()},     {"Victory", Victory()},     {"Shuffle", Shuffle()},
          {"Ding", Ding()},           {"Completion", Completion()}, {"BadNews", BadNews()},
          {"Boing", Boing()},         {"CardFlick", CardFlick()}, {"ChimesHi", ChimesHi()},
          {"TubaBah", TubaBah()},     {"Argh", Argh()},           {"WaterDrop", WaterDrop()},
          {"Hello", Hello()},         {"Writing", Writing()},     {"DrumRoll", DrumRoll()}};
}

}  // namespace synth
