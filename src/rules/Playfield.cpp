// The trick, its winner and the history of the hand's tricks.
#include "rules/Playfield.h"

#include <algorithm>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

clsPlayfield::clsPlayfield(clsHand& hands, clsTrickcard& contract, const clsScorecard& variation,
                           const SeatsSittingOut& sittingOut)
    : m_hands(hands), m_contract(contract), m_variation(variation), m_sittingOut(sittingOut) {
  // m_iHistory and the per-round arrays are zero-initialised in the header, so these fills are
  // what make an unplayed round read as no card and no seat rather than as zero.
  for (auto& round : m_iHistory) round.fill(kNoCard);
  m_iLeaders.fill(kNone);
  m_iWinners.fill(kNone);
  m_iSuitsLed.fill(kNone);
}

// Suit and rank come from the contract's effective values, so cards it reassigns, such as a joker
// given a declared suit, are judged by the suit and rank it gives them at the moment of the call.
int clsPlayfield::SuitOf(int card) const { return m_contract.EffectiveSuit(card); }

int clsPlayfield::RankOf(int card) const { return m_contract.EffectiveRank(card); }

int clsPlayfield::Trump() const { return m_contract.m_iTrumpsuit; }

// An invalid seat never plays, so callers may pass kNone or out-of-range values safely into the
// sitting-out lookup.
bool clsPlayfield::SeatPlays(int seat) const { return IsSeat(seat) && !m_sittingOut[seat]; }

// The next seat clockwise that plays; with nobody playing, simply the next.
int clsPlayfield::NextSeatPlaying(int seat) const {
  // Tries the following seats in turn for a full circle, the seat itself coming last. With South
  // 0, West 1, North 2, East 3 as SetCards orders them and West sitting out, a call from South
  // skips West at step 1 and returns North at step 2.
  for (int step = 1; step <= kSeatCount; ++step) {
    const int next = SeatRoster::Wrap(seat + step);
    if (SeatPlays(next)) return next;
  }
  return SeatRoster::Wrap(seat + 1);
}

void clsPlayfield::AddCard(int seat, int card) {
  if (!IsSeat(seat)) return;
  // Only the first card on an empty trick fixes the leader and the suit led; later cards never
  // change them, whatever their suit.
  if (PlayedCards() == 0) {
    m_iLeader = seat;
    m_iSuitLed = SuitOf(card);
  }
  m_iTrick[seat] = card;
  // The winner is recomputed after every card, so TrickWinner and HighCard are current while the
  // trick is still being played.
  CalcTrickWinner();
}

void clsPlayfield::SetCards(int south, int west, int north, int east) {
  m_iTrick = {south, west, north, east};
  // The leader is not changed here. The suit led is taken from the leader's card only when none is
  // set yet and that seat has a card, so a declared joker suit already in m_iSuitLed survives.
  if (m_iSuitLed == kNone && m_iTrick[m_iLeader] != kNoCard) m_iSuitLed = SuitOf(m_iTrick[m_iLeader]);
  CalcTrickWinner();
}

// The leader is kept, so the next trick starts from whoever TrickTaken or SetLeader last made
// leader.
void clsPlayfield::ClearTrick() {
  m_iTrick.fill(kNoCard);
  m_iSuitLed = kNone;
  m_iWinner = kNone;
}

// An invalid seat falls back to seat 0 rather than being refused.
void clsPlayfield::SetLeader(int seat) { m_iLeader = IsSeat(seat) ? seat : 0; }

// Walks the seats in playing order from the leader. A card of a third suit never wins, and a card
// of the suit led wins only while no trump is winning and only with a strictly higher rank, so the
// earlier of two equal cards keeps the trick. An empty trick returns the leader.
int clsPlayfield::CalcTrickWinner() {
  const int trump = Trump();
  int winner = m_iLeader;
  int bestRank = kNone;
  bool trumpWinning = false;
  for (int i = 0; i < kSeatCount; ++i) {
    const int seat = SeatRoster::Wrap(m_iLeader + i);
    const int card = m_iTrick[seat];
    if (card == kNoCard) continue;
    const int suit = SuitOf(card);
    const int rank = RankOf(card);
    // Only a card that takes the lead sets the rank to beat: a lower trump
    // played after a higher one changes nothing.
    if (suit == trump) {
      // An equal-ranked trump played later also changes nothing, because the test is >=, not >.
      if (!(trumpWinning && bestRank >= rank)) {
        winner = seat;
        bestRank = rank;
        trumpWinning = true;
      }
    } else if (suit == m_iSuitLed && !trumpWinning && rank > bestRank) {
      winner = seat;
      bestRank = rank;
    }
  }
  // Stored for TrickWinner and HighCard; the winner defaults to the leader even when the leader
  // has not played.
  m_iWinner = winner;
  return winner;
}

int clsPlayfield::IsCardInTrick(int card) const {
  if (card == kNoCard) return kNone;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (m_iTrick[seat] == card) return seat;
  return kNone;
}

