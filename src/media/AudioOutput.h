#pragma once
// The program's audio facility on SDL2_mixer: preloaded buffers that play at
// once and several together (one mixing channel each), one-shot plays of a
// file or of wave bytes held in memory, and one music piece at a time (MIDI
// through the soundfont, or Ogg Vorbis).
//
// Nothing here blocks or shows anything: every call answers whether it
// worked, and a facility that could not open simply plays nothing.
#include <array>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
  // Buffers 0..17 belong to the sound slots, 18..20 to one-shot files.
  static constexpr int kBuffers = 21;
  static constexpr int kFirstOneShotBuffer = 18;
  // Mixing channels for one-shot plays, after the buffers' channels.
  static constexpr int kOneShotChannels = 8;

  AudioOutput() = default;
  ~AudioOutput() override;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the audio device (again after Close); false, with the reason,
  // when there is none. Asking again after a failure does not retry.
  bool Open();
  bool IsOpen() const { return m_open; }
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
  static constexpr int kNoPlay = -1;
  int PlayFile(const std::string& file);
  int PlayBytes(const std::string& bytes);
  bool IsOneShotPlaying(int handle) const;

  // MusicDevice.
  bool PlayMusic(const std::string& file) override;
  bool MusicPlaying() const override;
  void CloseMusic() override;

  // The last error the mixer reported.
  static std::string LastError();

 private:
  int PlayOneShot(Mix_Chunk* chunk);

  bool m_open = false;
  bool m_tried = false;
  std::string m_failure;
  std::array<Mix_Chunk*, kBuffers> m_buffers{};
  std::array<Mix_Chunk*, kOneShotChannels> m_oneShots{};
  Mix_Music* m_music = nullptr;
};

// The General MIDI soundfont the music uses: the SDL_SOUNDFONTS variable when
// set, else the first of the soundfonts Debian's packages install that
// exists; "" when there is none.
std::string FindSoundFont();

}  // namespace fh
