// The memory and core-picture checks at startup, with the system's memory
// figures scripted through the headless host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "QtEnvironment.h"
#include "app/SystemResources.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessHost.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Converts kilobytes to bytes; SetMemoryKb and all the test cases give their figures in kilobytes.
constexpr std::uint64_t kKb = 1024;
// 8 << 20 kilobytes, far above both the free-memory floor and the physical-memory warning limit,
// used for whichever figure a case is not testing.
constexpr std::uint64_t kPlentyKb = 8ull << 20;

// The opening words of the low-physical-memory warning; Warnings counts messages by this prefix.
const std::string kLowPhysicalStart = "Your system appears to have 32MB of physical RAM or less.";

// A host whose program folder holds the core picture.
struct Installed {
  HeadlessHost host;
  fs::path folder = test::FreshFolder("install");

  // Points the host's install folder at a fresh folder and writes a file named kCoreImage under
  // Images. The core-picture check then passes, and only the memory figures decide the outcome.
  Installed() {
    host.MutableFolders().installFolder = folder;
    fs::create_directories(folder / "Images");
    WriteTextFile(folder / "Images" / kCoreImage, "GIF89a");
  }
  // Takes kilobytes and stores bytes in the host's memory record, in the order physical, available
  // physical, page file.
  void SetMemoryKb(std::uint64_t physical, std::uint64_t availablePhysical, std::uint64_t pageFile) {
    host.memory = {physical * kKb, availablePhysical * kKb, pageFile * kKb};
  }
  int Warnings() const {
    return static_cast<int>(std::count_if(host.messages.begin(), host.messages.end(), [](const std::string& text) {
      return text.starts_with(kLowPhysicalStart);
    }));
  }
};

// Bytes go in and kilobytes come out: 64 * 1024 * 1024 bytes of physical memory gives 65536 kB.
// Free memory is available physical plus page file, 3000 + 2000 = 5000 kB.
TEST(SystemResources, FreeMemoryIsSwapAndPhysicalTogether) {
  const MemoryKb memory = CountMemoryKb({64 * kKb * kKb, 3000 * kKb, 2000 * kKb});
  EXPECT_EQ(memory.physical, 64u * kKb);
  EXPECT_EQ(memory.free, 5000u);
}

// The floor is 5000 kB of available physical memory and page file together. 5000+0 and 2500+2500
// go on, while 4999+0 and 2500+2499, each one short, stop with a message naming the sum.
TEST(SystemResources, TooLittleFreeMemoryEndsTheStart) {
  struct Case {
    std::uint64_t availablePhysicalKb, pageFileKb;
    bool goesOn;
  };
  // Zero means the system gave no figure: nothing is checked.
  for (const Case& c : {Case{5000, 0, true}, Case{4999, 0, false}, Case{2500, 2500, true}, Case{2500, 2499, false},
                        Case{1, 0, false}, Case{0, 0, true}}) {
    Installed machine;
    machine.SetMemoryKb(kPlentyKb, c.availablePhysicalKb, c.pageFileKb);
    const std::uint64_t freeKb = c.availablePhysicalKb + c.pageFileKb;
    // A refused start returns false and leaves exactly one message. A start that goes on leaves
    // none, because physical memory is plentiful here.
    EXPECT_EQ(CheckSystemResources(machine.host, "fivehundred"), c.goesOn) << freeKb;
    const std::vector<std::string> expected =
        c.goesOn ? std::vector<std::string>{}
                 : std::vector<std::string>{
                       "Your system only has " + std::to_string(freeKb) +
                       "k of free memory.  Five Hundred requires a bare minimum of 5000k free memory to run.  Try "
                       "closing all other programs and switching to 640x480x16-bit color resolution and then try "
                       "again."};
    EXPECT_EQ(machine.host.messages, expected) << freeKb;
  }
}

