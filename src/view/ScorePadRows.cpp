/*
 * Works out the score pad's rows from the scorecard's team setting and the seats in play;
 * ScorePadSeatAt maps a click height back to a seat through the same rows, so drawing and
 * hit-testing agree.
 */
#include "view/ScorePadRows.h"

#include "cards/Vocabulary.h"
#include "flow/Core.h"
#include "players/Player.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {
// The first line's top and the distance between lines, unscaled.
constexpr int kFirstLineTop = 30;
constexpr int kLineStep = 18;

int Scaled(int v, float s) { return static_cast<int>(v * s + 0.5); }
}  // namespace

std::vector<std::pair<int, int>> ScorePadRows(const Core& core, float drawScale) {
  std::vector<std::pair<int, int>> rows;
  auto line = [drawScale](int i) { return Scaled(kFirstLineTop + kLineStep * i, drawScale); };
  if (core.scorecard && core.scorecard->m_flgIsTeams) {
    const int order[kSeatCount] = {kSouth, kNorth, kWest, kEast};
    for (int i = 0; i < kSeatCount; ++i) rows.push_back({order[i], line(i)});
    return rows;
  }
  int i = 0;
  for (int seat = kSouth; seat < kSeatCount; ++seat) {
    // Seats not playing get no row, and i counts only the rows made, so the lines stay evenly
    // spaced.
    if (core.player && core.player->IsNotPlaying(seat)) continue;
    rows.push_back({seat, line(i++)});
  }
  return rows;
}

int ScorePadSeatAt(const Core& core, float drawScale, int yInPad) {
  const auto rows = ScorePadRows(core, drawScale);
  if (rows.empty()) return kNone;
  int seat = rows.front().first;
  // Tops rise row by row, so the last one not below yInPad wins: at scale 1, y = 50 against tops
  // 30, 48, 66 picks the second.
  for (const auto& [rowSeat, top] : rows)
    if (top <= yInPad) seat = rowSeat;
  return seat;
}

std::string ScorePadDetailsCaption(const Core& core, int seat) {
  return "Show Details for " + (core.player ? core.player->GetName(seat) : std::string());
}

}  // namespace fh
