#pragma once
// What a skin reads and changes of the sound settings: the eighteen event
// sounds, the taunt text file and the music. The sound manager implements
// it; without one a skin leaves the sounds alone.
#include <string>

#include "platform/core/SoundSlots.h"

namespace fh {

class SkinSounds {
 public:
  virtual ~SkinSounds() = default;

  // Closes every sound and music device, so that their files may change.
  virtual void CloseDevices() = 0;
  // The slot's file name as the sound settings show it (".wav" may be left out).
  virtual std::string GetSoundFile(int slot) const = 0;
  virtual bool IsSoundOn(int slot) const = 0;
  virtual void SetSound(int slot, const std::string& file, bool on) = 0;
  virtual std::string GetSoundLabel(int slot) const = 0;
  virtual std::string GetTauntFile() const = 0;
  virtual void SetTauntFile(const std::string& file) = 0;
  virtual bool IsMusicOn() const = 0;
  virtual std::string GetMusicSource() const = 0;
  virtual void SetMusic(bool on, const std::string& source) = 0;
  // The sound options back to their defaults.
  virtual void ResetOptions() = 0;
};

}  // namespace fh
