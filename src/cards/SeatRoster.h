#pragma once
// The ring of seats: which seats play this hand, who deals, and how turns
// go round the table. The seat register (clsPlayer) is built on it; the
// hands, the deck and the contract read it.
#include <array>

#include "cards/Vocabulary.h"

namespace fh {

// Per seat 0..3, whether it sits this hand out.
using SeatsSittingOut = std::array<bool, kSeatCount>;

struct SeatRoster {
  // Seat -1 asks whether any seat sits out.
  static constexpr Seat kAnySeat = -1;

  // The next seat clockwise (counter-clockwise) that plays in this hand.
  Seat NextPlayer(Seat seat) const {
    Seat next = seat;
    for (int step = 0; step < kSeatCount; ++step) {
      next = Wrap(next + 1);
      if (!m_notPlaying[next]) return next;
    }
    return Wrap(seat + 1);
  }
  Seat PreviousPlayer(Seat seat) const {
    Seat previous = seat;
    for (int step = 0; step < kSeatCount; ++step) {
      previous = Wrap(previous - 1);
      if (!m_notPlaying[previous]) return previous;
    }
    return Wrap(seat - 1);
  }
  Seat GetDealer() const { return m_posDealer; }
  void SetDealer(Seat seat) { m_posDealer = seat; }
  // Seats outside 0..3 do not play.
  bool IsNotPlaying(Seat seat) const {
    if (seat == kAnySeat) return m_notPlaying[0] || m_notPlaying[1] || m_notPlaying[2] || m_notPlaying[3];
    return !ValidSeat(seat) || m_notPlaying[seat];
  }
  void SetNotPlaying(Seat seat, bool notPlaying) {
    if (ValidSeat(seat)) m_notPlaying[seat] = notPlaying;
  }
  // Lives as long as the roster.
  const SeatsSittingOut& SittingOut() const { return m_notPlaying; }
  int GetNumPlaying() const {
    int count = 0;
    for (bool out : m_notPlaying)
      if (!out) ++count;
    return count;
  }

  static bool ValidSeat(Seat seat) { return seat >= 0 && seat < kSeatCount; }
  static Seat Wrap(Seat seat) { return ((seat % kSeatCount) + kSeatCount) % kSeatCount; }

 protected:
  SeatsSittingOut m_notPlaying{};
  Seat m_posDealer = kSouth;
};

}  // namespace fh
