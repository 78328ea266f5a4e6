// The startup steps of Main, in order. Each step writes its line to the
// startup log before it acts, so a log left behind by a crash names the step
// that was reached.
#include <QApplication>
#include <QScreen>
#include <QWindow>

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "app/App.h"
#include "app/SystemResources.h"
#include "app/Version.h"
#include "app/WindowKeys.h"
#include "view/SoundsWindow.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
#include "flow/Engine.h"
#include "flow/Network.h"
#include "flow/StoredOptions.h"
#include "flow/Tutorial.h"
#include "flow/Table.h"
#include "media/SkinManager.h"
#include "media/SoundKeys.h"
#include "media/StartupSound.h"
#include "options/Opts.h"
#include "platform/core/CrashMarker.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
// The ".gif" that ".bad" replaces in a picture's name.
constexpr std::size_t kExtensionLength = 4;
}  // namespace

bool App::Startup() {
  using Step = void (App::*)();
  static constexpr Step kSteps[] = {
      &App::StepSingleInstance,  &App::StepClearLeftovers,   &App::StepLogVersion,
      &App::StepReportSettingsFile,
      &App::StepCreateEngine,    &App::StepDisableMenus,     &App::StepCreateObjects,
      &App::StepExclusiveArguments, &App::StepCheckResources, &App::StepPendingInstaller,
      &App::StepCheckInstall,    &App::RecoverCorruptPicture, &App::StepSplash, &App::StepStartupSound,
      &App::StepSplashAnimation, &App::StepPalette,          &App::StepCreateAI,
      &App::StepCreateDeck,      &App::StepTableObjects,     &App::StepResetOptions,
      &App::StepLoadPictures,    &App::StepHumanPlayer,      &App::StepCreatePlayfield,
      &App::StepEnableMenus,     &App::StepPromptForName,    &App::StepStartupDone,
      &App::StepSoundBuffers,    &App::StepMainMenu,         &App::StepOfferTutorial,
      &App::StepLayOutWindow,
  };
  for (Step step : kSteps) {
    m_busy = true;
    (this->*step)();
    m_busy = false;
    // One write of the settings per step, so that a crash in a later step
    // keeps what this one stored.
    m_host->Settings().Flush();
    // A step may end the program (a second copy, "/test", a failed check,
    // Exit chosen in the main menu); the objects go once the step is done.
    if (m_finalShutdownPending) CompleteFinalShutdown();
    if (m_ended) return false;
  }
  return true;
}

void App::StepSingleInstance() {
  const std::filesystem::path folder =
      m_config.instanceFolder.empty() ? InstanceGuard::DefaultFolder() : m_config.instanceFolder;
  // The lock held from here on is also what installers look for to see a
  // running copy.
  m_guard = std::make_unique<InstanceGuard>(folder, QString::fromStdString(m_config.exeBaseName));
  m_guard->onComeForward = [this] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->raise();
      modal->activateWindow();
    } else if (m_window && (m_window->isVisible() || m_window->isMinimized())) {
      m_window->ComeForward();
    }
  };
  const LockAttempt lock = m_guard->TakeLock();
  if (lock.outcome == LockOutcome::kTaken || CommandLineHas("multiple")) return;
  if (lock.outcome == LockOutcome::kHeldByRunningCopy) {
    ActivatePreviousInstance();
    return;
  }
  // The guard is a convenience: without it this copy still runs, but the
  // user learns why a second start will not find it.
  TellBeforeWindow(std::string(kProgramTitle) + " cannot make sure that only one copy of it runs: " + lock.reason +
                   ". It starts anyway.");
}

void App::StepClearLeftovers() {
  std::error_code ec;
  std::filesystem::remove(StartupLogPath(), ec);
  DeleteFilesMatching(m_host->Folders().WritableFolder(), "zr*.tmp");
}

void App::StepLogVersion() {
  WriteStartupLog("STEP 0: Startup log for " + ToUpper(kProgramTitle) + " VX/" + VersionNumber() +
                  "." + BuildRevision());
}

void App::StepReportSettingsFile() {
  if (m_settingsFile.fine) return;
  const std::string kept =
      m_settingsFile.setAsideAs.empty()
          ? " It could not be moved aside either, so the game starts with its default settings and "
            "keeps no changes this time."
          : " It was kept as \"" + m_settingsFile.setAsideAs.string() +
                "\", and the game starts with its default settings.";
  TellBeforeWindow("Your settings file could not be used: " + m_settingsFile.reason + kept);
}

void App::StepCreateEngine() {
  // The help file, the animator and the font scaling come with the table view.
  m_core->CreateEngine();
}

