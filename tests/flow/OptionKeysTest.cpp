// The option keys on the game's own objects, through the real owner: every
// registered key reads back what was applied, the variation's reset goes
// through the option defaults, and the player's game options outlast the run.
#include <gtest/gtest.h>

#include <string>

#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/StoredOptions.h"
#include "flow/Table.h"
#include "options/OptionString.h"
#include "options/Opts.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

// Fixture over CoreFixture whose `core` holds the created objects; opts() and sc() dereference its
// pointers, so they are used only after the fixture has built them.
class OptionKeys : public CoreFixture {
 protected:
  clsOpts& opts() { return *core.opts; }
  clsScorecard& sc() { return *core.scorecard; }
  // Joins the game and scoring option strings with a comma; in the reset test it serves both as
  // the keys to read and, with one trailing comma added, as the expected reading.
  std::string Rules() { return opts().GetGameOpts() + "," + opts().GetScoringOpts(); }
};

// Per group: the registered keys of its defaults, each moved off its default.
struct GroupCase {
  // Label streamed into failure messages only.
  const char* group;
  // Comma-separated key:value pairs, each key set away from its default value.
  const char* moved;
};
// The first two entries are also applied by the variation-reset test, so changing them changes
// what that test starts from; the coverage test requires every registered default key to appear in
// some entry here.
const GroupCase kMovedGroups[] = {
    {"game",
     "*Opts:,Players:3,Team:N,GameVar:Am,Am:Y,Aus:N,Bid:Y,CDj:32+2,CD:32,CH:10,FH:Y,SD:N,S:N,Ink:Y,NT:N,L:Y,"
     "M7:Y,M:N,O8:Y,OM:N,DJ:L,RB:E,BM:3T,Jk:2,JkSuit:1,Redeal:IF,RRd:Laps"},
    {"scoring", "MSD:0,PFT:5,PtOM:400,Neg:-250,SB:100,MWC:N,8S:Y,Hands:20"},
    {"general",
     "D:3,Menu:N,N:Mavis-0(S1M0P0A2),W:Odile-1(S0M2P2A1),E:Bettina-2(S2M2P1A0),De:50,Hlp:2,AP:1,Dl:5,CP:T,SH:Y,SortAlgo:Rank,AT:75,CdPts:Y,CT:N,Confirm:N,HL:N,PA:N,"
     "Prompt:N,CutDeck:N,CB:Y"},
    {"view (the game's part)", "AH:Y,VC:Y,VP:Y,VT:N"},
};

TEST_F(OptionKeys, EveryRegisteredKeyOfEachGroupCoveredByItsCase) {
  // All four default groups in one comma-joined list, the source of the keys that must be covered.
  const std::string defaults = opts().GetGameOpts() + "," + opts().GetScoringOpts() + "," + opts().GetGenOpts() +
                               "," + opts().GetMiscOpts();
  std::string moved;
  // Every moved list gets a comma after it so the last pair of one group does not run into the
  // first of the next.
  for (const GroupCase& c : kMovedGroups) moved += std::string(c.moved) + ",";
  for (const OptionEntry& entry : ParseOptionEntries(defaults)) {
    // Unregistered keys in the defaults are skipped, so only keys the options object accepts need
    // a case.
    if (!opts().IsRegistered(entry.key)) continue;
    EXPECT_TRUE(FindOptionValue(moved, entry.key).has_value()) << entry.key << " has no case";
  }
}

TEST(OptionKeysRoundTrip, EachGroupReadsBackAsApplied) {
  for (const GroupCase& c : kMovedGroups) {
    // A fresh host and core per group, so values applied for one group cannot show up in the next
    // group's reading.
    HeadlessHost host;
    Core core(host);
    core.CreateAll();
    core.opts->SetOptsString(c.moved);
    // The reading equals the applied list plus one trailing comma, so every moved value must
    // survive SetOptsString unchanged.
    EXPECT_EQ(core.opts->GetOptsString(c.moved, false), std::string(c.moved) + ",") << c.group;
  }
}

TEST(OptionKeysRoundTrip, TheDefaultsOfEachGroupReadBackAsTheDefaults) {
  HeadlessHost host;
  Core core(host);
  core.CreateAll();
  clsOpts& opts = *core.opts;
  // Asking before conceding turns conceding points and tricks on.
  const std::string general = ReplaceOptsInString(opts.GetGenOpts(), "CdPts:Y,CT:P");
  // Each group is checked against the options just reset, so a group's reading does not depend on
  // the groups before it.
  for (const std::string& group : {opts.GetGameOpts(), opts.GetScoringOpts(), general, opts.GetMiscOpts()}) {
    opts.ResetOptions("");
    std::string registered;
    for (const OptionEntry& entry : ParseOptionEntries(group))
      if (opts.IsRegistered(entry.key)) registered += entry.key + ":" + entry.value + ",";
    EXPECT_EQ(opts.GetOptsString(registered, false), registered);
  }
}

