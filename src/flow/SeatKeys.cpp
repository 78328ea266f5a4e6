#include "flow/SeatKeys.h"

#include <cctype>

#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/Difficulty.h"
#include "options/Opts.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"

namespace fh {
namespace {

struct SeatKey {
  const char* key;
  int seat;
};
constexpr SeatKey kSeatKeys[] = {{"N", kNorth}, {"W", kWest}, {"E", kEast}};

// A seat entry that carries levels is at least this long ("A-0(S0M0P0A0)"
// is longer; "Hugo-4" is not).
constexpr size_t kShortestEntryWithLevels = 8;
// Levels after the personality number that stand for a taken-over seat.
constexpr char kUnranked = 'N';

bool StartsWithDigit(const std::string& text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
}

}  // namespace

void ApplySeatEntry(Core& core, int seat, const std::string& value) {
  clsBot& bot = *core.bot;
  clsPlayer& players = *core.player;
  std::string name = value;
  std::string levels;
  int pers = kNone;
  const size_t dash = value.rfind('-');
  if (dash != std::string::npos) {
    name = value.substr(0, dash);
    levels = value.substr(dash + 1);
    if (StartsWithDigit(levels)) pers = static_cast<int>(ToLong(levels));
  } else if (StartsWithDigit(value) && value.find('(') != std::string::npos) {
    pers = static_cast<int>(ToLong(value));
    name.clear();
  }
  if (!clsBot::Valid(pers)) pers = kNone;
  if (name.empty() && pers != kNone) name = bot.GetName(pers);
  if (name.empty()) return;

  const bool sameName = players.GetName(seat) == name;
  const bool samePers = pers == kNone || players.GetStyle(seat) == pers;
  if (!sameName || !samePers) {
    // The number decides the personality even when the name is not one of theirs.
    players.m_iForcedStyle = pers;
    SetAIPlayer(core, seat, name);
    // A taken-over seat only notes its old style and leaves the forced style unused.
    players.m_iForcedStyle = kNone;
  }
  if (pers != kNone && value.size() >= kShortestEntryWithLevels && !levels.empty() && levels[0] != kUnranked)
    bot.ReadRosterLevels(pers, value);
}

std::string ReadSeatEntry(Core& core, int seat) {
  const int style = core.player->GetStyle(seat);
  // A seat with no personality yet is written by name alone: its negative
  // style number would read back as part of the name.
  if (!clsBot::Valid(style) && style != kStyleTakenOver) return core.player->GetName(seat);
  return core.player->GetName(seat) + "-" + ReplaceAll(core.bot->DumpStats(style, true), ",", "");
}

void RegisterSeatKeys(Core& core) {
  for (const SeatKey& entry : kSeatKeys) {
    const int seat = entry.seat;
    core.opts->RegisterKey(entry.key, {[&core, seat](const std::string& v) { ApplySeatEntry(core, seat, v); },
                                       [&core, seat] { return ReadSeatEntry(core, seat); }});
  }
}

}  // namespace fh