// True only when all four seats hold a card and every one is trump, so a trick with a seat sitting
// out never counts.
bool clsPlayfield::FourTrumps() const {
  const int trump = Trump();
  return std::all_of(m_iTrick.begin(), m_iTrick.end(), [&](int c) { return c != kNoCard && SuitOf(c) == trump; });
}

// Only records the trick and advances the round; it neither clears the trick nor credits the trick
// to the contract, which callers do separately.
bool clsPlayfield::TrickTaken(int oldLeader, int winner) {
  if (m_iRound > 10) {
    m_iRound = 12;
    return false;
  }
  const int round = m_iRound;
  m_iWinners[round] = winner;
  m_iLeaders[round] = oldLeader;
  m_iSuitsLed[round] = m_iSuitLed;
  m_iHistory[round] = m_iTrick;
  // A playing seat whose card is of any other suit counts as failing to follow, whether it trumped
  // or discarded. A suit led of kNone, outside 0..kNoTrump, leaves both counts untouched.
  if (m_iSuitLed >= 0 && m_iSuitLed <= kNoTrump) {
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (SeatPlays(seat) && m_iTrick[seat] != kNoCard && SuitOf(m_iTrick[seat]) != m_iSuitLed)
        ++m_iFailedToFollow[m_iSuitLed][seat];
    ++m_iRoundsLed[m_iSuitLed];
  }
  ++m_iRound;
  // The winner leads the next round; an invalid winner leaves the old leader in place.
  m_iLeader = IsSeat(winner) ? winner : m_iLeader;
  return true;
}

int clsPlayfield::GetHistory(int round, int seat) const {
  // A seat of kNone reads as 0, while other invalid seats and rounds read as kNoCard.
  if (seat == kNone) return 0;
  if (!IsHistoryRound(round) || !IsSeat(seat)) return kNoCard;
  return m_iHistory[round][seat];
}

void clsPlayfield::SetHistory(int round, int seat, int card) {
  if (IsHistoryRound(round) && IsSeat(seat)) m_iHistory[round][seat] = card;
}

int clsPlayfield::GetLeader(int round) const {
  if (!IsHistoryRound(round)) return kNone;
  // The current round's leader is not yet stored in m_iLeaders, since TrickTaken fills that only
  // when the round ends, so it is read live. In round 1 a leader sitting out is moved on to the
  // next playing seat.
  int leader = round == m_iRound ? m_iLeader : m_iLeaders[round];
  if (round == 1 && IsSeat(leader) && !SeatPlays(leader)) leader = NextSeatPlaying(leader);
  return leader;
}

int clsPlayfield::GetWinner(int round) const { return IsHistoryRound(round) ? m_iWinners[round] : kNone; }

int clsPlayfield::WhoPlayedCard(int card) const {
  if (card == kNoCard) return kNone;
  // Completed rounds are searched before the trick on the table, and the first match in round and
  // seat order wins.
  for (int round = 1; round < m_iRound && round <= kHistoryRounds; ++round)
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (m_iHistory[round][seat] == card) return seat;
  return IsCardInTrick(card);
}

bool clsPlayfield::SuitLed(int suit) const { return suit >= 0 && suit <= kNoTrump && m_iRoundsLed[suit] > 0; }

// Counts by the suit each card has now, so a joker in an old round is counted under whatever suit
// the contract gives it at the time of the call.
int clsPlayfield::SuitCardsPlayed(int suit) const {
  int count = 0;
  for (int round = 1; round < m_iRound && round <= kHistoryRounds; ++round)
    for (int card : m_iHistory[round])
      if (card != kNoCard && SuitOf(card) == suit) ++count;
  for (int card : m_iTrick)
    if (card != kNoCard && SuitOf(card) == suit) ++count;
  return count;
}

// kAnySuit and kAnySeat sum over all suits or seats. An invalid suit or seat gives 0. Because the
// counts include discards, this is the number of times a seat failed to follow, not only the times
// it trumped.
int clsPlayfield::SuitTrumped(int suit, int seat) const {
  const bool allSuits = suit == kAnySuit;
  const bool allSeats = seat == SeatRoster::kAnySeat;
  if ((!allSuits && (suit < 0 || suit > kNoTrump)) || (!allSeats && !IsSeat(seat))) return 0;
  int count = 0;
  for (int s = 0; s <= kNoTrump; ++s) {
    if (!allSuits && s != suit) continue;
    for (int p = 0; p < kSeatCount; ++p)
      if (allSeats || p == seat) count += m_iFailedToFollow[s][p];
  }
  return std::max(count, 0);
}

bool clsPlayfield::SuitTrumpedByThem(int suit, int seat) const {
  if (suit < 0 || suit >= kPlainSuits || !IsSeat(seat)) return false;
  const bool teams = m_variation.m_flgIsTeams;
  // Seats one and three steps round are always opponents; seat+2 is the partner in a partnership
  // game and an opponent otherwise.
  const auto failed = [&](int step) { return m_iFailedToFollow[suit][SeatRoster::Wrap(seat + step)] > 0; };
  // The seats on either side are opponents; in Cutthroat the seat across too.
  if (failed(1) || failed(3)) return true;
  return !teams && failed(2);
}

