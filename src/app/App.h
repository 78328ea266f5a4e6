#pragma once
// The program's whole life: startup, the main loop and shutdown.
//
// `Main` runs the startup steps in order, each announced by its line in the
// startup log, creates the long-lived objects of the Core at their steps,
// then calls the game routine until shutdown is requested. `Shutdown` is the
// user's exit; `FinalShutdown` releases everything. When `FinalShutdown` is
// asked for while the game routine is running, the flow is first made to
// unwind (its flags are raised) and the objects are released once it has
// returned to the main loop; the same holds for a startup step. So no
// routine runs on a released object.
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "flow/Core.h"
#include "media/SoundManager.h"
#include "platform/core/SettingsFileGuard.h"
#include "platform/qt/InstanceGuard.h"
#include "platform/qt/QtHost.h"
#include "view/MainMenu.h"
#include "view/TableWindow.h"
#include "view/WindowPlacement.h"

namespace fh {

struct StartupConfig {
  // The folder of the program's data.
  std::filesystem::path installFolder;
  // Installed for the system: everything the program writes goes to the
  // user's folders, never into the installation.
  bool installedSystemWide = false;
  // The settings file; empty for the user's own.
  std::filesystem::path settingsFile;
  // Where the single-copy lock and socket live; empty for the user's runtime folder.
  std::filesystem::path instanceFolder;
  // The raw command line: the arguments joined with single blanks.
  std::string commandLine;
  // The executable's file name without its extension.
  std::string exeBaseName = "fivehundred";
};

class App {
 public:
  explicit App(StartupConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The whole life of the process; returns the exit code.
  int Main();

  // The startup steps up to the main loop; false when the program has ended
  // during startup (a second copy, "/test", "/help", a failed check).
  bool Startup();
  // Calls the game routine until shutdown is requested.
  void MainLoop();

  void WriteStartupLog(const std::string& text);
  // Handles "/test" and "/help"; true when the program must end at once.
  bool HandleExclusiveArguments();
  void ProcessCommandLine(const std::string& commandLine);
  // Asks the first running copy to come forward and ends this one.
  void ActivatePreviousInstance();
  void Shutdown(const std::string& programToRun = "");
  void FinalShutdown(const std::string& programToRun = "");
  void CloseOpenDialogs();

  Core& core() { return *m_core; }
  QtHost& host() { return *m_host; }
  frmView* window() { return m_window; }
  bool HasEnded() const { return m_ended; }
  // The sound playback switches asked for on the command line, for the sound manager.
  const PlaybackSwitches& Playback() const { return m_playback; }
  // The sounds, music and taunts (made at the startup-sound step).
  SoundManager* Sounds() { return m_sounds.get(); }
  std::filesystem::path StartupLogPath() const;
  // The automatic saved game of a player.
  std::filesystem::path AutoSavePath(const std::string& playerName) const;

 private:
  // The startup steps, in order.
  void StepSingleInstance();
  void StepClearLeftovers();
  void StepLogVersion();
  void StepReportSettingsFile();
  void StepCreateEngine();
  void StepDisableMenus();
  void StepCreateObjects();
  void StepExclusiveArguments();
  void StepCheckResources();
  void StepPendingInstaller();
  void StepCheckInstall();
  // Puts aside the picture whose loading killed the last run.
  void RecoverCorruptPicture();
  void StepSplash();
  void StepStartupSound();
  void StepSplashAnimation();
  void StepPalette();
  void StepCreateAI();
  void StepCreateDeck();
  void StepTableObjects();
  void StepResetOptions();
  void StepLoadPictures();
  void StepHumanPlayer();
  void StepCreatePlayfield();
  void StepEnableMenus();
  void StepPromptForName();
  void StepStartupDone();
  void StepSoundBuffers();
  void StepMainMenu();
  // The modal main menu over the drawn table, then its choice acted on.
  void ShowMainMenu();
  void StepOfferTutorial();
  void StepLayOutWindow();

  void AttachGameToWindow();
  // The sounds reach the window: its state, taunt label and menus.
  void LinkSoundsToWindow();
  // The release half of FinalShutdown.
  void CompleteFinalShutdown();
  void RunGame();
  bool CommandLineHas(const char* text) const;
  // Tells the user something before the exclusive switches are handled: a
  // message box, or, under "/test" (a start without a window that nobody
  // watches), a line on standard error.
  void TellBeforeWindow(const std::string& text);
  std::string StoredPlayerName() const;
  void ShowTableWindow();
  void SizeWindowAsShown();

  StartupConfig m_config;
  // What was found in the settings file before the store opened it.
  SettingsFileVerdict m_settingsFile;
  // Made at the startup-sound step, it goes last: the host and the window
  // that hold it go before it.
  std::unique_ptr<SoundManager> m_sounds;
  std::unique_ptr<QtHost> m_host;
  std::unique_ptr<Core> m_core;
  std::unique_ptr<InstanceGuard> m_guard;
  QPointer<frmView> m_window;
  // The main menu while it is open.
  QPointer<frmMainMenu> m_mainMenu;
  WindowPlacement m_placement;
  PlaybackSwitches m_playback;

  bool m_newInstall = false;
  // A startup step or the game routine is on the stack: releasing the
  // objects must wait until it returns.
  bool m_busy = false;
  bool m_finalShutdownPending = false;
  std::string m_programToRun;
  bool m_ended = false;
};

}  // namespace fh
