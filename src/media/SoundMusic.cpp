// The jukebox commands and the player's sound and music switches.
#include "flow/Core.h"
#include "flow/Engine.h"
#include "media/SoundManager.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"

namespace fh {

namespace {
constexpr const char* kGameOptions = "Game Options";
constexpr const char* kMusicOnSuffix = "-MusicOn";
constexpr const char* kSoundOnSuffix = "-SoundOn";
constexpr const char* kSwitchOn = "True";
constexpr const char* kSwitchOff = "False";
constexpr char kMusicOffMark = '!';
}  // namespace

// The switch counts as on unless the stored value is exactly "False", and it is on when there is
// no player. For example, a player named "X" with "-MusicOn" reads the key "X-MusicOn" under "Game
// Options".
bool SoundManager::PlayerSwitch(const char* suffix) const {
  if (!m_core.player) return true;
  const std::string key = m_core.player->GetMyOfflineName() + suffix;
  return m_core.host.Settings().GetSetting(kGameOptions, key, kSwitchOn) != kSwitchOff;
}

void SoundManager::StorePlayerSwitch(const char* suffix, bool on) {
  // With no player, nothing is stored.
  if (!m_core.player) return;
  m_core.host.Settings().SaveSetting(kGameOptions, m_core.player->GetMyOfflineName() + suffix, on ? kSwitchOn : kSwitchOff);
}

void SoundManager::SetSoundsOn(bool on) {
  m_flgSoundsOn = on;
  StorePlayerSwitch(kSoundOnSuffix, on);
}

void SoundManager::SetMusicOn(bool on) {
  // The choice is stored even when the jukebox already matches it; only a real change switches the
  // music.
  StorePlayerSwitch(kMusicOnSuffix, on);
  if (on == m_jukebox.m_flgMusicOn) return;
  m_jukebox.SwitchMusic(on);
  // A piece starts at the next pause of the game.
  if (on && m_flgWindowLoaded) m_jukebox.MusicNextPending = true;
}

void SoundManager::SetMusic(bool on, const std::string& source) {
  const std::string trimmed = Trim(source);
  // A blank source keeps the current one.
  if (!trimmed.empty()) m_jukebox.m_strMusicSource = trimmed;
  if (on != m_jukebox.m_flgMusicOn) {
    m_jukebox.SwitchMusic(on);
    if (on && m_flgWindowLoaded) m_jukebox.MusicNextPending = true;
  }
  m_flgStale = true;
}

// Asking for a piece first turns music on and stores that. It then clears the timer flag before
// the jukebox picks the next piece. RequestJukeboxSelection differs only by passing true to
// PlayNextMidiSong.
void SoundManager::NextJukeboxSelection() {
  if (!m_jukebox.m_flgMusicOn) {
    m_jukebox.m_flgMusicOn = true;
    StorePlayerSwitch(kMusicOnSuffix, true);
  }
  m_jukebox.m_flgTimerRunning = false;
  m_jukebox.PlayNextMidiSong(false);
}

void SoundManager::RequestJukeboxSelection() {
  if (!m_jukebox.m_flgMusicOn) {
    m_jukebox.m_flgMusicOn = true;
    StorePlayerSwitch(kMusicOnSuffix, true);
  }
  m_jukebox.m_flgTimerRunning = false;
  m_jukebox.PlayNextMidiSong(true);
}

void SoundManager::ToggleMusicTitle() {
  SettingsStore& settings = m_core.host.Settings();
  const std::string source = Trim(m_jukebox.m_strMusicSource);
  if (!m_jukebox.m_flgMusicOn) {
    m_jukebox.SwitchMusic(true);
    LoadSoundBuffers(false);
    m_jukebox.PlayNextMidiSong(false);
    // The stored "Music" value is the source, with a leading "!" while music is off: a source "x"
    // is stored as "x" when on and "!x" when off.
    settings.SaveSetting("Sounds", "Music", source);
  } else {
    m_jukebox.SwitchMusic(false);
    LoadSoundBuffers(false);
    settings.SaveSetting("Sounds", "Music", kMusicOffMark + source);
  }
  if (links.titleChanged) links.titleChanged();
}

void SoundManager::MusicTimerTick() {
  // Ticks are ignored unless the jukebox's timer flag is set, and once the engine is gone; whether
  // buffer 0 is still playing is passed on to the jukebox.
  if (!m_jukebox.m_flgTimerRunning || EngineGone()) return;
  m_jukebox.TimerTick(m_output.IsBufferPlaying(0));
}

void SoundManager::AfterEvents() {
  // A wait inside the jukebox pumps events too: it must not start another piece.
  if (m_flgInAfterEvents || !m_jukebox.MusicNextPending || Minimized() || EngineGone()) return;
  // The flag stays set until PlayNextMidiSong returns, so a reentrant AfterEvents call during its
  // waits returns at once.
  m_flgInAfterEvents = true;
  m_jukebox.PlayNextMidiSong(false);
  m_flgInAfterEvents = false;
}

}  // namespace fh
