/*
 * Sets up the test program's one QApplication as a global gtest environment and gives the tests
 * shared helpers. Timer-driven answerers find visible message boxes or main menus among the
 * top-level widgets and press a button. Other helpers prepare settings and folders for starting
 * the program in a scratch install folder, and pump events within a time bound. The answerers act
 * only while Qt processes events, so they also work inside the modal waits of dialogs and Startup.
 */
#include "QtEnvironment.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtSettingsStore.h"
#include "support/QtTestApplication.h"

namespace fh::test {
namespace {

// The program's settings are kept under its application name.
class AppTestApplication : public QtTestApplication<QApplication> {
 public:
  AppTestApplication() : QtTestApplication("test_app") {}
  void SetUp() override {
    QtTestApplication::SetUp();
    // Set after the base SetUp, so this name stands for every test.
    QCoreApplication::setApplicationName("Tarvo500");
  }
};

// Registered during static initialisation, so gtest owns the environment and runs its SetUp before
// any test.
[[maybe_unused]] auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AppTestApplication);

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer() : m_timer(new QTimer) {
  QObject::connect(m_timer, &QTimer::timeout, [this] { Poll(); });
  m_timer->start(5);
}

MessageBoxAnswerer::~MessageBoxAnswerer() { delete m_timer; }

// Each visible box is answered on the poll that finds it: OK if present, else its escape button,
// which is how a Yes/No box answers No. A box with neither button stays open and its text is
// recorded again on every later poll.
void MessageBoxAnswerer::Poll() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box || !box->isVisible()) continue;
    m_texts.push_back(box->text().toStdString());
    QAbstractButton* button = box->button(QMessageBox::Ok);
    if (!button) button = box->escapeButton();
    if (button) button->click();
  }
}

MainMenuAnswerer::MainMenuAnswerer(MainMenuChoice choice) : m_choice(choice), m_timer(new QTimer) {
  QObject::connect(m_timer, &QTimer::timeout, [this] { Poll(); });
  m_timer->start(5);
}

MainMenuAnswerer::~MainMenuAnswerer() { delete m_timer; }

void MainMenuAnswerer::Poll() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* menu = qobject_cast<frmMainMenu*>(widget);
    // Only menus still without a choice are counted and clicked, so a menu that stays visible
    // briefly after the click is not counted twice.
    if (!menu || !menu->isVisible() || menu->Choice() != MainMenuChoice::kNone) continue;
    ++m_shown;
    // Any choice other than kExit or kNewGame presses Continue.
    BrassButton* button = m_choice == MainMenuChoice::kExit      ? &menu->ExitButton()
                          : m_choice == MainMenuChoice::kNewGame ? &menu->NewGameButton()
                                                                 : &menu->ContinueButton();
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

void TurnOffMainMenu(const std::filesystem::path& settingsFile) {
  QtSettingsStore store(settingsFile);
  store.SaveSetting("Player Options", "MenuOnStartup", "N");
  // Flush writes the file at once, so a program started in another process reads the setting.
  store.Flush();
}

// Folders missing from the build are skipped, and errors, including a link or file that already
// exists, land in ec and are ignored.
void LinkProgramPictures(const std::filesystem::path& installFolder) {
  const std::filesystem::path built = std::filesystem::path(FH_APP_BINARY).parent_path();
  for (const char* name : {"Images", "Cards", "Decks", "Faces", "Tables", "Sounds"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(built / name, ec))
      std::filesystem::create_directory_symlink(built / name, installFolder / name, ec);
  }
  // Copied, not linked: the test's own saved games go into this folder.
  std::error_code ec;
  std::filesystem::create_directories(installFolder / "SaveGame", ec);
  for (const char* name : {"X101Lessons.txt", "X101Hand.txt", "X101Hand2.txt"})
    std::filesystem::copy_file(built / "SaveGame" / name, installFolder / "SaveGame" / name, ec);
}

StartupConfig ConfigIn(const std::filesystem::path& installFolder, const std::string& commandLine) {
  StartupConfig config;
  config.installFolder = installFolder;
  config.settingsFile = installFolder / "settings" / "Tarvo500.ini";
  config.instanceFolder = installFolder / "run";
  config.commandLine = commandLine;
  // A settings file a test wrote itself may be unfit to open: it stays as it is.
  std::error_code ec;
  // Only a missing settings file is created with the menu off.
  if (!std::filesystem::exists(config.settingsFile, ec)) TurnOffMainMenu(config.settingsFile);
  return config;
}

// Processes events for up to 20 ms, then sleeps 5 ms, until done or the bound. The final call to
// done means a condition met in the last round still counts.
bool PumpUntil(const std::function<bool()>& done, int boundMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < boundMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return done();
}

}  // namespace fh::test
