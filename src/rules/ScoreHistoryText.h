#pragma once
// The game's score history as one text of fixed-width columns: the start
// scores, each completed hand's points and the totals.
#include <string>

#include "rules/Scorecard.h"

namespace fh {

// The text centred in `width` characters: a shorter one gets half the room
// in blanks before it and is padded to the width, a longer one is cut.
std::string CentreField(const std::string& text, int width);

// Cutthroat: a column per playing seat; partnership: a column per side.
// Lines end with CR LF.
std::string ScoreHistoryText(const clsScorecard& scores, const SeatRoster& seats, const SeatNames& names);

}  // namespace fh