void App::StepDisableMenus() {
  WriteStartupLog("STEP 1: Disabling menus and creating objects...");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  clsEngine& engine = *m_core->engine;
  engine.m_GameState = GameState::Startup;
  // Developer mode: a build whose program name holds "_".
  engine.m_flgInsideVbIde = m_config.exeBaseName.find('_') != std::string::npos;
  WriteStartupLog("STEP 1: Calling SetMenuItems to disable menus...");
  m_window->SetMenuItems(true);
  engine.m_flgFirstGame = true;
  WriteStartupLog("STEP 1: Calling SetMenuItems to disable menus...");
  engine.m_iTutorialStep = 0;
}

void App::StepCreateObjects() {
  WriteStartupLog("STEP 1a: Creating clsDownloadWrapper...");
  WriteStartupLog("STEP 1b: Creating clsNetwork...");
  m_core->CreateNetwork();
  WriteStartupLog("STEP 1c: Creating clsTrickcard...");
  m_core->CreateTrickcard();
  WriteStartupLog("STEP 1d: Creating clsWin32...");
  // A display of few colours is left as it is: the table copes with any depth.
  if (NeedsMoreColours(m_host->ScreenColorDepth()))
    WriteStartupLog("STEP 1d: Display has 65,000 colours or fewer; display mode left unchanged");
  WriteStartupLog("STEP 1e: Creating clsHand...");
  m_core->CreateHand();
  WriteStartupLog("STEP 1f: Creating clsPlayer...");
  m_core->CreatePlayer();
  WriteStartupLog("STEP 1g: Creating clsOpts...");
  m_core->CreateOpts();
  m_core->player->SetMyOfflineName(StoredPlayerName());
  WriteStartupLog("STEP 1h: Creating clsTable...");
  m_core->CreateTable();
}

void App::StepExclusiveArguments() {
  WriteStartupLog("STEP 2a: Processing cmdline args: " + m_config.exeBaseName + ".exe " +
                  m_config.commandLine);
  if (HandleExclusiveArguments()) FinalShutdown();
}

void App::StepCheckResources() {
  if (!CheckSystemResources(*m_host, m_config.exeBaseName)) FinalShutdown();
}

void App::StepPendingInstaller() {
  SettingsStore& settings = m_host->Settings();
  const std::string installer = settings.GetSetting("", "AutoPatchInstaller");
  if (installer.empty()) return;
  // The key names the installer the update downloaded into the program's
  // folder; whatever else it names stays.
  RemoveFileInFolder(installer, m_host->Folders().WritableFolder());
  settings.DeleteSetting("", "AutoPatchInstaller");
  m_host->ShowMessage("Your game was successfully upgraded to " + VersionNumber(), kButtonsOk, "");
  // Without a player name this start counts as a new installation.
  if (settings.GetSetting("Player options", "South").empty())
    SetSystemMarker(m_host->Folders().WritableFolder() / "readme.txt", false);
}

void App::StepCheckInstall() {
  WriteStartupLog("STEP 3: Initialize Utils and check install... ");
  m_core->CreateScorecard();
  SettingsStore& settings = m_host->Settings();
  const Paths& folders = m_host->Folders();
  // The marker that stands for readme.txt's System attribute lives where the
  // user may write, so a read-only installation is not new on every start.
  const std::filesystem::path readme = folders.installFolder / "readme.txt";
  const std::filesystem::path marker = folders.WritableFolder() / "readme.txt";
  std::error_code ec;
  const bool readmeExists = std::filesystem::exists(readme, ec);
  m_newInstall = (readmeExists && !HasSystemMarker(marker)) ||
                 settings.GetSetting("", "InstallPath").empty();
  settings.SaveSetting("", "InstallPath", folders.installFolder.string());
  if (!m_newInstall) return;
  WriteStartupLog("STEP 3.4: New install, nuking savegame and finding trackingID... ");
  std::filesystem::remove(AutoSavePath(StoredPlayerName()), ec);
  settings.DeleteSetting("Skin", "Current");
  for (const char* key : {"Left", "Top", "Width", "Height", "Maximized"})
    settings.DeleteSetting("Size", key);
  if (readmeExists) SetSystemMarker(marker, true);
}

