#pragma once
// The sound played at start. A start that died while it played (the
// settings still say "StartupSoundFailed" = "Yes") skips it the next time.
#include <functional>
#include <string>

namespace fh {

class SoundManager;

// Plays the startup sound by the stored playback method, sets the sound
// manager's playback mode from it and loads the sound window; each step
// writes its startup-log line through `log`.
void PlayStartupSound(SoundManager& sounds, const std::string& commandLine,
                      const std::function<void(const std::string&)>& log);

}  // namespace fh
