#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSettingsStore.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

TEST(QtHost, PerUserFilesGoUnderTheDataFolder) {
  const auto install = test::FreshFolder("install");
  const Paths paths = MakeProgramFolders(install);
  EXPECT_EQ(paths.installFolder, install);
  EXPECT_EQ(paths.userDataFolder, std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "Tarvo500");
}

TEST(QtHost, MemoryFiguresInBytes) {
  const MemoryFigures withAvailable =
      ParseMemInfo("MemTotal:       16314236 kB\nMemFree:         1000 kB\nMemAvailable:   9000 kB\n"
                   "SwapTotal:       2000 kB\nSwapFree:         700 kB\n");
  EXPECT_EQ(withAvailable.totalPhysical, 16314236ull * 1024);
  EXPECT_EQ(withAvailable.availablePhysical, 9000ull * 1024);
  EXPECT_EQ(withAvailable.availablePageFile, 700ull * 1024);
  // Without MemAvailable the free memory is the figure.
  EXPECT_EQ(ParseMemInfo("MemTotal: 2048 kB\nMemFree: 512 kB\n").availablePhysical, 512ull * 1024);
  EXPECT_EQ(ParseMemInfo("").totalPhysical, 0u);
}

TEST(QtHost, FileFiltersInQtForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"Five Hundred Saved Games (*.txt);;All Files (*.*)",
       "Five Hundred Saved Games (*.txt);;All Files (*)"},
      {"Saved games|*.txt|All files|*.*", "Saved games (*.txt);;All files (*)"},
      {"Sounds (*.wav;*.ogg)|*.wav;*.ogg", "Sounds (*.wav;*.ogg)"},
      {"Sounds|*.wav;*.ogg", "Sounds (*.wav *.ogg)"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(ToQtFileFilter(given).toStdString(), expected);
}

TEST(QtHost, MessagesAnswerWithTheButtonPressed) {
  QtHost host(std::make_unique<QtSettingsStore>(test::FreshFolder("s") / "s.ini"), {});
  test::MessageBoxAnswerer answers;
  EXPECT_EQ(host.ShowMessage("Hello", kButtonsOk, ""), kAnswerOk);
  // A box without OK is left with its escape button.
  EXPECT_EQ(host.ShowMessage("Sure?", kButtonsYesNo, "Are you sure?"), kAnswerNo);
  EXPECT_EQ(host.ShowMessage("Save?", kButtonsYesNoCancel, ""), kAnswerCancel);
  EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"Hello", "Sure?", "Save?"}));
}

}  // namespace
}  // namespace fh
