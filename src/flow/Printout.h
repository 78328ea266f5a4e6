#pragma once
// The printout of the current hands and the play history so far: the game
// saved as text to "SaveGame/Five Hundred/printhand.txt" in the folder the
// program writes in, and that file printed.
#include <filesystem>
#include <string>

#include "platform/core/PrintJob.h"

namespace fh {

class Core;
struct Paths;

std::filesystem::path PrintFilePath(const Paths& folders);

// Prints a text file page by page (see PagesOfText); without a printer it
// becomes a PDF file beside it. A failure is told to the player.
PrintOutcome PrintTextFile(Core& core, const std::string& path);

// The command "Print hands...": asks first, shows what it does in the status
// bar, and says when the printout went to the printer.
void PrintHands(Core& core);

}  // namespace fh
