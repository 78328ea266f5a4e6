/*
 * Builds a FairView, the knowledge one seat may use, from the shared hand, trick card, score card,
 * players and playfield. Helpers turn card slots into CardSet bitmasks, the bid history into
 * FairCall entries, the bids now valid into FairLegalCall entries, and playfield history into
 * completed and current tricks. FairViewOf fills the view in stages by game state. The table
 * settings and the auction always go in. The contract goes in once bidding is over and there is a
 * maker. The kitty goes only to the maker during the exchange, and the discards and tricks only
 * during play. Every shared object is read through a const reference.
 */
#include "flow/FairViewFill.h"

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

// Every hand holds this many cards once the maker has laid the kitty's
// worth away.
constexpr int kCardsAfterExchange = clsTrickcard::kTricksPerHand;
// The lowest bid level tried for legal calls, and the trick count given to a suit a seat bid
// earlier but whose exact level is not kept.
constexpr int kFewestTricks = 6;

// Slots holding a non-card code are skipped, so cards already played are missing from the result.
CardSet HandOf(const clsHand& hand, Seat seat) {
  CardSet cards = 0;
  for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
    if (IsCardCode(hand.GetCard(seat, slot))) cards |= CardBit(hand.GetCard(seat, slot));
  return cards;
}

CardSet KittyOf(const clsHand& hand) {
  CardSet cards = 0;
  for (int slot = 0; slot < clsHand::kMaxKitty; ++slot)
    if (IsCardCode(hand.GetKittyCard(slot))) cards |= CardBit(hand.GetKittyCard(slot));
  return cards;
}

// The make-up of the deck: every card dealt, to the seats or the kitty.
CardSet DeckOf(const clsHand& hand) {
  // Built from the cards as dealt rather than as now held, so the deck stays the same all through
  // the play.
  CardSet cards = KittyOf(hand);
  for (Seat seat = kSouth; seat < kSeatCount; ++seat)
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
      if (IsCardCode(hand.GetCardDealt(seat, slot))) cards |= CardBit(hand.GetCardDealt(seat, slot));
  return cards;
}

FairLegalCall CallOf(const clsTrickcard& tc, const clsScorecard& sc, BidValue bid) {
  FairLegalCall call;
  call.bid = bid;
  // Points start as the bid value. The two misere bids take their points from the score card
  // instead and have no trump. A pass or other non-positive bid leaves the kind, trump and tricks
  // at their defaults.
  call.points = bid;
  if (bid == kBidMisere || bid == kBidOpenMisere) {
    call.kind = bid == kBidMisere ? ContractKind::kMisere : ContractKind::kOpenMisere;
    call.trump = kNoTrump;
    call.points = bid == kBidMisere ? sc.GetPointsForMisere() : sc.GetPointsforOpenMisere();
  } else if (bid > 0) {
    call.trump = tc.SuitFromBidValue(bid);
    call.kind = call.trump == kNoTrump ? ContractKind::kNoTrump : ContractKind::kSuit;
    call.tricks = tc.TricksFromBidValue(bid);
  }
  return call;
}

// Only each seat's highest bid is kept, so that bid's suit carries the bid and its tricks. Every
// other suit the seat once bid gets kBidNone and kFewestTricks, and a misere high bid adds one
// entry with no suit.
std::vector<FairCall> CallsOf(const clsTrickcard& tc, const clsPlayer& players) {
  std::vector<FairCall> calls;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    if (players.IsNotPlaying(seat)) continue;
    const BidValue highest = tc.GetHighestBid(seat);
    const Suit highestSuit = highest > 0 && highest != kBidMisere && highest != kBidOpenMisere
                                 ? tc.SuitFromBidValue(highest) : kNone;
    if (highest == kBidMisere || highest == kBidOpenMisere) calls.push_back({seat, highest, kNone, 0});
    for (Suit suit = 0; suit <= kNoTrump; ++suit) {
      if (!tc.WasSuitBidPreviously(seat, suit)) continue;
      if (suit == highestSuit)
        calls.push_back({seat, highest, suit, tc.TricksFromBidValue(highest)});
      else
        calls.push_back({seat, kBidNone, suit, kFewestTricks});
    }
  }
  return calls;
}

std::vector<FairLegalCall> LegalCallsOf(const clsTrickcard& tc, const clsScorecard& sc) {
  std::vector<FairLegalCall> calls;
  // The order is: pass, then each level from kFewestTricks up with every suit through no trump,
  // then misere and open misere. No trump is left out when the score card forbids it.
  if (tc.IsBidValid(kBidPass)) calls.push_back(CallOf(tc, sc, kBidPass));
  for (int tricks = kFewestTricks; tricks <= clsTrickcard::kTricksPerHand; ++tricks)
    for (Suit suit = 0; suit <= kNoTrump; ++suit) {
      if (suit == kNoTrump && !sc.IsNoTrumpOk()) continue;
      const BidValue bid = tc.CalcBidValue(tricks, suit);
      if (tc.IsBidValid(bid)) calls.push_back(CallOf(tc, sc, bid));
    }
  for (BidValue bid : {kBidMisere, kBidOpenMisere})
    if (tc.IsBidValid(bid)) calls.push_back(CallOf(tc, sc, bid));
  return calls;
}

