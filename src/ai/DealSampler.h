#pragma once
// Deals the cards a seat has not seen to the other seats and to the cards
// out of play (the kitty, or what the maker laid away), so that every deal
// fits what the seat knows: how many cards each seat still holds, the suits
// a seat showed out of, the cards already played, and the suits bid (a seat
// that bid a suit held some of it). Deals come from the generator handed in,
// so a seed gives the same deals again.
#include <array>
#include <random>

#include "ai/FairView.h"
#include "cards/Vocabulary.h"

namespace fh {

struct SampledDeal {
  // Every seat's cards still to play (the seat's own included; the trick in
  // progress not included).
  std::array<CardSet, kSeatCount> hands{};
  CardSet outOfPlay = 0;
};

class DealSampler {
 public:
  explicit DealSampler(const FairView& view);

  // A deal that fits; false when no deal fits the hand sizes and the voids.
  bool Draw(std::mt19937& rng, SampledDeal& deal) const;

  // The cards the seat has not seen, and the cards a seat cannot hold.
  CardSet Unseen() const { return m_unseen; }
  CardSet Barred(Seat seat) const { return m_barred[seat]; }
  // The cards each seat has played in this hand.
  CardSet Played(Seat seat) const { return m_played[seat]; }
  // Whether the deal gives each bidder as many cards of its suits as its
  // bids suggest.
  bool FitsBids(const SampledDeal& deal) const;

 private:
  // Index of the cards out of play among the holders.
  static constexpr int kOut = kSeatCount;
  static constexpr int kHolders = kSeatCount + 1;

  bool Scatter(std::mt19937& rng, SampledDeal& deal) const;

  // The least of a suit a seat that bid it held as dealt.
  struct SuitShown {
    Seat seat;
    CardSet suitCards;
    int least;
  };

  SampledDeal m_known;
  CardSet m_unseen = 0;
  std::array<int, kHolders> m_room{};
  std::array<CardSet, kHolders> m_barred{};
  std::array<CardSet, kSeatCount> m_played{};
  std::vector<SuitShown> m_suitsShown;
};

}  // namespace fh
