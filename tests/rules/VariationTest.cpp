/*
 * Checks the scorecard's rule switches: the defaults, fallbacks for counts outside their range,
 * the text choices that set several switches at once and read back a label, and named variation
 * numbers. It also covers the reset hook supplied by the owner, the three-player toggle's effect
 * on seats, and the rules summary text. Most choice tests also feed the label a getter returns
 * back into its setter.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace fh::test {
namespace {

class Variation : public RulesFixture {};

TEST_F(Variation, DefaultsAreTheAustralianRules) {
  const clsScorecard& r = rules();
  EXPECT_TRUE(r.m_flgIsTeams);
  EXPECT_FALSE(r.Is3Player());
  EXPECT_TRUE(r.IsAustralian());
  EXPECT_FALSE(r.IsAmerican());
  // Forty-two cards plus one joker, dealt ten to a hand.
  EXPECT_EQ(r.GetCardsInDeck(), 42);
  EXPECT_EQ(r.m_iJokers, 1);
  EXPECT_EQ(r.GetCardsInHand(), 10);
  EXPECT_TRUE(r.IsBid());
  EXPECT_TRUE(r.m_flgHighLead);
  EXPECT_TRUE(r.IsNoTrumpOk());
  EXPECT_EQ(r.GetMisereChoice(), "Both Always");
  EXPECT_EQ(r.GetJokerDeclareChoice(), "Never");
  EXPECT_EQ(r.GetWhoRebids(), "N");
  EXPECT_EQ(r.GetBidMode(), "3S");
  EXPECT_EQ(r.GetRedealChoice(), "None");
  EXPECT_EQ(r.GetRailroadChoice(), "Slams");
  EXPECT_FALSE(r.Get8SpadesOutbidsMisere());
  EXPECT_EQ(r.GetPointsForTrick(), 10);
  EXPECT_EQ(r.GetMaxScoreFromDefense(), 490);
  EXPECT_EQ(r.GetPointsforOpenMisere(), 500);
  EXPECT_EQ(r.GetPointsForMisere(), 250);
  EXPECT_EQ(r.m_iSlamBonus, 250);
  EXPECT_TRUE(r.GetMustWinContractToWin());
  EXPECT_EQ(r.m_iNegGameEndScore, -500);
  EXPECT_EQ(r.m_iGameEndScore, 500);
  EXPECT_EQ(r.GetMaxHands(), 1000);
  EXPECT_EQ(contract().m_iJokerSuit, -2);
}

TEST_F(Variation, StoredCountsOutsideTheirRangeReadAsFallbacks) {
  struct Case { int stored, deckReads, handReads; };
  // A deck count outside its range reads 24 on either side. A hand count above its range reads 13
  // and one below reads 5, so a stored 32 gives a 32-card deck but a 13-card hand.
  for (const Case& c : {Case{32, 32, 13}, Case{0, 24, 5}, Case{53, 24, 13}, Case{13, 13, 13}, Case{-4, 24, 5}}) {
    rules().SetCardsInDeck(c.stored);
    rules().SetCardsInHand(c.stored);
    EXPECT_EQ(rules().GetCardsInDeck(), c.deckReads) << c.stored;
    EXPECT_EQ(rules().GetCardsInHand(), c.handReads) << c.stored;
  }
}

TEST_F(Variation, BiddingSwitchAlsoDecidesTheOpeningLead) {
  // Turning bidding off also turns off the high-bidder lead, and the summary then names the
  // dealer's left.
  rules().SetBid(false);
  EXPECT_FALSE(rules().m_flgHighLead);
  EXPECT_NE(rules().GetGameInfoString().find("Opening Lead: Dealer's left\r\n"), std::string::npos);
  rules().SetBid(true);
  EXPECT_TRUE(rules().m_flgHighLead);
}

TEST_F(Variation, MisereChoiceSetsAllFourSwitches) {
  struct Case { std::string value; bool m, m7, om, o8; std::string reads; };
  const Case cases[] = {
      {"0", true, false, true, false, "Both Always"},
      {"1", false, true, false, true, "Both 7/8"},
      {"2", true, false, false, true, "Mis/Open 8"},
      {"3", false, true, true, false, "Mis 7/Open"},
      {"4", true, false, false, false, "Misere Only"},
      {"5", false, false, true, false, "Open Only"},
      {"6", false, true, false, false, "Mis After 7"},
      {"7", false, false, false, true, "Open After 8"},
      {"8", false, false, false, false, "Neither"},
      {"x", false, false, false, false, "Neither"},
      // What reading gives is accepted back.
      {"Mis 7/Open", false, true, true, false, "Mis 7/Open"},
      {"Both Always", true, false, true, false, "Both Always"},
  };
  for (const Case& c : cases) {
    // Setting "0" first makes each case start with Misere and Open Misere on, which shows a choice
    // also clears the switches it leaves off.
    rules().SetMisereChoice("0");
    rules().SetMisereChoice(c.value);
    EXPECT_EQ(rules().IsMisereOK(), c.m) << c.value;
    EXPECT_EQ(rules().GetMisereAfter7(), c.m7) << c.value;
    EXPECT_EQ(rules().IsOpenMisereOK(), c.om) << c.value;
    EXPECT_EQ(rules().GetOpenMisereAfter8(), c.o8) << c.value;
    EXPECT_EQ(rules().GetMisereChoice(), c.reads) << c.value;
  }
}

// Reading scans the labels in order. "Both Always" needs Open Misere, which is off, so the next
// label, "Both 7/8", matches first even though Misere is also on.
TEST_F(Variation, MisereChoiceReadsTheFirstLabelWhoseSwitchesAreAllOn) {
  rules().SetMisereOK(true);
  rules().SetMisereAfter7(true);
  rules().SetOpenMisereOK(false);
  rules().SetOpenMisereAfter8(true);
  EXPECT_EQ(rules().GetMisereChoice(), "Both 7/8");
}

TEST_F(Variation, RedealChoiceClearsTheOthersFirst) {
  struct Case { std::string value; bool inkle, farmers, screw; std::string reads; };
  const Case cases[] = {
      {"I", true, false, false, "I"},  {"F", false, true, false, "F"},   {"IF", true, true, false, "IF"},
      {"S", false, false, true, "S"},  {"None", false, false, false, "None"}, {"x", false, false, false, "None"},
  };
  for (const Case& c : cases) {
    // Turning every redeal switch on first shows that each choice clears the others before it sets
    // its own.
    rules().SetRedealChoice("IF");
    rules().SetScrewDealer(true);
    rules().SetRedealChoice(c.value);
    EXPECT_EQ(rules().IsInkle(), c.inkle) << c.value;
    EXPECT_EQ(rules().IsFarmersHand(), c.farmers) << c.value;
    EXPECT_EQ(rules().IsScrewDealer(), c.screw) << c.value;
    EXPECT_EQ(rules().GetRedealChoice(), c.reads) << c.value;
  }
  // A later single switch still overrides the combined one.
  rules().SetRedealChoice("IF");
  // Dropping Farmer's hand alone leaves Inkle on, so the combined choice now reads "I".
  rules().SetFarmersHand(false);
  EXPECT_EQ(rules().GetRedealChoice(), "I");
}

TEST_F(Variation, RailroadAndJokerDeclarationChoices) {
  struct Rail { std::string value; bool laps, slams; std::string reads; };
  // Railroad labels are matched exactly, so "slams" turns both switches off and reads "None".
  for (const Rail& c : {Rail{"Laps", true, false, "Laps"}, Rail{"Slams", false, true, "Slams"},
                        Rail{"Both", true, true, "Both"}, Rail{"None", false, false, "None"},
                        Rail{"slams", false, false, "None"}}) {
    rules().SetRailroadChoice(c.value);
    EXPECT_EQ(rules().IsLaps(), c.laps) << c.value;
    EXPECT_EQ(rules().IsSlams(), c.slams) << c.value;
    EXPECT_EQ(rules().GetRailroadChoice(), c.reads) << c.value;
  }
  struct Declare { std::string value; bool always, notLed; std::string reads; };
  // "L" turns on both declaring and declaring when the suit is not led. Any other value turns both
  // off.
  for (const Declare& c : {Declare{"A", true, false, "A"}, Declare{"L", true, true, "L"},
                           Declare{"Never", false, false, "Never"}, Declare{"", false, false, "Never"}}) {
    rules().SetJokerDeclareChoice(c.value);
    EXPECT_EQ(rules().IsDeclareJoker(), c.always) << c.value;
    EXPECT_EQ(rules().GetDeclareSuitIfNotLed(), c.notLed) << c.value;
    EXPECT_EQ(rules().GetJokerDeclareChoice(), c.reads) << c.value;
  }
}

TEST_F(Variation, GameVarChoice) {
  // The American game renames Misere to Nullo.
  rules().SetGameVarChoice("Am");
  EXPECT_TRUE(rules().IsAmerican());
  EXPECT_FALSE(rules().IsAustralian());
  EXPECT_EQ(rules().GetGameVarChoice(), "Am");
  EXPECT_EQ(rules().GetMisereName(), "Nullo");
  rules().SetGameVarChoice("Canadian");
  EXPECT_FALSE(rules().IsAmerican());
  EXPECT_FALSE(rules().IsAustralian());
  EXPECT_EQ(rules().GetGameVarChoice(), "Canadian");
  EXPECT_EQ(rules().GetVariationNameString(), "Canadian");
  EXPECT_EQ(rules().GetMisereName(), "Misere");
  // Cutthroat is a three-player game, and seat 2 is marked as not playing.
  rules().SetGameVarChoice("Cut");
  EXPECT_TRUE(rules().Is3Player());
  EXPECT_TRUE(seats.IsNotPlaying(2));
  EXPECT_EQ(rules().GetGameVarChoice(), "Cut");
  EXPECT_EQ(rules().GetVariationNameString(), "Cutthroat");
  rules().SetGameVarChoice("Aus");
  EXPECT_EQ(rules().GetGameVarChoice(), "Aus");
}

TEST_F(Variation, CardsAndJokersText) {
  struct Case { std::string value; int cards, jokers; std::string reads; };
  // A count with no "+" means no jokers, and more than two jokers reads as two.
  for (const Case& c : {Case{"42+1", 42, 1, "42+1"}, Case{"44", 44, 0, "44+0"}, Case{"32+2", 32, 2, "32+2"},
                        Case{"44+9", 44, 2, "44+2"}}) {
    rules().SetCardsAndJokers(c.value);
    EXPECT_EQ(rules().GetCardsInDeck(), c.cards) << c.value;
    EXPECT_EQ(rules().m_iJokers, c.jokers) << c.value;
    EXPECT_EQ(rules().GetCardsAndJokers(), c.reads) << c.value;
  }
}

TEST_F(Variation, CustomNumberAndLookupsChangeNothing) {
  rules().SetBidMode("3T");
  // Variation 0 only names the custom setup and leaves the bid mode alone.
  EXPECT_EQ(rules().SetVariation(0, false), "Custom variation");
  EXPECT_EQ(rules().GetBidMode(), "3T");
  // When the second argument is true, only the name is looked up: the variation's switches are not
  // applied.
  EXPECT_EQ(rules().SetVariation(205, true), "500p, American");
  EXPECT_FALSE(rules().IsAmerican());
  EXPECT_EQ(rules().GetVariationString(7), "Unknown variation");
  EXPECT_EQ(rules().GetVariationNumFromString("Custom variation"), 0);
  // Names that are custom or unknown both map to 0.
  EXPECT_EQ(rules().GetVariationNumFromString("500p, Martian"), 0);
  EXPECT_EQ(rules().GetMax500Var(), 220);
}

// The default rules are the options'; the owner hands the reset over.
TEST_F(Variation, ResetRunsTheOwnersResetAndKeepsTheHandicap) {
  rules().m_iHandicapPoints = 50;
  rules().SetLaps(true);
  // With no owner reset installed, ResetVariation leaves Laps on.
  rules().ResetVariation();
  EXPECT_TRUE(rules().IsLaps());
  int resets = 0;
  rules().UseRulesReset([&] {
    ++resets;
    rules().SetLaps(false);
    rules().m_iHandicapPoints = 0;
  });
  rules().ResetVariation();
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(rules().IsLaps());
  // The hook runs once, and the handicap it zeroed is put back afterwards.
  EXPECT_EQ(rules().m_iHandicapPoints, 50);
  // A named variation starts from the reset rules.
  rules().SetVariation(205, false);
  // Applying a named variation runs the reset hook again first.
  EXPECT_EQ(resets, 2);
}

TEST_F(Variation, LeavingThreePlayersKeepsAGoAlonePartnerOut) {
  rules().Set3Player(true);
  EXPECT_TRUE(seats.IsNotPlaying(2));
  contract().SetGoAlone(1);
  // Seat 1 going alone puts its partner, seat 3, out. Leaving three players brings seat 2 back but
  // keeps seat 3 out.
  rules().Set3Player(false);
  EXPECT_TRUE(rules().m_flgIsTeams);
  EXPECT_FALSE(seats.IsNotPlaying(2));
  EXPECT_TRUE(seats.IsNotPlaying(3));
}

TEST_F(Variation, RulesSummary) {
  EXPECT_EQ(rules().GetGameInfoString(),
            "Game variation: Australian Five Hundred\r\n"
            "Play games to: 500 points\r\n"
            "Scoring method: 10 points for defense tricks.\r\n"
            "Bonuses: Slams\r\n"
            "Opening Lead: High bidder\r\n"
            "Misere bids: Misere and Open Misere\r\n"
            "Jokers: 1\r\n");

  // Variation 205 gives the American summary: Misere choice "4" reads as Nullo, and zero jokers
  // reads as "None".
  rules().SetVariation(205, false);
  rules().SetPointsForTrick(0);
  rules().SetSlams(false);
  rules().SetMisereChoice("4");
  rules().m_iJokers = 0;
  rules().m_iGameEndScore = 250;
  EXPECT_EQ(rules().GetGameInfoString(),
            "Game variation: American Five Hundred\r\n"
            "Play games to: 250 points\r\n"
            "Scoring method: No points for defense tricks.\r\n"
            "Bonuses: None\r\n"
            "Opening Lead: High bidder\r\n"
            "Misere bids: Nullo\r\n"
            "Jokers: None\r\n");
}

// Each case checks only the Misere line, which follows the choice and takes the Nullo name when
// the American switch is on.
TEST_F(Variation, RulesSummaryMisereLine) {
  struct Case { std::string mis; bool american; std::string line; };
  const Case cases[] = {
      {"1", false, "Misere bids: Misere and Open Misere\r\n"},
      {"5", false, "Misere bids: Open Misere\r\n"},
      {"6", false, "Misere bids: Misere\r\n"},
      {"8", false, "Misere bids: None\r\n"},
      {"0", true, "Misere bids: Nullo and Open Nullo\r\n"},
      {"7", true, "Misere bids: Open Nullo\r\n"},
  };
  for (const Case& c : cases) {
    rules().SetMisereChoice(c.mis);
    rules().SetAmerican(c.american);
    EXPECT_NE(rules().GetGameInfoString().find(c.line), std::string::npos) << c.mis;
  }
  // Variation 215 is Cutthroat; its summary starts with the Cutthroat name and lists two jokers.
  rules().SetVariation(215, false);
  rules().m_iJokers = 2;
  const std::string text = rules().GetGameInfoString();
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "Game variation: Cutthroat Five Hundred");
  EXPECT_NE(text.find("Jokers: 2\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fh::test
