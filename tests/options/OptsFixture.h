#pragma once
// Options on a settings store in memory, with a stand-in owner for the keys
// whose real owners (window, sound, skins) are not part of these tests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RuleGame.h"
#include "cards/PlayPhase.h"
#include "options/Opts.h"
#include "platform/core/MemorySettingsStore.h"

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

// Options that own the rule keys.
class RuleOptsFixture : public ::testing::Test {
 protected:
  RuleGame game;
  clsOpts& opts = game.opts;
  clsScorecard& rules = game.scorecard;
  StandInOwner owner;
};

}  // namespace fh::test