void App::RecoverCorruptPicture() {
  WriteStartupLog("STEP 3.5: Checking for corrupt image file to delete...");
  const CrashMarker marker = PictureLoadMarker(m_host->Folders());
  // Older runs kept the name in the settings.
  SettingsStore& settings = m_host->Settings();
  std::string picture = marker.Pending();
  if (picture.empty()) picture = settings.GetSetting("Profile", "DeleteCorruptPic");
  marker.End();
  settings.DeleteSetting("Profile", "DeleteCorruptPic");
  if (picture.size() <= kExtensionLength) return;
  // The name comes from a file anybody could edit: only one of our own
  // pictures is ever renamed.
  const Paths& folders = m_host->Folders();
  const bool ours = IsInsideFolder(picture, folders.installFolder) ||
                    IsInsideFolder(picture, folders.WritableFolder());
  std::error_code ec;
  if (!ours || !std::filesystem::is_regular_file(picture, ec) || std::filesystem::is_symlink(picture, ec)) return;
  m_host->ShowMessage(std::string(kProgramTitle) + " previously crashed trying to load a corrupted image (" + picture +
                          "), renaming it to .bad and attempting to recover...",
                      kButtonsOk, "");
  const std::filesystem::path aside = picture.substr(0, picture.size() - kExtensionLength) + ".bad";
  std::filesystem::remove(aside, ec);
  std::filesystem::rename(picture, aside, ec);
}

void App::StepSplash() { WriteStartupLog("STEP 4a: Showing startup splash screen... "); }

void App::StepStartupSound() {
  WriteStartupLog("STEP 4b: Checking -nosound cmdline arg + sounds exist... ");
  // The sounds own their option keys: they join before any option is applied.
  m_sounds = std::make_unique<SoundManager>(*m_core);
  m_sounds->SetNoSound(CommandLineHas("nosound"));
  RegisterSoundKeys(*m_core->opts, *m_sounds);
  m_host->AttachSounds(m_sounds.get());
  PlayStartupSound(*m_sounds, m_config.commandLine, [this](const std::string& line) { WriteStartupLog(line); });
}

void App::StepSplashAnimation() {
  WriteStartupLog("STEP 4f: Showing startup screen animation... ");
  m_host->Settings().DeleteSetting("Sounds", "StartupSoundFailed");
}

void App::StepPalette() {
  WriteStartupLog("STEP 6: Loading pallette... ");
  if (m_window) m_window->hide();
  m_host->PumpEvents();
}

void App::StepCreateAI() {
  WriteStartupLog("STEP 9: Creating AI object... ");
  m_core->CreateAIShared();
  WriteStartupLog("STEP 9.1: Creating Bot object...");
  m_core->CreateBot();
  m_core->bot->LoadPersonalities();
  m_core->CreateAI();
  m_host->PumpEvents();
}

void App::StepCreateDeck() {
  WriteStartupLog("STEP 10: Initializing random numbers and creating deck... ");
  m_core->CreateDeck();
  // A fresh deck has no random state: this seeds it from the tick count.
  m_core->deck->SeedRandom(0, m_host->TickCount());
  if (m_newInstall)
    m_core->bot->ResetPersonalities(false, kNone);
  else
    m_core->bot->LoadPersonalities();
}

void App::StepTableObjects() {
  WriteStartupLog("STEP 11: Creating table objects and checking cmdline args... ");
  m_host->ShowTurnIndicator(1);
  m_host->PumpEvents();
  m_core->engine->m_flgTutorialRequested = false;
  ProcessCommandLine(m_config.commandLine);
}

void App::StepResetOptions() {
  // The window and its pictures own keys too: they join before any is applied.
  AttachGameToWindow();
  RegisterWindowKeys(*m_core->opts, *m_window, *m_core->engine);
  if (SkinManager* skins = m_window->Skins()) RegisterSkinKeys(*m_core->opts, *skins, m_host->Settings());
  if (!CommandLineHas("noreset")) {
    WriteStartupLog("STEP 13a: Resetting options... ");
    m_core->opts->ResetOptions("");
    WriteStartupLog("STEP 13b: Resetting variation... ");
    m_core->scorecard->ResetVariation();
  }
  // The player's own rules, as the last run left them, for the first game.
  ApplyStoredGameOptions(*m_core);
}

void App::StepLoadPictures() {
  // The window takes up the game once its objects exist (it draws from all
  // of them).
  AttachGameToWindow();
  if (CommandLineHas("nopics")) return;
  WriteStartupLog("STEP 13c: Loading pics... ");
  // The window loads them for the size it is shown at (the lock and pause
  // pictures get their masks as they load); the game's pieces, which its
  // first paint does not show, wait until it has been painted.
  m_window->ResizeTable();
  WriteStartupLog("STEP 13d: Creating masks... ");
  m_host->PumpEvents();
}

void App::AttachGameToWindow() {
  if (m_window->GetCore()) return;
  SizeWindowAsShown();
  m_window->SetCore(m_core.get());
  if (SkinManager* skins = m_window->Skins()) {
    skins->links.writeStartupLog = [this](const std::string& line) { WriteStartupLog(line); };
  }
}

