// The rule switches of a variation, their text forms and the named variations.
#include <algorithm>
#include <array>

#include "platform/core/TextUtil.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// The eight Misere choices of the "Mis" key: label and the four switches
// (Misere, Misere after 7, Open Misere, Open Misere after 8).
struct MisereChoice {
  const char* label;
  bool misere, misereAfter7, openMisere, openMisereAfter8;
};
// Row order matters twice: a row's index is the digit SetMisereChoice accepts, and GetMisereChoice
// returns the first row whose required switches are all on, so with all four on it reads "Both
// Always".
constexpr std::array<MisereChoice, 8> kMisereChoices{{
    {"Both Always", true, false, true, false},
    {"Both 7/8", false, true, false, true},
    {"Mis/Open 8", true, false, false, true},
    {"Mis 7/Open", false, true, true, false},
    {"Misere Only", true, false, false, false},
    {"Open Only", false, false, true, false},
    {"Mis After 7", false, true, false, false},
    {"Open After 8", false, false, false, true},
}};

// The numbers of the named variations; 0 keeps the rules as they are.
constexpr int kCustomVariation = 0;
// Australian has no case in SetVariation: choosing it only restores the default rules.
constexpr int kAustralianVariation = 200;
constexpr int kAmericanVariation = 205;
constexpr int kCanadianVariation = 210;
constexpr int kCutthroatVariation = 215;

std::string VariationName(int variation) {
  switch (variation) {
    case kCustomVariation: return "Custom variation";
    case kAustralianVariation: return "500p, Australian";
    case kAmericanVariation: return "500p, American";
    case kCanadianVariation: return "500p, Canadian";
    case kCutthroatVariation: return "500p, 3-Player Cutthroat";
    default: return "Unknown variation";
  }
}

}  // namespace

void clsScorecard::Set3Player(bool on) {
  m_flgIsTeams = !on;
  // Three players leave North's seat empty.
  if (on) {
    m_seats.SetNotPlaying(kNorth, true);
    return;
  }
  for (int seat = 0; seat < kSeatCount; ++seat) m_seats.SetNotPlaying(seat, false);
  // A partner sitting out beside a player who goes alone stays out.
  const int alone = m_contract.GetGoAlone();
  // The partner is the seat two places on; for example, seat 1 going alone sets seat 3 out.
  if (SeatRoster::ValidSeat(alone)) m_seats.SetNotPlaying(SeatRoster::Wrap(alone + 2), true);
}

// Only the upper end is capped here; GetCardsInHand turns a count below 1 into 5.
void clsScorecard::SetCardsInHand(int cards) { m_iCardsInHand = std::min(cards, kRanksPerSuit); }

int clsScorecard::GetCardsInHand() const {
  constexpr int kFallbackCards = 5;
  return (m_iCardsInHand < 1 || m_iCardsInHand > kRanksPerSuit) ? kFallbackCards : m_iCardsInHand;
}

void clsScorecard::SetBid(bool on) {
  m_flgBid = on;
  m_flgHighLead = on;
}

int clsScorecard::GetMaxHands() const {
  constexpr int kNoHandLimit = 1000;
  // A limit of 0 or below means none, and 1000 keeps hand-count comparisons from ending a game
  // earlier.
  return m_iGameHandLimit > 0 ? m_iGameHandLimit : kNoHandLimit;
}

void clsScorecard::SetMisereChoice(const std::string& value) {
  int pick = -1;
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '7') pick = value[0] - '0';
  // The label is what reading gives, so it is accepted back as well.
  for (int i = 0; i < static_cast<int>(kMisereChoices.size()) && pick < 0; ++i)
    if (value == kMisereChoices[i].label) pick = i;
  // Any unmatched value turns all four switches off, which GetMisereChoice reads back as
  // "Neither", so that label round-trips too.
  const MisereChoice none{"Neither", false, false, false, false};
  const MisereChoice& c = pick >= 0 ? kMisereChoices[pick] : none;
  m_flgMisereOK = c.misere;
  m_flgMisereAfter7 = c.misereAfter7;
  m_flgOpenMisereOK = c.openMisere;
  m_flgOpenMisereAfter8 = c.openMisereAfter8;
}

