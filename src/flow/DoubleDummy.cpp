/*
 * Rebuilds the hand in play from the deal record, the kitty, the discards and the trick history,
 * and refuses to go on if the seats' cards do not add up. It asks the solver for the maker's
 * side's tricks twice: from the first lead, and from the present position with any trick in
 * progress laid down. Each legal card of the seat to play is then valued as the tricks its side
 * ends with. Duplicate cards are merged by the better result and the list is sorted best first.
 * The formatting functions turn that report into the sentences shown to the player.
 */
#include "flow/DoubleDummy.h"

#include <algorithm>
#include <array>

#include "analysis/Position.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

using analysis::ContractKind;
using analysis::Position;

// The bid is taken modulo kAloneBid before comparing. Open Misere is tested before the general
// Misere check.
ContractKind KindOf(const clsTrickcard& contract) {
  const int bid = contract.GetBid(contract.GetHighBidder()) % kAloneBid;
  if (bid == kBidOpenMisere) return ContractKind::kOpenMisere;
  if (contract.IsMisere()) return ContractKind::kMisere;
  return contract.GetTrumpsuit() == kNoTrump ? ContractKind::kNoTrump : ContractKind::kSuit;
}

struct TrickCard {
  Seat seat;
  Card card;
};

// The cards of the trick in progress, from its leader on; none when what
// lies on the table is the trick just finished.
std::vector<TrickCard> TrickInProgress(const clsPlayfield& field, const SeatsSittingOut& out) {
  const int round = field.GetRound();
  std::vector<TrickCard> cards;
  // If no card has been played, there is no trick in progress.
  if (field.PlayedCards() == 0) return cards;
  // A table card equal to that seat's card in the previous round means the finished trick is still
  // on show, so nothing is in progress.
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    const Card card = field.GetCard(seat);
    if (card != kNoCard && round > 1 && field.GetHistory(round - 1, seat) == card) return cards;
  }
  // Walks from the trick leader, skipping seats sitting out, and stops at the first playing seat
  // with no card down.
  Seat seat = field.TrickLeader();
  for (int step = 0; step < kSeatCount; ++step, seat = (seat + 1) % kSeatCount) {
    if (out[seat]) continue;
    const Card card = field.GetCard(seat);
    if (card == kNoCard) break;
    cards.push_back({seat, card});
  }
  return cards;
}

// Counts the set bits of the card set with the GCC/Clang builtin, giving the number of cards held.
int CountOf(CardSet cards) { return __builtin_popcountll(cards); }

}  // namespace