// The hidden window takes the size it will be shown at before it lays the
// table out and chooses the scale of its pictures, so that both are done once.
// Maximized, that is the screen's free area less the window's frame where
// the window system has told it.
void App::SizeWindowAsShown() {
  m_placement = RestoreWindowPlacement(*m_window, m_host->Settings(), m_placement);
  if (!m_window->isMaximized()) return;
  QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
  const QWindow* handle = m_window->windowHandle();
  const QMargins frame = handle ? handle->frameMargins() : QMargins();
  if (screen) m_window->resize(screen->availableGeometry().size().shrunkBy(frame));
}

void App::StepHumanPlayer() {
  WriteStartupLog("STEP 14: Creating the human player... ");
  // The name from the settings (step 1g), or the one the command line gave.
  m_core->player->SetPosition(0, Trim(m_core->player->GetMyOfflineName()));
  // The other seats get their computer players.
  for (int seat = 1; seat <= 3; ++seat) m_core->player->SetPosition(seat, "");
  m_host->PumpEvents();
}

void App::StepCreatePlayfield() {
  WriteStartupLog("STEP 15: Creating the playfield... ");
  m_core->CreatePlayfield();
  m_core->CreateChat();
  m_host->PumpEvents();
}

void App::StepEnableMenus() {
  WriteStartupLog("STEP 16: Enabling menu items and closing launcher... ");
  m_window->SetMenuItems(false);
}

void App::StepPromptForName() { WriteStartupLog("STEP 19: Prompt for username... "); }

void App::StepStartupDone() {
  WriteStartupLog("STEP 20: Completed startup in Main()... ");
  m_core->engine->m_GameState = GameState::StartupDone;
  m_window->CalcCaptionText();
  m_window->EnableMenus();
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void App::StepSoundBuffers() {
  WriteStartupLog("STEP 21: Loading sound buffers... ");
  LinkSoundsToWindow();
  // The command line's playback switches win over the stored method.
  PlaybackMode& mode = m_sounds->mode;
  for (auto [flag, asked] : {std::pair{&mode.m_flgUseDirectSound, m_playback.directSound},
                             std::pair{&mode.m_flgUseMCIAsyncSounds, m_playback.asyncMci},
                             std::pair{&mode.m_flgForceSoundPlaySync, m_playback.forceSync},
                             std::pair{&mode.m_flgUseFileSoundsOnly, m_playback.fileOnly}}) {
    if (asked) *flag = *asked;
  }
  m_sounds->LoadWindow();
  m_sounds->LoadSoundBuffers(CommandLineHas("nosound"));
  clsEngine& engine = *m_core->engine;
  engine.m_flgMenuOnStartup =
      m_host->Settings().GetSetting("Player Options", "MenuOnStartup", "Y") == "Y";
  if (CommandLineHas("tutorial")) engine.m_flgMenuOnStartup = false;
}

void App::LinkSoundsToWindow() {
  SoundLinks& links = m_sounds->links;
  QPointer<frmView> window = m_window;
  links.windowMinimized = [window] { return window && window->isMinimized(); };
  links.bringWindowForward = [window] {
    if (window) window->ComeForward();
  };
  links.busyPointer = [](bool busy) {
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
  };
  links.showTauntLabel = [window](const std::string& text, int seat) {
    if (window) window->ShowTaunt(text, seat);
  };
  links.refreshView = [this] { m_host->RefreshView(); };
  links.titleChanged = [this] { m_host->RefreshView(); };
  links.statusText = [window] { return window ? window->GetStatbarText() : std::string(); };
  links.setStatusText = [window](const std::string& text) {
    if (window) window->SetStatbarText(text);
  };
  links.chooseRequest = [window](const std::vector<std::string>& names, const std::string& current) {
    return ChooseJukeboxRequest(window, names, current);
  };
  links.reportProblem = [this](const std::string& line) { WriteStartupLog(line); };
  m_window->SetSounds(m_sounds.get());
  if (SkinManager* skins = m_window->Skins()) {
    skins->sounds = m_sounds.get();
    skins->links.reloadSounds = [this] { m_sounds->LoadSoundBuffers(CommandLineHas("nosound")); };
  }
}

void App::StepMainMenu() {
  if (!m_core->engine->m_flgMenuOnStartup) return;
  WriteStartupLog("STEP 22: Showing main menu...");
  ShowMainMenu();
}

void App::StepOfferTutorial() {
  WriteStartupLog("STEP 23: Check to offer 101 tutorial... ");
  // The main menu's Continue asks for the tutorial when there is no saved game.
  StartRequestedTutorial(*m_core);
}

void App::StepLayOutWindow() {
  // A tutorial started here shows the window with its first page.
  if (!TutorialRuns(*m_core)) ShowTableWindow();
}

}  // namespace fh
