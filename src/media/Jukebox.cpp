/*
 * Reads the music pieces of a source folder and plays one at a time through the music device,
 * showing each outcome as the title. PlayNextMidiSong resolves the folder with SourceFolder and
 * reads it. It looks once more after a pause, then falls back to the program's Music folder, and
 * picks a piece at random or from the request list for PlayTitle, which starts the device and
 * restores the status text it was given. TimerTick never starts a piece: it only raises
 * MusicNextPending or shows the waiting title. Each program interaction goes through an optional
 * link, and an empty link is skipped.
 */
#include "media/Jukebox.h"

#include "media/AudioOutput.h"
#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// How long the jukebox gives a folder or a file that is not there yet (a
// network drive waking up, a plug-in being unpacked).
constexpr double kLookAgainSeconds = 2.0;

bool IsPieceName(const std::string& name) {
  const std::string lower = ToLower(name);
  auto endsWith = [&](const char* ending) {
    const std::string e(ending);
    // The size test needs at least one character before the ending, so a file named just ".mid" is
    // not a piece.
    return lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
  };
  return endsWith(".mid") || endsWith(".ogg");
}

bool FileExists(const fs::path& file) {
  std::error_code ec;
  // A missing drive or a denied access comes back as false instead of throwing.
  return fs::is_regular_file(file, ec);
}

}  // namespace

std::vector<std::string> ReadMusicPieces(const fs::path& folder) {
  std::vector<std::string> pieces;
  std::error_code ec;
  int examined = 0;
  // An unreadable or missing folder sets the error code and ends the loop, giving whatever was
  // gathered so far, often nothing.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // The count is checked before the entry is used, so with 500 the 501st entry breaks the loop
    // and exactly 500 are examined.
    if (++examined > kMaxMusicPieces) break;
    const std::string name = it->path().filename().string();
    if (IsPieceName(name)) pieces.push_back(name);
  }
  return pieces;
}

Jukebox::Jukebox(MusicDevice& device, fs::path programFolder)
    : m_device(device), m_programFolder(std::move(programFolder)) {}

void Jukebox::Wait(double seconds) {
  if (links.wait) links.wait(seconds);
}

void Jukebox::SetTitle(const std::string& title) {
  m_strMusicTitlePlaying = title;
  if (links.titleChanged) links.titleChanged();
}

fs::path Jukebox::SourceFolder() const {
  std::string source = ReplaceAll(Trim(m_strMusicSource), "\\", "/");
  while (source.size() > 1 && source.back() == '/') source.pop_back();
  fs::path folder(source);
  // A relative source ("Music", "..\Common Files\Plugins\...") lies beside the program.
  if (!source.empty() && folder.is_relative()) {
    const fs::path found = FindNoCase(m_programFolder, folder);
    // When the case-insensitive lookup under the program folder gives an empty path, the plain
    // join is kept and then tested below.
    folder = found.empty() ? m_programFolder / folder : found;
  }
  std::error_code ec;
  // An empty source, or one that is not an existing directory, falls back to the program's Music
  // folder, so the result is never empty.
  if (source.empty() || !fs::is_directory(folder, ec)) folder = m_programFolder / kDefaultMusicFolder;
  return folder;
}

