#pragma once
// The Champion: the fair computer player (ai/FairPlayer.h) at the seats
// given to it and, when chosen, as the coach, whose computer decisions for
// South are then its own. It is handed only what its seat may know.
#include <array>
#include <memory>
#include <string>

#include "ai/FairPlayer.h"
#include "cards/Vocabulary.h"

namespace fh {

class Core;

// The name the Champion goes by as the coach.
inline constexpr const char* kChampionName = "Champion";

class Champion {
 public:
  explicit Champion(Core& core);

  // The seats it plays (West, North, East; South only through the coach).
  bool PlaysSeat(Seat seat) const { return SeatRoster::ValidSeat(seat) && m_seats[seat]; }
  void SetSeat(Seat seat, bool plays);
  bool IsCoach() const { return m_coach; }
  void SetCoach(bool coach) { m_coach = coach; }
  // Whether it makes the computer's decisions for the seat.
  bool Decides(Seat seat) const { return PlaysSeat(seat) || (seat == kSouth && m_coach); }

  // Deals and search per decision, in percent of the defaults.
  static constexpr int kDefaultEffort = 100;
  void SetEffort(int percent);

  // The decisions, with the reason as the coach words it.
  BidValue ChooseBid(Seat seat, std::string& reason);
  // The maker's discards as card texts joined by commas.
  std::string ChooseDiscards(std::string& reason);
  // The hand slot of the card to play; kNone when the seat holds no card.
  int ChoosePlay(Seat seat, std::string& reason);

 private:
  FairPlayer& Player();
  // Each decision deals from a seed of its own, so that the same position
  // gets the same answer whatever came before it.
  void SeedFor(const FairView& view);

  Core& m_core;
  std::unique_ptr<FairPlayer> m_player;
  FairSettings m_settings;
  std::array<bool, kSeatCount> m_seats{};
  bool m_coach = false;
};

}  // namespace fh
