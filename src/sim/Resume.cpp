#include "sim/Resume.h"

#include "flow/Core.h"
#include "flow/SavedGames.h"
#include "options/Opts.h"
#include "platform/core/HeadlessHost.h"
#include "players/Player.h"
#include "rules/Scorecard.h"

namespace fh::sim {
namespace {

// The reasons are shown on one line of the tool's output.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

Resumable ReadResumable(const std::string& path, int variation, const std::string& optionString) {
  Resumable resumable;
  SavedGameReading reading = ReadSavedGameFile(path);
  if (!reading.game) {
    resumable.error = OneLine(reading.error);
    return resumable;
  }
  HeadlessHost host;
  Core scratch(host);
  scratch.CreateAll();
  scratch.scorecard->SetVariation(variation, false);
  scratch.opts->SetOptsString(optionString);
  if (const std::string error = RestoreSavedGame(scratch, *reading.game); !error.empty()) {
    resumable.error = OneLine(error);
    return resumable;
  }
  resumable.variation = scratch.scorecard->GetVariationNameString();
  resumable.game = std::move(reading.game);
  return resumable;
}

std::string RestoreAtDeal(Core& core, const SavedGame& game, bool& handInProgress) {
  handInProgress = false;
  if (std::string error = RestoreSavedGame(core, game); !error.empty()) return OneLine(error);
  handInProgress = game.after == SavedScoreAfter::None;
  // The deal after a scored hand passes to the next dealer, as it does when
  // the game starts from the file; here the deal under way keeps its dealer.
  if (game.after == SavedScoreAfter::Hand) core.player->SetDealer(core.player->NextPlayer(core.player->GetDealer()));
  return "";
}

}  // namespace fh::sim
