#pragma once
// What the sound module gives the program: the mixer device behind the
// audio facility (see AudioOutput). The module is built from media/mixer and
// opened when sound is first wanted; it makes one device per call of its
// entry point, which the caller owns.
//
// Every call answers whether it worked; a device that is not open plays
// nothing.
#include <string>

namespace fh {

class AudioDevice {
 public:
  // Buffers 0..17 belong to the sound slots, 18..20 to one-shot files.
  static constexpr int kBuffers = 21;
  static constexpr int kFirstOneShotBuffer = 18;
  // Mixing channels for one-shot plays, after the buffers' channels.
  static constexpr int kOneShotChannels = 8;
  // What a one-shot play answers when nothing plays.
  static constexpr int kNoPlay = -1;

  virtual ~AudioDevice() = default;

  // Opens the sound device with `soundFont` ("" for none) for MIDI; false,
  // with the reason in FailureReason, when there is none.
  virtual bool Open(const std::string& soundFont) = 0;
  virtual bool IsOpen() const = 0;
  virtual const std::string& FailureReason() const = 0;
  // Stops everything, frees every sound and closes the device.
  virtual void Close() = 0;

  virtual bool LoadBuffer(int buffer, const std::string& file) = 0;
  virtual bool HasBuffer(int buffer) const = 0;
  virtual bool PlayBuffer(int buffer) = 0;
  virtual bool IsBufferPlaying(int buffer) const = 0;
  virtual void StopBuffer(int buffer) = 0;
  virtual void FreeBuffer(int buffer) = 0;

  virtual int PlayFile(const std::string& file) = 0;
  virtual int PlayBytes(const std::string& bytes) = 0;
  virtual bool IsOneShotPlaying(int handle) const = 0;

  virtual bool PlayMusic(const std::string& file) = 0;
  virtual bool MusicPlaying() const = 0;
  virtual void CloseMusic() = 0;

  // The last error the mixer reported.
  virtual std::string LastError() const = 0;
};

// The module's entry point: a new, closed device.
using MakeAudioDevice = AudioDevice* (*)();
inline constexpr const char* kMakeAudioDeviceEntry = "fh_make_audio_device";

}  // namespace fh
