// The jukebox's choices and state texts over a folder of test pieces.
#include <gtest/gtest.h>

#include <set>

#include "media/AudioOutput.h"
#include "media/Jukebox.h"
#include "platform/core/Files.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// A music player that plays whatever it is given, until told it ended.
class FakeDevice : public MusicDevice {
 public:
  // Records only the file's name and reports playing only when it works, so a failing device never
  // seems busy with a piece.
  bool PlayMusic(const std::string& file) override {
    played.push_back(fs::path(file).filename().string());
    playing = works;
    return works;
  }
  bool MusicPlaying() const override { return playing; }
  void CloseMusic() override { playing = false; }

  std::vector<std::string> played;
  bool playing = false;
  bool works = true;
};

// program is declared before jukebox, so the path is set when jukebox is built from it. The hooks
// take the place of waiting and chance: waits are summed, and every random range is recorded and
// answered with its top, so the last piece is always chosen.
class JukeboxTest : public ::testing::Test {
 protected:
  JukeboxTest() : program(test::FreshFolder("program")), jukebox(device, program) {
    fs::create_directories(program / "Music");
    jukebox.links.wait = [this](double seconds) { waited += seconds; };
    jukebox.links.randomBetween = [this](int low, int high) {
      ranges.push_back({low, high});
      return high;
    };
    jukebox.m_flgMusicOn = true;
  }
  // A piece holds just the MIDI header magic, in program/Music unless another folder is given.
  void Piece(const std::string& name, const fs::path& folder = {}) {
    WriteTextFile((folder.empty() ? program / "Music" : folder) / name, "MThd");
  }

  fs::path program;
  FakeDevice device;
  Jukebox jukebox;
  double waited = 0;
  std::vector<std::pair<int, int>> ranges;
};

TEST_F(JukeboxTest, PlaysARandomPieceOfTheFolder) {
  for (const char* name : {"a.mid", "B.MID", "c.ogg", "notes.txt"}) Piece(name);
  jukebox.PlayNextMidiSong(false);
  // The .mid and .ogg pieces count in either case and the text file does not, so there are 3
  // pieces and the range asked is 0 to 2.
  EXPECT_EQ(jukebox.m_iNumMidis, 3);
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0], std::make_pair(0, 2));
  ASSERT_EQ(device.played.size(), 1u);
  EXPECT_EQ(jukebox.m_strMusicTitlePlaying, device.played[0]);
  // Because the top of the range is returned, the played piece is the last one in m_pieces.
  EXPECT_EQ(jukebox.m_pieces.back(), device.played[0]);
  EXPECT_TRUE(jukebox.m_flgTimerRunning);
  EXPECT_FALSE(jukebox.TitleIsState());
}

TEST_F(JukeboxTest, StateTexts) {
  // Music off.
  jukebox.m_flgMusicOn = false;
  jukebox.PlayNextMidiSong(false);
  EXPECT_EQ(jukebox.m_strMusicTitlePlaying, kJukeboxDisabled);
  EXPECT_FALSE(jukebox.m_flgTimerRunning);
  // No pieces anywhere: the folder is looked at again after a wait, then music goes off.
  jukebox.m_flgMusicOn = true;
  jukebox.PlayNextMidiSong(false);
  EXPECT_EQ(jukebox.m_strMusicTitlePlaying, kNoMusicFiles);
  EXPECT_FALSE(jukebox.m_flgMusicOn);
  // The empty folder cost exactly one wait of 2 seconds before music went off.
  EXPECT_DOUBLE_EQ(waited, 2.0);
  // A device that will not play the piece.
  Piece("tune.mid");
  device.works = false;
  jukebox.m_flgMusicOn = true;
  jukebox.PlayNextMidiSong(false);
  // A refusing device leaves a busy title and no running timer.
  EXPECT_EQ(jukebox.m_strMusicTitlePlaying, kMusicDeviceBusy);
  EXPECT_FALSE(jukebox.m_flgTimerRunning);
  // A requested piece that is gone by the time it is played.
  jukebox.links.chooseRequest = [this](const std::vector<std::string>&, const std::string&) {
    fs::remove(program / "Music" / "tune.mid");
    return std::string("tune.mid");
  };
  jukebox.PlayNextMidiSong(true);
  // The missing piece is named between angle brackets.
  EXPECT_EQ(jukebox.m_strMusicTitlePlaying, "<tune.mid not found>");
}

