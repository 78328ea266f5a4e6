// The decision object and the facts about the contract its rules share.
#include "ai/AIEuchre.h"

#include <algorithm>

#include "ai/AIDetail.h"
#include "ai/AIShared.h"
#include "platform/core/TextUtil.h"

namespace fh {

using namespace ai;

// Holds a reference to the shared helpers' game view, so later changes to that view are seen here,
// and seeds the random generator that drives the beginner's noise.
clsAIEuchre::clsAIEuchre(clsAIShared& shared, unsigned seed) : m_game(shared.Game()), m_rng(seed) {}

bool clsAIEuchre::OnMakerSide(int seat) const {
  const int maker = m_game.trickcard->GetMaker();
  if (maker < 0 || seat < 0) return false;
  // The partner counts as being on the maker's side only in team games.
  return seat == maker || (IsTeams(m_game) && m_game.player->GetPartner(seat) == maker);
}

// For a lone Misere maker the need is 10 minus the tricks taken. Otherwise it is the contract's
// tricks (0 for Misere) minus what the maker and, in teams, the partner have taken. For example,
// an 8-trick bid with 3 tricks taken leaves 5, and a defender asking side-relatively gets 11 - 5 =
// 6.
int clsAIEuchre::TricksNeeded(int seat, bool sideRelative) const {
  clsTrickcard& tc = *m_game.trickcard;
  const int maker = tc.GetMaker();
  if (maker < 0) return 0;
  int need = 0;
  if (tc.IsMisere() && tc.GetGoAlone() == maker) {
    need = 10 - tc.GetTaken(maker);
  } else {
    need = tc.IsMisere() ? 0 : tc.TricksFromBidValue(tc.GetBid(maker));
    need -= tc.GetTaken(maker);
    const int partner = m_game.player->GetPartner(maker);
    if (IsTeams(m_game) && partner >= 0) need -= tc.GetTaken(partner);
  }
  if (sideRelative && !OnMakerSide(seat)) need = 11 - need;
  return need;
}

bool clsAIEuchre::IsForcedDealerContract() const {
  clsTrickcard& tc = *m_game.trickcard;
  const int maker = tc.GetMaker();
  // This only applies when screw-the-dealer scoring is on and the dealer is the maker.
  if (!m_game.scorecard->IsScrewDealer() || maker < 0 || maker != m_game.player->GetDealer()) return false;
  if (tc.TricksFromBidValue(tc.GetBid(maker)) != 6) return false;
  int calls = 0;
  for (const std::string& entry : Split(tc.GetBidHistory(), ','))
    if (!entry.empty() && entry != "P") ++calls;
  // Exactly one entry that is neither empty nor "P" means that every other seat passed.
  return calls == 1;
}

int clsAIEuchre::PointsForDefeating(int side) const {
  clsScorecard& sc = *m_game.scorecard;
  clsTrickcard& tc = *m_game.trickcard;
  const int maker = tc.GetMaker();
  const int tricks = (maker < 0 || tc.IsMisere()) ? 0 : tc.TricksFromBidValue(tc.GetBid(maker));
  const int score = sc.GetScore(side);
  // No maker, or a Misere contract, counts as 0 contract tricks, so defeating it is worth 11
  // tricks. For example, 10 points a trick against a 7-trick bid gives 40.
  int points = std::max(sc.GetPointsForTrick(), 0) * (11 - tricks);
  if (sc.GetMaxScoreFromDefense() >= 1) points = std::min(points, std::max(sc.GetMaxScoreFromDefense() - score, 0));
  const int gameEnd = sc.m_iGameEndScore > 0 ? sc.m_iGameEndScore : 500;
  // Points are capped one short of the game end (500 when no end score is set), so defending alone
  // can never finish the game.
  if (sc.GetMustWinContractToWin()) points = std::min(points, gameEnd - score - 1);
  return points;
}

int clsAIEuchre::LegalFallback(int seat, int card) {
  clsHand& hand = *m_game.hand;
  // Nothing is played while the kitty is exchanged.
  const auto legal = [&](int s) {
    // This is false whenever there is no playfield or the kitty is being exchanged. In those cases
    // the scan finds nothing and the given card is returned unchanged.
    return m_game.playfield && m_game.phase->m_GameState != GameState::NewPass &&
           m_game.playfield->IsValidPlay(s, seat);
  };
  const int slot = hand.Card2Index(seat, card);
  if (card != kNoCard && slot >= 0 && legal(slot)) return card;
  // Never hand the flow a card it must refuse: take the lowest legal card.
  int best = kNoCard;
  for (int s = 0; s < kHandSlots; ++s) {
    const int c = hand.GetCard(seat, s);
    if (c == kNoCard || !legal(s)) continue;
    // Ties keep the earlier slot.
    if (best == kNoCard || ERank(m_game, c) < ERank(m_game, best)) best = c;
  }
  return best == kNoCard ? card : best;
}

}  // namespace fh
