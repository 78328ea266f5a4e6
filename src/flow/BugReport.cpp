/*
 * Builds the bug report: a short letter to support around the current game's saved-game text,
 * joined with CRLF line ends. ReportBugCommand asks the player to confirm, then ReportBug picks
 * the desktop or home folder and gives up if the file there is read-only. Otherwise it writes the
 * report file, copies the same text to the clipboard, opens the file, pauses and shows the thanks.
 * The support address comes from the settings store, with a built-in default.
 */
#include "flow/BugReport.h"

#include <system_error>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "records/SavedGame.h"

namespace fh {
namespace {

// Every report line ends in CRLF, whatever the platform.
constexpr const char* kLineEnd = "\r\n";
constexpr size_t kRuleLength = 65;
// How long the report is given to come up before the thanks.
constexpr double kOpenSeconds = 0.5;

constexpr const char* kConfirmCaption = "Report a bad play";
constexpr const char* kConfirmText =
    "Did you wish to report a bug or a bad play in the current hand?  If so, press Ok.  If you didn't mean to do "
    "this, click Cancel to cancel the report.";

std::string ThanksText(const std::string& contact) {
  return std::string("Thank you for helping us improve ") + kProgramTitle +
         ".  A text file containing the game play history and your options has been placed on your desktop and has "
         "also been copied on your system clipboard.  If you want to report this, 'Paste' or attach this file in "
         "your email program, add a detailed explanation, and email it to " +
         contact + "  Thanks for your help!";
}

}  // namespace

std::string SupportContact(const SettingsStore& settings) {
  return settings.GetSetting(kSupportSection, kSupportContactKey, kDefaultSupportContact);
}

std::string BugReportText(const std::string& savedGame, const std::string& supportContact) {
  // Both dividers are this one line of 65 dashes.
  const std::string rule(kRuleLength, '-');
  // The line after the request stands for an error text; the game leaves it empty.
  const std::string lines[] = {
      "To report a bug, please email this file to " + supportContact + " (paste or attach).",
      "This allows us to recreate your exact game state and options to recreate a problem or poor play.",
      "Example: Tomas's Left Bower beat my Right Bower in round 2.",
      rule,
      "BUG REPORT: <**PLEASE INSERT A DETAILED EXPLANATION OF THE PROBLEM HERE!**>",
      "",
      rule,
      savedGame,
  };
  std::string text;
  for (const std::string& line : lines) text += line + kLineEnd;
  // The loop leaves a line end after the saved game too; trimming drops it, and any blank tail the
  // saved text had, so the report ends in exactly one kLineEnd.
  return Trim(text) + kLineEnd;
}

std::filesystem::path BugReportPath(const Paths& folders) {
  std::error_code ec;
  // The error_code overload keeps a desktop that cannot be checked from throwing; it then counts
  // as absent and the home folder is used.
  const bool desktop = !folders.desktopFolder.empty() && std::filesystem::is_directory(folders.desktopFolder, ec);
  return (desktop ? folders.desktopFolder : folders.homeFolder) / kBugReportFileName;
}

void ReportBug(Core& core) {
  Host& host = core.host;
  clsEngine& engine = *core.engine;
  const std::filesystem::path path = BugReportPath(host.Folders());
  if (IsReadOnly(path)) {
    engine.ShowMessage("Sorry, " + path.string() + " is read-only so we are unable to save this badhand!");
    return;
  }
  const std::string contact = SupportContact(host.Settings());
  // The text is built once, so the file and the clipboard get identical copies.
  const std::string report = BugReportText(WriteSavedGame(FillSavedGame(core, path.string())), contact);
  // A file that cannot be written still leaves the report on the clipboard.
  WriteTextFile(path, report);
  host.SetClipboardText(report);
  host.OpenDocument(path.string());
  engine.Pause(-1, kOpenSeconds);
  engine.ShowMessage(ThanksText(contact));
}

void ReportBugCommand(Core& core) {
  // Short-circuit: when the table already holds an error text, the confirmation box is never
  // shown.
  if (core.table->m_strReportError.empty() &&
      core.engine->ShowMessage(kConfirmText, kButtonsOkCancel, kConfirmCaption) != kAnswerOk)
    return;
  ReportBug(core);
}

}  // namespace fh
