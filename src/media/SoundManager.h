#pragma once
// The program's sounds: the eighteen event-sound slots with their switches,
// files and playback methods, the playback mode, the music jukebox and the
// taunts. It is the state behind the sound settings window, which lives for
// the whole run; while it is loaded its switches are the sound and music
// state.
//
// Every failure ends in silence: no audio device, a device that will not
// open, a missing or broken file, a piece that cannot play. The reason shows
// once, in the hint line of the sound settings.
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "media/AudioOutput.h"
#include "media/FileSearch.h"
#include "media/Jukebox.h"
#include "media/SkinSounds.h"
#include "media/SoundNames.h"
#include "platform/qt/QtHost.h"

namespace fh {

class Core;
class SettingsStore;

inline constexpr const char* kSoundsDisabledHint = "Sounds disabled via -nosound or driver failure!";
inline constexpr const char* kSoundsFolderMissingHint = "Sounds directory missing.  Reinstall to correct!";

// How a slot plays, as its preparation decided.
enum class SlotMethod { kOff, kFile, kBuffer, kDevice, kMemory };

struct SoundSlot {
  bool on = true;        // the user's switch
  bool greyed = false;   // no sound can play: the switch counts as off
  bool edited = false;   // the file box was changed since the window showed
  std::string box;       // the file box: the name, with or without ".wav" or a folder
  std::string file;      // the resolved full file name
  SlotMethod method = SlotMethod::kOff;
  std::string bytes;     // the whole wave file, for memory plays
};

// What the sound manager asks of the window around it; an empty link does nothing.
struct SoundLinks {
  std::function<bool()> windowMinimized;
  std::function<void()> bringWindowForward;
  std::function<void(bool)> busyPointer;
  // The taunt label by a seat's face ("" hides it).
  std::function<void(const std::string& text, int seat)> showTauntLabel;
  // The table (with the seats' faces) is drawn again.
  std::function<void()> refreshView;
  // The music title changed: the sound menu and the score pad show it.
  std::function<void()> titleChanged;
  std::function<std::string()> statusText;
  std::function<void(const std::string&)> setStatusText;
  std::function<std::string(const std::vector<std::string>& names, const std::string& current)> chooseRequest;
  // A line for the problem report (a device that failed).
  std::function<void(const std::string&)> reportProblem;
};

class SoundManager : public SkinSounds, public HostSounds {
 public:
  explicit SoundManager(Core& core);
  ~SoundManager() override;
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  SoundLinks links;
  PlaybackMode mode;
  std::array<SoundSlot, kSoundSlots> eventSlots;
  // The hint line of the sound settings window.
  std::string m_strHint;
  // The taunt text file in the "Taunts" folder.
  std::string m_strTauntTxtFileName = "Taunts.txt";

  AudioOutput& Output() { return m_output; }
  FileSearch& Search() { return m_search; }
  SettingsStore& Settings();
  Jukebox& Music() { return m_jukebox; }

  // "nosound" on the command line: every sound stays off for the run.
  void SetNoSound(bool noSound) { m_flgNoSound = noSound; }
  bool NoSound() const { return m_flgNoSound; }
  // The sound window is loaded (at startup, not with "nosound"): from now
  // on its switches are the sound and music state. The player's stored
  // sound and music choices are taken over.
  void LoadWindow();
  bool WindowLoaded() const { return m_flgWindowLoaded; }

  // Prepares all eighteen slots; true when every enabled slot is ready (or
  // sounds are disabled).
  bool LoadSoundBuffers(bool disable);
  // Plays a slot's sound by its method.
  void PlaySoundEvent(int slot) override;
  bool IsSoundOn(int slot) const override;
  bool IsMusicOn() const override;
  // The audio facility opened: buffered play is possible.
  bool DirectXAvailable();

  bool SoundLoadDX(const std::string& file, int buffer);
  void SoundPlayDX(int buffer, bool wait);
  void PlayFileSync(const std::string& file);
  void PlayFileAsync(const std::string& file);
  // A device play of a file, or of a slot's device buffer, with retries.
  void PlayMciFile(const std::string& file);
  void PlayMciBuffer(int slot);
  // The full name a slot's box names, or "" when there is no such file.
  std::string ResolveSlotFile(const std::string& boxText);
  // The playback mode chosen, stored and applied (the slots are prepared again).
  void ChangeMode(const PlaybackMode& newMode);
  void StorePlayback();
  // The settings stored as OK in the sound window stores them.
  void StoreStartupSound();

  // Taunts.
  void ShowTaunt(int kind, int seat) override;
  std::string TauntSoundFile(int seat, int kind);
  std::string GetTauntText(int seat, int kind, const std::string& playerName);
  bool SaveTauntText(const std::string& key, const std::string& text);

  // The jukebox commands of the sound menu.
  void NextJukeboxSelection();
  void RequestJukeboxSelection();
  void ToggleMusicTitle();
  void ToggleAutostart() { m_jukebox.m_flgAutoStartNextMidi = !m_jukebox.m_flgAutoStartNextMidi; }
  // The music timer's tick.
  void MusicTimerTick();
  // The per-player switches ("<name>-SoundOn", "<name>-MusicOn").
  bool SoundsOn() const { return m_flgSoundsOn; }
  void SetSoundsOn(bool on);
  void SetMusicOn(bool on);

  // HostSounds: a piece that became due starts after the window's events.
  void AfterEvents() override;

  // SkinSounds.
  void CloseDevices() override;
  std::string GetSoundFile(int slot) const override;
  void SetSound(int slot, const std::string& file, bool on) override;
  std::string GetSoundLabel(int slot) const override;
  std::string GetTauntFile() const override { return m_strTauntTxtFileName; }
  void SetTauntFile(const std::string& file) override { m_strTauntTxtFileName = file; }
  std::string GetMusicSource() const override { return m_jukebox.m_strMusicSource; }
  void SetMusic(bool on, const std::string& source) override;
  void ResetOptions() override;

  // Waits, handling window events meanwhile.
  void Pause(double seconds);

 private:
  bool EngineGone() const;
  bool PlayerSwitch(const char* suffix) const;
  void StorePlayerSwitch(const char* suffix, bool on);
  void DisableAll(bool disabled);
  bool PrepareSlot(int slot);
  void PlayMemory(int slot);
  void WaitForOneShot(int handle);
  void WaitForBuffer(int buffer);
  bool Minimized() const { return links.windowMinimized && links.windowMinimized(); }
  void Busy(bool busy) {
    if (links.busyPointer) links.busyPointer(busy);
  }
  void Report(const std::string& line) {
    if (links.reportProblem) links.reportProblem(line);
  }

  Core& m_core;
  FileSearch m_search;
  AudioOutput m_output;
  Jukebox m_jukebox;
  QTimer m_tmrSound;
  bool m_flgNoSound = false;
  bool m_flgWindowLoaded = false;
  bool m_flgSoundsOn = true;
  bool m_flgStale = true;
  bool m_flgFailureReported = false;
  bool m_flgInAfterEvents = false;
};

}  // namespace fh
