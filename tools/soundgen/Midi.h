#pragma once
// Standard MIDI Files (format 0) written from lists of notes.
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kTicksPerBeat = 480;

struct MidiNote {
  int beatTicks;  // start, in ticks
  int lengthTicks;
  int note;  // MIDI note number
  int velocity;
  int channel;
};

struct MidiPiece {
  std::string name;  // the file name without ".mid"
  int beatsPerMinute = 100;
  // The General MIDI instrument of each channel used, by channel index.
  std::vector<int> programs;
  std::vector<MidiNote> notes;
};

bool WriteMidi(const std::filesystem::path& file, const MidiPiece& piece);

// The jukebox's own pieces.
std::vector<MidiPiece> MusicPieces();

}  // namespace synth
