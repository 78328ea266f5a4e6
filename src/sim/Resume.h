#pragma once
// A saved game the tool goes on with. The file is read and tried on a
// scratch game before anything is played, so that a file that cannot be
// loaded stops the tool before a log is written; the running game restores
// it again as its first deal starts, where the hand loop takes it up.
#include <optional>
#include <string>

#include "records/SavedGame.h"

namespace fh {

class Core;

namespace sim {

struct Resumable {
  std::optional<SavedGame> game;  // set when the file restores
  std::string error;              // why it does not, one line
  std::string variation;          // the variation its rules make
};

// Reads the saved game at `path` and restores it into a scratch game set
// up with `variation` and `optionString`: the rules of a file that names
// none.
Resumable ReadResumable(const std::string& path, int variation, const std::string& optionString);

// Restores `game` into the running game as a deal starts. "" when
// restored, else why not. `handInProgress` tells whether the restored hand
// is the one played now; a scored hand or a finished game leaves the next
// deal to the hand loop.
std::string RestoreAtDeal(Core& core, const SavedGame& game, bool& handInProgress);

}  // namespace sim
}  // namespace fh
