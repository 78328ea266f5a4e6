#pragma once
// What the core needs from the world outside it: time, the event pump, the
// modal interactions (message boxes, questions, text input, file choosers),
// the settings store, the folders, and the notifications by which the flow
// tells the window to redraw. The program implements it on Qt; tests and the
// simulation tool use the headless host, which answers from a script.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/FileChooser.h"
#include "platform/core/Paths.h"
#include "platform/core/PrintJob.h"

namespace fh {

class SettingsStore;

// The program's title: the caption of its message boxes and the name its
// reports go by.
inline constexpr const char* kProgramTitle = "Five Hundred";

// Buttons of a message box and the answers it gives.
enum MessageButtons { kButtonsOk = 0, kButtonsOkCancel = 1, kButtonsYesNoCancel = 3, kButtonsYesNo = 4 };
enum MessageAnswer { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

// The score window after each hand: the scoring's result lines, and whether
// the player may play the same hand again from it.
struct HandScoreNotice {
  std::string title;
  std::vector<std::string> lines;
  bool playAgainAllowed = false;
};
enum class HandScoreAnswer { Continue, PlayAgain };

// The winner window at the end of a game: who won by how much, and the
// player's record below it. The long forms (a losing score or a hand limit
// ended the game) are set a little smaller.
struct WinnerNotice {
  std::string text;
  std::string record;
  bool longForm = false;
};

// In bytes. The page file is the swap space.
struct MemoryFigures {
  std::uint64_t totalPhysical = 0;
  std::uint64_t availablePhysical = 0;
  std::uint64_t availablePageFile = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Time: a steady millisecond clock and sleeping.
  virtual long TickCount() = 0;
  virtual void Sleep(int milliseconds) = 0;
  // Processes pending window events once (clicks, keys, menu commands).
  virtual void PumpEvents() = 0;

  // Modal interactions.
  virtual int ShowMessage(const std::string& text, int buttons, const std::string& caption) = 0;
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;
  // The file chooser of every save-as and open command, for the kind of file
  // that `filterKey` names (see FileChooser.h): it opens where a file of the
  // kind was last chosen and proposes that file, else `defaultName`.
  // Returns the chosen path, or "" when the chooser was cancelled.
  std::string ChooseFile(bool forSaving, const std::string& filterKey, const std::string& defaultName = "");
  // The dialog itself; the chosen path or "".
  virtual std::string ShowFileDialog(const FileDialogRequest& request) = 0;
  virtual HandScoreAnswer ShowHandScore(const HandScoreNotice& notice) = 0;
  virtual void ShowWinner(const WinnerNotice& notice) = 0;

  virtual SettingsStore& Settings() = 0;
  virtual const Paths& Folders() const = 0;

  // A document (a file, or a web address with its "://") opened for the user
  // in the program the system keeps for its kind.
  virtual void OpenDocument(const std::string& path) = 0;
  // The clipboard emptied and then given a text.
  virtual void SetClipboardText(const std::string& text) = 0;
  // The printer chosen in the print dialog prints the pages.
  virtual PrintOutcome PrintPages(const PrintJob& job) = 0;

  // System figures.
  virtual MemoryFigures Memory() const = 0;
  virtual int ScreenColorDepth() const = 0;

  // Notifications to the window; the headless host ignores them.
  virtual void RefreshView() {}
  virtual void SetStatusPrompt(const std::string& /*text*/) {}
  virtual void SetStatbarText(const std::string& /*text*/) {}
  virtual void ShowTurnIndicator(int /*seat*/) {}
  virtual void PlaySoundEvent(int /*slot*/) {}
  // A computer player taunts: a taunt sound, or its text by the seat's face.
  virtual void ShowTaunt(int /*kind*/, int /*seat*/) {}
  // Animations the flow asks for; each returns when it has ended. A card
  // about to be played from a seat's hand slot flies to the trick; the full
  // trick flies to its winner.
  virtual void AnimateCardPlay(int /*seat*/, int /*slot*/, int /*card*/) {}
  virtual void AnimateTrickToWinner(int /*winner*/) {}

 private:
  FileChooser m_fileChooser;
};

}  // namespace fh
