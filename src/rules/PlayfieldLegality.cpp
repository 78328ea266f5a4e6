// Legal play and the declaration of the joker's suit.
#include <utility>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// A hand of nothing but jokers (two jokers in the deck) has no suit to name
// for a joker it leads: the joker is led as a last card is, undeclared.
bool HoldsPlainCard(const clsHand& hand, int seat) {
  // A seat holding two cards that are both jokers gets 2 against 2 and so has no plain card.
  const int jokers = (hand.HasCardValue(seat, kLowJoker) ? 1 : 0) + (hand.HasCardValue(seat, kHighJoker) ? 1 : 0);
  return hand.CountCards(seat) > jokers;
}

}  // namespace

// The rules are checked in order: following suit, then the Misere joker rule, then the
// joker-declaration rule. Only the first that applies sets the refusal, and the play is legal
// exactly when the refusal stays empty. An empty slot or invalid seat returns false with an empty
// refusal.
bool clsPlayfield::IsValidPlay(int slot, int seat, std::string* refusalOut) const {
  if (refusalOut) refusalOut->clear();
  if (!IsSeat(seat)) return false;
  const int card = m_hands.GetCard(seat, slot);
  if (card == kNoCard) return false;
  const clsHand& hand = m_hands;
  const clsTrickcard& contract = m_contract;
  const int trump = contract.m_iTrumpsuit;
  const bool isJoker = card >= kLowJoker;

  std::string refusal;
  // A play follows when nothing is led yet, when its effective suit is the suit led, or when the
  // seat holds no card of the suit led.
  const bool follows = m_iSuitLed == kNone || SuitOf(card) == m_iSuitLed || hand.SuitCount(seat, m_iSuitLed) == 0;
  if (!follows) {
    refusal = "Sorry, you must follow suit when possible.";
    if (trump >= 0 && trump < kPlainSuits) {
      // The left bower is the jack of the other suit of trump's colour. The longer message is used
      // when it was led, is being played, or is the seat's only trump while trump is led.
      const int leftBower = MakeCard(kJack, OppositeColourSuit(trump));
      const bool onlyTrumpIsBower =
          m_iSuitLed == trump && hand.HasCardValue(seat, leftBower) && hand.SuitCount(seat, trump) == 1;
      if (m_iTrick[m_iLeader] == leftBower || card == leftBower || onlyTrumpIsBower) {
        const std::string suitName = GetSuitName(trump);
        refusal = "Sorry, you must follow suit.  Remember, the Left Bower (" + GetCardText(leftBower) +
                  ") is actually a " + suitName.substr(0, suitName.size() - 1) + ".";
      }
    }
  } else if (contract.IsMisere() && PlayedCards() >= 1 && !isJoker &&
             (hand.HasCardValue(seat, kLowJoker) || hand.HasCardValue(seat, kHighJoker)) &&
             hand.SuitCount(seat, m_iSuitLed) == 0) {
    const std::string name = m_variation.GetMisereName();
    refusal = "Sorry, in " + name + ", your joker must be played if void in led suit.";
  } else if (PlayedCards() == 0 && isJoker && trump == kNoTrump && m_variation.IsDeclareJoker() &&
             m_variation.GetDeclareSuitIfNotLed()) {
    // Without a plain card there is nothing to declare and nothing else to lead.
    bool canDeclare = !HoldsPlainCard(hand, seat);
    for (int suit = 0; suit < kPlainSuits && !canDeclare; ++suit)
      canDeclare = !SuitLed(suit) && hand.SuitCount(seat, suit) > 0;
    if (!canDeclare) refusal = "Sorry, there are no unled suits to declare for the joker.";
  }

  const bool valid = refusal.empty();
  if (refusalOut) *refusalOut = std::move(refusal);
  return valid;
}

bool clsPlayfield::NeedsJokerDeclaration(int seat, int card) const {
  // Only a joker leading an empty trick in No Trump can need a declaration.
  if (card < kLowJoker || Trump() != kNoTrump || PlayedCards() != 0) return false;
  return m_variation.IsDeclareJoker() && HoldsPlainCard(m_hands, seat);
}

void clsPlayfield::DeclareJokerSuit(int suit) {
  m_iSuitLed = suit;
  m_contract.m_iJokerSuit = suit;
}

int clsPlayfield::GetJokerSuitOption() const {
  const int high = HighCard();
  return high >= kLowJoker ? m_contract.m_iJokerSuit : kNone;
}

// Any value other than kNone outside 0..kNoTrump is ignored, leaving the joker's suit unchanged.
void clsPlayfield::SetJokerSuitOption(int suit) {
  if (suit == kNone)
    m_contract.ResetJokerSuit();
  else if (suit >= 0 && suit <= kNoTrump)
    m_contract.m_iJokerSuit = suit;
}

bool clsPlayfield::DeclareJokerSuitByCard(int card, std::string* refusal) {
  if (refusal) refusal->clear();
  // Negative cards and jokers cannot name a suit and return false with no refusal text.
  if (card < 0 || card >= kLowJoker) return false;
  const int suit = SuitOf(card);
  if (m_variation.GetDeclareSuitIfNotLed() && SuitLed(suit)) {
    if (refusal) *refusal = "Sorry, you cannot declare a suit which has already been led.";
    return false;
  }
  DeclareJokerSuit(suit);
  return true;
}

int clsPlayfield::DeclareComputerJokerSuit(int longestSuitDealt) {
  int suit = longestSuitDealt;
  // When the longest suit has been led, the first unled plain suit in suit order is taken. If
  // every plain suit has been led, the longest suit is declared anyway.
  if (m_variation.GetDeclareSuitIfNotLed() && SuitLed(suit)) {
    for (int other = 0; other < kPlainSuits; ++other) {
      if (!SuitLed(other)) {
        suit = other;
        break;
      }
    }
  }
  DeclareJokerSuit(suit);
  return suit;
}

}  // namespace fh
