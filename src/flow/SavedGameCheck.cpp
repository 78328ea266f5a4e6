// Checking a saved game against the rules before anything of it is restored:
// the record's hand is played through on a contract, hands and trick of its
// own, under the running game's variation.
#include <algorithm>
#include <vector>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/SavedGameParts.h"
#include "flow/SavedGames.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// A contract, hands and a trick of their own, under the game's variation.
struct RuleBench {
  // The bench starts at the start of a trick. Its contract and hands are wired to each other, to
  // the game's rules and to the bench's own seats. The table is declared last, so the seats,
  // contract and hands it is built from exist before it.
  explicit RuleBench(const clsScorecard& rules) : table(hands, contract, rules, seats.SittingOut()) {
    phase.m_GameState = GameState::NewTrick;
    contract.UseRules(rules);
    contract.UseHands(hands);
    contract.UseSeats(seats);
    hands.UseDeckRules(rules);
    hands.UseSeatRoster(seats);
  }
  PlayPhase phase;
  SeatRoster seats;
  clsTrickcard contract{phase};
  clsHand hands{contract, phase};
  clsPlayfield table;
};

std::string SeatName(Seat seat) { return GetSeatName(seat); }

// Replays the record on its own bench, one step at a time, and each step builds on what the step
// before it left behind. First come the seats and dealt cards, then the contract and its maker,
// then the maker's hand after the exchange, and last the tricks. The first refusal's message is
// kept in m_error.
class Checker {
 public:
  Checker(const Core& core, const SavedGame& game) : m_core(core), m_game(game), m_bench(*core.scorecard) {}

  // The same call returns "" when every check passes. For a scored hand (after is not None), only
  // the score texts are checked.
  std::string Run() {
    // Once the hand is scored only the scores are taken from the record (the
    // hands may be gone already).
    const bool handInProgress = m_game.after == SavedScoreAfter::None;
    // The || chain stops at the first failing check. So m_error holds that check's message alone,
    // and no later check runs on state that an earlier one refused.
    if (handInProgress && (!CheckSeats() || !CheckAuction() || !CheckExchange() || !CheckTricks())) return m_error;
    return CheckScores() ? "" : m_error;
  }

 private:
  // Returns false so that a check can end with `return Fail(...)`.
  bool Fail(const std::string& error) {
    m_error = error;
    return false;
  }

  bool Plays(Seat seat) const { return !m_bench.seats.IsNotPlaying(seat); }