void Jukebox::PlayNextMidiSong(bool request) {
  // Returns before the busy pointer is set, so a blocked call leaves nothing to undo.
  if (links.blocked && links.blocked()) return;
  if (links.busyPointer) links.busyPointer(true);
  MusicNextPending = false;
  if (!m_flgMusicOn) {
    SetTitle(kJukeboxDisabled);
    m_flgTimerRunning = false;
    if (links.busyPointer) links.busyPointer(false);
    return;
  }
  fs::path folder = SourceFolder();
  // The status text is remembered before the changing notice replaces it; each path from here on
  // puts it back, here or in PlayTitle.
  const std::string remembered = links.statusText ? links.statusText() : std::string();
  if (links.setStatusText) links.setStatusText(kJukeboxChanging);
  m_pieces = ReadMusicPieces(folder);
  // An empty folder is read once more after kLookAgainSeconds, and only then is the program's
  // Music folder tried.
  if (m_pieces.empty()) {
    Wait(kLookAgainSeconds);
    m_pieces = ReadMusicPieces(folder);
  }
  if (m_pieces.empty()) {
    folder = m_programFolder / kDefaultMusicFolder;
    m_pieces = ReadMusicPieces(folder);
  }
  m_iNumMidis = static_cast<int>(m_pieces.size());
  if (m_pieces.empty()) {
    // With no pieces the switch turns off, so TimerTick returns early until music is switched on
    // again.
    m_flgMusicOn = false;
    SetTitle(kNoMusicFiles);
  } else {
    std::string title;
    if (request) {
      // While the title is a state text in angle brackets, the request list opens on the first
      // piece instead.
      const std::string current = TitleIsState() ? m_pieces.front() : m_strMusicTitlePlaying;
      title = links.chooseRequest ? links.chooseRequest(m_pieces, current) : std::string();
    } else {
      const int last = m_iNumMidis - 1;
      const int pick = links.randomBetween ? links.randomBetween(0, last) : 0;
      // Without a generator the first piece plays; an out-of-range number also maps to 0, e.g. 7
      // with five pieces plays piece 0.
      title = m_pieces[static_cast<size_t>(pick < 0 || pick > last ? 0 : pick)];
    }
    // An empty title means the request was cancelled or has no link; the current piece keeps
    // playing and only the status and pointer are restored.
    if (!title.empty()) {
      m_strMusicTitlePlaying = title;
      PlayTitle(folder, remembered);
      return;
    }
  }
  if (links.setStatusText) links.setStatusText(remembered);
  if (links.busyPointer) links.busyPointer(false);
}

void Jukebox::PlayTitle(const fs::path& folder, std::string remembered) {
  const std::string title = m_strMusicTitlePlaying;
  const fs::path file = folder / title;
  // A missing file gets one pause before it is reported; the angle-bracket title then counts as a
  // state for TitleIsState.
  if (!FileExists(file)) Wait(kLookAgainSeconds);
  if (!FileExists(file)) {
    SetTitle("<" + title + " not found>");
  } else {
    SetTitle(title);
    m_device.CloseMusic();
    // Success needs both a started piece and a device that reports playing right after.
    if (m_device.PlayMusic(file.string()) && m_device.MusicPlaying()) {
      m_flgTimerRunning = true;
    } else {
      // No device, no soundfont, or a piece the decoder cannot read: the
      // jukebox says so and waits for the user.
      SetTitle(kMusicDeviceBusy);
      m_flgTimerRunning = false;
    }
  }
  if (links.setStatusText) links.setStatusText(remembered);
  if (links.busyPointer) links.busyPointer(false);
}

void Jukebox::TimerTick(bool startupSoundPlaying) {
  if (!m_flgMusicOn || m_device.MusicPlaying()) return;
  // Without autostart the waiting title is set only when it differs, so titleChanged fires once
  // rather than every second.
  if (!m_flgAutoStartNextMidi) {
    if (m_strMusicTitlePlaying != kJukeboxWaiting) SetTitle(kJukeboxWaiting);
  } else if (!startupSoundPlaying) {
    MusicNextPending = true;
  }
}

void Jukebox::SwitchMusic(bool on) {
  m_flgMusicOn = on;
  if (on) {
    // With the timer on and the device idle, the next tick raises MusicNextPending when autostart
    // is set.
    m_flgTimerRunning = true;
    m_iNumMidis = 0;
  } else {
    SetTitle(kJukeboxDisabled);
    m_flgTimerRunning = false;
    m_device.CloseMusic();
  }
}

}  // namespace fh
