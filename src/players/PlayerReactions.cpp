// The players' reactions to a decided trick: who is pleased, who taunts.
#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
constexpr int kTauntPartnerWon = 1;
constexpr int kTauntMisereLost = 2;
constexpr int kTauntTrickWon = 3;
constexpr int kNoTaunt = -2;
// The general generator, not the deal generator.
constexpr int kGeneralRandom = 0;
}  // namespace

int clsPlayer::CalcHappyAndTaunt(int seat) {
  bool* happy = m_core.engine->m_flgHappy;
  for (int s = 0; s < 4; ++s) happy[s] = false;

  const double f = m_fltTauntFrequency;
  double chance = 0;
  if (f >= 0.75)
    chance = 0.8;
  else if (f > 0)
    chance = m_core.playfield->FourTrumps() ? f : f * 0.2;

  const int winner = m_core.playfield->TrickWinner();
  const bool teams = m_core.scorecard->m_flgIsTeams;
  const int partner = GetPartner(seat);
  const bool partnerWon = teams && partner != -2 && winner == partner;
  const bool lost = winner != seat;

  bool pleased = false;
  int kind = kNoTaunt;
  if (m_core.trickcard->IsMisere()) {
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
      happy[(seat + 2) % 4] = pleased;
      happy[(seat + 1) % 4] = !pleased;
      happy[(seat + 3) % 4] = !pleased;
    }
  }

  const double r = m_core.deck->NextRandom(kGeneralRandom);
  // A frequency of 0 never taunts, even on a draw of exactly 0.
  return chance > 0 && r <= chance ? kind : kNoTaunt;
}

}  // namespace fh
