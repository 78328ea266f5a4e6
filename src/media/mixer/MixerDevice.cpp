// The sound module: the audio device on SDL2_mixer. It is a module of its
// own so that SDL2_mixer and the many libraries it brings (the MIDI
// synthesizer, the codecs, the sound servers' clients) load when the game
// first wants sound, not with the program.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "media/AudioDevice.h"

namespace fh {

namespace {

// The wave format the program's sounds are made in.
constexpr int kSampleRate = 22050;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;
// The buffer channels first, then the one-shot channels.
constexpr int kChannelCount = AudioDevice::kBuffers + AudioDevice::kOneShotChannels;

bool ValidBuffer(int buffer) { return buffer >= 0 && buffer < AudioDevice::kBuffers; }

// Preloaded buffers that play at once and several together (one mixing
// channel each), one-shot plays of a file or of wave bytes held in memory,
// and one music piece at a time (MIDI through the soundfont, or Ogg Vorbis).
class MixerDevice : public AudioDevice {
 public:
  MixerDevice() = default;
  ~MixerDevice() override { Close(); }
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  bool Open(const std::string& soundFont) override;
  bool IsOpen() const override { return m_open; }
  const std::string& FailureReason() const override { return m_failure; }
  void Close() override;

  bool LoadBuffer(int buffer, const std::string& file) override;
  bool HasBuffer(int buffer) const override;
  bool PlayBuffer(int buffer) override;
  bool IsBufferPlaying(int buffer) const override;
  void StopBuffer(int buffer) override;
  void FreeBuffer(int buffer) override;

  int PlayFile(const std::string& file) override;
  int PlayBytes(const std::string& bytes) override;
  bool IsOneShotPlaying(int handle) const override;

  bool PlayMusic(const std::string& file) override;
  bool MusicPlaying() const override;
  void CloseMusic() override;

  std::string LastError() const override { return Mix_GetError(); }

 private:
  int PlayOneShot(Mix_Chunk* chunk);

  bool m_open = false;
  std::string m_failure;
  std::array<Mix_Chunk*, kBuffers> m_buffers{};
  std::array<Mix_Chunk*, kOneShotChannels> m_oneShots{};
  Mix_Music* m_music = nullptr;
};

bool MixerDevice::Open(const std::string& soundFont) {
  if (m_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m_failure = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkBytes) != 0) {
    m_failure = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Decoders that are missing only make their files unplayable.
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
  if (!soundFont.empty()) Mix_SetSoundFonts(soundFont.c_str());
  Mix_AllocateChannels(kChannelCount);
  // Channel i is buffer i: a one-shot play never takes a buffer's channel.
  Mix_ReserveChannels(kBuffers);
  m_open = true;
  m_failure.clear();
  return true;
}

void MixerDevice::Close() {
  if (!m_open) return;
  Mix_HaltChannel(-1);
  CloseMusic();
  for (Mix_Chunk*& chunk : m_buffers) {
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  for (Mix_Chunk*& chunk : m_oneShots) {
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m_open = false;
}

bool MixerDevice::LoadBuffer(int buffer, const std::string& file) {
  if (!m_open || !ValidBuffer(buffer) || IsBufferPlaying(buffer) || file.empty()) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return false;
  FreeBuffer(buffer);
  m_buffers[static_cast<size_t>(buffer)] = chunk;
  return true;
}

bool MixerDevice::HasBuffer(int buffer) const {
  return ValidBuffer(buffer) && m_buffers[static_cast<size_t>(buffer)] != nullptr;
}

bool MixerDevice::PlayBuffer(int buffer) {
  if (!m_open || !HasBuffer(buffer)) return false;
  return Mix_PlayChannel(buffer, m_buffers[static_cast<size_t>(buffer)], 0) == buffer;
}

bool MixerDevice::IsBufferPlaying(int buffer) const {
  return m_open && ValidBuffer(buffer) && Mix_Playing(buffer) != 0;
}

void MixerDevice::StopBuffer(int buffer) {
  if (IsBufferPlaying(buffer)) Mix_HaltChannel(buffer);
}

void MixerDevice::FreeBuffer(int buffer) {
  if (!HasBuffer(buffer)) return;
  StopBuffer(buffer);
  Mix_FreeChunk(m_buffers[static_cast<size_t>(buffer)]);
  m_buffers[static_cast<size_t>(buffer)] = nullptr;
}

int MixerDevice::PlayOneShot(Mix_Chunk* chunk) {
  if (!chunk) return kNoPlay;
  for (int i = 0; i < kOneShotChannels; ++i) {
    const int channel = kBuffers + i;
    if (Mix_Playing(channel)) continue;
    // The sound that played here last has ended: its memory goes now.
    Mix_Chunk*& held = m_oneShots[static_cast<size_t>(i)];
    if (held) Mix_FreeChunk(held);
    held = chunk;
    if (Mix_PlayChannel(channel, chunk, 0) == channel) return channel;
    return kNoPlay;
  }
  // Every one-shot channel is busy: this sound is left out.
  Mix_FreeChunk(chunk);
  return kNoPlay;
}

int MixerDevice::PlayFile(const std::string& file) {
  if (!m_open || file.empty()) return kNoPlay;
  return PlayOneShot(Mix_LoadWAV(file.c_str()));
}

int MixerDevice::PlayBytes(const std::string& bytes) {
  if (!m_open || bytes.empty()) return kNoPlay;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return kNoPlay;
  return PlayOneShot(Mix_LoadWAV_RW(source, 1));
}

bool MixerDevice::IsOneShotPlaying(int handle) const {
  return m_open && handle >= kBuffers && handle < kChannelCount && Mix_Playing(handle) != 0;
}

bool MixerDevice::PlayMusic(const std::string& file) {
  CloseMusic();
  if (!m_open || file.empty()) return false;
  m_music = Mix_LoadMUS(file.c_str());
  if (!m_music) return false;
  if (Mix_PlayMusic(m_music, 0) != 0) {
    CloseMusic();
    return false;
  }
  return true;
}

bool MixerDevice::MusicPlaying() const { return m_open && m_music && Mix_PlayingMusic() != 0; }

void MixerDevice::CloseMusic() {
  if (!m_music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(m_music);
  m_music = nullptr;
}

}  // namespace

}  // namespace fh

// The entry point that kMakeAudioDeviceEntry names.
extern "C" fh::AudioDevice* fh_make_audio_device() { return new fh::MixerDevice; }
