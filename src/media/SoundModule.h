#pragma once
// Finding and opening the sound module (media/mixer): beside the program in
// the build folder, in the program's library folder when installed, or the
// file the FH_SOUND_MODULE variable names (the tests, which run from folders
// of their own, name the built one).
#include <memory>
#include <string>

#include "media/AudioDevice.h"

namespace fh {

inline constexpr const char* kSoundModuleVariable = "FH_SOUND_MODULE";

// A new device from the module; nullptr, with the reason in `failure`, when
// the module is missing or unusable. The module stays loaded for the rest
// of the run: the sound libraries keep threads and state that must not be
// unloaded under them.
std::unique_ptr<AudioDevice> LoadSoundModule(std::string& failure);

}  // namespace fh
