// The players' reactions to a decided trick: who is pleased, who taunts.
#include "cards/Deck.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
constexpr int kTauntPartnerWon = 1;
constexpr int kTauntMisereLost = 2;
constexpr int kTauntTrickWon = 3;
constexpr int kNoTaunt = kNone;
// The general generator, not the deal generator.
constexpr int kGeneralRandom = 0;
}  // namespace

int clsPlayer::CalcHappyAndTaunt(int seat, const clsPlayfield& trick, const clsTrickcard& contract, clsDeck& deck) {
  bool* happy = m_phase.m_flgHappy;
  for (int s = 0; s < kSeatCount; ++s) happy[s] = false;

  const double f = m_fltTauntFrequency;
  double chance = 0;
  if (f >= 0.75)
    chance = 0.8;
  else if (f > 0)
    chance = trick.FourTrumps() ? f : f * 0.2;

  const int winner = trick.TrickWinner();
  const bool teams = m_scorecard->m_flgIsTeams;
  const int partner = GetPartner(seat);
  const bool partnerWon = teams && partner != kNone && winner == partner;
  const bool lost = winner != seat;

  bool pleased = false;
  int kind = kNoTaunt;
  if (contract.IsMisere()) {
    pleased = lost && !partnerWon;
    kind = pleased ? kTauntTrickWon : kTauntMisereLost;
  } else if (!lost) {
    pleased = true;
    kind = kTauntTrickWon;
  } else if (partnerWon) {
    pleased = true;
    kind = kTauntPartnerWon;
  }

  if (ValidSeat(seat)) {
    happy[seat] = pleased;
    if (teams) {
      happy[Wrap(seat + 2)] = pleased;
      happy[Wrap(seat + 1)] = !pleased;
      happy[Wrap(seat + 3)] = !pleased;
    }
  }

  const double r = deck.NextRandom(kGeneralRandom);
  // A frequency of 0 never taunts, even on a draw of exactly 0.
  return chance > 0 && r <= chance ? kind : kNoTaunt;
}

}  // namespace fh
