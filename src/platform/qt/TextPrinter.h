#pragma once
// Pages of text on a printer, or in a PDF file, in the printout's
// fixed-width font.
#include <QPrinter>
#include <vector>

#include "platform/core/PrintJob.h"

namespace fh {

// Each page starts on a new sheet, and a page with more lines than a sheet
// holds goes on over further sheets. False when the printer cannot be
// started or cannot add a sheet.
bool PrintTextPages(const std::vector<PrintedPage>& pages, QPrinter& printer);

}  // namespace fh