// An empty seat returns false and changes nothing but the winner. Otherwise the card also leaves
// the current round's history slot, so a returned card cannot be found again by WhoPlayedCard.
bool clsPlayfield::ReturnCard(int seat) {
  if (!IsSeat(seat)) return false;
  const bool handFull =
      m_iTrick[seat] != kNoCard && m_hands.AddCard(seat, m_iTrick[seat]) == clsHand::AddResult::HandFull;
  m_iTrick[seat] = kNoCard;
  if (IsHistoryRound(m_iRound)) m_iHistory[m_iRound][seat] = kNoCard;
  CalcTrickWinner();
  return handFull;
}

// Puts the current trick's cards back, steps back one round and lays that round's trick on the
// table again, with its leader, suit led and counts restored. It then returns the cards from
// `seat` round to the seat before the leader. With West leading and North as `seat`, North, East
// and South get their cards back and West's lead stays.
clsPlayfield::Undone clsPlayfield::UndoLastRound(int seat) {
  Undone undone;
  if (m_iRound <= 1) return undone;
  for (int s = 0; s < kSeatCount; ++s)
    if (m_iTrick[s] != kNoCard && ReturnCard(s)) undone.handFull = true;

  // Keeps the round within the history arrays even when TrickTaken pushed it past them.
  m_iRound = std::min(m_iRound - 1, kHistoryRounds);
  const int round = m_iRound;
  m_iTrick = m_iHistory[round];
  m_iLeader = IsSeat(m_iLeaders[round]) ? m_iLeaders[round] : 0;
  const int winner = m_iWinners[round];
  m_iLeaders[round] = kNone;
  m_iWinners[round] = kNone;
  // Takes the reopened trick away from the winner it was credited to.
  m_contract.SubTaken(winner);

  // The suit led is the one stored with the round, so that a declared
  // joker lead gets its suit back.
  const int leadCard = m_iTrick[m_iLeader];
  m_iSuitLed = m_iSuitsLed[round] != kNone ? m_iSuitsLed[round] : SuitOf(leadCard);
  m_iSuitsLed[round] = kNone;
  // A joker lead gives the contract's joker suit back the restored suit led, so the joker plays as
  // it did before.
  if (leadCard >= kLowJoker) m_contract.m_iJokerSuit = m_iSuitLed;
  if (m_iSuitLed >= 0 && m_iSuitLed <= kNoTrump) {
    // Mirrors TrickTaken's counting for the restored trick, floored at zero so a count never goes
    // negative.
    m_iRoundsLed[m_iSuitLed] = std::max(m_iRoundsLed[m_iSuitLed] - 1, 0);
    for (int s = 0; s < kSeatCount; ++s)
      if (SeatPlays(s) && m_iTrick[s] != kNoCard && SuitOf(m_iTrick[s]) != m_iSuitLed)
        m_iFailedToFollow[m_iSuitLed][s] = std::max(m_iFailedToFollow[m_iSuitLed][s] - 1, 0);
  }

  if (IsSeat(seat)) {
    int s = seat;
    do {
      if (ReturnCard(s)) undone.handFull = true;
      s = SeatRoster::Wrap(s + 1);
    } while (s != m_iLeader);
    // Taking back the leader's own card empties the trick, so nothing is led and the joker loses
    // its declared suit.
    if (seat == m_iLeader) {
      m_iSuitLed = kNone;
      m_contract.ResetJokerSuit();
    }
  }
  m_hands.SortHands();
  // Sorting and recomputing come last, after every card has moved.
  CalcTrickWinner();
  undone.leader = m_iLeader;
  return undone;
}

clsPlayfield::CardsBack clsPlayfield::ReturnPlayedCards() {
  // GetRoundsLeft is 11 minus the round, so this fires from round 11 onwards.
  if (GetRoundsLeft() <= 0) return CardsBack::NoneLeft;
  bool handFull = false;
  // The trick on the table goes first, then every completed round seat by seat, and the hands are
  // sorted once at the end.
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (GetCard(seat) != kNoCard && ReturnCard(seat)) handFull = true;
  for (int seat = 0; seat < kSeatCount; ++seat)
    for (int round = 1; round < m_iRound; ++round)
      if (m_hands.AddCard(seat, GetHistory(round, seat)) == clsHand::AddResult::HandFull) handFull = true;
  m_hands.SortHands();
  return handFull ? CardsBack::HandFull : CardsBack::Returned;
}

// Neither the trick on the table nor the leader is touched; with keepPlayedCards the old cards
// stay in m_iHistory for a replay to read.
void clsPlayfield::ClearHand(bool keepPlayedCards) {
  if (!keepPlayedCards)
    for (auto& round : m_iHistory) round.fill(kNoCard);
  m_iRound = 1;
  m_iLeaders.fill(kNone);
  m_iWinners.fill(kNone);
  m_iSuitsLed.fill(kNone);
  for (auto& suit : m_iFailedToFollow) suit.fill(0);
  m_iRoundsLed.fill(0);
  m_iWinner = kNone;
}

}  // namespace fh
