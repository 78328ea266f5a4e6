#pragma once
// Helpers for the program-side tests: the one QApplication of the test
// program (offscreen), and answering modal dialogs from a test.
#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"

namespace fh::test {

// Answers every message box that opens while it lives: records its text and
// presses its OK (or escape) button.
class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer();
  ~MessageBoxAnswerer();
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  const std::vector<std::string>& Texts() const { return m_texts; }

 private:
  void Poll();
  std::vector<std::string> m_texts;
  class QTimer* m_timer;
};

// Answers the main menu each time it opens while this lives: presses the
// button of `choice` with a real mouse click and counts the menus shown.
class MainMenuAnswerer {
 public:
  explicit MainMenuAnswerer(MainMenuChoice choice = MainMenuChoice::kNewGame);
  ~MainMenuAnswerer();
  MainMenuAnswerer(const MainMenuAnswerer&) = delete;
  MainMenuAnswerer& operator=(const MainMenuAnswerer&) = delete;

  int Shown() const { return m_shown; }

 private:
  void Poll();
  MainMenuChoice m_choice;
  int m_shown = 0;
  class QTimer* m_timer;
};

// Turns the main menu off in a settings file of the test's own: a start
// that nobody answers must not wait at it.
void TurnOffMainMenu(const std::filesystem::path& settingsFile);

// Makes the program's own pictures and sounds (made in the build folder)
// reachable from `installFolder`, and copies the tutorial's files there.
void LinkProgramPictures(const std::filesystem::path& installFolder);

// A start of the program installed in `installFolder`, its settings and its
// running-copy lock kept there too. Unless the test made a settings file
// already, the main menu is turned off in a new one.
StartupConfig ConfigIn(const std::filesystem::path& installFolder, const std::string& commandLine);

// Processes events until `done` or until the bound runs out (a hang guard,
// not a speed check); returns `done()`.
bool PumpUntil(const std::function<bool()>& done, int boundMs = 60000);

}  // namespace fh::test
