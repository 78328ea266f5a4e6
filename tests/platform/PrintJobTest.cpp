// How a text file is laid out on the printer's pages.
#include <gtest/gtest.h>

#include "platform/core/PrintJob.h"

namespace fh {
namespace {

TEST(PrintJob, LineFeedsEndLinesAndTheMarkEndsPages) {
  const struct {
    const char* text;
    std::vector<PrintedPage> pages;
  } cases[] = {
      {"", {{}}},
      {"one\r\ntwo\r\n", {{"one", "two"}}},
      {"one\n\nthree\n", {{"one", "", "three"}}},
      // The mark ends its line with "=" and starts a new page.
      {"one\r\ntwo^three\r\n", {{"one", "two="}, {"three"}}},
      {"^^x\n", {{"="}, {"="}, {"x"}}},
      // A page break at the end leaves no blank page; a last line needs no line feed.
      {"one^", {{"one="}}},
      {"one\r\nlast", {{"one", "last"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(PagesOfText(c.text), c.pages) << c.text;
}

}  // namespace
}  // namespace fh
