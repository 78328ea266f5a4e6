/*
 * Plays the startup sound at most once per start, guarded by a stored flag. If the flag from an
 * earlier start still reads "Yes", only the slots are prepared. Otherwise the flag is written and
 * flushed, the sound window is loaded and the file is chosen. The stored playback method then sets
 * the manager's mode before the single play.
 */
#include "media/StartupSound.h"

#include "flow/Core.h"
#include "media/SoundManager.h"
#include "platform/core/SettingsStore.h"

namespace fh {

namespace {
constexpr const char* kSoundsSection = "Sounds";
constexpr const char* kFailedKey = "StartupSoundFailed";
constexpr const char* kYes = "Yes";
constexpr int kStartupBuffer = 0;
}  // namespace

void PlayStartupSound(SoundManager& sounds, const std::string& commandLine,
                      const std::function<void(const std::string&)>& log) {
  SettingsStore& settings = sounds.Settings();
  // Any occurrence of "nosound" in the command line counts, including as part of a longer word.
  const bool noSound = commandLine.find("nosound") != std::string::npos;
  // With the guard still set, no sound plays, but the slots are still prepared, all disabled when
  // "nosound" was given.
  if (settings.GetSetting(kSoundsSection, kFailedKey) == kYes) {
    sounds.LoadSoundBuffers(noSound);
    return;
  }
  const std::filesystem::path folder = sounds.Search().ProgramFolder() / "Sounds";
  std::error_code ec;
  // With "nosound" or no Sounds folder, nothing happens at all, not even loading the window or
  // setting the mode.
  if (noSound || !std::filesystem::is_directory(folder, ec)) return;
  settings.SaveSetting(kSoundsSection, kFailedKey, kYes);
  // The guard reaches the disk before the sound plays, so that a crash
  // while it plays leaves its trace.
  settings.Flush();
  sounds.LoadWindow();
  log("STEP 4c: Checking for startup sound to play... ");
  const std::string stored = settings.GetSetting(kSoundsSection, "Sound0");
  const std::string name = stored.empty() ? kStartupSoundDefault : stored;
  if (name == kSoundOffText) return;
  log("STEP 4d: Startup sound " + name + " defined, adding extension... ");
  std::string file = StartupSoundFile(name);
  log("Play Startup Sound... ");
  // A chosen file missing from the Sounds folder is replaced by the default name plus ".wav".
  if (!std::filesystem::is_regular_file(folder / file, ec)) file = std::string(kStartupSoundDefault) + ".wav";
  const std::string path = (folder / file).string();

  // With no stored method, "DX" is assumed.
  const std::string method = settings.GetSetting("Game Options", "SndPlayback", "DX");
  const bool noDx = commandLine.find("nodx") != std::string::npos;
  const std::string playing = "STEP 4e: Playing " + file + " using ";
  PlaybackMode mode;
  // DX with the audio facility open plays through buffer 0 without waiting; without the facility,
  // the method falls back to MCI.
  if (method == "DX" && !noDx) {
    if (sounds.DirectXAvailable()) {
      log(playing + "DX...  ");
      mode.m_flgUseDirectSound = true;
      sounds.mode = mode;
      if (sounds.SoundLoadDX(path, kStartupBuffer)) sounds.SoundPlayDX(kStartupBuffer, false);
      return;
    }
    log(playing + "MCI (DX failed)...  ");
    mode.m_flgUseMCIAsyncSounds = true;
  } else if (method == "MCI") {
    log(playing + "MCI...  ");
    mode.m_flgUseMCIAsyncSounds = true;
  } else if (method == "File") {
    log(playing + "File...  ");
    mode.m_flgUseFileSoundsOnly = true;
  } else if (method == "Sync") {
    log(playing + "Sync...  ");
    mode.m_flgForceSoundPlaySync = true;
  } else {
    log(playing + "Async...  ");
  }
  sounds.mode = mode;
  // The other methods also need the audio facility open; here File, Sync and Async all play
  // asynchronously.
  if (!sounds.DirectXAvailable()) return;
  if (mode.m_flgUseMCIAsyncSounds)
    sounds.PlayMciFile(path);
  else
    sounds.PlayFileAsync(path);
}

}  // namespace fh
