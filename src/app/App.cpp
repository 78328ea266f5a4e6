/*
 * Builds the settings store, host, core and table window, and wires the window's close and reopen
 * requests to Shutdown. Main runs Startup and then MainLoop, which plays games and pumps events
 * until the app ends, the engine is gone or it is shutting down.
 */
#include "app/Version.h"
#include "app/App.h"

#include <QApplication>

#include "flow/Engine.h"
#include "flow/StoredOptions.h"
#include "platform/core/Files.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "platform/qt/QtSettingsStore.h"

namespace fh {

App::App(StartupConfig config) : m_config(std::move(config)) {
  const std::filesystem::path settingsFile =
      m_config.settingsFile.empty() ? QtSettingsStore::UserFile() : m_config.settingsFile;
  // The store's reader must never meet a file it could choke on.
  m_settingsFile = SetAsideUnfitSettingsFile(settingsFile);
  std::unique_ptr<SettingsStore> settings;
  // Settings go to disk when the file was fit or was set aside, otherwise to memory for this run
  // only.
  if (m_settingsFile.fine || !m_settingsFile.setAsideAs.empty())
    settings = std::make_unique<QtSettingsStore>(settingsFile);
  else
    settings = std::make_unique<MemorySettingsStore>();
  m_host = std::make_unique<QtHost>(std::move(settings), MakeProgramFolders(m_config.installFolder, m_config.installedSystemWide));
  m_core = std::make_unique<Core>(*m_host);
  m_window = new frmView();
  // Closing must not delete the window: the destructor deletes it.
  m_window->setAttribute(Qt::WA_DeleteOnClose, false);
  m_window->onCloseRequested = [this] { Shutdown(); };
  m_window->releaseNumber = VersionNumber();
  m_window->onShutdownToOpen = [this](const std::filesystem::path& file) { Shutdown(file.string()); };
  // The QPointer turns null once the menu is destroyed, ending the dimming.
  m_window->screenDimmedWhen = [this] { return !m_mainMenu.isNull(); };
  m_host->AttachWindow(m_window, m_window);
}

App::~App() {
  // The window is detached and loses its core before the core goes, so it never reaches a released
  // core.
  m_host->DetachWindow();
  if (m_window) m_window->SetCore(nullptr);
  m_core.reset();
  delete m_window.data();
}

int App::Main() {
  if (Startup()) MainLoop();
  // The loop returns once shutdown was asked for; whatever is left goes now.
  if (!m_ended) FinalShutdown();
  return 0;
}

void App::MainLoop() {
  WriteStartupLog("STEP 25: Main() loop completed and entering NewGame... ");
  for (;;) {
    RunGame();
    if (m_finalShutdownPending) {
      // A final shutdown asked for during the game is finished only here, after RunGame has
      // returned.
      CompleteFinalShutdown();
      return;
    }
    m_host->PumpEvents();
    if (m_ended || !m_core->engine || m_core->engine->m_flgShuttingDown) return;
  }
}

void App::RunGame() {
  if (!m_core->engine) return;
  // While busy, a final shutdown waits instead of releasing the objects under the running game.
  m_busy = true;
  // A new game keeps the rules it starts under for the next run.
  StoreGameOptions(*m_core);
  m_core->engine->NewGame();
  m_busy = false;
}

std::filesystem::path App::StartupLogPath() const {
  return m_host->Folders().WritableFolder() / "StartupLog.txt";
}

std::filesystem::path App::AutoSavePath(const std::string& playerName) const {
  return FileNamedIn(m_host->Folders().WritableFolder() / "SaveGame" / "Five Hundred", playerName, ".txt");
}

void App::WriteStartupLog(const std::string& text) {
  // A log that cannot be written is no reason to stop.
  AppendLine(StartupLogPath(), text);
}

bool App::CommandLineHas(const char* text) const {
  return m_config.commandLine.find(text) != std::string::npos;
}

std::string App::StoredPlayerName() const {
  return m_host->Settings().GetSetting("Player options", "South", "Guest");
}

void App::ShowTableWindow() {
  if (!m_window || m_window->isVisible()) return;
  // The saved placement is restored before the first show.
  m_placement = RestoreWindowPlacement(*m_window, m_host->Settings(), m_placement);
  m_window->show();
}

}  // namespace fh
