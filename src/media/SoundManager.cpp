// The event sounds: preparing the slots and playing them by their method.
#include "media/SoundManager.h"

#include <algorithm>

#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "media/FileSearch.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"

namespace fh {

namespace {

// Interval of the music timer, whose ticks go to MusicTimerTick.
constexpr int kMusicTimerMs = 1000;
constexpr int kPauseSliceMs = 10;
// Step of the playback waits. Kept as a step count, so a wait stops after 300 steps at the latest,
// however long each Pause really took.
constexpr double kWaitStepSeconds = 0.1;
// No sound of ours is this long: a wait that reaches it stops waiting.
constexpr double kLongestWaitSeconds = 30.0;
// With 0.1 s between tries, about one second of retries.
constexpr int kDeviceRetries = 10;
// Slots 0..4 (startup, game won and lost, shutdown, slam) always play
// from their file.
constexpr int kFirstPreloadedSlot = 5;
constexpr int kPromptSlot = 6;
constexpr int kTrickTakenSlot = 11;
constexpr int kTrickLostSlot = 12;
constexpr int kMisereSlot = 17;
// Delay before a long sound in memory mode.
constexpr double kLongSoundLeadSeconds = 0.25;
constexpr int kFullTrick = 4;

// The slots played from a device of their own, and waited for in a solo game.
bool IsLongSoundSlot(int slot) { return slot == 7 || slot == 8 || (slot >= 13 && slot <= 17); }

}  // namespace

// Each slot starts with its default file. The jukebox links forward to this manager's own links
// and test them for null on every call, so those links may be set after construction.
SoundManager::SoundManager(Core& core)
    : m_core(core), m_search(core.host), m_jukebox(m_output, m_search.ProgramFolder()) {
  for (int i = 0; i < kSoundSlots; ++i) eventSlots[static_cast<size_t>(i)].box = kDefaultSoundFiles[static_cast<size_t>(i)];
  m_jukebox.links.blocked = [this] {
    // The jukebox holds back while the window is minimized, a new game is starting, or buffer 0 is
    // playing; PlayFileSync plays through buffer 0.
    return Minimized() || (m_core.engine && m_core.engine->m_flgNewGame) || m_output.IsBufferPlaying(0);
  };
  m_jukebox.links.wait = [this](double seconds) { Pause(seconds); };
  m_jukebox.links.randomBetween = [this](int low, int high) {
    // Without a deck, the lowest value is returned.
    return m_core.deck ? m_core.deck->RandomBetween(low, high, 0) : low;
  };
  m_jukebox.links.chooseRequest = [this](const std::vector<std::string>& names, const std::string& current) {
    return links.chooseRequest ? links.chooseRequest(names, current) : std::string();
  };
  m_jukebox.links.statusText = [this] { return links.statusText ? links.statusText() : std::string(); };
  m_jukebox.links.setStatusText = [this](const std::string& text) {
    if (links.setStatusText) links.setStatusText(text);
  };
  m_jukebox.links.titleChanged = [this] {
    if (links.titleChanged) links.titleChanged();
  };
  m_jukebox.links.busyPointer = [this](bool busy) { Busy(busy); };
  m_tmrSound.setInterval(kMusicTimerMs);
  // The timer is connected here but only started by LoadWindow.
  QObject::connect(&m_tmrSound, &QTimer::timeout, [this] { MusicTimerTick(); });
}

// Stopped so that no tick reaches a manager being destroyed.
SoundManager::~SoundManager() { m_tmrSound.stop(); }

SettingsStore& SoundManager::Settings() { return m_core.host.Settings(); }

bool SoundManager::EngineGone() const {
  return !m_core.engine || m_core.engine->m_GameState == GameState::FinalShutdown;
}

// Keeps events flowing while waiting by pumping them in 10 ms sleeps until the span has passed. It
// always runs at least one slice, even for 0 seconds. For 0.25 s the span is 250 ms, about 25
// slices.
void SoundManager::Pause(double seconds) {
  Host& host = m_core.host;
  const long start = host.TickCount();
  const long span = static_cast<long>(seconds * 1000);
  do {
    host.PumpEvents();
    host.Sleep(kPauseSliceMs);
  } while (host.TickCount() - start < span);
}

void SoundManager::LoadWindow() {
  if (m_flgNoSound || m_flgWindowLoaded) return;
  // Set first, so it runs only once. Until then, IsSoundOn and IsMusicOn read the player's
  // switches directly.
  m_flgWindowLoaded = true;
  // The music folder as the jukebox commands last stored it; "!" or "-" in
  // front means music off.
  const std::string stored = m_core.host.Settings().GetSetting("Sounds", "Music");
  if (!stored.empty()) {
    const bool off = stored.front() == '!' || stored.front() == '-';
    m_jukebox.m_flgMusicOn = !off;
    m_jukebox.m_strMusicSource = off ? stored.substr(1) : stored;
  }
  m_flgSoundsOn = PlayerSwitch("-SoundOn");
  // Music that is on starts as the switch does: the timer runs, and its
  // first tick asks for a piece (with autostart) at the next pause.
  if (m_jukebox.m_flgMusicOn && PlayerSwitch("-MusicOn")) m_jukebox.SwitchMusic(true);
  else m_jukebox.m_flgMusicOn = false;
  m_tmrSound.start();
}

bool SoundManager::IsSoundOn(int slot) const {
  // A slot counts as on only when the engine is alive, sound is enabled, the slot is in range, the
  // player switch is on, and the slot is on and not greyed.
  if (EngineGone() || m_flgNoSound || slot < 0 || slot >= kSoundSlots) return false;
  if (!m_flgWindowLoaded) return PlayerSwitch("-SoundOn");
  const SoundSlot& s = eventSlots[static_cast<size_t>(slot)];
  return m_flgSoundsOn && s.on && !s.greyed;
}

bool SoundManager::IsMusicOn() const {
  if (EngineGone()) return false;
  if (m_core.engine->m_GameState == GameState::Startup || !m_flgWindowLoaded) return PlayerSwitch("-MusicOn");
  return m_jukebox.m_flgMusicOn;
}

bool SoundManager::DirectXAvailable() { return !m_flgNoSound && m_output.Open(); }

// Re-enabling only clears `greyed`. PrepareSlot sets each method afresh.
void SoundManager::DisableAll(bool disabled) {
  for (SoundSlot& s : eventSlots) {
    s.greyed = disabled;
    if (disabled) s.method = SlotMethod::kOff;
  }
}

// Returns true when sound is disabled, since nothing needs preparing. Otherwise it returns whether
// every slot was prepared. It clears m_flgStale, so PlaySoundEvent reloads only after a later
// change.
bool SoundManager::LoadSoundBuffers(bool disable) {
  disable = disable || m_flgNoSound;
  Busy(true);
  m_flgStale = false;
  m_strHint.clear();
  // The Sounds folder is looked for only when music or slot 10 is on. A missing folder in both
  // places disables sound with its own hint.
  const bool wanted = m_jukebox.m_flgMusicOn || eventSlots[10].on;
  if (!disable && wanted) {
    std::error_code ec;
    if (!std::filesystem::is_directory(m_search.CommonFolder() / "Sounds", ec) &&
        !std::filesystem::is_directory(m_search.ProgramFolder() / "Sounds", ec)) {
      m_strHint = kSoundsFolderMissingHint;
      disable = true;
    }
  }
  // The device mode gives way to the buffers whenever the mixer is there;
  // without it neither plays.
  if (!disable && mode.m_flgUseDirectSound) mode.m_flgUseMCIAsyncSounds = false;
  if (!m_jukebox.m_flgMusicOn && !disable) {
    m_jukebox.m_flgTimerRunning = false;
    m_output.CloseMusic();
  }
  const bool noDevice = !disable && !m_output.Open();
  // A device that fails to open is reported once per manager, however often the buffers are
  // reloaded.
  if (noDevice && !m_flgFailureReported) {
    m_flgFailureReported = true;
    Report("No sound: " + m_output.FailureReason());
  }
  if (disable || noDevice) {
    if (m_strHint.empty()) m_strHint = kSoundsDisabledHint;
    m_jukebox.m_flgTimerRunning = false;
    DisableAll(true);
    Busy(false);
    return true;
  }
  DisableAll(false);
  bool allReady = true;
  // PrepareSlot comes before &&, so every slot is prepared even after one fails.
  for (int i = 0; i < kSoundSlots; ++i) allReady = PrepareSlot(i) && allReady;
  Busy(false);
  return allReady;
}

std::string SoundManager::ResolveSlotFile(const std::string& boxText) {
  const std::string name = Trim(WithoutOffMark(boxText));
  // Ogg Vorbis plays as it is: it needs no converting to wave.
  if (ToLower(name).find(".ogg") != std::string::npos) {
    // A bare Ogg name is looked for in the Sounds folder. A name with a folder is looked up as
    // given.
    const bool hasFolder = name.find('\\') != std::string::npos || name.find('/') != std::string::npos;
    return m_search.FindFile((hasFolder ? "" : "\\Sounds\\") + name);
  }
  const std::string base = SlotBaseName(name);
  return base.empty() ? std::string() : m_search.FindFile(SlotSearchPath(base));
}

bool SoundManager::PrepareSlot(int i) {
  SoundSlot& s = eventSlots[static_cast<size_t>(i)];
  // The method is reset before anything else, so a slot that fails part-way is left off.
  s.method = SlotMethod::kOff;
  s.bytes.clear();
  // A slot that is off or has no file counts as ready.
  if (!s.on || Trim(s.box).empty()) return true;
  if (ToLower(s.box).find(".ogg") == std::string::npos) s.box = SlotBaseName(s.box);
  s.file = ResolveSlotFile(s.box);
  // A failed slot is switched off, so IsSoundOn later returns false for it.
  auto fail = [&s] {
    s.on = false;
    return false;
  };
  if (s.file.empty()) return fail();
  // Methods are chosen in order: file-only mode or slots 0..4 play from the file, buffered mode
  // loads a buffer, device mode gives long slots a device of their own, and everything else reads
  // the file into memory. With device mode on, slot 7 gets kDevice while slot 9 gets kMemory.
  if (mode.m_flgUseFileSoundsOnly || i < kFirstPreloadedSlot) {
    s.method = SlotMethod::kFile;
  } else if (mode.m_flgUseDirectSound) {
    if (!SoundLoadDX(s.file, i)) return fail();
    s.method = SlotMethod::kBuffer;
  } else if (mode.m_flgUseMCIAsyncSounds && IsLongSoundSlot(i)) {
    if (!m_output.LoadBuffer(i, s.file)) {
      Report("Unable to open " + s.file + ", mixer error");
      Report("Mixer error message: " + m_output.LastError());
      return fail();
    }
    s.method = SlotMethod::kDevice;
  } else {
    if (!ReadTextFile(s.file, s.bytes) || s.bytes.empty()) return fail();
    s.method = SlotMethod::kMemory;
  }
  return true;
}

void SoundManager::PlaySoundEvent(int i) {
  if (i < 0 || i >= kSoundSlots || !m_core.engine) return;
  clsEngine& engine = *m_core.engine;
  if (engine.m_flgPlayoutGame) return;
  if (Minimized()) {
    // While minimized, the prompt slot brings the window forward instead of playing.
    if (i == kPromptSlot && links.bringWindowForward) links.bringWindowForward();
    return;
  }
  if (!IsSoundOn(i) || engine.m_flgReplayToRound) return;
  // Options changed the slots since they were prepared.
  if (m_flgStale) LoadSoundBuffers(false);
  const SoundSlot& s = eventSlots[static_cast<size_t>(i)];
  switch (s.method) {
    case SlotMethod::kOff:
      return;
    case SlotMethod::kFile:
      if (mode.m_flgUseDirectSound) {
        // File slots are loaded into their buffer on every play.
        if (SoundLoadDX(s.file, i)) SoundPlayDX(i, false);
      } else if (mode.m_flgUseMCIAsyncSounds) {
        if (!engine.m_flgShuttingDown) PlayMciFile(s.file);
      } else {
        PlayFileAsync(s.file);
      }
      return;
    case SlotMethod::kBuffer:
      SoundPlayDX(i, false);
      return;
    case SlotMethod::kDevice:
      PlayMciBuffer(i);
      return;
    case SlotMethod::kMemory:
      PlayMemory(i);
      return;
  }
}

void SoundManager::PlayMemory(int i) {
  const std::string& bytes = eventSlots[static_cast<size_t>(i)].bytes;
  if (mode.m_flgForceSoundPlaySync) {
    WaitForOneShot(m_output.PlayBytes(bytes));
    return;
  }
  if (!mode.m_flgUseMCIAsyncSounds) {
    if (IsLongSoundSlot(i)) {
      // A moment for what just happened on the table to be seen first.
      Pause(kLongSoundLeadSeconds);
      WaitForOneShot(m_output.PlayBytes(bytes));
      return;
    }
    // A trick sound is waited for when fewer than four cards are on the table and the round's
    // winner is not South. Otherwise it plays without waiting.
    if ((i == kTrickTakenSlot || i == kTrickLostSlot) && m_core.playfield) {
      int cards = 0;
      // Each occupied seat adds one.
      for (int seat = 0; seat < kSeatCount; ++seat) cards += m_core.playfield->GetCard(seat) != kNoCard;
      if (cards < kFullTrick && m_core.playfield->GetWinner(m_core.playfield->GetRound()) != kSouth) {
        WaitForOneShot(m_output.PlayBytes(bytes));
        return;
      }
    }
  }
  m_output.PlayBytes(bytes);
}

void SoundManager::WaitForOneShot(int handle) {
  for (double waited = 0; m_output.IsOneShotPlaying(handle) && waited < kLongestWaitSeconds;
       waited += kWaitStepSeconds)
    Pause(kWaitStepSeconds);
}

void SoundManager::WaitForBuffer(int buffer) {
  for (double waited = 0; m_output.IsBufferPlaying(buffer) && waited < kLongestWaitSeconds;
       waited += kWaitStepSeconds)
    Pause(kWaitStepSeconds);
}

bool SoundManager::SoundLoadDX(const std::string& file, int buffer) {
  // A buffer that is still playing is not reloaded, so its sound is not cut off.
  if (file.empty() || m_output.IsBufferPlaying(buffer)) return false;
  return m_output.LoadBuffer(buffer, file);
}

void SoundManager::SoundPlayDX(int buffer, bool wait) {
  // Buffers freed by CloseDevices are rebuilt here by a full reload, unless the engine has gone.
  if (!m_output.HasBuffer(buffer) && !EngineGone()) LoadSoundBuffers(false);
  if (!m_output.HasBuffer(buffer)) return;
  if (m_output.PlayBuffer(buffer) && wait) WaitForBuffer(buffer);
}

void SoundManager::PlayFileSync(const std::string& file) {
  if (mode.m_flgUseDirectSound) {
    if (SoundLoadDX(file, 0)) SoundPlayDX(0, true);
    return;
  }
  WaitForOneShot(m_output.PlayFile(file));
}

void SoundManager::PlayFileAsync(const std::string& file) {
  if (mode.m_flgUseDirectSound) {
    // Uses the first idle one-shot buffer and tries it only once. When every buffer is busy, the
    // sound is dropped.
    for (int buffer = AudioOutput::kFirstOneShotBuffer; buffer < AudioOutput::kBuffers; ++buffer) {
      if (m_output.IsBufferPlaying(buffer)) continue;
      if (m_output.LoadBuffer(buffer, file)) m_output.PlayBuffer(buffer);
      return;
    }
    return;
  }
  if (mode.m_flgForceSoundPlaySync) {
    PlayFileSync(file);
    return;
  }
  m_output.PlayFile(file);
}

void SoundManager::PlayMciFile(const std::string& file) {
  // Retries while the device is busy, pumping events after a successful start.
  for (int attempt = 0; attempt < kDeviceRetries; ++attempt) {
    if (m_output.PlayFile(file) != AudioOutput::kNoPlay) {
      m_core.host.PumpEvents();
      return;
    }
    Pause(kWaitStepSeconds);
  }
  Report("Unable to play " + file + " after 10 retries (audio device in use?)");
  Report(m_output.LastError() + " = ");
}

void SoundManager::PlayMciBuffer(int slot) {
  for (int attempt = 0; attempt < kDeviceRetries; ++attempt) {
    if (m_output.PlayBuffer(slot)) {
      m_core.host.PumpEvents();
      return;
    }
    Pause(kWaitStepSeconds);
  }
  Report("Unable to play mciPlayBuffer" + std::to_string(slot) + " after 10 retries (audio device in use?)");
  Report(m_output.LastError() + " = ");
}

void SoundManager::ChangeMode(const PlaybackMode& newMode) {
  mode = newMode;
  // Buffered play needs the mixer; without it the device mode stands in.
  if (mode.m_flgUseDirectSound && !DirectXAvailable()) {
    mode.m_flgUseDirectSound = false;
    mode.m_flgUseMCIAsyncSounds = true;
  }
  StorePlayback();
  LoadSoundBuffers(false);
}

void SoundManager::StorePlayback() {
  m_core.host.Settings().SaveSetting("Game Options", "SndPlayback", ModeStoredText(mode));
}

void SoundManager::StoreStartupSound() {
  const SoundSlot& startup = eventSlots[0];
  // An off startup slot is stored as kSoundOffText in place of its file name.
  m_core.host.Settings().SaveSetting("Sounds", "Sound0", startup.on ? startup.box : kSoundOffText);
}

// ---------------------------------------------------------------- skins

void SoundManager::CloseDevices() {
  m_output.CloseMusic();
  for (int buffer = 0; buffer < AudioOutput::kBuffers; ++buffer) m_output.FreeBuffer(buffer);
  // Marked stale so that the next sound event reloads the slots from their possibly changed files.
  m_flgStale = true;
}

std::string SoundManager::GetSoundFile(int slot) const {
  return slot >= 0 && slot < kSoundSlots ? eventSlots[static_cast<size_t>(slot)].box : std::string();
}

// Only records the change. The slot is prepared again at the next sound event.
void SoundManager::SetSound(int slot, const std::string& file, bool on) {
  if (slot < 0 || slot >= kSoundSlots) return;
  SoundSlot& s = eventSlots[static_cast<size_t>(slot)];
  s.box = file;
  s.on = on;
  m_flgStale = true;
}

std::string SoundManager::GetSoundLabel(int slot) const {
  return slot >= 0 && slot < kSoundSlots ? kDefaultSoundLabels[static_cast<size_t>(slot)] : "";
}

void SoundManager::ResetOptions() {
  for (int i = 0; i < kSoundSlots; ++i) SetSound(i, kDefaultSoundFiles[static_cast<size_t>(i)], true);
  SetMusic(true, kDefaultMusicFolder);
  // Resets the slots and the music to their defaults, with every slot and the music switched on.
  m_jukebox.m_flgAutoStartNextMidi = true;
}

}  // namespace fh