// SetOpt returns the value as it is stored, which can differ from the input: "2000" for De reads
// back "100", and "1" for SortAlgo reads back "C".
TEST(OptionKeysRoundTrip, ValueForms) {
  const struct {
    const char* key;
    const char* value;
    const char* reads;
  } cases[] = {
      {"De", "2000", "100"},  // 20 seconds is taken for a slip: one second
      {"De", "0", "0"},           {"De", "320", "320"},         {"AT", "0", "0"},
      {"CP", "F", "F"},           {"CP", "N", "N"},             {"CP", "T", "T"},
      {"CT", "P", "P"},           {"CT", "Y", "Y"},             {"Confirm", "Y", "Y"},
      {"SortAlgo", "D", "D"},     {"SortAlgo", "C", "C"},       {"SortAlgo", "S", "S"},
      {"SortAlgo", "Smart", "Smart"}, {"SortAlgo", "Manual", "Manual"}, {"SortAlgo", "1", "C"},
      {"SortAlgo", "9", "9"},     {"Dl", "0", "0"},             {"CombineBids", "Y", "Y"},
      {"*D", "4", "4"},           {"D", "0", "0"},              {"VP/VC", "YN", "YN"},
      {"VP/VC", "NY", "NY"},
  };
  for (const auto& c : cases) {
    // A fresh core per case, so a value rejected or altered by one case cannot carry over into the
    // next.
    HeadlessHost host;
    Core core(host);
    core.CreateAll();
    EXPECT_EQ(core.opts->SetOpt(c.key, c.value), c.reads) << c.key << ":" << c.value;
  }
}

TEST_F(OptionKeys, KeysReachTheirOwners) {
  // One string sets keys that belong to different objects, so each owner is checked afterwards for
  // its own field.
  opts().SetOptsString("De:250,AT:50,CP:T,CT:P,SortAlgo:C,VP/VC:YN,CutDeck:Y,Dl:1,AH:Y,Prompt:N,Hlp:1,VT:N,SH:Y");
  // De:250 gives a delay of 2.5 seconds, that is, the value divided by 100.
  EXPECT_FLOAT_EQ(core.engine->m_sngDelaySecs, 2.5f);
  // AT:50 gives a taunt frequency of 0.5.
  EXPECT_DOUBLE_EQ(core.player->m_fltTauntFrequency, 0.5);
  // CP:T turns on both allowing and confirming practice, and CT:P turns on the concede
  // confirmation together with both concede flags.
  EXPECT_TRUE(core.engine->flgAllowPractice);
  EXPECT_TRUE(core.engine->flgConfirmPractice);
  EXPECT_TRUE(core.engine->m_flgConfirmConcede);
  EXPECT_TRUE(core.engine->flgConcedePoints);
  EXPECT_TRUE(core.engine->flgConcedeTricks);
  // SortAlgo:C reads back from the hand as algorithm 1.
  EXPECT_EQ(core.hand->GetSortHandAlgo(), 1);
  // VP/VC:YN sets viewing the partner's cards on and viewing cards off.
  EXPECT_TRUE(core.hand->m_flgViewPartnersCards);
  EXPECT_FALSE(core.hand->m_flgViewCards);
  EXPECT_TRUE(core.deck->m_flgCutDeck);
  EXPECT_EQ(core.deck->m_iShowDealCards, 1);
  EXPECT_TRUE(core.table->m_flgAutoHintMode);
  EXPECT_FALSE(core.table->m_flgViewPrompt);
  EXPECT_EQ(core.table->m_iHelpStyle, 1);
  EXPECT_FALSE(core.trickcard->m_flgVisible);
  EXPECT_TRUE(sc().m_flgSortHigh);
}

TEST_F(OptionKeys, ANewLevelSeatsItsOpponentsAndTheLevelInForceChangesNothing) {
  // The three opponents' names joined together give a fingerprint of who is seated.
  const std::string seated = core.player->GetName(1) + core.player->GetName(2) + core.player->GetName(3);
  // Setting the difficulty already in force must leave the seated names as they were.
  opts().SetOpt("D", std::to_string(core.table->m_iDifficulty));
  EXPECT_EQ(core.player->GetName(1) + core.player->GetName(2) + core.player->GetName(3), seated);
  opts().SetOpt("D", "4");
  EXPECT_EQ(core.table->m_iDifficulty, 4);
  // Level 4 must seat different opponents, so at least one of the three names changes.
  EXPECT_NE(core.player->GetName(1) + core.player->GetName(2) + core.player->GetName(3), seated);
}

