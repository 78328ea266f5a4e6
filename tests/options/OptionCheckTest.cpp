// The check of an option string a user typed: the first entry that applying
// would skip or misread, and everything the program itself writes passes.
#include <gtest/gtest.h>

#include <string>

#include "OptsFixture.h"
#include "options/OptionCheck.h"
#include "platform/core/TextUtil.h"

namespace fh::test {
namespace {

// opts() reaches the options held by the fixture's game, so the checks use that object's keys and
// accepted values.
class OptionCheckTest : public RuleOptsFixture {
 protected:
  clsOpts& opts() { return game.opts; }
};

struct CheckCase {
  const char* options;
  const char* badEntry;  // "" when the string is fine
  const char* reason;    // a part of the reason given
};

TEST_F(OptionCheckTest, FindsTheFirstBadEntry) {
  // The first six strings must pass: empty pieces, "*Opts:", flag spellings like true, F or -1,
  // and free text. The other strings report only their first bad entry, judged exactly as typed.
  // "rb:H" is unknown even though RB exists, "Foo:1" is reported before the later "RB:X", and
  // "RB:X" is caught after a valid RB:H.
  const CheckCase cases[] = {
      {"BM:1,Ink:Y,Redeal:IF,RB:H,DJ:L,8S:Y", "", ""},
      {"", "", ""},
      {"*Opts:,RB:E,,BM:3T,", "", ""},
      {",Players:3,CDj:32+1,Team:N", "", ""},
      {"CDj:44,Mis:Both Always,Mis:6,G:500+25,Hands:8,Neg:-300,MSD:-2,JkSuit:-2", "", ""},
      {"Aus:true,Am:F,NT:n,M7:-1,S:0,L:T,VarName:My rules,Bid:anything", "", ""},
      {"RB:H,RB:X,BM:4", "RB:X", "N, H, E"},
      {"BM:2", "BM:2", "1, 3S, 3T"},
      {"Foo:1,RB:X", "Foo:1", "unknown key"},
      {"rb:H", "rb:H", "unknown key"},
      {"RB:H,Ink", "Ink", "\":\""},
      {":Y", ":Y", "\":\""},
      {"RB:", "RB:", "no value"},
      {"8S:maybe", "8S:maybe", "Y or N"},
      {"Players:2", "Players:2", "3 or 4"},
      {"CD:40", "CD:40", "32, 42 or 44"},
      {"CDj:44+3", "CDj:44+3", "44+2"},
      {"Jk:3", "Jk:3", "0, 1 or 2"},
      {"Hands:ten", "Hands:ten", "whole number"},
      {"PFT:10.5", "PFT:10.5", "whole number"},
      {"G:0", "G:0", "game end score"},
      {"G:121", "G:121", "121"},
      {"G:500+x", "G:500+x", "handicap"},
      {"Mis:9", "Mis:9", "Open After 8"},
      {"DJ:Y", "DJ:Y", "Never, A, L"},
      {"Redeal:IS", "Redeal:IS", "None, I, F, IF, S"},
      {"RRd:Laps+Slams", "RRd:Laps+Slams", "None, Laps, Slams, Both"},
      {"GameVar:British", "GameVar:British", "Aus, Am, Cut, Canadian"},
  };
  for (const CheckCase& c : cases) {
    const auto fault = FindBadOption(opts(), c.options);
    // An empty expected entry means no fault should be found at all.
    if (!*c.badEntry) {
      EXPECT_FALSE(fault) << c.options << ": " << fault->entry << " " << fault->reason;
      continue;
    }
    ASSERT_TRUE(fault) << c.options;
    EXPECT_EQ(fault->entry, c.badEntry) << c.options;
    // Only part of the reason is compared, so its wording around the listed values may change.
    EXPECT_NE(fault->reason.find(c.reason), std::string::npos) << c.options << ": " << fault->reason;
  }
}

TEST_F(OptionCheckTest, WhatTheProgramWritesPasses) {
  // Everything the program builds itself must pass: the two rule groups, and their readback from
  // GetOptsString before and after SetOptsString changes one value of each kind.
  const std::string rules = opts().GetGameOpts() + "," + opts().GetScoringOpts();
  EXPECT_FALSE(FindBadOption(opts(), rules));
  // The rules read back, at the defaults and after a change of each kind.
  EXPECT_FALSE(FindBadOption(opts(), opts().GetOptsString(rules, false)));
  opts().SetOptsString("Mis:3,Redeal:S,RRd:Both,DJ:A,CDj:44+2,G:300+50,Players:3");
  EXPECT_FALSE(FindBadOption(opts(), opts().GetOptsString(rules + ",G:0+0,Hcap:0", false)));
  // The built-in presets.
  for (const std::string& name : Split(opts().GetPresetNames(false), '`')) {
    if (name.empty()) continue;
    const auto fault = FindBadOption(opts(), opts().GetPresetOpts(name));
    EXPECT_FALSE(fault) << name << ": " << fault->entry << " " << fault->reason;
  }
}

}  // namespace
}  // namespace fh::test