std::string clsScorecard::GetMisereChoice() const {
  // A row matches when every switch it needs is on, and extra switches are ignored. With Misere
  // and Open after 8 on, rows 0 and 1 fail and "Mis/Open 8" is returned.
  for (const MisereChoice& c : kMisereChoices) {
    if ((!c.misere || m_flgMisereOK) && (!c.misereAfter7 || m_flgMisereAfter7) &&
        (!c.openMisere || m_flgOpenMisereOK) && (!c.openMisereAfter8 || m_flgOpenMisereAfter8))
      return c.label;
  }
  return "Neither";
}

void clsScorecard::SetRedealChoice(const std::string& value) {
  // All three are cleared first, so each value replaces the previous choice rather than adding to
  // it, and "None" leaves them off.
  m_flgInkle = m_flgFarmersHand = m_flgScrewDealer = false;
  if (value == "I") {
    m_flgInkle = true;
  } else if (value == "F") {
    m_flgFarmersHand = true;
  } else if (value == "IF") {
    m_flgInkle = m_flgFarmersHand = true;
  } else if (value == "S") {
    m_flgScrewDealer = true;
  }
}

std::string clsScorecard::GetRedealChoice() const {
  // Inkle with Farmer's hand is checked first so the pair reads as "IF"; Screw the dealer is
  // reported only when neither is on.
  if (m_flgInkle && m_flgFarmersHand) return "IF";
  if (m_flgFarmersHand) return "F";
  if (m_flgInkle) return "I";
  if (m_flgScrewDealer) return "S";
  return "None";
}

void clsScorecard::SetRailroadChoice(const std::string& value) {
  // Both switches are derived from the value, so an unknown value clears laps and slams.
  m_flgLaps = value == "Laps" || value == "Both";
  m_flgSlams = value == "Slams" || value == "Both";
}

std::string clsScorecard::GetRailroadChoice() const {
  if (m_flgLaps && m_flgSlams) return "Both";
  if (m_flgLaps) return "Laps";
  if (m_flgSlams) return "Slams";
  return "None";
}

void clsScorecard::SetJokerDeclareChoice(const std::string& value) {
  m_flgDeclareJoker = value == "A" || value == "L";
  m_flgDeclareSuitIfNotLed = value == "L";
}

std::string clsScorecard::GetJokerDeclareChoice() const {
  if (m_flgDeclareJoker && m_flgDeclareSuitIfNotLed) return "L";
  if (m_flgDeclareJoker) return "A";
  return "Never";
}

// Only "Cut" touches team mode, and it leaves the Australian and American switches as they were;
// none of the other values turns partnerships back on.
void clsScorecard::SetGameVarChoice(const std::string& value) {
  if (value == "Aus") {
    m_flgAustralian = true;
    m_flgAmerican = false;
  } else if (value == "Am") {
    m_flgAmerican = true;
    m_flgAustralian = false;
  } else if (value == "Cut") {
    Set3Player(true);
  } else {
    m_flgAustralian = m_flgAmerican = false;
  }
}

std::string clsScorecard::GetGameVarChoice() const {
  // Australian and American are checked before team mode, so Cutthroat reads back as "Cut" only
  // when both are off, as SetVariation leaves them.
  if (m_flgAustralian) return "Aus";
  if (m_flgAmerican) return "Am";
  if (m_flgIsTeams) return "Canadian";
  return "Cut";
}

// For "42+1" the deck gets 42 cards and 1 joker; "44+5" keeps 2 jokers; "32" with no "+" gives no
// jokers.
void clsScorecard::SetCardsAndJokers(const std::string& value) {
  const auto plus = value.find('+');
  m_iCardsInDeck = static_cast<int>(ToLong(value.substr(0, plus)));
  // The kitty has room for two jokers at most.
  const long jokers = plus == std::string::npos ? 0 : ToLong(value.substr(plus + 1));
  m_iJokers = static_cast<int>(jokers < 0 ? 0 : jokers > 2 ? 2 : jokers);
}

