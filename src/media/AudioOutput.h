#pragma once
// The program's audio facility: preloaded buffers that play at once and
// several together, one-shot plays of a file or of wave bytes held in memory,
// and one music piece at a time (MIDI through the soundfont, or Ogg Vorbis).
//
// The device behind it comes from the sound module, opened the first time
// the facility opens: a program that never plays a sound never loads the
// sound libraries. Nothing here blocks or shows anything: every call answers
// whether it worked, and a facility that could not open (no module, no
// device) simply plays nothing.
#include <memory>
#include <string>

#include "media/AudioDevice.h"

namespace fh {

// What the jukebox needs of a music player.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  // Closes the current piece and starts `file`; false when it cannot play.
  virtual bool PlayMusic(const std::string& file) = 0;
  virtual bool MusicPlaying() const = 0;
  virtual void CloseMusic() = 0;
};

class AudioOutput : public MusicDevice {
 public:
  static constexpr int kBuffers = AudioDevice::kBuffers;
  static constexpr int kFirstOneShotBuffer = AudioDevice::kFirstOneShotBuffer;
  static constexpr int kOneShotChannels = AudioDevice::kOneShotChannels;
  static constexpr int kNoPlay = AudioDevice::kNoPlay;

  AudioOutput() = default;
  ~AudioOutput() override;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the audio device (again after Close); false, with the reason,
  // when there is none. Asking again after a failure does not retry.
  bool Open();
  bool IsOpen() const;
  const std::string& FailureReason() const { return m_failure; }
  // Stops everything, frees every sound and closes the device.
  void Close();

  // Buffers.
  // Loads a wave (or Ogg) file into a buffer; false when that buffer still
  // plays, the file is missing or broken, or there is no device.
  bool LoadBuffer(int buffer, const std::string& file);
  bool HasBuffer(int buffer) const;
  bool PlayBuffer(int buffer);
  bool IsBufferPlaying(int buffer) const;
  void StopBuffer(int buffer);
  void FreeBuffer(int buffer);

  // One-shot plays on a free channel of their own; the result is a handle
  // for IsOneShotPlaying, or kNoPlay when nothing plays.
  int PlayFile(const std::string& file);
  int PlayBytes(const std::string& bytes);
  bool IsOneShotPlaying(int handle) const;

  // MusicDevice.
  bool PlayMusic(const std::string& file) override;
  bool MusicPlaying() const override;
  void CloseMusic() override;

  // The last error the mixer reported (or why there is no mixer).
  std::string LastError() const;

 private:
  bool m_tried = false;
  std::string m_failure;
  std::unique_ptr<AudioDevice> m_device;
};

// The General MIDI soundfont the music uses: the SDL_SOUNDFONTS variable when
// set, else the first of the soundfonts Debian's packages install that
// exists; "" when there is none.
std::string FindSoundFont();

}  // namespace fh
