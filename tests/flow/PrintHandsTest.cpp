// The printout of the hands: the game saved to the print file, that file's
// pages sent to the printer, and the messages and status bar around it.
#include <gtest/gtest.h>

#include "GameInProgress.h"
#include "flow/Printout.h"
#include "platform/core/Files.h"
#include "records/SavedGame.h"

namespace fh::test {
namespace {

// These texts are compared whole with EXPECT_EQ, so they must match the shown messages character
// for character, double spaces included.
constexpr const char* kAsk = "Do you want to print the current hands to the printer?";
constexpr const char* kSent = "A summary of the current hands and the play history so far has been sent to the printer.";
constexpr const char* kProblem = "I am having problems printing.  Is the printer connected and ready?  Aborting print.";

class PrintHandsTest : public GameInProgress {
 protected:
  // The print step writes the game here before printing. Tests read it back or check that it was
  // never made.
  fs::path PrintFile() const { return host.Folders().installFolder / "SaveGame" / "Five Hundred" / "printhand.txt"; }
};

TEST_F(PrintHandsTest, TheSavedGameOfTheHandInPlayIsPrinted) {
  // Printing in the third trick means two tricks are complete and a third is under way when the
  // game is saved.
  ActInThirdTrick([&] {
    // The status bar is set just before printing, to check that the print leaves it as it found
    // it.
    table().SetStatbarText("before");
    PrintHands(core);
  });
  std::string saved;
  ASSERT_TRUE(ReadTextFile(PrintFile(), saved));
  ASSERT_EQ(host.printJobs.size(), 1u);
  // The printer is sent the pages of the saved file's own text.
  EXPECT_EQ(host.printJobs[0].pages, PagesOfText(saved));
  // The print job also names a PDF file beside the print file, in the same folder.
  EXPECT_EQ(host.printJobs[0].pdfFile, (PrintFile().parent_path() / "printhand.pdf").string());
  // The hands and the two tricks played so far.
  const SavedGameReading reading = ReadSavedGameFile(PrintFile().string());
  ASSERT_TRUE(reading.game) << reading.error;
  EXPECT_EQ(reading.game->tricks.size(), 2u);
  EXPECT_EQ(host.messages, (std::vector<std::string>{kAsk, kSent}));
  EXPECT_EQ(table().GetStatbarText(), "before");
}

TEST_F(PrintHandsTest, NoMeansNoPrintout) {
  // With the first question answered No, nothing is written at all. That shows the question comes
  // before the game is saved to the file.
  host.messageAnswers = {kAnswerNo};
  PrintHands(core);
  EXPECT_TRUE(host.printJobs.empty());
  EXPECT_FALSE(fs::exists(PrintFile()));
  EXPECT_EQ(host.messages, std::vector<std::string>{kAsk});
}

TEST_F(PrintHandsTest, APrinterProblemIsToldAndACancelIsNot) {
  const struct {
    PrintOutcome outcome;
    std::vector<std::string> messages;
  } cases[] = {
      {PrintOutcome::Printed, {kAsk, kSent}},
      {PrintOutcome::Failed, {kAsk, kProblem}},
      {PrintOutcome::Cancelled, {kAsk}},
  };
  // One fixture serves all three cases. The messages are cleared for each case, and the host's
  // print outcome decides how that print ends.
  for (const auto& c : cases) {
    host.messages.clear();
    host.printOutcome = c.outcome;
    PrintHands(core);
    EXPECT_EQ(host.messages, c.messages);
  }
}

TEST_F(PrintHandsTest, AFileThatCannotBeReadIsAPrinterProblem) {
  // PrintTextFile asks no question. A file that cannot be read fails before any print job is made
  // and shows only the printer problem.
  EXPECT_EQ(PrintTextFile(core, (host.Folders().installFolder / "missing.txt").string()), PrintOutcome::Failed);
  EXPECT_TRUE(host.printJobs.empty());
  EXPECT_EQ(host.messages, std::vector<std::string>{kProblem});
}

}  // namespace
}  // namespace fh::test
