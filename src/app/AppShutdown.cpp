// Leaving the program: the user's exit (Shutdown), the release of every
// object (FinalShutdown) and the closing of open dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <filesystem>

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "app/App.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Network.h"
#include "flow/SavedGames.h"
#include "flow/StoredOptions.h"
#include "flow/Table.h"
#include "options/Opts.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

void App::Shutdown(const std::string& programToRun) {
  // 1.
  std::error_code ec;
  std::filesystem::remove(StartupLogPath(), ec);
  // 2.
  if (m_ended || m_finalShutdownPending) return;
  clsEngine* engine = m_core->engine.get();
  if (engine && engine->m_flgShuttingDown) return;
  if (!m_core->table || !engine) {
    FinalShutdown(programToRun);
    return;
  }
  // 3. The bid cards are hidden with the rest of the table window.
  CloseOpenDialogs();
  // 4.
  m_core->table->SetStatusPrompt("Shutting down game\r\nPlease wait...");
  m_core->table->m_timePauseStart = m_host->TickCount();
  // 5. The goodbye sound.
  if (engine->m_GameState != GameState::Startup) m_host->PlaySoundEvent(3);
  // 6.
  CloseOpenDialogs();
  CloseOpenDialogs();
  if (m_window) m_window->hide();
  engine->m_flgShuttingDown = true;
  // 7.
  if (m_core->table->m_flgCustomized && m_core->bot) m_core->bot->SavePersonalities();
  // The player's game options for the next run (the saved game's part).
  if (m_core->opts && m_core->player) StoreGameOptions(*m_core);
  // 8. The automatic saved game and the window's place kept with it. The
  // save replaces the last one only once the new file is whole.
  if (engine->m_GameState != GameState::StartupDone) {
    if (engine->m_iTutorialStep == 0 && m_core->playfield && !SaveAutoSavedGame(*m_core).empty())
      m_core->table->SetStatusPrompt("Unable to save game, is game directory writeable?");
    if (m_window) SaveWindowPlacement(*m_window, m_host->Settings());
  }
  // 9.
  if (m_window) m_window->hide();
  m_host->PumpEvents();
  // 10.
  FinalShutdown(programToRun);
}

void App::FinalShutdown(const std::string& programToRun) {
  if (m_ended || m_finalShutdownPending) return;
  // 1.
  std::error_code ec;
  std::filesystem::remove(StartupLogPath(), ec);
  if (clsEngine* engine = m_core->engine.get()) {
    engine->m_flgNewGame = true;
    engine->m_GameState = GameState::FinalShutdown;
    // Also stops the main loop when the user's exit was skipped (a failed
    // startup check).
    engine->m_flgShuttingDown = true;
  }
  // 2. Windows whose caption holds "[" stay.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QWidget* window = *it;
    if (window != m_window && window->isVisible() && !window->windowTitle().contains('['))
      window->close();
  }
  m_programToRun = programToRun;
  if (m_busy) {
    // A startup step or the game routine is still on the stack: it unwinds on
    // the flags raised above, and the objects go once it has returned.
    m_finalShutdownPending = true;
    return;
  }
  CompleteFinalShutdown();
}

void App::CompleteFinalShutdown() {
  m_finalShutdownPending = false;
  Core& core = *m_core;
  // The window draws nothing more of the game.
  if (m_window) m_window->SetCore(nullptr);
  // 3. The release order.
  core.playfield.reset();
  core.deck.reset();
  core.ai.reset();
  core.aiShared.reset();
  core.scorecard.reset();
  core.player.reset();
  core.trickcard.reset();
  core.network.reset();
  // 4. The goodbye sound is not waited for: there is no sound output yet.
  // 5.
  core.opts.reset();
  core.table.reset();
  core.engine.reset();
  core.Release();
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  m_host->PumpEvents();
  // 6. A file to open after the exit: a new release's installer, opened
  // with the desktop's handler for its type (the update check has verified
  // it and the player agreed).
  const std::string& program = m_programToRun;
  if (!program.empty() && std::filesystem::is_regular_file(program)) {
    if (ContainsNoCase(program, "patch")) {
      // Remembered so that the next start can remove it.
      m_host->Settings().SaveSetting("", "AutoPatchInstaller", program);
      m_host->Settings().Flush();
    }
    m_host->OpenDocument(program);
  }
  // 7.
  m_ended = true;
  if (m_window) {
    m_window->onCloseRequested = nullptr;
    m_window->close();
  }
  if (m_guard) m_guard.reset();
}

void App::CloseOpenDialogs() {
  // Each open dialog is answered the way its user would leave it: a message
  // with its OK (or its escape button), any other dialog with Cancel.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget == m_window || !widget->isVisible()) continue;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
      QAbstractButton* button = box->button(QMessageBox::Ok);
      if (!button) button = box->escapeButton();
      if (button)
        button->click();
      else
        box->reject();
    } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
      dialog->reject();
    }
  }
}

}  // namespace fh