FairTrick TrickOf(const clsPlayfield& field, const clsPlayer& players, int round) {
  FairTrick trick;
  trick.leader = field.GetLeader(round);
  trick.winner = field.GetWinner(round);
  Seat seat = trick.leader;
  // The walk goes clockwise from the leader, one seat per step, and visits at most kSeatCount
  // seats. It stops at once if the leader is not a valid seat. Seats sitting out, and seats with
  // no card recorded, add nothing.
  for (int step = 0; step < kSeatCount && SeatRoster::ValidSeat(seat); ++step, seat = (seat + 1) % kSeatCount) {
    if (players.IsNotPlaying(seat)) continue;
    const Card card = field.GetHistory(round, seat);
    if (IsCardCode(card)) trick.plays.push_back({seat, card});
  }
  return trick;
}

// The trick on the table, unless what lies there is the trick just won.
FairTrick CurrentTrick(const clsPlayfield& field, const clsPlayer& players, const clsTrickcard& tc,
                       const clsScorecard& sc) {
  FairTrick trick;
  trick.leader = field.TrickLeader();
  const int round = field.GetRound();
  // With nothing on the table the trick holds only its leader.
  if (field.PlayedCards() == 0) return trick;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    const Card card = field.GetCard(seat);
    // If a card on the table equals the same seat's card in the previous round, the table still
    // shows the trick just won, so an empty current trick is returned. The round > 1 test keeps
    // round 0 from being read.
    if (card != kNoCard && round > 1 && field.GetHistory(round - 1, seat) == card) return trick;
  }
  Seat seat = trick.leader;
  for (int step = 0; step < kSeatCount; ++step, seat = (seat + 1) % kSeatCount) {
    if (players.IsNotPlaying(seat)) continue;
    const Card card = field.GetCard(seat);
    // Cards go down in order from the leader, so the first empty seat ends the trick so far.
    if (card == kNoCard) break;
    trick.plays.push_back({seat, card});
  }
  const bool jokerLed = !trick.plays.empty() && trick.plays.front().card >= kLowJoker;
  const int named = tc.m_iJokerSuit;
  // A named suit is recorded only when a joker (code kLowJoker or above) led a no-trump hand under
  // the declare-joker rule, and the name is a real suit (0 to kNoTrump - 1).
  if (jokerLed && sc.IsDeclareJoker() && tc.GetTrumpsuit() == kNoTrump && named >= 0 && named < kNoTrump)
    trick.declared = named;
  return trick;
}

}  // namespace

FairView FairViewOf(const Core& core, Seat seat) {
  const clsHand& hand = *core.hand;
  const clsTrickcard& tc = *core.trickcard;
  const clsScorecard& sc = *core.scorecard;
  const clsPlayer& players = *core.player;
  const GameState state = core.engine->m_GameState;
  const bool bidding = state == GameState::NewHand;
  const bool exchanging = state == GameState::NewPass;
  // Every other state counts as none of the three, so such a view stops after the auction or the
  // contract.
  const bool playing = state == GameState::NewTrick || state == GameState::JokerSuit;

  FairView view;
  view.seat = seat;
  view.teams = sc.m_flgIsTeams;
  view.sittingOut = players.SittingOut();
  view.jokers = {sc.IsDeclareJoker(), sc.GetDeclareSuitIfNotLed()};
  view.deck = DeckOf(hand);
  // The size after the exchange, not the number of cards now held.
  view.handSize = kCardsAfterExchange;
  view.kittySize = hand.GetKittySize();
  // A negative trick value is given as 0.
  view.pointsPerDefenceTrick = std::max(sc.GetPointsForTrick(), 0);
  view.makerLeads = sc.m_flgHighLead;
  view.dealer = players.GetDealer();
  view.hand = HandOf(hand, seat);
  view.calls = CallsOf(tc, players);
  if (bidding) view.legalCalls = LegalCallsOf(tc, sc);

  const Seat maker = tc.GetHighBidder();
  // During bidding, or while no maker is known, the view holds only the table settings, the hand
  // and the auction.
  if (bidding || !SeatRoster::ValidSeat(maker)) return view;
  view.maker = maker;
  // The contract comes from the maker's stored bid reduced modulo kAloneBid.
  view.contract = CallOf(tc, sc, tc.GetBid(maker) % kAloneBid);
  if (seat == maker && exchanging) {
    view.kitty = KittyOf(hand);
    // During the exchange the maker's hand includes the kitty, since the discards are chosen from
    // both.
    view.hand |= view.kitty;
  }
  if (!playing) return view;
  // The maker's discards are shown to the maker alone, and only once play has begun.
  if (seat == maker)
    for (int slot = 0; slot < clsHand::kMaxKitty; ++slot)
      if (IsCardCode(hand.GetCardPassed(maker, slot))) view.discards |= CardBit(hand.GetCardPassed(maker, slot));

  const clsPlayfield& field = *core.playfield;
  // Capping the round at kTricksPerHand + 1 limits the completed list to kTricksPerHand tricks,
  // even after the last trick when the round counter has moved past it.
  const int round = std::min(field.GetRound(), clsTrickcard::kTricksPerHand + 1);
  for (int r = 1; r < round; ++r) view.completed.push_back(TrickOf(field, players, r));
  view.current = CurrentTrick(field, players, tc, sc);
  // Open Misere: the maker's hand lies face up once the first card is led.
  const bool led = !view.completed.empty() || !view.current.plays.empty();
  // Other seats see the Open Misere maker's whole remaining hand. The maker's own view needs no
  // copy of it.
  if (view.contract.kind == ContractKind::kOpenMisere && led && seat != maker) view.exposed = HandOf(hand, maker);
  return view;
}

}  // namespace fh