// Physical memory of 33000 kB or less warns, and 33001 does not. A physical figure of 0 gives no
// warning. With both free figures at 0, the 33000 kB machine gets no warning either.
TEST(SystemResources, LittlePhysicalMemoryWarnsOnceAndGoesOn) {
  struct Case {
    std::uint64_t physicalKb, freeKb;
    int warnings;
  };
  for (const Case& c : {Case{33000, kPlentyKb, 1}, Case{33001, kPlentyKb, 0}, Case{1, kPlentyKb, 1},
                        Case{0, kPlentyKb, 0}, Case{33000, 0, 0}}) {
    Installed machine;
    machine.SetMemoryKb(c.physicalKb, c.freeKb, 0);
    EXPECT_TRUE(CheckSystemResources(machine.host, "fivehundred")) << c.physicalKb;
    EXPECT_EQ(machine.Warnings(), c.warnings) << c.physicalKb;
    // The next start on the same machine says nothing more.
    EXPECT_TRUE(CheckSystemResources(machine.host, "fivehundred")) << c.physicalKb;
    // A second call on the same host adds nothing, so the host keeps the record that the warning
    // was already given.
    EXPECT_EQ(machine.Warnings(), c.warnings) << c.physicalKb;
  }
  // Checks the warning's full text once, at the 33000 kB boundary.
  Installed machine;
  machine.SetMemoryKb(33000, kPlentyKb, 0);
  CheckSystemResources(machine.host, "fivehundred");
  ASSERT_EQ(machine.host.messages.size(), 1u);
  EXPECT_EQ(machine.host.messages[0],
            "Your system appears to have 32MB of physical RAM or less.  This configuration will not run most "
            "demanding 32-bit Windows programs easily, including Five Hundred.  I highly suggest you consider "
            "upgrading to 48 or 64MB of RAM (this should only cost a few dollars).  You may still try and play Five "
            "Hundred, but it may be slow and you may get other memory-related errors.  You will only get this "
            "warning the first time that you play Five Hundred.");
}

// The core picture, named brassframe.GIF here, may sit under Images or under Common Files/Images,
// and the folder name is matched without case. When it is in neither place, the start stops with
// one fatal message.
TEST(SystemResources, TheCorePictureIsFoundInEitherPlace) {
  struct Case {
    const char* where;  // "" for nowhere
    bool goesOn;
  };
  for (const Case& c : {Case{"Images", true}, Case{"Common Files/Images", true}, Case{"Common Files/IMAGES", true},
                        Case{"", false}}) {
    HeadlessHost host;
    const fs::path folder = test::FreshFolder("install");
    host.MutableFolders().installFolder = folder;
    // A DownloadPage value at the settings root is quoted at the end of the fatal message.
    host.Settings().SaveSetting("", "DownloadPage", "https://example.org/get");
    if (*c.where) {
      fs::create_directories(folder / c.where);
      WriteTextFile(folder / c.where / "brassframe.GIF", "GIF89a");
    }
    // The name passed here, fh500, appears in the fatal text as the program file the user might
    // have moved.
    EXPECT_EQ(CheckSystemResources(host, "fh500"), c.goesOn) << c.where;
    if (c.goesOn) {
      EXPECT_TRUE(host.messages.empty()) << c.where;
      // The per-user folders the game writes to are made.
      EXPECT_TRUE(fs::is_directory(folder / "Common Files" / "Skins" / "Faces" / "Happy")) << c.where;
      continue;
    }
    EXPECT_EQ(host.messages,
              std::vector<std::string>{
                  "FATAL ERROR: Five Hundred does not appear to have been installed properly at '" + folder.string() +
                  "'.  Perhaps you installed just the patch without having first install the full game?  Or "
                  "perhaps you moved fh500.exe by hand or deleted the supporting directories (including Common "
                  "Files) containing the game image files?  Five Hundred cannot run without these core image "
                  "files.  To correct this problem,  you need to reinstall Five Hundred.  You can download that "
                  "latest version from https://example.org/get."});
  }
}

// The whole program: a start without its pictures ends at the check.
TEST(SystemResources, AProgramWithoutItsCorePictureEndsWithItsMessage) {
  // The folder stays empty, so the startup check fails on the missing core picture.
  const fs::path folder = test::FreshFolder("bare");
  // Collects the texts of the message boxes the app shows during this test.
  test::MessageBoxAnswerer answers;
  App app(test::ConfigIn(folder, "-nosound"));
  // Startup returns false, the app counts as ended, and its window is never shown.
  EXPECT_FALSE(app.Startup());
  EXPECT_TRUE(app.HasEnded());
  EXPECT_FALSE(app.window()->isVisible());
  ASSERT_EQ(answers.Texts().size(), 1u);
  EXPECT_TRUE(answers.Texts()[0].starts_with("FATAL ERROR: Five Hundred does not appear to have been installed "
                                             "properly at '" + folder.string() + "'."))
      << answers.Texts()[0];
  // With no DownloadPage setting, the message ends with kDefaultDownloadPage.
  EXPECT_NE(answers.Texts()[0].find(std::string("download that latest version from ") + kDefaultDownloadPage),
            std::string::npos);
  // No game objects were left behind, and the log went with them.
  EXPECT_FALSE(app.core().engine);
  EXPECT_FALSE(fs::exists(folder / "StartupLog.txt"));
}

}  // namespace
}  // namespace fh
