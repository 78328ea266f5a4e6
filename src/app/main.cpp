// Program entry: "--help" and "--version" answer on standard output without
// a display; everything else runs the game. With FH_EXIT_AT_FIRST_PAINT set in
// the environment it ends at the first paint of its table (the startup
// benchmark times that).
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/FirstPaint.h"
#include "app/Version.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::string program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
  for (const auto& argument : arguments) {
    if (argument == "--help") {
      std::fputs(fh::UsageText(program).c_str(), stdout);
      return 0;
    }
    if (argument == "--version") {
      std::printf("Five Hundred %s\n", fh::VersionText().c_str());
      return 0;
    }
  }

  QApplication application(argc, argv);
  // The per-user data folder is "Tarvo500" under the XDG data folder.
  QCoreApplication::setApplicationName("Tarvo500");
  QGuiApplication::setDesktopFileName(FH_APP_ID);

  fh::StartupConfig config;
  const fh::ProgramData data =
      fh::FindProgramData(QCoreApplication::applicationDirPath().toStdString(), FH_RELATIVE_DATA_DIR);
  config.installFolder = data.folder;
  config.installedSystemWide = data.installed;
  QApplication::setWindowIcon(fh::ProgramIcon(data.folder));
  config.exeBaseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
  config.commandLine = fh::JoinArguments(arguments);
  fh::App app(std::move(config));
  if (qEnvironmentVariableIsSet(fh::kExitAtFirstPaintVariable)) fh::EndAtFirstPaint(*app.window());
  return app.Main();
}