  // Runs first. It marks North as sitting out in a three-player game and places the dealer, so
  // that Plays and the caller order of the later checks see the game's seating.
  bool CheckSeats() {
    const clsScorecard& rules = *m_core.scorecard;
    if (rules.Is3Player()) m_bench.seats.SetNotPlaying(kNorth, true);
    m_bench.seats.SetDealer(m_game.dealer);
    const int inHand = rules.GetCardsInHand();
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
      const int held = static_cast<int>(m_game.seats[seat].dealt.size());
      // Each seat that plays must hold exactly the game's hand size. If the game deals 10 and
      // West's record holds 9, the refusal reads "West holds 9 cards; every player is dealt 10 in
      // this game."
      if (Plays(seat) && held != inHand)
        return Fail(SeatName(seat) + " holds " + std::to_string(held) + " cards; every player is dealt " +
                    std::to_string(inHand) + " in this game.");
      if (!Plays(seat) && held > 0) return Fail(SeatName(seat) + " does not play in this game but holds cards.");
      // The dealt cards go into the bench hands in record order, slot 0 first, so the trick check
      // can find them by slot.
      for (size_t slot = 0; slot < m_game.seats[seat].dealt.size(); ++slot)
        m_bench.hands.SetCardDealt(seat, static_cast<int>(slot), m_game.seats[seat].dealt[slot]);
    }
    // The kitty must match the game's kitty size exactly. A game without a kitty needs an empty
    // one.
    const int kitty = rules.GetKittySize();
    if (static_cast<int>(m_game.kitty.size()) != kitty)
      return Fail("The kitty holds " + std::to_string(m_game.kitty.size()) + " cards; it holds " +
                  std::to_string(kitty) + " in this game.");
    for (size_t slot = 0; slot < m_game.kitty.size(); ++slot)
      m_bench.hands.SetKittyCard(static_cast<int>(slot), m_game.kitty[slot]);
    return true;
  }

  // Replays the calls in recorded order. Call k is made by the seat k+1 places after the dealer,
  // wrapping. A pass is accepted from any seat. Any other call must come from a seat that plays
  // and must pass IsBidValid against the bids already set.
  bool CheckAuction() {
    clsTrickcard& contract = m_bench.contract;
    const std::vector<std::string> calls = RecordedCalls(m_game.bids);
    for (size_t k = 0; k < calls.size(); ++k) {
      const Seat seat = CallerOf(m_game.dealer, k);
      const int call = contract.ConvertStringToBidValue(calls[k]);
      const std::string where = "The call " + calls[k] + " of " + SeatName(seat);
      if (call != kBidPass && !Plays(seat)) return Fail(where + " is made by a seat that does not play.");
      if (call != kBidPass && !contract.IsBidValid(call)) return Fail(where + " is not higher than the bid before it.");
      contract.SetBid(seat, call);
    }
    // With no high bidder (all passes, or no calls), m_maker stays kNone. The exchange and trick
    // checks then refuse anything recorded after the auction.
    m_maker = contract.GetHighBidder();
    if (m_maker == kNone) return true;
    const int bid = contract.GetHighestBid(m_maker);
    // Trumps come from the maker's highest bid. Each of the four seats' highest bid is then set on
    // the contract together.
    contract.SetTrumpsuit(contract.SuitFromBidValue(bid));
    contract.SetAllBids(contract.GetHighestBid(0), contract.GetHighestBid(1), contract.GetHighestBid(2),
                        contract.GetHighestBid(3));
    // A Misere maker plays without a partner.
    if (contract.IsMisere() && m_core.scorecard->m_flgIsTeams) m_bench.seats.SetNotPlaying((m_maker + 2) % 4, true);
    return true;
  }

  // Without an exchange record, tricks may only have been played when there is no kitty. With one,
  // the exchange must name the maker and discard as many cards as the kitty holds. Each discard
  // must come from the maker's dealt cards plus the kitty, and each is taken out once, so
  // discarding the same card twice needs two copies of it.
  bool CheckExchange() {
    const bool played = !m_game.tricks.empty() || m_game.trickInProgress;
    if (m_game.passedCards2.empty()) {
      if (played && !m_game.kitty.empty()) return Fail("The tricks were played without the kitty exchange.");
      return true;
    }
    if (m_maker == kNone) return Fail("The kitty was exchanged without a contract.");
    const Discards discards = DiscardsOf(m_game.passedCards2);
    if (discards.seat != m_maker)
      return Fail("The kitty exchange names " + SeatName(discards.seat) + ", but " + SeatName(m_maker) +
                  " made the contract.");
    if (discards.cards.size() != m_game.kitty.size())
      return Fail("The maker discarded " + std::to_string(discards.cards.size()) + " cards for a kitty of " +
                  std::to_string(m_game.kitty.size()) + ".");
    clsHand& hands = m_bench.hands;
    // Example: a maker dealt 10 cards with a kitty of 3 has a pool of 13. Three valid discards
    // leave 10, which become the maker's hand in slots 0 to 9.
    std::vector<Card> pool = m_game.seats[m_maker].dealt;
    pool.insert(pool.end(), m_game.kitty.begin(), m_game.kitty.end());
    for (Card card : discards.cards) {
      const auto at = std::find(pool.begin(), pool.end(), card);
      if (at == pool.end())
        return Fail(SeatName(m_maker) + " discarded the " + GetCardText(card) + ", which was neither in " +
                    SeatName(m_maker) + "'s hand nor in the kitty.");
      pool.erase(at);
    }
    // Every slot is emptied first, so that slots beyond the pool's size keep none of the cards
    // dealt before.
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) hands.SetCard(m_maker, slot, kNoCard);
    for (size_t slot = 0; slot < pool.size(); ++slot) hands.SetCard(m_maker, static_cast<int>(slot), pool[slot]);
    return true;
  }

  bool CheckTricks() {
    if (m_game.tricks.empty() && !m_game.trickInProgress) return true;
    if (m_maker == kNone) return Fail("Tricks were played without a contract.");
    // In a bid game the maker leads the first trick; otherwise the bench seat after the dealer
    // does. After each finished trick, its recorded winner leads the next.
    Seat leader = m_core.scorecard->IsBid() ? m_maker : m_bench.seats.NextPlayer(m_game.dealer);
    for (const SavedTrick& trick : m_game.tricks) {
      if (!CheckTrick(trick, leader, true)) return false;
      leader = trick.winner;
    }
    // Only the trick in progress may end early, so it is checked as unfinished.
    return !m_game.trickInProgress || CheckTrick(*m_game.trickInProgress, leader, false);
  }

  // The card of `seat` a trick's leader would declare a joker's suit by:
  // the suit of the next card played to the trick that is not a joker.
  static Suit NextPlainSuit(const SavedTrick& trick, Seat from) {
    // Looks at the other seats' cards in seat order after `from`, wrapping. An empty slot or a
    // joker (any card from kLowJoker up) is passed over. A plain card's suit is its value divided
    // by kRanksPerSuit.
    for (int step = 1; step < kSeatCount; ++step) {
      const Card card = trick.cards[(from + step) % kSeatCount];
      if (card != kNoCard && card < kLowJoker) return card / kRanksPerSuit;
    }
    return kNone;
  }

  // Plays one trick on the bench. The recorded leader must be the expected one. Seats are visited
  // from the leader, and seats that do not play are skipped. In an unfinished trick, the first
  // empty seat ends the turns, so any card after it was played out of turn.
  bool CheckTrick(const SavedTrick& trick, Seat leader, bool finished) {
    clsPlayfield& table = m_bench.table;
    clsHand& hands = m_bench.hands;
    const std::string where = "Round " + std::to_string(trick.round);
    if (trick.leader != leader)
      return Fail(where + " is led by " + SeatName(trick.leader) + ", but it is " + SeatName(leader) + "'s lead.");
    // The joker suit and the table are cleared for each trick, so that nothing declared or led in
    // an earlier trick carries over.
    m_bench.contract.ResetJokerSuit();
    table.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    table.m_iSuitLed = kNone;
    table.SetLeader(leader);
    bool turnsEnded = false;
    for (int step = 0; step < kSeatCount; ++step) {
      const Seat seat = (leader + step) % kSeatCount;
      if (!Plays(seat)) continue;
      const Card card = trick.cards[seat];
      if (card == kNoCard) {
        if (finished) return Fail(where + ": " + SeatName(seat) + " played no card.");
        turnsEnded = true;
        continue;
      }
      if (turnsEnded) return Fail(where + ": " + SeatName(seat) + " played before the seat whose turn it was.");
      // Card2Index may return a negative slot. The slot must also still hold the card, because a
      // card already played leaves kNoCard in its slot.
      const int slot = hands.Card2Index(seat, card);
      if (slot < 0 || hands.GetCard(seat, slot) != card)
        return Fail(where + ": " + SeatName(seat) + " plays the " + GetCardText(card) + ", which " + SeatName(seat) +
                    " does not hold.");
      std::string refusal;
      if (!table.IsValidPlay(slot, seat, &refusal))
        return Fail(where + ": " + SeatName(seat) + " may not play the " + GetCardText(card) +
                    (refusal.empty() ? "." : " (" + refusal + ")."));
      // Asked before the card is added, while the table still shows the trick as it stood when the
      // seat played. The suit is declared only when a plain card follows in the trick.
      const bool declares = table.NeedsJokerDeclaration(seat, card);
      table.AddCard(seat, card);
      hands.SetCard(seat, slot, kNoCard);
      if (declares && NextPlainSuit(trick, seat) != kNone) table.DeclareJokerSuit(NextPlainSuit(trick, seat));
    }
    // An unfinished trick has no winner to compare. Its cards stay off the taken counts.
    if (!finished) return true;
    const Seat winner = table.TrickWinner();
    if (winner != trick.winner)
      return Fail(where + " is won by " + SeatName(winner) + ", not by " + SeatName(trick.winner) + ".");
    // The trick is recorded as taken, and the winner's count is raised, so that later tricks are
    // checked against the contract as it would stand.
    table.TrickTaken(leader, winner);
    m_bench.contract.AddTaken(winner);
    return true;
  }

  // Both the score before and the score after must parse. A parse failure returns the parser's own
  // message. Each entry's label must name a seat or a side.
  bool CheckScores() {
    std::string error;
    for (const std::string* text : {&m_game.scoreBefore, &m_game.scoreAfter}) {
      const auto entries = ParseScoreEntries(*text, error);
      if (!entries) return Fail(error);
      for (const ScoreEntry& entry : *entries)
        if (ScoreHolder(entry.label) == kNone) return Fail("The score " + entry.label + " is no player's or side's.");
    }
    return true;
  }

  // The references must outlive the Checker, which holds for the temporary built in
  // CheckSavedGame.
  const Core& m_core;
  const SavedGame& m_game;
  RuleBench m_bench;
  std::string m_error;
  // Set by CheckAuction; it stays kNone until then, or when the auction has no high bidder.
  Seat m_maker = kNone;
};

}  // namespace

// A fresh Checker for each call, so no bench state of an earlier check carries over.
std::string CheckSavedGame(Core& core, const SavedGame& game) { return Checker(core, game).Run(); }

}  // namespace fh
