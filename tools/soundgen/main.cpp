// The sound generator: synthesizes the program's event sounds and writes its
// music pieces into a folder, under the names the sound slots and the
// jukebox look for.
//
//   soundgen <folder>     writes <folder>/Sounds/*.wav and <folder>/Music/*.mid
#include <cstdio>
#include <filesystem>

#include "Midi.h"
#include "Sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(root / "Sounds", ec);
  std::filesystem::create_directories(root / "Music", ec);
  int written = 0;
  for (synth::NamedSound& sound : synth::EventSounds()) {
    synth::Finish(sound.samples);
    if (!synth::WriteWave(root / "Sounds" / (sound.name + ".wav"), sound.samples)) {
      std::fprintf(stderr, "soundgen: cannot write %s.wav\n", sound.name.c_str());
      return 1;
    }
    ++written;
  }
  for (const synth::MidiPiece& piece : synth::MusicPieces()) {
    if (!synth::WriteMidi(root / "Music" / (piece.name + ".mid"), piece)) {
      std::fprintf(stderr, "soundgen: cannot write %s.mid\n", piece.name.c_str());
      return 1;
    }
    ++written;
  }
  std::printf("soundgen: %d sounds and pieces written\n", written);
  return 0;
}
