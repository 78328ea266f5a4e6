/*
 * Converts between the playback-mode flags and their two text forms, and shapes slot and
 * startup-sound file names. The list texts shown in the window and the stored texts differ in
 * "DirectX" versus "DX". They also differ in precedence: the list checks File before Sync, while
 * the stored form checks Sync before File. An unknown text yields all flags false, which means
 * asynchronous play.
 */
#include "media/SoundNames.h"

#include "platform/core/TextUtil.h"

namespace fh {

namespace {
constexpr const char* kWaveExtension = ".wav";
constexpr char kOffMark = '-';
}  // namespace

std::string ModeListText(const PlaybackMode& mode) {
  if (mode.m_flgUseDirectSound) return "DirectX";
  if (mode.m_flgUseMCIAsyncSounds) return "MCI";
  if (mode.m_flgUseFileSoundsOnly) return "File";
  if (mode.m_flgForceSoundPlaySync) return "Sync";
  return "Async";
}

PlaybackMode ModeFromListText(const std::string& text) {
  PlaybackMode mode;
  if (text == "DirectX") mode.m_flgUseDirectSound = true;
  else if (text == "MCI") mode.m_flgUseMCIAsyncSounds = true;
  else if (text == "File") mode.m_flgUseFileSoundsOnly = true;
  else if (text == "Sync") mode.m_flgForceSoundPlaySync = true;
  return mode;
}

std::string ModeStoredText(const PlaybackMode& mode) {
  // With both File and Sync set, the stored text is "Sync" while the list text is "File".
  if (mode.m_flgUseDirectSound) return "DX";
  if (mode.m_flgUseMCIAsyncSounds) return "MCI";
  if (mode.m_flgForceSoundPlaySync) return "Sync";
  if (mode.m_flgUseFileSoundsOnly) return "File";
  return "Async";
}

PlaybackMode ModeFromStoredText(const std::string& text, bool noBuffers) {
  PlaybackMode mode;
  // With noBuffers, "DX" passes over the other tests and yields the asynchronous mode.
  if (text == "DX" && !noBuffers) mode.m_flgUseDirectSound = true;
  else if (text == "MCI") mode.m_flgUseMCIAsyncSounds = true;
  else if (text == "File") mode.m_flgUseFileSoundsOnly = true;
  else if (text == "Sync") mode.m_flgForceSoundPlaySync = true;
  return mode;
}

std::string SlotBaseName(const std::string& boxText) {
  std::string name = boxText;
  // The position found in a lowercased copy cuts the original, so "Bell.WAV x" becomes "Bell".
  const size_t at = ToLower(name).find(kWaveExtension);
  if (at != std::string::npos) name.erase(at);
  return Trim(name);
}

std::string SlotSearchPath(const std::string& baseName) {
  const bool hasFolder = baseName.find('\\') != std::string::npos || baseName.find('/') != std::string::npos;
  // "Bell" becomes "\Sounds\Bell.wav", while "My/Bell" becomes "My/Bell.wav".
  return (hasFolder ? "" : "\\Sounds\\") + baseName + kWaveExtension;
}

std::string WithoutOffMark(const std::string& boxText) {
  return !boxText.empty() && boxText.front() == kOffMark ? boxText.substr(1) : boxText;
}

std::string StartupSoundFile(const std::string& stored) {
  const std::string name = stored.empty() ? kStartupSoundDefault : stored;
  if (name == kSoundOffText) return {};
  // The extension test is case-sensitive, so "Tune.WAV" becomes "Tune.WAV.wav".
  return name.find(kWaveExtension) == std::string::npos ? name + kWaveExtension : name;
}

}  // namespace fh
