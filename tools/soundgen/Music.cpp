// The jukebox's pieces: short tunes over a simple accompaniment.
#include "Midi.h"

namespace synth {

namespace {

constexpr int kBeat = kTicksPerBeat;
// These channel numbers also index MidiPiece::programs, so each piece lists its instruments in the
// order melody, bass, chords.
constexpr int kMelody = 0;
constexpr int kBass = 1;
constexpr int kChords = 2;

// General MIDI instruments.
constexpr int kPiano = 0;
constexpr int kVibraphone = 11;
constexpr int kAcousticBass = 32;
constexpr int kStrings = 48;
constexpr int kFlute = 73;
constexpr int kClarinet = 71;
constexpr int kGuitar = 24;

// A melody written as (note, beats) pairs; note 0 is a rest.
struct Step {
  int note;
  double beats;
};

void AddMelody(MidiPiece& piece, const std::vector<Step>& steps, int channel, int velocity) {
  int tick = 0;
  for (const Step& s : steps) {
    const int length = static_cast<int>(s.beats * kBeat);
    // Each note sounds for nine tenths of its step, leaving a short gap before the next: a
    // one-beat step of 480 ticks plays for 432. A rest only moves the clock on.
    if (s.note > 0) piece.notes.push_back({tick, length * 9 / 10, s.note, velocity, channel});
    tick += length;
  }
}

// One chord (root, third, fifth above `root`) per bar of `beatsPerBar`, with
// the root in the bass on each bar's first beat.
void AddHarmony(MidiPiece& piece, const std::vector<std::vector<int>>& chords, int beatsPerBar) {
  int tick = 0;
  for (const std::vector<int>& chord : chords) {
    // The bass plays the chord's first note an octave lower. Both bass and chord notes are held an
    // eighth of a beat short of the bar, 1380 ticks in a bar of three beats. Any list of notes is
    // accepted as a chord, and every note in it is added as given.
    piece.notes.push_back({tick, beatsPerBar * kBeat - kBeat / 8, chord.front() - 12, 70, kBass});
    for (int note : chord) piece.notes.push_back({tick, beatsPerBar * kBeat - kBeat / 8, note, 45, kChords});
    tick += beatsPerBar * kBeat;
  }
}

MidiPiece ParlourWaltz() {
  // Melody and harmony both start at tick 0 and line up by length alone: the waltz's 24 melody
  // beats fill its eight chords of three beats exactly.
  MidiPiece p{.name = "Parlour Waltz", .beatsPerMinute = 150, .programs = {kPiano, kAcousticBass, kStrings}, .notes = {}};
  AddMelody(p,
            {{67, 1}, {72, 1}, {76, 1}, {74, 2}, {72, 1}, {71, 1}, {72, 1}, {74, 1}, {67, 3},
             {69, 1}, {72, 1}, {77, 1}, {76, 2}, {74, 1}, {72, 1}, {71, 1}, {74, 1}, {72, 3}},
            kMelody, 80);
  AddHarmony(p, {{48, 52, 55}, {48, 52, 55}, {43, 47, 50}, {48, 52, 55},
                 {41, 45, 48}, {48, 52, 55}, {43, 47, 50}, {48, 52, 55}}, 3);
  return p;
}

MidiPiece KittyBlues() {
  MidiPiece p{.name = "Kitty Blues", .beatsPerMinute = 96, .programs = {kClarinet, kAcousticBass, kPiano}, .notes = {}};
  AddMelody(p,
            {{60, 1}, {63, 0.5}, {65, 0.5}, {66, 0.5}, {67, 1.5}, {70, 1}, {67, 1}, {65, 2},
             {65, 1}, {68, 0.5}, {70, 0.5}, {72, 2}, {70, 1}, {67, 1}, {65, 1}, {63, 1},
             {60, 1}, {63, 1}, {67, 1}, {65, 1}, {60, 4}},
            kMelody, 85);
  // Six bars of four beats, matching the 24 beats of the clarinet line.
  AddHarmony(p, {{48, 52, 58}, {48, 52, 58}, {53, 57, 63}, {48, 52, 58}, {55, 59, 65}, {48, 52, 58}}, 4);
  return p;
}

MidiPiece TrumpsAtDawn() {
  MidiPiece p{.name = "Trumps at Dawn", .beatsPerMinute = 112, .programs = {kFlute, kAcousticBass, kGuitar}, .notes = {}};
  AddMelody(p,
            {{74, 1}, {76, 1}, {78, 1}, {81, 1}, {79, 2}, {76, 2}, {74, 1}, {71, 1}, {73, 1}, {74, 1},
             {76, 4}, {78, 1}, {79, 1}, {81, 1}, {83, 1}, {81, 2}, {78, 2}, {76, 1}, {73, 1}, {76, 1},
             {74, 5}},
            kMelody, 80);
  AddHarmony(p, {{50, 54, 57}, {55, 59, 62}, {47, 50, 54}, {57, 61, 64},
                 {50, 54, 57}, {55, 59, 62}, {57, 61, 64}, {50, 54, 57}}, 4);
  return p;
}

MidiPiece NightAtTheClub() {
  MidiPiece p{.name = "Night at the Club", .beatsPerMinute = 84, .programs = {kVibraphone, kAcousticBass, kStrings}, .notes = {}};
  AddMelody(p,
            {{69, 1.5}, {72, 0.5}, {76, 2}, {74, 1}, {72, 1}, {71, 2}, {67, 1.5}, {71, 0.5}, {74, 2},
             {72, 1}, {71, 1}, {69, 4}},
            kMelody, 75);
  AddHarmony(p, {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {57, 60, 64}}, 4);
  return p;
}

}  // namespace

// Each call builds all four pieces afresh, in this order.
std::vector<MidiPiece> MusicPieces() { return {ParlourWaltz(), KittyBlues(), TrumpsAtDawn(), NightAtTheClub()}; }

}  // namespace synth
