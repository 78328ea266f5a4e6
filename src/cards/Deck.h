#pragma once
// The deck: built for the variation, cut by the human when asked, shuffled
// by the seeded deal generator and dealt ten cards a playing seat, the rest
// to the kitty.
//
// Two random sources: the deal generator (Park and Miller's minimal standard
// generator, mode -1) serves only the shuffle, so a deal follows from its
// deal number whatever else drew random numbers; every other random choice
// uses the general generator (any other mode).
//
// The deck reads the variation's make-up and the ring of seats, and deals
// into the hands. It has no clock: whoever may seed it from the clock hands
// it the millisecond tick count.
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "cards/DeckRules.h"
#include "cards/SeatRoster.h"
#include "cards/Vocabulary.h"

namespace fh {

class clsHand;

class clsDeck {
 public:
  static constexpr int kDealGenerator = -1;
  static constexpr int kGeneral = 0;

  clsDeck(const DeckRules& deckRules, const SeatRoster& seats, clsHand& hands);

  // Set by the flow while it deals, and while it offers the cut.
  bool m_flgShuffling = false;
  bool m_flgCuttingDeck = false;
  // Option "CutDeck": the human cuts when sitting at the dealer's right.
  bool m_flgCutDeck = false;
  // Option "Dl": cards shown going out per deal round (0 = the deal is not
  // shown).
  int m_iShowDealCards = 2;
  // What the view shows of a deal under way, as the flow paces it: the card
  // backs of the cut spread laid out so far, and the cards each seat has
  // been dealt so far (kNone: the whole hand shows).
  int m_iCutCardsShown = 0;
  std::array<int, kSeatCount> m_iCardsShown{kNone, kNone, kNone, kNone};
  // Card picture size and scale, for the view.
  int m_iCardX = 71;
  int m_iCardY = 96;
  float m_sngCardXPercent = 0.25f;
  float m_sngCardYPercent = 0.25f;
  float m_sngScaleFactor = 1.0f;

  // Builds, shuffles and deals. Seed 0 continues the running sequence
  // (`ticks` seeds a deck that has none yet, as SeedRandom). `cut` runs once
  // the deck is built and seeded, before it is shuffled (the flow offers
  // the human the cut there).
  void ShuffleCards(std::int32_t seed, long ticks, const std::function<void()>& cut = {});
  // A non-zero seed sets the state to its absolute value; a state still 0
  // is then taken from `ticks`, the millisecond tick count. Returns the state.
  std::int32_t SeedRandom(std::int32_t seed, long ticks);
  // Mode -1: one step of the deal generator, in [0, 1] (single precision may
  // round up to 1), from the state SeedRandom set (a deck never seeded
  // draws 0). Other modes: the general generator, in [0, 1).
  double NextRandom(int mode);
  // An integer between the smaller and the larger of a and b, inclusive.
  int RandomBetween(int a, int b, int mode);
  // Seeds the general generator (the clock at the main menu; tools and tests
  // pass their own seed).
  void SeedGeneralRandom(std::uint32_t seed);

  std::int32_t GetDealNumber() const { return m_lDealNumber; }
  void SetDealNumber(std::int32_t number) { m_lDealNumber = number; }
  std::int32_t GetRandomState() const { return m_lRandomState; }

  // The lowest rank in the deck: (52 - cards in deck) / 4, halves to even.
  int LowRankInDeck() const;
  // The deck the variation asks for, in building order.
  std::vector<int> BuildDeck() const;
  // Cards in the built deck less one; also the cards of the cut spread.
  int GetDeckTop() const { return m_iDeckTop; }
  // The cut is offered when asked for and the human sits at the dealer's right.
  bool IsCutOffered() const;
  // Horizontal distance between the cards of the cut spread.
  int GetCutOverlap(int tableWidth) const;

 private:
  static std::int32_t StateFromTicks(long ticks);

  const DeckRules& m_deckRules;
  const SeatRoster& m_seats;
  clsHand& m_hands;
  std::int32_t m_lRandomState = 0;
  std::int32_t m_lDealNumber = 0;
  int m_iDeckTop = -1;
  std::mt19937 m_general;
};

}  // namespace fh
