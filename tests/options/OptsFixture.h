#pragma once
// Options on a settings store in memory, with a stand-in owner for the keys
// whose real owners (window, sound, skins) are not part of these tests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cards/PlayPhase.h"
#include "options/Opts.h"
#include "options/RuleKeys.h"
#include "platform/core/MemorySettingsStore.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "support/CoreFixture.h"

namespace fh::test {

// Keeps the values of the keys it owns and logs every write.
class StandInOwner {
 public:
  void Own(clsOpts& opts, const std::string& key, const std::string& initial) {
    values[key] = initial;
    opts.RegisterKey(key, {[this, key](const std::string& v) {
                             values[key] = v;
                             writes.push_back(key + "=" + v);
                           },
                           [this, key] { return values[key]; }});
  }
  // Owns every key of an option string, starting at its value there.
  void OwnAll(clsOpts& opts, const std::string& options) {
    for (const OptionEntry& entry : ParseOptionEntries(options)) Own(opts, entry.key, entry.value);
  }

  std::map<std::string, std::string> values;
  std::vector<std::string> writes;
};

class OptsFixture : public ::testing::Test {
 protected:
  MemorySettingsStore settings;
  PlayPhase phase;
  clsOpts opts{settings, phase};
  StandInOwner owner;
};

// A whole game whose options own the rule keys.
class RuleOptsFixture : public CoreFixture {
 protected:
  RuleOptsFixture() : opts(*core.opts), rules(*core.scorecard) {
    RegisterRuleKeys(opts, rules, *core.trickcard, *core.player);
  }
  clsOpts& opts;
  clsScorecard& rules;
  StandInOwner owner;
};

}  // namespace fh::test
