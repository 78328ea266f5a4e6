#pragma once
// The music jukebox: a folder of pieces (MIDI, or Ogg Vorbis), one played at
// a time, chosen at random, next by the timer, or on request; its title is a
// piece's file name or a state text in angle brackets.
//
// The jukebox never starts a piece from its timer: a tick only raises
// MusicNextPending, and the program starts the piece at its next pause.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fh {

class MusicDevice;

inline constexpr int kMaxMusicPieces = 500;
inline constexpr const char* kJukeboxWarmingUp = "<MIDI jukebox warming up>";
inline constexpr const char* kJukeboxDisabled = "<MIDI jukebox disabled>";
inline constexpr const char* kNoMusicFiles = "<No music files found>";
inline constexpr const char* kMusicDeviceBusy = "<MIDI device already in use>";
inline constexpr const char* kJukeboxWaiting = "<MIDI jukebox waiting for selection>";
inline constexpr const char* kJukeboxChanging = "Jukebox is changing your play selection...";
inline constexpr const char* kDefaultMusicFolder = "Music";

// The piece names of a folder: of its first kMaxMusicPieces entries in
// directory order, those ending in ".mid" or ".ogg" (any case).
std::vector<std::string> ReadMusicPieces(const std::filesystem::path& folder);

// What the jukebox asks of the program around it; an empty link does nothing.
struct JukeboxLinks {
  // True while no piece may start: the window is minimised, a new game was
  // asked for, or the startup sound still plays.
  std::function<bool()> blocked;
  // Waits, handling window events meanwhile.
  std::function<void(double seconds)> wait;
  // A number from low to high with the game's general generator.
  std::function<int(int low, int high)> randomBetween;
  // The request list: the chosen name, or "" when the user cancelled.
  std::function<std::string(const std::vector<std::string>& names, const std::string& current)> chooseRequest;
  std::function<std::string()> statusText;
  std::function<void(const std::string&)> setStatusText;
  // The title changed (the menu entry and the score pad show it).
  std::function<void()> titleChanged;
  std::function<void(bool)> busyPointer;
};

class Jukebox {
 public:
  Jukebox(MusicDevice& device, std::filesystem::path programFolder);

  JukeboxLinks links;

  // The music switch and the source folder as the settings write it.
  bool m_flgMusicOn = false;
  std::string m_strMusicSource = kDefaultMusicFolder;
  std::string m_strMusicTitlePlaying = kJukeboxWarmingUp;
  int m_iNumMidis = 0;
  std::vector<std::string> m_pieces;
  bool m_flgAutoStartNextMidi = true;
  // Raised by the timer, consumed by the next pause of the program.
  bool MusicNextPending = false;
  // Whether the music timer runs.
  bool m_flgTimerRunning = false;

  // One jukebox step: a random piece, or the request list with `request`.
  void PlayNextMidiSong(bool request);
  // The music timer's tick (once a second).
  void TimerTick(bool startupSoundPlaying);
  // The music switch of the sound window.
  void SwitchMusic(bool on);
  // The folder the pieces are read from.
  std::filesystem::path SourceFolder() const;
  bool TitleIsState() const { return m_strMusicTitlePlaying.rfind('<', 0) == 0; }
  void SetTitle(const std::string& title);

 private:
  void Wait(double seconds);
  void PlayTitle(const std::filesystem::path& folder, std::string remembered);

  MusicDevice& m_device;
  std::filesystem::path m_programFolder;
};

}  // namespace fh
