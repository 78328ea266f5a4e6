#pragma once
// The program's event sounds, made by the synthesizer.
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct NamedSound {
  std::string name;  // the file name without ".wav"
  Samples samples;
};

// Every event sound, not yet finished (scaled and faded).
std::vector<NamedSound> EventSounds();

}  // namespace synth
