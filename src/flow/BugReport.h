#pragma once
// The bug report: the current game saved as text, inside a short letter to
// the program's support, written to "badhand.txt" on the user's desktop, put
// on the clipboard and opened for the user.
#include <filesystem>
#include <string>

namespace fh {

class Core;
class SettingsStore;
struct Paths;

inline constexpr const char* kBugReportFileName = "badhand.txt";

// Where reports are to be sent: a settings-store value, so that whoever
// ships the program names its own address.
inline constexpr const char* kSupportSection = "Support";
inline constexpr const char* kSupportContactKey = "Contact";
inline constexpr const char* kDefaultSupportContact = "support@fivehundred.example.org";
std::string SupportContact(const SettingsStore& settings);

// The report's text around a saved game's text, trimmed, with one line end
// after it.
std::string BugReportText(const std::string& savedGame, const std::string& supportContact);

// "badhand.txt" on the desktop; in the home folder when there is no desktop
// folder.
std::filesystem::path BugReportPath(const Paths& folders);

// Writes the report of the current game, puts it on the clipboard, opens it
// and thanks the player. A read-only report file is left as it is and the
// player is told so.
void ReportBug(Core& core);

// The command "Report a bug or bad play...": the player confirms first,
// unless the game left an error to report.
void ReportBugCommand(Core& core);

}  // namespace fh
