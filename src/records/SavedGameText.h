#pragma once
// The lines of a saved-game text as the reader sees them, whatever way the
// text travelled: saved by the program, pasted into an e-mail (quote marks,
// other line ends) or onto a web page (line-break tags, entities, markup).
#include <string>
#include <string_view>
#include <vector>

namespace fh {

struct PageLines {
  // The non-empty lines, without leading quote marks and blanks or trailing
  // blanks; tabs and no-break spaces are blanks.
  std::vector<std::string> lines;
  // Why the text cannot be a saved game (too large, binary, a line too
  // long); "" when the lines were read.
  std::string error;
};

PageLines PageLinesOf(std::string_view text);

}  // namespace fh