std::string clsScorecard::GetCardsAndJokers() const {
  return std::to_string(m_iCardsInDeck) + "+" + std::to_string(m_iJokers);
}

std::string clsScorecard::SetVariation(int variation, bool lookupOnly) {
  const std::string name = VariationName(variation);
  // A lookup, or variation 0, returns the name without touching any rule. Every other number first
  // restores the defaults, so the cases below change only what differs from them.
  if (lookupOnly || variation == kCustomVariation) return name;
  ResetVariation();
  switch (variation) {
    case kAmericanVariation:
      m_flgAustralian = false;
      m_flgAmerican = true;
      m_strBidMode = "1";
      m_iMaxScoreFromDefense = kNone;
      m_flgMustWinContractToWin = false;
      break;
    case kCanadianVariation:
      m_flgAustralian = m_flgAmerican = false;
      m_iCardsInDeck = 44;
      m_iJokers = 2;
      break;
    case kCutthroatVariation:
      m_flgAustralian = m_flgAmerican = false;
      m_iCardsInDeck = 32;
      m_iJokers = 1;
      Set3Player(true);
      break;
    default:
      break;
  }
  return name;
}

int clsScorecard::GetVariationNumFromString(const std::string& name) {
  // Searches the numbers -50 to 500 for a matching name; a name found nowhere gives 0, the custom
  // variation.
  for (int variation = -50; variation <= 500; ++variation)
    if (VariationName(variation) == name) return variation;
  return 0;
}

void clsScorecard::ResetVariation() {
  if (!m_resetRules) return;
  // The handicap is saved across the callback so that restoring the defaults cannot change it.
  const int handicap = m_iHandicapPoints;
  m_resetRules();
  m_iHandicapPoints = handicap;
}

std::string clsScorecard::GetVariationNameString() const {
  if (!m_flgIsTeams) return "Cutthroat";
  if (m_flgAustralian) return "Australian";
  if (m_flgAmerican) return "American";
  return "Canadian";
}

std::string clsScorecard::GetMisereName() const { return m_flgAmerican ? "Nullo" : "Misere"; }

std::string clsScorecard::GetGameInfoString() const {
  const std::string crlf = "\r\n";
  std::string text = "Game variation: " + GetVariationNameString() + " Five Hundred" + crlf;
  text += "Play games to: " + std::to_string(m_iGameEndScore) + " points" + crlf;
  text += "Scoring method: ";
  text += m_iPointsForTrick > 0 ? std::to_string(m_iPointsForTrick) + " points for defense tricks."
                                : std::string("No points for defense tricks.");
  text += crlf;
  text += std::string("Bonuses: ") + (m_flgSlams ? "Slams" : "None") + crlf;
  text += std::string(m_flgHighLead ? "Opening Lead: High bidder" : "Opening Lead: Dealer's left") + crlf;
  // A bid counts as offered when either of its two switches is on: allowed always, or allowed
  // after 7 (Misere) or after 8 (Open Misere).
  const bool misere = m_flgMisereOK || m_flgMisereAfter7;
  const bool open = m_flgOpenMisereOK || m_flgOpenMisereAfter8;
  std::string bids = misere && open ? "Misere and Open Misere" : open ? "Open Misere" : misere ? "Misere" : "None";
  // Under American rules the bid names read Nullo, matching GetMisereName.
  if (m_flgAmerican) bids = ReplaceAll(bids, "Misere", "Nullo");
  text += "Misere bids: " + bids + crlf;
  text += "Jokers: " + (m_iJokers <= 0 ? std::string("None") : std::to_string(m_iJokers)) + crlf;
  return text;
}

}  // namespace fh
