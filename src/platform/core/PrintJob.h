#pragma once
// A text for the printer: its pages of lines, set in a fixed-width font.
#include <string>
#include <string_view>
#include <vector>

namespace fh {

using PrintedPage = std::vector<std::string>;

struct PrintJob {
  std::vector<PrintedPage> pages;
  // Where the printout goes as a PDF file when the system has no printer.
  std::string pdfFile;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// The character that ends a page in a printed text file.
inline constexpr char kPageBreakMark = '^';

// The pages of a text file as it is printed: a line feed ends a line, the
// page-break mark ends the line with "=" and starts a new page. Carriage
// returns are dropped; a last line without a line feed is printed too, a
// page break at the very end adds no blank page.
std::vector<PrintedPage> PagesOfText(std::string_view text);

}  // namespace fh
