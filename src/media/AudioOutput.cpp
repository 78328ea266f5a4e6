/*
 * Holds the device from the sound module and passes every buffer, one-shot and music call through
 * to it, answering false or kNoPlay while there is no device. Open loads the module once and then
 * opens the device with the soundfont FindSoundFont picks. m_tried makes a failed Open stick until
 * Close clears it, and m_failure keeps the reason for LastError while there is no device.
 */
#include "media/AudioOutput.h"

#include <cstdlib>
#include <filesystem>

#include "media/SoundModule.h"

namespace fh {

namespace {

constexpr const char* kSoundFontCandidates[] = {
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

}  // namespace

std::string FindSoundFont() {
  // A set, non-empty SDL_SOUNDFONTS is taken as it stands, without checking the file; otherwise
  // the first candidate that is a regular file wins.
  if (const char* chosen = std::getenv("SDL_SOUNDFONTS"); chosen && *chosen) return chosen;
  std::error_code ec;
  for (const char* candidate : kSoundFontCandidates)
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  return {};
}

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open() {
  if (IsOpen()) return true;
  if (m_tried) return false;
  m_tried = true;
  // A device kept from an earlier Open is reused, so LoadSoundModule runs only while there is no
  // device yet.
  if (!m_device) m_device = LoadSoundModule(m_failure);
  if (!m_device) return false;
  if (!m_device->Open(FindSoundFont())) {
    m_failure = m_device->FailureReason();
    return false;
  }
  m_failure.clear();
  return true;
}

bool AudioOutput::IsOpen() const { return m_device && m_device->IsOpen(); }

void AudioOutput::Close() {
  if (m_device) m_device->Close();
  // m_device survives Close, so clearing m_tried lets the next Open reopen that same device.
  m_tried = false;
}

bool AudioOutput::LoadBuffer(int buffer, const std::string& file) {
  return m_device && m_device->LoadBuffer(buffer, file);
}

bool AudioOutput::HasBuffer(int buffer) const { return m_device && m_device->HasBuffer(buffer); }

bool AudioOutput::PlayBuffer(int buffer) { return m_device && m_device->PlayBuffer(buffer); }

bool AudioOutput::IsBufferPlaying(int buffer) const { return m_device && m_device->IsBufferPlaying(buffer); }

void AudioOutput::StopBuffer(int buffer) {
  if (m_device) m_device->StopBuffer(buffer);
}

void AudioOutput::FreeBuffer(int buffer) {
  if (m_device) m_device->FreeBuffer(buffer);
}

int AudioOutput::PlayFile(const std::string& file) { return m_device ? m_device->PlayFile(file) : kNoPlay; }

int AudioOutput::PlayBytes(const std::string& bytes) { return m_device ? m_device->PlayBytes(bytes) : kNoPlay; }

bool AudioOutput::IsOneShotPlaying(int handle) const { return m_device && m_device->IsOneShotPlaying(handle); }

bool AudioOutput::PlayMusic(const std::string& file) { return m_device && m_device->PlayMusic(file); }

bool AudioOutput::MusicPlaying() const { return m_device && m_device->MusicPlaying(); }

void AudioOutput::CloseMusic() {
  if (m_device) m_device->CloseMusic();
}

// With no device this is the reason LoadSoundModule gave.
std::string AudioOutput::LastError() const { return m_device ? m_device->LastError() : m_failure; }

}  // namespace fh
