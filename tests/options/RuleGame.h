#pragma once
// Options that own the rule keys, on the objects those keys act on: the
// contract record, the hands, the seat register and the score card, built on
// one settings store and one play phase and bound to each other as the game
// binds them. Nothing above the options is made.
#include "cards/Hand.h"
#include "cards/PlayPhase.h"
#include "options/Opts.h"
#include "options/RuleKeys.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/core/Paths.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::test {

// Members come in the order they are built: each refers only to those above it.
struct RuleGame {
  RuleGame() {
    trickcard.UseSeats(player);
    trickcard.UseHands(hand);
    trickcard.UseRules(scorecard);
    hand.UseSeatRoster(player);
    hand.UseDeckRules(scorecard);
    player.UseScorecard(scorecard);
    RegisterRuleKeys(opts, scorecard, trickcard, player);
  }
  RuleGame(const RuleGame&) = delete;
  RuleGame& operator=(const RuleGame&) = delete;

  MemorySettingsStore settings;
  Paths folders;
  PlayPhase phase;
  clsTrickcard trickcard{phase};
  clsHand hand{trickcard, phase};
  clsPlayer player{phase, settings, folders};
  clsScorecard scorecard{trickcard, player};
  clsOpts opts{settings, phase};
};

}  // namespace fh::test
