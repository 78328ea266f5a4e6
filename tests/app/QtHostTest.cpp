/*
 * Tests the Qt host's pure helpers (folder layout, /proc/meminfo parsing, file-filter conversion)
 * and its two interactive calls, ChooseFile and ShowMessage. The interactive calls are answered by
 * timers that find the open dialog among the top-level widgets. Expected folders come from
 * XDG_DATA_HOME and the scratch home, so they follow the test's environment.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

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
  // User data goes under the application name set by the test environment.
  EXPECT_EQ(paths.userDataFolder, std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "Tarvo500");
}

// kB figures are multiplied by 1024, and the page-file figure is SwapFree: 700 kB gives 716800
// bytes. Empty input gives zeros.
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

TEST(QtHost, TheDesktopAndHomeFoldersAreTheUsers) {
  const Paths paths = MakeProgramFolders(test::FreshFolder("install"));
  EXPECT_EQ(paths.homeFolder, test::ScratchHome());
  EXPECT_EQ(paths.desktopFolder, test::ScratchHome() / "Desktop");
}

// ";" between patterns becomes a blank and "*.*" becomes "*"; anything else passes unchanged.
TEST(QtHost, FileFiltersInQtForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"Five Hundred Saved Games (*.txt)", "Five Hundred Saved Games (*.txt)"},
      {"All Files (*.*)", "All Files (*)"},
      {"Sounds (*.wav;*.ogg)", "Sounds (*.wav *.ogg)"},
      {"MIDI/OGG Music (*.mid;*.ogg)", "MIDI/OGG Music (*.mid *.ogg)"},
      {"*.PDF", "*.PDF"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(ToQtNameFilter(given).toStdString(), expected);
}

// The "Paths" setting keyed by the pattern holds the folder, and "-File" plus the pattern holds
// the last name. The dialog opens there and proposes that name, and the chosen name is saved back.
// The name field is found by its object name "fileNameEdit", the field of Qt's own file dialog.
TEST(QtHost, TheFileDialogOpensWhereTheLastFileOfItsKindWasChosen) {
  const auto games = test::FreshFolder("games");
  QtHost host(std::make_unique<QtSettingsStore>(test::FreshFolder("s") / "s.ini"),
              MakeProgramFolders(test::FreshFolder("install")));
  host.Settings().SaveSetting("Paths", "*.TXT", games.string());
  host.Settings().SaveSetting("Paths", "-File*.TXT", "Sunday.txt");
  QString title, folder, proposed;
  QStringList filters;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
      if (!name || !dialog->isVisible()) continue;
      title = dialog->windowTitle();
      folder = dialog->directory().absolutePath();
      filters = dialog->nameFilters();
      proposed = name->text();
      name->setText("Monday.txt");
      static_cast<QDialog*>(dialog)->accept();  // the file dialog hides it
    }
  });
  poll.start(5);
  EXPECT_EQ(host.ChooseFile(true, "*.TXT"), (games / "Monday.txt").string());
  EXPECT_EQ(title, "Save table hands to");
  EXPECT_EQ(folder.toStdString(), games.string());
  EXPECT_EQ(filters, (QStringList{"Five Hundred Saved Games (*.txt)", "All Files (*)"}));
  EXPECT_EQ(proposed, "Sunday.txt");
  EXPECT_EQ(host.Settings().GetSetting("Paths", "-File*.TXT"), "Monday.txt");
}

// With the answerer, an OK box gives kAnswerOk, while Yes/No and Yes/No/Cancel boxes get their
// escape answers, No and Cancel. The texts are recorded in the order the boxes opened.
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
