#include "platform/core/PrintJob.h"

namespace fh {

namespace {
// What the page-break mark leaves at the end of its page's last line.
constexpr const char* kPageEndText = "=";
}  // namespace

std::vector<PrintedPage> PagesOfText(std::string_view text) {
  std::vector<PrintedPage> pages(1);
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      pages.back().push_back(std::move(line));
      line.clear();
    } else if (c == kPageBreakMark) {
      pages.back().push_back(line + kPageEndText);
      line.clear();
      pages.emplace_back();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) pages.back().push_back(line);
  // A text that ends with a page break leaves no blank sheet behind.
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace fh
