/*
 * Checks clsPlayfield's play legality and joker-suit declaration through the rules fixture. It
 * covers following suit with bowers and jokers, the reason text handed back on refusal, the Misere
 * joker rule, and when and how a joker lead names a suit. SetUp calls ClearHand and ClearTrick
 * before each test. Cases lay West's lead with Lay, give a hand with GiveHand and ask by card text
 * through SouthMay. Suits led in completed tricks (LedBefore) still count after ClearTrick, and
 * the not-led declaration cases rely on that.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace fh::test {
namespace {

class LegalPlay : public RulesFixture {
 protected:
  void SetUp() override {
    trick().ClearHand();
    trick().ClearTrick();
  }
  // Whether South may play the card; the reason South is told goes to
  // `refusal`.
  bool SouthMay(const char* card) { return trick().IsValidPlay(hands().Card2Index(0, C(card)), 0, &refusal); }
  std::string Status() const { return refusal; }
  std::string refusal = "unchanged";
  // A completed trick led with the given card by West.
  void LedBefore(const char* card) {
    Lay(1, {card});
    // Finishing the trick before ClearTrick leaves West's led suit on record; later cases refuse
    // that suit for a joker declaration.
    trick().TrickTaken(1, 1);
    trick().ClearTrick();
  }
};

const std::string kFollow = "Sorry, you must follow suit when possible.";

TEST_F(LegalPlay, FollowingSuit) {
  struct Case {
    int trump;
    const char* led;  // West's lead, "" for an empty trick
    const char* hand;
    const char* card;
    bool valid;
    std::string message;
  };
  // Under Spades the high joker is a trump, so it cannot go on a Heart lead while 2H is held, and
  // the low joker follows a Spade lead. Under Hearts JD is a Heart: it cannot follow a Diamond
  // lead, it must follow a Heart one, and the message names it. The plain message is used when an
  // ordinary card of the led suit is also held. Under No Trump, LJ may not go on a Club lead while
  // 2C is held, and JS stays a Spade.
  const Case cases[] = {
      {kSpades, "AH", "2H,AD", "AD", false, kFollow},
      {kSpades, "AH", "2H,AD", "2H", true, ""},
      {kSpades, "AH", "AD,3C", "AD", true, ""},
      {kSpades, "AH", "AD,3S", "3S", true, ""},
      {kSpades, "", "2H,AD", "AD", true, ""},
      {kSpades, "AH", "HJ,2H", "HJ", false, kFollow},
      {kSpades, "AS", "LJ,2H", "LJ", true, ""},
      {kSpades, "AS", "JC,2H", "2H", false,
       "Sorry, you must follow suit.  Remember, the Left Bower (JC) is actually a Spade."},
      {kHearts, "AH", "JD,AS", "AS", false,
       "Sorry, you must follow suit.  Remember, the Left Bower (JD) is actually a Heart."},
      {kHearts, "KD", "JD,2D", "JD", false,
       "Sorry, you must follow suit.  Remember, the Left Bower (JD) is actually a Heart."},
      {kHearts, "JD", "2H,AS", "AS", false,
       "Sorry, you must follow suit.  Remember, the Left Bower (JD) is actually a Heart."},
      {kHearts, "AH", "JD,2H,AS", "AS", false, kFollow},
      {kHearts, "KD", "JD,2C", "JD", true, ""},
      {kDiamonds, "AC", "JH,2C", "JH", false,
       "Sorry, you must follow suit.  Remember, the Left Bower (JH) is actually a Diamond."},
      {kNoTrump, "5C", "LJ,2C", "LJ", false, kFollow},
      {kNoTrump, "5C", "LJ,AD", "AD", true, ""},
      {kNoTrump, "5C", "LJ,AD", "LJ", true, ""},
      {kNoTrump, "5C", "JS,2C", "JS", false, kFollow},
  };
  for (const Case& c : cases) {
    SetTrump(c.trump);
    trick().ClearTrick();
    // An empty lead text leaves the trick empty, so South leads and may play anything.
    if (*c.led) Lay(1, {c.led});
    GiveHand(0, c.hand);
    EXPECT_EQ(SouthMay(c.card), c.valid) << c.led << " / " << c.card;
    EXPECT_EQ(Status(), c.message) << c.led << " / " << c.card;
  }
}

TEST_F(LegalPlay, TheReasonIsReturnedToWhoeverAsks) {
  SetTrump(kSpades);
  Lay(1, {"AH"});
  // North holds 2H in slot 0 and AD in slot 1, so slot 1 is refused on the Heart lead and slot 0
  // is allowed.
  GiveHand(2, "2H,AD");
  EXPECT_FALSE(trick().IsValidPlay(1, 2, &refusal));
  EXPECT_EQ(refusal, kFollow);
  EXPECT_FALSE(trick().IsValidPlay(1, 2)) << "a refusal needs nowhere to go";
  EXPECT_TRUE(trick().IsValidPlay(0, 2, &refusal));
  EXPECT_EQ(refusal, "") << "a legal play clears an earlier reason";
}

TEST_F(LegalPlay, NothingIsPlayedFromAnEmptySlotOrBySomeoneOutsideTheTable) {
  SetTrump(kSpades);
  GiveHand(0, "AS");
  EXPECT_TRUE(trick().IsValidPlay(0, 0, &refusal));
  // Slot 5 is empty and kNone is no seat. Both are refused with an empty reason rather than the
  // follow-suit text.
  EXPECT_FALSE(trick().IsValidPlay(5, 0, &refusal));
  EXPECT_EQ(refusal, "");
  EXPECT_FALSE(trick().IsValidPlay(0, kNone, &refusal));
  EXPECT_EQ(refusal, "");
}

TEST_F(LegalPlay, MisereVoidPlayerMustPlayTheJoker) {
  struct Case { bool american; const char* hand; const char* card; bool valid; std::string message; };
  const Case cases[] = {
      {false, "LJ,AD", "AD", false, "Sorry, in Misere, your joker must be played if void in led suit."},
      {true, "HJ,AD", "AD", false, "Sorry, in Nullo, your joker must be played if void in led suit."},
      {false, "LJ,AD", "LJ", true, ""},
      {false, "LJ,2C", "2C", true, ""},
      {false, "AD,3H", "AD", true, ""},
  };
  // West bids Misere in No Trump. South is void in Clubs, so a held joker must be played, and the
  // message names the bid as Misere or Nullo by the American setting. Holding a Club or no joker
  // leaves the ordinary rules.
  contract().SetBid(1, kBidMisere);
  SetTrump(kNoTrump);
  for (const Case& c : cases) {
    rules().SetAmerican(c.american);
    trick().ClearTrick();
    Lay(1, {"5C"});
    GiveHand(0, c.hand);
    EXPECT_EQ(SouthMay(c.card), c.valid) << c.hand << " / " << c.card;
    EXPECT_EQ(Status(), c.message) << c.hand << " / " << c.card;
  }
  // Leading is free.
  trick().ClearTrick();
  GiveHand(0, "LJ,AD");
  EXPECT_TRUE(SouthMay("AD"));
}

TEST_F(LegalPlay, JokerLeadUnderTheNotLedDeclaration) {
  const std::string refusal = "Sorry, there are no unled suits to declare for the joker.";
  SetTrump(kNoTrump);
  // Under rule "L" a joker lead must name a suit not yet led. After AC, a hand of HJ and 2C holds
  // no unled suit and is refused, while adding 3D allows it. A last card or a hand of only jokers
  // may lead regardless, and rule "A" or a Clubs contract lifts the check.
  rules().SetJokerDeclareChoice("L");
  LedBefore("AC");
  GiveHand(0, "HJ,2C");
  EXPECT_FALSE(SouthMay("HJ"));
  EXPECT_EQ(Status(), refusal);
  GiveHand(0, "HJ,2C,3D");
  EXPECT_TRUE(SouthMay("HJ"));
  GiveHand(0, "HJ");
  EXPECT_TRUE(SouthMay("HJ")) << "a last card is always playable";
  // A hand of both jokers has nothing else to lead, whatever was led before.
  for (const char* led : {"AD", "AH", "AS"}) LedBefore(led);
  GiveHand(0, "LJ,HJ");
  EXPECT_TRUE(SouthMay("LJ"));
  EXPECT_TRUE(SouthMay("HJ"));
  EXPECT_EQ(Status(), "");

  rules().SetJokerDeclareChoice("A");
  GiveHand(0, "HJ,2C");
  EXPECT_TRUE(SouthMay("HJ"));
  rules().SetJokerDeclareChoice("L");
  SetTrump(kClubs);
  EXPECT_TRUE(SouthMay("HJ")) << "in a suit contract the joker is a trump";
}

class JokerSuit : public LegalPlay {};

TEST_F(JokerSuit, WhenADeclarationIsAsked) {
  // NeedsJokerDeclaration is true for a joker led in No Trump while some suit is still held and
  // the rule is not "Never". Each of these makes it false: a last card, a hand of both jokers, a
  // card already in the trick, or a Hearts contract.
  SetTrump(kNoTrump);
  rules().SetJokerDeclareChoice("A");
  GiveHand(1, "LJ,AS");
  EXPECT_TRUE(trick().NeedsJokerDeclaration(1, kLowJoker));
  EXPECT_FALSE(trick().NeedsJokerDeclaration(1, C("AS")));
  GiveHand(1, "LJ");
  EXPECT_FALSE(trick().NeedsJokerDeclaration(1, kLowJoker)) << "a last card";
  GiveHand(1, "LJ,HJ");
  EXPECT_FALSE(trick().NeedsJokerDeclaration(1, kLowJoker)) << "no suit held to name";
  GiveHand(1, "LJ,HJ,2C");
  EXPECT_TRUE(trick().NeedsJokerDeclaration(1, kHighJoker));
  GiveHand(1, "LJ,AS");
  rules().SetJokerDeclareChoice("Never");
  EXPECT_FALSE(trick().NeedsJokerDeclaration(1, kLowJoker));
  rules().SetJokerDeclareChoice("L");
  EXPECT_TRUE(trick().NeedsJokerDeclaration(1, kLowJoker));
  Lay(0, {"2C"});
  EXPECT_FALSE(trick().NeedsJokerDeclaration(1, kLowJoker)) << "only a lead";
  trick().ClearTrick();
  SetTrump(kHearts);
  EXPECT_FALSE(trick().NeedsJokerDeclaration(1, kLowJoker)) << "a trump in a suit contract";
}

TEST_F(JokerSuit, HumanNamesTheSuitWithACard) {
  // A human names the suit by picking a card of it. A joker names nothing and gets no message.
  // Clubs, led before, is refused and leaves m_iSuitLed at kNone. JD sets both the led suit and
  // the joker suit to Diamonds.
  SetTrump(kNoTrump);
  rules().SetJokerDeclareChoice("L");
  LedBefore("AC");
  EXPECT_FALSE(trick().DeclareJokerSuitByCard(kHighJoker, &refusal));
  EXPECT_EQ(Status(), "");
  EXPECT_FALSE(trick().DeclareJokerSuitByCard(C("2C"), &refusal));
  EXPECT_EQ(Status(), "Sorry, you cannot declare a suit which has already been led.");
  EXPECT_EQ(trick().m_iSuitLed, kNone);
  EXPECT_TRUE(trick().DeclareJokerSuitByCard(C("JD"), &refusal));
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(trick().m_iSuitLed, kDiamonds);
  EXPECT_EQ(contract().m_iJokerSuit, kDiamonds);

  // The joker then leads Diamonds: a player holding Diamonds must follow.
  trick().AddCard(0, kHighJoker);
  EXPECT_EQ(trick().m_iSuitLed, kDiamonds);
  GiveHand(1, "2D,AS");
  EXPECT_FALSE(trick().IsValidPlay(1, 1));
  EXPECT_TRUE(trick().IsValidPlay(0, 1));
  trick().AddCard(1, C("2D"));
  EXPECT_EQ(trick().TrickWinner(), 0);

  rules().SetJokerDeclareChoice("A");
  EXPECT_TRUE(trick().DeclareJokerSuitByCard(C("5C"))) << "any suit when the rule is off";
}

TEST_F(JokerSuit, ComputerDeclaresItsLongestSuitOrTheFirstNotLed) {
  // The computer's request stands when the rule allows it, and it sets both the joker suit and the
  // led suit. Under "L", Hearts (from the earlier AH, still on record after ClearTrick) and
  // Diamonds are already led, so the Hearts request gives way to Clubs. Spades is still unled and
  // is kept.
  SetTrump(kNoTrump);
  rules().SetJokerDeclareChoice("A");
  EXPECT_EQ(trick().DeclareComputerJokerSuit(kHearts), kHearts);
  EXPECT_EQ(contract().m_iJokerSuit, kHearts);
  EXPECT_EQ(trick().m_iSuitLed, kHearts);

  trick().ClearTrick();
  LedBefore("AH");
  EXPECT_EQ(trick().DeclareComputerJokerSuit(kHearts), kHearts) << "the rule allows any suit";
  rules().SetJokerDeclareChoice("L");
  trick().ClearTrick();
  LedBefore("AD");
  EXPECT_EQ(trick().DeclareComputerJokerSuit(kHearts), kClubs);
  trick().ClearTrick();
  EXPECT_EQ(trick().DeclareComputerJokerSuit(kSpades), kSpades);
}

TEST_F(JokerSuit, OptionReadsTheDeclaredSuitWhileAJokerWins) {
  // With HJ leading and winning over AS the option reads the declared Spades, and a trick without
  // a joker gives kNone. SetJokerSuitOption maps kNone to No Trump, takes a suit as given, and
  // leaves the joker suit unchanged for 9.
  SetTrump(kNoTrump);
  EXPECT_EQ(trick().GetJokerSuitOption(), kNone);
  trick().DeclareJokerSuit(kSpades);
  Lay(1, {"HJ", "AS"});
  EXPECT_EQ(trick().GetJokerSuitOption(), kSpades);
  trick().ClearTrick();
  Lay(1, {"AS", "KS"});
  EXPECT_EQ(trick().GetJokerSuitOption(), kNone);
  trick().SetJokerSuitOption(kNone);
  EXPECT_EQ(contract().m_iJokerSuit, kNoTrump);
  trick().SetJokerSuitOption(kClubs);
  EXPECT_EQ(contract().m_iJokerSuit, kClubs);
  trick().SetJokerSuitOption(9);
  EXPECT_EQ(contract().m_iJokerSuit, kClubs);
}

}  // namespace
}  // namespace fh::test
