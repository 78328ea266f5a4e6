#pragma once
// The host used by tests and the simulation tool: no window, no real waiting.
//
// Time is a virtual clock that Sleep advances, so paced waits cost nothing.
// Every pump calls the scripted player (if any), which plays the human's part
// by setting selections or raising flags. Message boxes, text input and file
// choosers take their answers from queues; an empty queue gives the default
// answer (the first button, the proposed text, no file). The score window
// and the winner window are recorded; the score window answers from its
// queue, else "Continue". Documents opened, the clipboard and printouts are
// recorded instead of reaching the system.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Host.h"
#include "platform/core/MemorySettingsStore.h"

namespace fh {

class HeadlessHost : public Host {
 public:
  HeadlessHost();

  long TickCount() override { return m_clock; }
  void Sleep(int milliseconds) override;
  void PumpEvents() override;

  int ShowMessage(const std::string& text, int buttons, const std::string& caption) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  std::string ShowFileDialog(const FileDialogRequest& request) override;
  HandScoreAnswer ShowHandScore(const HandScoreNotice& notice) override;
  void ShowWinner(const WinnerNotice& notice) override { winners.push_back(notice); }

  void OpenDocument(const std::string& path) override { openedDocuments.push_back(path); }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  PrintOutcome PrintPages(const PrintJob& job) override;

  SettingsStore& Settings() override { return m_settings; }
  const Paths& Folders() const override { return m_paths; }
  MemoryFigures Memory() const override { return memory; }
  int ScreenColorDepth() const override { return colorDepth; }

  void SetStatusPrompt(const std::string& text) override { m_prompts.push_back(text); }
  void PlaySoundEvent(int slot) override { m_sounds.push_back(slot); }

  // Script and record.
  std::function<void()> onPump;
  // Called as a score window opens, before its answer is taken.
  std::function<void()> onHandScore;
  std::deque<int> messageAnswers;
  std::deque<std::string> inputAnswers;
  std::deque<std::string> fileAnswers;
  std::vector<FileDialogRequest> fileDialogs;  // every file dialog shown
  std::vector<std::string> messages;  // every message text shown
  std::deque<HandScoreAnswer> handScoreAnswers;
  std::vector<HandScoreNotice> handScores;  // every score window shown
  std::vector<WinnerNotice> winners;        // every winner window shown
  std::vector<std::string> openedDocuments;
  std::string clipboard;
  std::vector<PrintJob> printJobs;
  PrintOutcome printOutcome = PrintOutcome::Printed;

  Paths& MutableFolders() { return m_paths; }
  MemorySettingsStore& Store() { return m_settings; }
  const std::vector<std::string>& Prompts() const { return m_prompts; }
  const std::vector<int>& Sounds() const { return m_sounds; }
  long pumpCount = 0;
  MemoryFigures memory{8ull << 30, 4ull << 30};
  int colorDepth = 24;

 private:
  long m_clock = 1000;
  MemorySettingsStore m_settings;
  Paths m_paths;
  std::vector<std::string> m_prompts;
  std::vector<int> m_sounds;
};

}  // namespace fh
