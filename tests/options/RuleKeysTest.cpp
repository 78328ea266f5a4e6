// The game and scoring keys on the score card, the contract and the seats.
#include <gtest/gtest.h>

#include "OptsFixture.h"

namespace fh::test {
namespace {

// Out-of-range values read back as another value. For example, CH 20 reads 13, CH 0 reads 5, Jk 5
// reads 2, Jk -1 reads 0, CD 99 reads 24 and G 1210 reads 500.
TEST(RuleKeys, EachKeyTakesAndGivesItsValue) {
  const struct {
    const char* key;
    const char* value;
    const char* reads;
  } cases[] = {
      {"Players", "3", "3"},   {"3P", "Y", "Y"},        {"3P", "y", "N"},           {"Team", "N", "N"},
      {"Cut", "Y", "Y"},       {"CUT", "N", "N"},       {"GameVar", "Am", "Am"},
      {"GameVar", "Cut", "Aus"},  // teams off; the Australian switch stays and reads first
      {"GameVar", "Canadian", "Canadian"},                {"GameVar", "x", "Canadian"},
      {"Aus", "N", "N"},       {"AUS", "0", "N"},       {"Am", "Y", "Y"},           {"AM", "true", "Y"},
      {"Bid", "N", "Y"},  // any value turns bidding on
      {"CDj", "32+2", "32+2"}, {"CDj", "44", "44+0"},   {"CDj", "44+7", "44+2"},   {"CD", "44", "44"},
      {"CD", "99", "24"},      {"CH", "13", "13"},      {"CH", "20", "13"},         {"CH", "0", "5"},
      {"FH", "Y", "Y"},        {"SD", "T", "Y"},        {"S", "N", "N"},            {"Ink", "-1", "Y"},
      {"NT", "N", "N"},        {"L", "t", "Y"},         {"M7", "Y", "Y"},           {"M", "N", "N"},
      {"O8", "Y", "Y"},        {"OM", "N", "N"},        {"OpenMisereOK", "N", "N"}, {"OpenMisere", "N", "N"},
      {"DJ", "A", "A"},        {"DJ", "L", "L"},        {"DJ", "x", "Never"},       {"RB", "H", "H"},
      {"RB", "E", "E"},        {"BM", "1", "1"},        {"BM", "3T", "3T"},         {"Jk", "2", "2"},
      {"Jk", "5", "2"},        {"Jk", "-1", "0"},       {"JkSuit", "3", "3"},       {"Redeal", "I", "I"},
      {"Redeal", "F", "F"},    {"Redeal", "IF", "IF"},  {"Redeal", "S", "S"},       {"Redeal", "x", "None"},
      {"RRd", "Laps", "Laps"}, {"RRd", "Both", "Both"}, {"RRd", "None", "None"},    {"Mis", "0", "Both Always"},
      {"Mis", "3", "Mis 7/Open"}, {"Mis", "Open Only", "Open Only"},              {"Mis", "9", "Neither"},
      {"MSD", "0", "0"},       {"MSD", "-2", "-2"},     {"PFT", "20", "20"},        {"PtOM", "250", "250"},
      {"Neg", "-1000", "-1000"}, {"SB", "0", "0"},      {"MWC", "N", "N"},          {"8S", "Y", "Y"},
      {"Hands", "12", "12"},   {"Hcap", "50", "50"},    {"G", "300", "300"},        {"G", "300+40", "300+40"},
      {"G", "1210", "500"},    {"VarName", "House", "House"},
  };
  for (const auto& c : cases) {
    // A fresh game for each case keeps one case's switches from changing how the next case reads.
    RuleGame game;
    EXPECT_EQ(game.opts.SetOpt(c.key, c.value), c.reads) << c.key << ":" << c.value;
    EXPECT_EQ(game.opts.GetOpt(c.key), c.reads) << c.key << ":" << c.value;
  }
}

TEST_F(RuleOptsFixture, ReadingAfterApplyingGivesTheSameEntries) {
  const char* const strings[] = {
      // The game group in its default order, every switch moved.
      "*Opts:,Players:4,Team:Y,GameVar:Am,Am:Y,Aus:N,Bid:Y,CDj:44+2,CD:44,CH:10,FH:Y,SD:N,S:N,Ink:Y,NT:N,L:Y,"
      "M7:Y,M:N,O8:Y,OM:N,DJ:L,RB:E,BM:3T,Jk:2,JkSuit:1,Redeal:IF,RRd:Laps",
      "*Opts:,Players:3,Team:N,GameVar:Cut,Am:N,Aus:N,Bid:Y,CDj:32+0,CD:32,CH:10,FH:N,SD:Y,S:Y,Ink:N,NT:Y,L:Y,"
      "M7:N,M:N,O8:N,OM:Y,DJ:A,RB:H,BM:1,Jk:0,JkSuit:-2,Redeal:S,RRd:Both,Mis:Open Only,3P:Y,Cut:Y",
      // The scoring group and the keys without a default.
      "MSD:0,PFT:5,PtOM:400,Neg:-250,SB:100,MWC:N,8S:Y,Hands:20,Hcap:30,G:400",
      "MSD:-2,PFT:0,PtOM:500,Neg:-500,SB:250,MWC:Y,8S:N,Hands:0,G:250+20,Hcap:20",
  };
  for (const std::string options : strings) {
    opts.SetOptsString(options);
    // Every entry, including Mis, 3P and Cut after the game group, reads back in the order in
    // which it was asked for.
    EXPECT_EQ(opts.GetOptsString(options, false), options + ",");
  }
}

TEST_F(RuleOptsFixture, TheDefaultsReadBackAsTheDefaults) {
  opts.SetOptsString("Players:3,Team:N,GameVar:Am,CDj:32+2,Mis:7,MSD:0,Hands:9");
  // Applying the default strings as a reset returns every rule to its default and brings North
  // back into play.
  opts.ResetOptions(opts.GetGameOpts() + "," + opts.GetScoringOpts());
  EXPECT_EQ(opts.GetOptsString(opts.GetGameOpts() + "," + opts.GetScoringOpts(), false),
            opts.GetGameOpts() + "," + opts.GetScoringOpts() + ",");
  EXPECT_FALSE(game.player.IsNotPlaying(kNorth));
}

TEST_F(RuleOptsFixture, RedealOverridesTheSwitchesBeforeIt) {
  // "IF" turns on both the farmer's hand and inkle, overriding the FH:N and Ink:N before it.
  opts.SetOptsString("FH:N,Ink:N,Redeal:IF");
  EXPECT_TRUE(rules.IsFarmersHand());
  EXPECT_TRUE(rules.IsInkle());
  opts.SetOptsString("FH:N");
  EXPECT_FALSE(rules.IsFarmersHand());
  EXPECT_TRUE(rules.IsInkle());
  // Turning the farmer's hand off later leaves only inkle, so Redeal reads "I".
  EXPECT_EQ(opts.GetOpt("Redeal"), "I");
}

TEST_F(RuleOptsFixture, DeckWithoutJokerCount) {
  opts.SetOptsString("CDj:44");
  // A deck entry without "+" means zero jokers.
  EXPECT_EQ(opts.GetOpt("CDj"), "44+0");
  EXPECT_EQ(rules.GetCardsInDeck(), 44);
  EXPECT_EQ(rules.m_iJokers, 0);
}

TEST_F(RuleOptsFixture, MisereChoiceSetsItsFourSwitches) {
  opts.SetOptsString("Mis:0,Mis:3");
  EXPECT_EQ(opts.GetOpt("Mis"), "Mis 7/Open");
  // Mis 3 sets the four misère switches, and it replaces the Mis 0 before it.
  EXPECT_EQ(opts.GetOptsString("M:,M7:,OM:,O8:", false), "M:N,M7:Y,OM:Y,O8:N,");
}

// The seats that sit out, South, West, North, East: "0010" is North out.
std::string SittingOut(const clsPlayer& seats) {
  std::string out;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) out += seats.IsNotPlaying(seat) ? '1' : '0';
  return out;
}

TEST_F(RuleOptsFixture, SeatsFollowPlayersAndTeams) {
  const struct {
    const char* options;
    const char* out;
    bool teams;
    const char* players;
  } cases[] = {
      {"Players:3", "0010", false, "3"}, {"Players:3,Players:4", "0000", true, "4"},
      {"Team:N", "0010", false, "3"},    {"Team:N,Team:Y", "0000", true, "4"},
      {"Cut:Y", "0010", false, "3"},     {"Cut:Y,CUT:N", "0000", true, "4"},
      {"3P:Y", "0010", false, "3"},      {"3P:Y,3P:N", "0000", true, "4"},
  };
  for (const auto& c : cases) {
    // Each case starts from four players, and each of its switches to three players puts North out
    // and teams off.
    opts.SetOptsString(std::string("Players:4,") + c.options);
    EXPECT_EQ(SittingOut(game.player), c.out) << c.options;
    EXPECT_EQ(rules.m_flgIsTeams, c.teams) << c.options;
    EXPECT_EQ(opts.GetOpt("Players"), c.players) << c.options;
    EXPECT_EQ(opts.GetOpt("3P"), c.teams ? "N" : "Y") << c.options;
  }
}

TEST_F(RuleOptsFixture, ThePartnerOfALoneMakerStaysOut) {
  game.trickcard.SetGoAlone(kWest);
  opts.SetOpt("Players", "4");
  // East, the partner of the lone maker West, sits out: "0001".
  EXPECT_EQ(SittingOut(game.player), "0001");
  game.player.SetNotPlaying(kEast, false);
  EXPECT_EQ(opts.GetOpt("Players"), "4");  // reading keeps the partner out as well
  EXPECT_EQ(SittingOut(game.player), "0001");
  opts.SetOpt("Players", "3");  // no partners without teams
  EXPECT_EQ(SittingOut(game.player), "0010");
}

TEST_F(RuleOptsFixture, GameEndScoreWithHandicap) {
  EXPECT_EQ(opts.SetOpt("G", "450+25"), "450+25");
  EXPECT_EQ(rules.m_iGameEndScore, 450);
  EXPECT_EQ(rules.m_iHandicapPoints, 25);
  EXPECT_EQ(opts.SetOpt("G", "121"), "450+25");  // another game's score is ignored
  // A score without "+" leaves the handicap at 25.
  EXPECT_EQ(opts.SetOpt("G", "500"), "500");
  EXPECT_EQ(rules.m_iHandicapPoints, 25);
  EXPECT_EQ(opts.GetOpt("Hcap"), "25");
}

TEST_F(RuleOptsFixture, DefaultsOnlyKeepsEveryRule) {
  owner.Own(opts, "CutDeck", "Y");
  // Game and scoring entries stay even at their defaults, while CutDeck, which is at its default
  // of Y, is left out.
  const std::string atDefaults = opts.GetOptsString("", true);
  EXPECT_EQ(atDefaults.rfind("*Opts:,Players:4,Team:Y,", 0), 0u) << atDefaults;
  EXPECT_NE(atDefaults.find(",MSD:490,"), std::string::npos) << atDefaults;
  EXPECT_EQ(atDefaults.find("CutDeck"), std::string::npos) << atDefaults;
  opts.SetOpt("CutDeck", "N");
  // Once CutDeck moves to N, it appears in the defaults-only string.
  EXPECT_NE(opts.GetOptsString("", true).find(",CutDeck:N,"), std::string::npos);
}

}  // namespace
}  // namespace fh::test
