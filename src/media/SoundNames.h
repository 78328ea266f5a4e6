#pragma once
// The name rules of the sound settings: slot file names, the playback modes
// and their texts, the startup sound's name.
#include <string>

namespace fh {

// How the event sounds are played. None set means asynchronous plays of
// wave bytes held in memory.
struct PlaybackMode {
  bool m_flgUseDirectSound = false;     // preloaded buffers, several at once
  bool m_flgUseMCIAsyncSounds = false;  // a device per sound, played with retries
  bool m_flgUseFileSoundsOnly = false;  // every play reads its file
  bool m_flgForceSoundPlaySync = false;  // each play waits for its end
  bool operator==(const PlaybackMode&) const = default;
};

// The entries of the list "Play sounds via:".
inline constexpr const char* kModeListTexts[] = {"DirectX", "MCI", "File", "Sync", "Async"};

// The list entry of the first flag set in the order DirectX, MCI, File,
// Sync; "Async" when none is.
std::string ModeListText(const PlaybackMode& mode);
// The flags a list entry stands for (an unknown entry: asynchronous).
PlaybackMode ModeFromListText(const std::string& text);
// The stored value ("Game Options"/"SndPlayback"): "DX", "MCI", "Sync",
// "File" or "Async" by the first flag set in that order.
std::string ModeStoredText(const PlaybackMode& mode);
// The flags a stored value stands for; `noBuffers` (the command line asks
// for no buffered playback) turns "DX" into asynchronous playback.
PlaybackMode ModeFromStoredText(const std::string& text, bool noBuffers);

// The name a slot's file box holds, made ready for the search: a ".wav"
// (any case) is cut off with what follows it, and the rest trimmed.
std::string SlotBaseName(const std::string& boxText);
// The relative path the search looks for: the name with ".wav", in the
// "Sounds" folder unless the name names a folder itself.
std::string SlotSearchPath(const std::string& baseName);
// A box text with a leading "-" (the slot switched off) without it.
std::string WithoutOffMark(const std::string& boxText);

// The startup sound's file name from the stored "Sounds"/"Sound0": empty
// gives the default, "<off>" gives "" (no startup sound), and ".wav" is
// appended unless the name has it.
inline constexpr const char* kStartupSoundDefault = "Corvanta";
inline constexpr const char* kSoundOffText = "<off>";
std::string StartupSoundFile(const std::string& stored);

}  // namespace fh
