#pragma once
// The names of the seated players, as the score card writes them into its texts.
#include "players/Player.h"
#include "rules/Scorecard.h"

namespace fh {

inline SeatNames PlayerNames(const clsPlayer& players) {
  return {players.GetName(kSouth), players.GetName(kWest), players.GetName(kNorth), players.GetName(kEast)};
}

}  // namespace fh
