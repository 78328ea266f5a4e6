#include "media/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

namespace fh {

namespace {

// The wave format the program's sounds are made in.
constexpr int kSampleRate = 22050;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;
// The buffer channels first, then the one-shot channels.
constexpr int kChannelCount = AudioOutput::kBuffers + AudioOutput::kOneShotChannels;

constexpr const char* kSoundFontCandidates[] = {
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

bool ValidBuffer(int buffer) { return buffer >= 0 && buffer < AudioOutput::kBuffers; }

}  // namespace

std::string FindSoundFont() {
  if (const char* chosen = std::getenv("SDL_SOUNDFONTS"); chosen && *chosen) return chosen;
  std::error_code ec;
  for (const char* candidate : kSoundFontCandidates)
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  return {};
}

AudioOutput::~AudioOutput() { Close(); }

std::string AudioOutput::LastError() { return Mix_GetError(); }

bool AudioOutput::Open() {
  if (m_open) return true;
  if (m_tried) return false;
  m_tried = true;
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
  const std::string soundFont = FindSoundFont();
  if (!soundFont.empty()) Mix_SetSoundFonts(soundFont.c_str());
  Mix_AllocateChannels(kChannelCount);
  // Channel i is buffer i: a one-shot play never takes a buffer's channel.
  Mix_ReserveChannels(kBuffers);
  m_open = true;
  m_failure.clear();
  return true;
}

void AudioOutput::Close() {
  if (!m_open) {
    m_tried = false;
    return;
  }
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
  m_tried = false;
}

bool AudioOutput::LoadBuffer(int buffer, const std::string& file) {
  if (!m_open || !ValidBuffer(buffer) || IsBufferPlaying(buffer) || file.empty()) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return false;
  FreeBuffer(buffer);
  m_buffers[static_cast<size_t>(buffer)] = chunk;
  return true;
}

bool AudioOutput::HasBuffer(int buffer) const {
  return ValidBuffer(buffer) && m_buffers[static_cast<size_t>(buffer)] != nullptr;
}

bool AudioOutput::PlayBuffer(int buffer) {
  if (!m_open || !HasBuffer(buffer)) return false;
  return Mix_PlayChannel(buffer, m_buffers[static_cast<size_t>(buffer)], 0) == buffer;
}

bool AudioOutput::IsBufferPlaying(int buffer) const {
  return m_open && ValidBuffer(buffer) && Mix_Playing(buffer) != 0;
}

void AudioOutput::StopBuffer(int buffer) {
  if (IsBufferPlaying(buffer)) Mix_HaltChannel(buffer);
}

void AudioOutput::FreeBuffer(int buffer) {
  if (!HasBuffer(buffer)) return;
  StopBuffer(buffer);
  Mix_FreeChunk(m_buffers[static_cast<size_t>(buffer)]);
  m_buffers[static_cast<size_t>(buffer)] = nullptr;
}

int AudioOutput::PlayOneShot(Mix_Chunk* chunk) {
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

int AudioOutput::PlayFile(const std::string& file) {
  if (!m_open || file.empty()) return kNoPlay;
  return PlayOneShot(Mix_LoadWAV(file.c_str()));
}

int AudioOutput::PlayBytes(const std::string& bytes) {
  if (!m_open || bytes.empty()) return kNoPlay;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return kNoPlay;
  return PlayOneShot(Mix_LoadWAV_RW(source, 1));
}

bool AudioOutput::IsOneShotPlaying(int handle) const {
  return m_open && handle >= kBuffers && handle < kChannelCount && Mix_Playing(handle) != 0;
}

bool AudioOutput::PlayMusic(const std::string& file) {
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

bool AudioOutput::MusicPlaying() const { return m_open && m_music && Mix_PlayingMusic() != 0; }

void AudioOutput::CloseMusic() {
  if (!m_music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(m_music);
  m_music = nullptr;
}

}  // namespace fh