TEST_F(JukeboxTest, APieceEndingWaitsOrStartsTheNextByTheAutostartSwitch) {
  Piece("tune.mid");
  jukebox.PlayNextMidiSong(false);
  jukebox.TimerTick(false);
  // While the device still plays, a tick marks nothing pending.
  EXPECT_FALSE(jukebox.MusicNextPending);  // still playing
  device.playing = false;
  jukebox.m_flgAutoStartNextMidi = false;
  jukebox.TimerTick(false);
  // With autostart off, an ended piece only changes the title to waiting.
  EXPECT_EQ(jukebox.m_strMusicTitlePlaying, kJukeboxWaiting);
  EXPECT_FALSE(jukebox.MusicNextPending);
  EXPECT_EQ(device.played.size(), 1u);
  jukebox.m_flgAutoStartNextMidi = true;
  jukebox.TimerTick(true);  // the startup sound still plays
  EXPECT_FALSE(jukebox.MusicNextPending);
  jukebox.TimerTick(false);
  // With autostart on, the tick during the startup sound marks nothing; the next plain tick marks
  // the next piece pending.
  EXPECT_TRUE(jukebox.MusicNextPending);
  // The timer never starts a piece itself.
  EXPECT_EQ(device.played.size(), 1u);
  jukebox.PlayNextMidiSong(false);
  EXPECT_FALSE(jukebox.MusicNextPending);
  EXPECT_EQ(device.played.size(), 2u);
}

TEST_F(JukeboxTest, ARequestOffersEveryPieceAndPlaysTheChosenOne) {
  for (const char* name : {"one.mid", "two.mid"}) Piece(name);
  std::vector<std::string> offered;
  std::string proposed;
  jukebox.links.chooseRequest = [&](const std::vector<std::string>& names, const std::string& current) {
    offered = names;
    proposed = current;
    return std::string("two.mid");
  };
  jukebox.PlayNextMidiSong(true);
  EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()), (std::set<std::string>{"one.mid", "two.mid"}));
  // Before any piece has played, the first offered name is proposed; afterwards, the one last
  // played.
  EXPECT_EQ(proposed, offered.front());  // no piece played yet
  EXPECT_EQ(device.played, std::vector<std::string>{"two.mid"});
  jukebox.PlayNextMidiSong(true);
  EXPECT_EQ(proposed, "two.mid");
  // Cancelling plays nothing.
  jukebox.links.chooseRequest = [](const std::vector<std::string>&, const std::string&) { return std::string(); };
  jukebox.PlayNextMidiSong(true);
  EXPECT_EQ(device.played.size(), 2u);
}

TEST_F(JukeboxTest, OnlyTheFirstFiveHundredEntriesOfAFolderAreExamined) {
  const fs::path folder = program / "Big";
  fs::create_directories(folder);
  for (int i = 0; i < 600; ++i) Piece("piece" + std::to_string(i) + ".mid", folder);
  std::vector<std::string> firstInOrder;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The expected list is built in the same unsorted directory order and stops at the cap.
    if (firstInOrder.size() == static_cast<size_t>(kMaxMusicPieces)) break;
    firstInOrder.push_back(entry.path().filename().string());
  }
  // Of 600 entries, only the first kMaxMusicPieces in directory order are kept.
  EXPECT_EQ(ReadMusicPieces(folder), firstInOrder);
  jukebox.m_strMusicSource = "Big";
  jukebox.PlayNextMidiSong(false);
  EXPECT_EQ(jukebox.m_iNumMidis, kMaxMusicPieces);
}

TEST_F(JukeboxTest, AMissingSourceFallsBackToTheProgramsMusic) {
  Piece("home.mid");
  for (const char* source : {"Nowhere", "..\\Gone\\", "", "/no/such/folder"}) {
    jukebox.m_strMusicSource = source;
    // A missing name, a parent step, an empty name and a missing absolute folder all give the
    // program's Music folder.
    EXPECT_EQ(jukebox.SourceFolder(), program / "Music") << source;
  }
  const fs::path other = program / "Other";
  fs::create_directories(other);
  jukebox.m_strMusicSource = "other\\";
  // The name still finds Other despite its case and its trailing backslash.
  EXPECT_EQ(jukebox.SourceFolder(), other);
  // A source folder without pieces: the program's own are played.
  jukebox.PlayNextMidiSong(false);
  EXPECT_EQ(device.played, std::vector<std::string>{"home.mid"});
}

TEST_F(JukeboxTest, NothingStartsWhileBlocked) {
  Piece("tune.mid");
  jukebox.links.blocked = [] { return true; };
  jukebox.MusicNextPending = true;
  jukebox.PlayNextMidiSong(false);
  EXPECT_TRUE(device.played.empty());
  // While blocked, nothing is played and the pending flag is kept for later.
  EXPECT_TRUE(jukebox.MusicNextPending);
}

}  // namespace
}  // namespace fh
