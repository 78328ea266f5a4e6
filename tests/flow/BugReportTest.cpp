// The bug report: its text around the saved game, where it is written, and
// the clipboard, the opened document and the messages around it.
#include <gtest/gtest.h>

#include "GameInProgress.h"
#include "flow/BugReport.h"
#include "flow/SavedGames.h"
#include "platform/core/Files.h"
#include "records/SavedGame.h"

namespace fh::test {
namespace {

// The question ReportBugCommand shows before it writes anything. Two tests compare it verbatim, so
// it must match the command's text exactly.
constexpr const char* kAsk =
    "Did you wish to report a bug or a bad play in the current hand?  If so, press Ok.  If you didn't mean to do "
    "this, click Cancel to cancel the report.";

// Splits only on "\r\n". A text ending in "\r\n" gives a last empty element: "a\r\nb\r\n" becomes
// {"a", "b", ""}, and an empty text becomes {""}.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(text.substr(from, end - from));
  lines.push_back(text.substr(from));
  return lines;
}

// The bool from ReadTextFile is not checked. Callers compare whatever it left in text.
std::string FileText(const fs::path& file) {
  std::string text;
  ReadTextFile(file, text);
  return text;
}

// Points the host's desktop and home folders at fresh scratch folders, so each test finds only its
// own badhand.txt.
class BugReport : public GameInProgress {
 protected:
  // desktop and home are initialised by their member initialisers before this body runs, so the
  // paths exist when they are assigned.
  BugReport() {
    host.MutableFolders().desktopFolder = desktop;
    host.MutableFolders().homeFolder = home;
  }
  const fs::path desktop = FreshFolder("Desktop");
  const fs::path home = FreshFolder("home");
};

TEST_F(BugReport, TheReportOfAGameInProgressWrapsItsSavedGame) {
  std::string savedGame;
  // The report is made during the third trick, so the saved game carries play history.
  // WriteSavedGame on the same fill gives the text the report is expected to embed.
  ActInThirdTrick([&] {
    ReportBugCommand(core);
    savedGame = WriteSavedGame(FillSavedGame(core, (desktop / "badhand.txt").string()));
  });
  const std::string report = FileText(desktop / "badhand.txt");
  const std::string rule(65, '-');
  std::vector<std::string> expected = {
      "To report a bug, please email this file to support@fivehundred.example.org (paste or attach).",
      "This allows us to recreate your exact game state and options to recreate a problem or poor play.",
      "Example: Tomas's Left Bower beat my Right Bower in round 2.",
      rule,
      "BUG REPORT: <**PLEASE INSERT A DETAILED EXPLANATION OF THE PROBLEM HERE!**>",
      "",
      rule,
  };
  // The saved game's own lines, split the same way as the report's, so the two can be compared
  // line by line.
  std::vector<std::string> game = LinesOf(savedGame);
  // The saved game ends in empty lines; the report is trimmed to one line end.
  while (game.back().empty()) game.pop_back();
  expected.insert(expected.end(), game.begin(), game.end());
  // The report ends in one "\r\n" after the game, which LinesOf turns into a final empty line.
  expected.push_back("");
  const std::vector<std::string> lines = LinesOf(report);
  // The counts are checked first, so the loop below never indexes past either vector.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    // The saved game's title carries the time it was written.
    if (i == 7) EXPECT_NE(lines[i].find("-* FIVE HUNDRED "), std::string::npos);
    else EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }

  // The clipboard must hold the report byte for byte, not just its lines.
  EXPECT_EQ(host.clipboard, report);
  EXPECT_EQ(host.openedDocuments, std::vector<std::string>{(desktop / "badhand.txt").string()});
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0], kAsk);
  EXPECT_EQ(host.messages[1],
            "Thank you for helping us improve Five Hundred.  A text file containing the game play history and your "
            "options has been placed on your desktop and has also been copied on your system clipboard.  If you "
            "want to report this, 'Paste' or attach this file in your email program, add a detailed explanation, "
            "and email it to support@fivehundred.example.org  Thanks for your help!");
}

TEST_F(BugReport, TheSupportContactIsASetting) {
  // One setting changes the address in the file's first line and in the thank-you message.
  host.Settings().SaveSetting("Support", "Contact", "help@cards.test");
  // ReportBug is called directly, not through the command, so no question comes first.
  ReportBug(core);
  EXPECT_EQ(LinesOf(FileText(desktop / "badhand.txt"))[0],
            "To report a bug, please email this file to help@cards.test (paste or attach).");
  EXPECT_NE(host.messages.back().find("email it to help@cards.test  Thanks"), std::string::npos);
}

TEST_F(BugReport, WithoutADesktopFolderTheReportGoesHome) {
  // With the desktop folder gone, the report lands in home and that path is the one opened.
  fs::remove(desktop);
  ReportBug(core);
  EXPECT_TRUE(fs::exists(home / "badhand.txt"));
  EXPECT_EQ(host.openedDocuments, std::vector<std::string>{(home / "badhand.txt").string()});
  // An empty desktop path falls back to home in the same way as a missing folder.
  host.MutableFolders().desktopFolder.clear();
  fs::remove(home / "badhand.txt");
  ReportBug(core);
  EXPECT_TRUE(fs::exists(home / "badhand.txt"));
}

TEST_F(BugReport, ASecondReportReplacesTheFirst) {
  const fs::path file = desktop / "badhand.txt";
  // The older text must vanish: a report replaces the file, it does not append to it.
  WriteTextFile(file, "an older report");
  ReportBug(core);
  const std::string first = FileText(file);
  EXPECT_EQ(first.find("an older report"), std::string::npos);
  // The clipboard is cleared so that the check below proves the second report filled it again.
  host.clipboard.clear();
  ReportBug(core);
  EXPECT_EQ(host.clipboard, FileText(file));
  EXPECT_EQ(host.openedDocuments.size(), 2u);
}

TEST_F(BugReport, AReadOnlyReportFileIsLeftAlone) {
  const fs::path file = desktop / "badhand.txt";
  WriteTextFile(file, "kept");
  // A read-only file stops everything: no write, no clipboard, no opened document, and the apology
  // is the only message.
  SetReadOnly(file, true);
  ReportBug(core);
  EXPECT_EQ(FileText(file), "kept");
  EXPECT_TRUE(host.clipboard.empty());
  EXPECT_TRUE(host.openedDocuments.empty());
  EXPECT_EQ(host.messages, std::vector<std::string>{"Sorry, " + file.string() +
                                                    " is read-only so we are unable to save this badhand!"});
}

TEST_F(BugReport, TheCommandAsksFirstUnlessAnErrorIsPending) {
  // The queued Cancel answers the question, so no file is written.
  host.messageAnswers = {kAnswerCancel};
  ReportBugCommand(core);
  EXPECT_EQ(host.messages, std::vector<std::string>{kAsk});
  EXPECT_FALSE(fs::exists(desktop / "badhand.txt"));

  host.messages.clear();
  // With a report error pending, the question is skipped and the only message is the thank-you.
  core.table->m_strReportError = "Ooops!";
  ReportBugCommand(core);
  ASSERT_EQ(host.messages.size(), 1u);
  // rfind with position 0 returning 0 means the message starts with this prefix.
  EXPECT_EQ(host.messages[0].rfind("Thank you for helping us improve", 0), 0u);
  EXPECT_TRUE(fs::exists(desktop / "badhand.txt"));
}

}  // namespace
}  // namespace fh::test