DoubleDummyReading AnalyseTableHand(const Core& core, analysis::Solver& solver) {
  DoubleDummyReading reading;
  const GameState state = core.engine->m_GameState;
  // Analysis is offered only in the NewTrick or JokerSuit states.
  if (state != GameState::NewTrick && state != GameState::JokerSuit) {
    reading.reason = "There is no hand in play to analyse yet: it can be analysed once the first card is led.";
    return reading;
  }
  const clsTrickcard& contract = *core.trickcard;
  const clsPlayfield& field = *core.playfield;
  const clsHand& hand = *core.hand;
  const Seat maker = contract.GetHighBidder();
  // A high bidder outside the seat range means no contract has been made.
  if (maker < kSouth || maker >= kSeatCount) {
    reading.reason = "There is no contract to analyse.";
    return reading;
  }
  const SeatsSittingOut out = core.player->SittingOut();
  const bool teams = core.scorecard->m_flgIsTeams;
  const analysis::JokerDeclaration jokers{core.scorecard->IsDeclareJoker(), core.scorecard->GetDeclareSuitIfNotLed()};
  const ContractKind kind = KindOf(contract);
  const Suit trump = kind == ContractKind::kSuit ? contract.GetTrumpsuit() : kNoTrump;

  // The hands as the first card was led: as dealt, the maker's with the
  // kitty taken up and the discards laid away.
  std::array<CardSet, kSeatCount> start{};
  for (Seat seat = kSouth; seat < kSeatCount; ++seat)
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
      if (IsCardCode(hand.GetCardDealt(seat, slot))) start[seat] |= CardBit(hand.GetCardDealt(seat, slot));
  for (int slot = 0; slot < hand.GetKittySize(); ++slot)
    if (IsCardCode(hand.GetKittyCard(slot))) start[maker] |= CardBit(hand.GetKittyCard(slot));
  for (int slot = 0; slot < clsHand::kMaxKitty; ++slot)
    if (IsCardCode(hand.GetCardPassed(maker, slot))) start[maker] &= ~CardBit(hand.GetCardPassed(maker, slot));

  // The tricks played so far.
  const int round = std::min(field.GetRound(), clsTrickcard::kTricksPerHand + 1);
  std::array<CardSet, kSeatCount> played{};
  int makerTaken = 0;
  // With teams, the maker's partner is the seat opposite; for example, maker 1 gives partner 3.
  auto onMakerSide = [&](Seat seat) { return seat == maker || (teams && seat == (maker + 2) % kSeatCount); };
  for (int r = 1; r < round; ++r) {
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
      const Card card = field.GetHistory(r, seat);
      if (IsCardCode(card)) played[seat] |= CardBit(card);
    }
    const Seat winner = field.GetWinner(r);
    if (winner >= kSouth && winner < kSeatCount && onMakerSide(winner)) ++makerTaken;
  }
  const std::vector<TrickCard> trick = TrickInProgress(field, out);

  // Every playing seat holds as many cards, none twice, and played only
  // its own.
  CardSet seen = 0;
  int handSize = kNone;
  bool addsUp = true;
  // Each playing seat is checked three ways: it shares no card with an earlier seat, everything it
  // laid was in its starting hand, and it holds as many cards as the previous playing seat. For
  // example, 5 cards for West against 6 for North fails the check.
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    if (out[seat]) continue;
    CardSet laid = played[seat];
    for (const TrickCard& card : trick)
      if (card.seat == seat) laid |= CardBit(card.card);
    addsUp = addsUp && (start[seat] & seen) == 0 && (laid & ~start[seat]) == 0 &&
             (handSize == kNone || CountOf(start[seat]) == handSize);
    seen |= start[seat];
    handSize = CountOf(start[seat]);
  }
  if (!addsUp) {
    reading.reason = "The hands on the table do not add up, so they cannot be analysed.";
    return reading;
  }

  DoubleDummyReport report;
  report.maker = maker;
  report.misere = kind == ContractKind::kMisere || kind == ContractKind::kOpenMisere;
  report.makerTaken = makerTaken;
  // The par uses the full starting hands and the leader of trick 1.
  Position first(kind, trump, maker, teams, out, jokers, field.GetLeader(1), start);
  report.parTricks = solver.MakerTricks(first);

  std::array<CardSet, kSeatCount> now{};
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) now[seat] = start[seat] & ~played[seat];
  // With a trick in progress, the position starts from that trick's leader; otherwise it starts
  // from whoever leads next.
  const Seat leader = trick.empty() ? field.TrickLeader() : trick.front().seat;
  Position position(kind, trump, maker, teams, out, jokers, leader, now);
  unsigned suitsLed = 0;
  // One bit per suit already led; for example, suits 0 and 2 give 0b101, which is 5.
  for (Suit suit = 0; suit < kNoTrump; ++suit)
    if (field.SuitLed(suit)) suitsLed |= 1u << suit;
  position.SetSuitsLed(suitsLed);
  if (!trick.empty()) {
    std::vector<Card> cards;
    for (const TrickCard& laid : trick) cards.push_back(laid.card);
    const bool jokerLed = trick.front().card >= kLowJoker;
    const int named = contract.m_iJokerSuit;
    // A suit is passed only when a joker led, declarations are on, there are no trumps and the
    // named suit is a real suit; otherwise kNone is passed.
    const Suit declared = jokerLed && jokers.declare && trump == kNoTrump && named >= 0 && named < kNoTrump ? named : kNone;
    position.LayTrick(leader, declared, cards);
  }
  // With no tricks left, the best the maker's side can end with is what it has already won.
  report.handOver = position.TricksLeft() == 0;
  if (report.handOver) {
    report.makerBest = makerTaken;
    reading.report = report;
    return reading;
  }
  report.makerBest = makerTaken + solver.MakerTricks(position);
  report.toPlay = position.ToPlay();
  // The defenders' count is the completed tricks minus the maker's side's; for example, 3
  // completed with 2 to the maker leaves 1.
  const int completed = round - 1;
  const int sideTaken = position.OnMakerSide(report.toPlay) ? makerTaken : completed - makerTaken;
  // In Misere each side wants fewer tricks of its own.
  const bool fewerIsBetter = report.misere;
  // Each solver value counts tricks from here on, so the side's tricks so far are added to give
  // the hand's total.
  for (const analysis::PlayValue& value : solver.PlayValues(position)) {
    // A joker led under declarations comes once per suit it may name; the
    // card shows the best of them.
    auto same = std::find_if(report.plays.begin(), report.plays.end(),
                             [&](const DoubleDummyPlay& play) { return play.card == value.play.card; });
    const int tricks = sideTaken + value.tricks;
    if (same == report.plays.end())
      report.plays.push_back({value.play.card, tricks});
    else
      same->tricks = fewerIsBetter ? std::min(same->tricks, tricks) : std::max(same->tricks, tricks);
  }
  // stable_sort keeps the solver's order among cards of equal value.
  std::stable_sort(report.plays.begin(), report.plays.end(), [&](const DoubleDummyPlay& a, const DoubleDummyPlay& b) {
    return fewerIsBetter ? a.tricks < b.tricks : a.tricks > b.tricks;
  });
  reading.report = report;
  return reading;
}

}  // namespace fh

namespace fh {
namespace {

// Singular only for exactly 1, so 0 gives "0 tricks".
std::string Tricks(int count) { return std::to_string(count) + (count == 1 ? " trick" : " tricks"); }

}  // namespace

std::string ParSentence(const DoubleDummyReport& report, const std::string& makerName) {
  return "With best play the maker, " + makerName + ", takes " + Tricks(report.parTricks) + ".";
}

std::vector<std::string> DoubleDummyLines(const DoubleDummyReport& report, const std::string& makerName,
                                          const std::string& playerName) {
  // Always begins with a heading, the par sentence and a blank line.
  std::vector<std::string> lines{"With all cards in view, from the first lead:", ParSentence(report, makerName), ""};
  if (report.handOver) {
    lines.push_back(makerName + "'s side took " + Tricks(report.makerTaken) + ".");
    return lines;
  }
  lines.push_back("So far " + makerName + "'s side has taken " + Tricks(report.makerTaken) +
                  "; with best play from here it ends with " + std::to_string(report.makerBest) + ".");
  if (report.plays.empty()) return lines;
  lines.push_back("");
  lines.push_back(playerName + " to play. The tricks " + playerName + "'s side ends with after each card" +
                  (report.misere ? " (in Misere fewer is better):" : ":"));
  for (const DoubleDummyPlay& play : report.plays) lines.push_back("    " + GetCardText(play.card) + "   " + std::to_string(play.tricks));
  // The first play is the best because the plays were sorted; this line is reached only when the
  // list is not empty.
  lines.push_back("The best card is the " + GetCardText(report.plays.front().card) + ".");
  return lines;
}

}  // namespace fh
