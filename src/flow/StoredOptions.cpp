#include "flow/StoredOptions.h"

#include "flow/Core.h"
#include "flow/Engine.h"
#include "options/Opts.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "players/Player.h"

namespace fh {
namespace {

constexpr const char* kGameOptionsSection = "Game Options";
constexpr const char* kOptionsSuffix = "-Opts";
// The cached preset name goes with the rules it names.
constexpr const char* kPresetNameEntry = ",VarName:";

}  // namespace

std::string StoredOptionsKey(const std::string& playerName) { return playerName + kOptionsSuffix; }

void StoreGameOptions(Core& core) {
  // The tutorial plays with rules of its own, not the player's.
  if (core.engine->m_iTutorialStep != 0) return;
  clsOpts& opts = *core.opts;
  const std::string keys = opts.GetGameOpts() + "," + opts.GetScoringOpts() + kPresetNameEntry;
  core.host.Settings().SaveSetting(kGameOptionsSection, StoredOptionsKey(core.player->GetMyOfflineName()),
                                   opts.GetOptsString(keys, false));
}

void ApplyStoredGameOptions(Core& core) {
  const std::string stored =
      core.host.Settings().GetSetting(kGameOptionsSection, StoredOptionsKey(core.player->GetMyOfflineName()));
  if (!stored.empty()) core.opts->SetOptsString(stored);
}

}  // namespace fh
