/*
 * Keeps a deal's cards in forms that must agree: a card set per seat, and per suit the ladder bits
 * of each seat, of all hands and of the trick, plus packed suit lengths. MakePlay updates every
 * form, settles who is winning the trick and, on its last card, credits the maker's side and
 * passes the lead. It returns an Undo with the whole trick state, so UndoPlay restores it exactly,
 * in reverse order of the plays. Legal cards follow the led suit, with joker rules for No Trump
 * and Misere.
 */
#include "analysis/Position.h"

#include <bit>

#include "analysis/Bits.h"

namespace fh::analysis {

Position::Position(ContractKind kind, Suit trump, Seat maker, bool teams, const SeatsSittingOut& sittingOut,
                   JokerDeclaration jokers, Seat leader, const std::array<CardSet, kSeatCount>& hands)
    : m_kind(kind),
      m_order(trump),
      m_maker(maker),
      m_teams(teams),
      m_sittingOut(sittingOut),
      m_jokers(jokers),
      m_hands(hands),
      m_leader(leader),
      m_toPlay(leader),
      m_jokerSuit(trump) {
  // m_holder is set only here and MakePlay never clears it, so it names the seat dealt a card even
  // after the card is played; undealt cards stay kNone.
  m_holder.fill(kNone);
  for (Seat seat = 0; seat < kSeatCount; ++seat) {
    for (CardSet cards = hands[seat]; cards; cards &= cards - 1) {
      const Card card = std::countr_zero(cards);
      const Suit suit = m_order.SuitOf(card);
      m_holder[card] = seat;
      m_suitHands[seat][suit] |= SuitBits{1} << m_order.LadderStep(card);
      m_suitLive[suit] |= SuitBits{1} << m_order.LadderStep(card);
      // Each card adds 1 to its seat's 5-bit field: seat 1, suit 2 is field 1*5+2 = 7, in word 0
      // at shift 35.
      m_lengths[LengthWord(seat, suit)] += std::uint64_t{1} << LengthShift(seat, suit);
    }
  }
}

int Position::TricksLeft() const {
  // The leader held one card per trick left when it led, so its hand count plus its card already
  // on the table gives the count: a leader that has played and holds 3 cards means 4 tricks.
  return BitCount(m_hands[m_leader]) + (m_trick[m_leader] != kNoCard ? 1 : 0);
}

// Cards go through MakePlay, which plays for m_toPlay, so they must be listed seat by seat from
// the leader; only the first one, played into an empty trick, carries `declared`.
void Position::LayTrick(Seat leader, Suit declared, const std::vector<Card>& cards) {
  m_leader = leader;
  m_toPlay = leader;
  for (Card card : cards) {
    MakePlay({card, TrickEmpty() ? declared : kNone});
  }
}

// Returns `seat` itself when every other seat sits out.
Seat Position::NextPlaying(Seat seat) const {
  for (int step = 1; step < kSeatCount; ++step) {
    const Seat next = (seat + step) % kSeatCount;
    if (!m_sittingOut[next]) return next;
  }
  return seat;
}

unsigned Position::DeclarableSuits() const {
  const CardSet hand = m_hands[m_toPlay];
  // Zero unless the seat is leading, declarations are on, the contract has no trump suit and the
  // hand holds a plain card.
  if (!TrickEmpty() || !m_jokers.declare || Trump() != kNoTrump || !HasPlainCard(hand)) return 0;
  unsigned suits = 0;
  for (Suit suit = 0; suit < kPlainSuits; ++suit)
    if (hand & m_order.SuitCards(suit)) suits |= 1u << suit;
  // Under the not-led rule, suits led in completed tricks may not be named.
  return m_jokers.notLedOnly ? suits & ~m_suitsLed : suits;
}

CardSet Position::LegalCards() const {
  const CardSet hand = m_hands[m_toPlay];
  if (TrickEmpty()) {
    // Under the not-led rule a joker may be led only when it can name a
    // suit, or when nothing but jokers is left to lead.
    if ((hand & kJokers) && m_jokers.declare && m_jokers.notLedOnly && Trump() == kNoTrump && HasPlainCard(hand) &&
        DeclarableSuits() == 0)
      return hand & ~kJokers;
    return hand;
  }
  // A joker counts as a trump when the seat's suit is counted, whatever
  // suit a led joker named.
  if (hand & m_order.SuitCards(m_suitLed)) return hand & m_order.SuitCards(m_suitLed, m_jokerSuit);
  // A Misere seat that cannot follow must play its joker when it holds one.
  if (IsMisere() && (hand & kJokers)) return hand & kJokers;
  return hand;
}

std::vector<Play> Position::LegalPlays() const {
  std::vector<Play> plays;
  const unsigned declarable = DeclarableSuits();
  for (CardSet legal = LegalCards(); legal; legal &= legal - 1) {
    const Card card = std::countr_zero(legal);
    // A led joker with suits to name gives one play per suit, so the search sees each naming as a
    // separate choice.
    if (card >= kLowJoker && declarable) {
      for (Suit suit = 0; suit < kPlainSuits; ++suit)
        if (declarable & (1u << suit)) plays.push_back({card, suit});
    } else {
      plays.push_back({card, kNone});
    }
  }
  return plays;
}

// Compares only with the card now winning: a trump beats any non-trump and a lower trump, and a
// card of the led suit wins only when the best card is no trump and ranks lower; any other card
// leaves the winner unchanged.
Seat Position::WinnerWith(Seat seat, Card card) const {
  const Suit trump = Trump();
  const Card best = m_trick[m_winning];
  const Suit suit = m_order.SuitOf(card, m_jokerSuit);
  const Suit bestSuit = m_order.SuitOf(best, m_jokerSuit);
  const bool higher = m_order.RankOf(card) > m_order.RankOf(best);
  if (suit == trump) return bestSuit != trump || higher ? seat : m_winning;
  return suit == m_suitLed && bestSuit != trump && higher ? seat : m_winning;
}

Position::Undo Position::MakePlay(const Play& play) {
  const Seat seat = m_toPlay;
  const Card card = play.card;
  // The Undo takes the trick state before anything changes, so UndoPlay can copy it back whole.
  Undo undo{seat,      card,     m_trick,     m_trickCards, m_leader,     m_toPlay,
            m_winning, m_suitLed, m_jokerSuit, m_suitsLed,   m_makerTaken, m_suitTrick};
  m_hands[seat] &= ~CardBit(card);
  const Suit suit = m_order.SuitOf(card);
  const SuitBits bit = SuitBits{1} << m_order.LadderStep(card);
  m_suitHands[seat][suit] &= ~bit;
  m_suitLive[suit] &= ~bit;
  m_suitTrick[suit] |= bit;
  m_lengths[LengthWord(seat, suit)] -= std::uint64_t{1} << LengthShift(seat, suit);
  // The first card sets the leader, a declared joker's suit and, through that suit, the suit led.
  if (TrickEmpty()) {
    m_leader = seat;
    if (play.declared != kNone) m_jokerSuit = play.declared;
    m_suitLed = m_order.SuitOf(card, m_jokerSuit);
    m_winning = seat;
  } else {
    m_winning = WinnerWith(seat, card);
  }
  m_trick[seat] = card;
  m_trickCards |= CardBit(card);
  const Seat next = NextPlaying(seat);
  // While the next playing seat is not the leader the trick goes on.
  if (next != m_leader) {
    m_toPlay = next;
    return undo;
  }
  if (OnMakerSide(m_winning)) ++m_makerTaken;
  // Only plain suits are recorded; an undeclared joker led in No Trump leads kNoTrump and leaves
  // the mask unchanged.
  if (m_suitLed >= 0 && m_suitLed < kPlainSuits) m_suitsLed |= 1u << m_suitLed;
  // The trick's winner leads the next one, and every per-trick field is reset for an empty trick.
  m_leader = m_toPlay = m_winning;
  m_trick = {kNoCard, kNoCard, kNoCard, kNoCard};
  m_trickCards = 0;
  m_suitTrick = {};
  m_winning = kNone;
  m_suitLed = kNone;
  m_jokerSuit = Trump();
  return undo;
}

// Called after the trick is complete, when m_leader is already its winner; the trick is rebuilt
// from the Undo plus the last card, and the trick's joker suit comes from the Undo.
Card Position::RankDecidedWinner(const Undo& undo) const {
  std::array<Card, kSeatCount> trick = undo.trick;
  trick[undo.seat] = undo.card;
  const Card winner = trick[m_leader];
  const Suit suit = m_order.SuitOf(winner, undo.jokerSuit);
  for (Seat seat = 0; seat < kSeatCount; ++seat)
    if (seat != m_leader && trick[seat] != kNoCard && m_order.SuitOf(trick[seat], undo.jokerSuit) == suit)
      return winner;
  return kNoCard;
}

void Position::UndoPlay(const Undo& undo) {
  // Puts the card back in every form MakePlay took it from; the trick bits and trick fields are
  // restored wholesale from the record.
  m_hands[undo.seat] |= CardBit(undo.card);
  const Suit suit = m_order.SuitOf(undo.card);
  const SuitBits bit = SuitBits{1} << m_order.LadderStep(undo.card);
  m_suitHands[undo.seat][suit] |= bit;
  m_suitLive[suit] |= bit;
  m_suitTrick = undo.suitTrick;
  m_lengths[LengthWord(undo.seat, suit)] += std::uint64_t{1} << LengthShift(undo.seat, suit);
  m_trick = undo.trick;
  m_trickCards = undo.trickCards;
  m_leader = undo.leader;
  m_toPlay = undo.toPlay;
  m_winning = undo.winning;
  m_suitLed = undo.suitLed;
  m_jokerSuit = undo.jokerSuit;
  m_suitsLed = undo.suitsLed;
  m_makerTaken = undo.makerTaken;
}

}  // namespace fh::analysis
