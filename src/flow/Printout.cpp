/*
 * Prints the current hands by saving the game as text to a fixed file under the writable folder,
 * then sending that file's pages to the host with a PDF path beside it. PrintHands asks first,
 * shows a status message, and then restores the earlier status-bar text whatever the outcome.
 */
#include "flow/Printout.h"

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"

namespace fh {
namespace {
constexpr const char* kPrintFileName = "printhand.txt";
constexpr const char* kPdfExtension = ".pdf";
constexpr const char* kPrintProblem =
    "I am having problems printing.  Is the printer connected and ready?  Aborting print.";
}  // namespace

std::filesystem::path PrintFilePath(const Paths& folders) {
  return folders.WritableFolder() / "SaveGame" / "Five Hundred" / kPrintFileName;
}

PrintOutcome PrintTextFile(Core& core, const std::string& path) {
  PrintOutcome outcome = PrintOutcome::Failed;
  std::string text;
  if (ReadTextFile(path, text)) {
    // The PDF path is the text path with its extension replaced, so printhand.txt becomes
    // printhand.pdf in the same folder.
    const std::string pdfFile = std::filesystem::path(path).replace_extension(kPdfExtension).string();
    outcome = core.host.PrintPages({PagesOfText(text), pdfFile});
  }
  // A failed read and a failed print both end here, so the player gets the same message for
  // either.
  if (outcome == PrintOutcome::Failed)
    core.engine->ShowMessage(kPrintProblem);
  return outcome;
}

void PrintHands(Core& core) {
  clsEngine& engine = *core.engine;
  clsTable& table = *core.table;
  if (!engine.Confirm("Do you want to print the current hands to the printer?")) return;
  const std::string statbar = table.GetStatbarText();
  table.SetStatbarText("Printing hands to printer...");
  const std::string path = PrintFilePath(core.host.Folders()).string();
  PrintOutcome outcome = PrintOutcome::Failed;
  // SaveGameFile returns error text; only an empty result leads to printing, and a failed save
  // shows the same printer message.
  if (SaveGameFile(core, path).empty())
    outcome = PrintTextFile(core, path);
  else
    engine.ShowMessage(kPrintProblem);
  table.SetStatbarText(statbar);
  // Only the Printed outcome is announced here; other successful outcomes show nothing.
  if (outcome == PrintOutcome::Printed)
    engine.ShowMessage("A summary of the current hands and the play history so far has been sent to the printer.");
}

}  // namespace fh
