#pragma once
// The program's host on Qt: a steady millisecond clock, the Qt event pump,
// message boxes, text input and file choosers as Qt dialogs, the settings
// store on QSettings, the system's memory figures and the screen's colour
// depth. The view notifications go to the table window once it is attached.
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>

#include "platform/core/Host.h"
#include "platform/core/MainWindowControl.h"
#include "platform/core/SettingsStore.h"

namespace fh {

// What the table window does with the flow's notifications.
class HostWindow {
 public:
  virtual ~HostWindow() = default;
  virtual void RefreshView() = 0;
  virtual void SetStatusPrompt(const std::string& text) = 0;
  virtual void SetStatbarText(const std::string& text) = 0;
  virtual void ShowTurnIndicator(int seat) = 0;
  // The modal windows of a finished hand and a finished game.
  virtual HandScoreAnswer ShowHandScore(const HandScoreNotice& notice) = 0;
  virtual void ShowWinner(const WinnerNotice& notice) = 0;
  virtual void AnimateCardPlay(int /*seat*/, int /*slot*/, int /*card*/) {}
  virtual void AnimateTrickToWinner(int /*winner*/) {}
};

// What plays the flow's sounds and taunts; it also starts a music piece that
// became due, after the window's events were handled.
class HostSounds {
 public:
  virtual ~HostSounds() = default;
  virtual void PlaySoundEvent(int slot) = 0;
  virtual void ShowTaunt(int kind, int seat) = 0;
  virtual void AfterEvents() = 0;
};

// The folders of a program whose data lies in `installFolder`; per-user files
// go to the application's XDG data folder when that one is not writable or
// the program is installed for the system. The desktop is XDG's.
Paths MakeProgramFolders(const std::filesystem::path& installFolder, bool installedSystemWide = false);

// The figures of /proc/meminfo (values in kB) in bytes.
MemoryFigures ParseMemInfo(const std::string& text);

// A file-chooser filter "Text (patterns)" in Qt's form: the patterns
// separated by blanks instead of ";", and "*" for the any-file "*.*".
QString ToQtNameFilter(const std::string& filter);

class QtHost : public Host, public MainWindowControl {
 public:
  QtHost(std::unique_ptr<SettingsStore> settings, Paths folders);

  long TickCount() override;
  void Sleep(int milliseconds) override;
  void PumpEvents() override;

  int ShowMessage(const std::string& text, int buttons, const std::string& caption) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  std::string ShowFileDialog(const FileDialogRequest& request) override;
  // Without a window the hand goes on and the winner is told in a message box.
  HandScoreAnswer ShowHandScore(const HandScoreNotice& notice) override;
  void ShowWinner(const WinnerNotice& notice) override;

  void OpenDocument(const std::string& path) override;
  void SetClipboardText(const std::string& text) override;
  // The print dialog first; without a printer it offers the job's PDF file.
  PrintOutcome PrintPages(const PrintJob& job) override;

  SettingsStore& Settings() override { return *m_settings; }
  const Paths& Folders() const override { return m_folders; }
  MemoryFigures Memory() const override;
  int ScreenColorDepth() const override;

  void RefreshView() override;
  // MainWindowControl: the attached window.
  void HideMainWindow() override;
  void ShowMainWindowMaximized() override;
  void SetStatusPrompt(const std::string& text) override;
  void SetStatbarText(const std::string& text) override;
  void ShowTurnIndicator(int seat) override;
  void AnimateCardPlay(int seat, int slot, int card) override;
  void AnimateTrickToWinner(int winner) override;
  void PlaySoundEvent(int slot) override;
  void ShowTaunt(int kind, int seat) override;

  // The sound player (none: the game is silent).
  void AttachSounds(HostSounds* sounds) { m_sounds = sounds; }

  // The window that owns the dialogs and receives the notifications.
  void AttachWindow(QWidget* widget, HostWindow* window);
  void DetachWindow();

 private:
  std::unique_ptr<SettingsStore> m_settings;
  Paths m_folders;
  std::chrono::steady_clock::time_point m_start;
  QPointer<QWidget> m_widget;
  HostWindow* m_window = nullptr;
  HostSounds* m_sounds = nullptr;
};

}  // namespace fh