// The rules a variation starts from are the option defaults.
TEST_F(OptionKeys, ResetVariationGivesTheDefaultRulesAndKeepsTheHandicap) {
  // Moves every game and scoring key off its default, then sets handicap and game end score, which
  // the reset must keep.
  opts().SetOptsString(kMovedGroups[0].moved);
  opts().SetOptsString(kMovedGroups[1].moved);
  opts().SetOptsString("Hcap:40,G:300");
  sc().ResetVariation();
  // After the reset every rules key reads back its default value.
  EXPECT_EQ(opts().GetOptsString(Rules(), false), Rules() + ",");
  EXPECT_EQ(sc().m_iHandicapPoints, 40);
  EXPECT_EQ(sc().m_iGameEndScore, 300);
  // The defaults leave North playing and no joker suit set.
  EXPECT_FALSE(core.player->IsNotPlaying(kNorth));
  EXPECT_EQ(core.trickcard->m_iJokerSuit, kNone);
}

TEST_F(OptionKeys, NamedVariationsStartFromTheDefaultRules) {
  struct Case {
    int number;
    std::string name;
    bool australian, american, teams;
    int cards, jokers;
    std::string bidMode;
    int maxDefense;
    bool mustContract;
  };
  // Number 7 has no name of its own and comes back as "Unknown variation" with the same settings
  // as the Australian case.
  const Case cases[] = {
      {200, "500p, Australian", true, false, true, 42, 1, "3S", 490, true},
      {205, "500p, American", false, true, true, 42, 1, "1", kNone, false},
      {210, "500p, Canadian", false, false, true, 44, 2, "3S", 490, true},
      {215, "500p, 3-Player Cutthroat", false, false, false, 32, 1, "3S", 490, true},
      {7, "Unknown variation", true, false, true, 42, 1, "3S", 490, true},
  };
  for (const Case& c : cases) {
    // Start each from a mixed-up state so that the reset is seen.
    sc().SetVariation(215, false);
    sc().SetBidMode("3T");
    sc().SetLaps(true);
    // SetVariation returns the name of the variation it chose.
    EXPECT_EQ(sc().SetVariation(c.number, false), c.name);
    EXPECT_EQ(sc().IsAustralian(), c.australian) << c.number;
    EXPECT_EQ(sc().IsAmerican(), c.american) << c.number;
    EXPECT_EQ(sc().m_flgIsTeams, c.teams) << c.number;
    // Only a variation without teams leaves North out of play.
    EXPECT_EQ(core.player->IsNotPlaying(kNorth), !c.teams) << c.number;
    EXPECT_EQ(sc().GetCardsInDeck(), c.cards) << c.number;
    EXPECT_EQ(sc().m_iJokers, c.jokers) << c.number;
    EXPECT_EQ(sc().GetBidMode(), c.bidMode) << c.number;
    EXPECT_EQ(sc().GetMaxScoreFromDefense(), c.maxDefense) << c.number;
    EXPECT_EQ(sc().GetMustWinContractToWin(), c.mustContract) << c.number;
    EXPECT_FALSE(sc().IsLaps()) << c.number;
    // Every number without a name of its own shares "Unknown variation".
    if (c.name != "Unknown variation") {
      EXPECT_EQ(sc().GetVariationNumFromString(c.name), c.number);
    }
  }
}

TEST(StoredOptions, ThePlayersGameOptionsComeBackInTheNextGame) {
  HeadlessHost host;
  const std::string options = "BM:1,RB:H,Redeal:F,MSD:0,Hands:7,VarName:House";
  {
    // The first core lives in its own scope and is destroyed before the next is built; both share
    // one host, so whatever is stored passes through that host.
    Core first(host);
    first.CreateAll();
    first.player->SetMyOfflineName("Ann");
    first.opts->SetOptsString(options);
    first.opts->SetOpt("De", "50");
    // Stores the game options under the player's offline name, here Ann.
    StoreGameOptions(first);
  }
  Core next(host);
  next.CreateAll();
  next.player->SetMyOfflineName("Ann");
  ApplyStoredGameOptions(next);
  // Every stored rule, including the variation name, comes back unchanged.
  EXPECT_EQ(next.opts->GetOptsString(options, false), options + ",");
  // Only the rules are kept with them.
  EXPECT_EQ(next.opts->GetOpt("De"), "100");

  // Another player has options of his own.
  Core other(host);
  other.CreateAll();
  other.player->SetMyOfflineName("Bob");
  ApplyStoredGameOptions(other);
  // Bob has nothing stored, so BM keeps the default value 3S.
  EXPECT_EQ(other.opts->GetOpt("BM"), "3S");
}

}  // namespace
}  // namespace fh::test
