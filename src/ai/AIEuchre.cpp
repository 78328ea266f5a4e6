// The decision object and the facts about the contract its rules share.
#include "ai/AIEuchre.h"

#include <algorithm>

#include "ai/AIDetail.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"

namespace fh {

using namespace ai;

clsAIEuchre::clsAIEuchre(Core& core) : m_core(core), m_rng(static_cast<unsigned>(core.host.TickCount())) {}

bool clsAIEuchre::OnMakerSide(int seat) const {
  const int maker = m_core.trickcard->GetMaker();
  if (maker < 0 || seat < 0) return false;
  return seat == maker || (IsTeams(m_core) && m_core.player->GetPartner(seat) == maker);
}

int clsAIEuchre::TricksNeeded(int seat, bool sideRelative) const {
  clsTrickcard& tc = *m_core.trickcard;
  const int maker = tc.GetMaker();
  if (maker < 0) return 0;
  int need = 0;
  if (tc.IsMisere() && tc.GetGoAlone() == maker) {
    need = 10 - tc.GetTaken(maker);
  } else {
    need = tc.IsMisere() ? 0 : tc.TricksFromBidValue(tc.GetBid(maker));
    need -= tc.GetTaken(maker);
    const int partner = m_core.player->GetPartner(maker);
    if (IsTeams(m_core) && partner >= 0) need -= tc.GetTaken(partner);
  }
  if (sideRelative && !OnMakerSide(seat)) need = 11 - need;
  return need;
}

bool clsAIEuchre::IsForcedDealerContract() const {
  clsTrickcard& tc = *m_core.trickcard;
  const int maker = tc.GetMaker();
  if (!m_core.scorecard->IsScrewDealer() || maker < 0 || maker != m_core.player->GetDealer()) return false;
  if (tc.TricksFromBidValue(tc.GetBid(maker)) != 6) return false;
  int calls = 0;
  for (const std::string& entry : Split(tc.GetBidHistory(), ','))
    if (!entry.empty() && entry != "P") ++calls;
  return calls == 1;
}

int clsAIEuchre::PointsForDefeating(int side) const {
  clsScorecard& sc = *m_core.scorecard;
  clsTrickcard& tc = *m_core.trickcard;
  const int maker = tc.GetMaker();
  const int tricks = (maker < 0 || tc.IsMisere()) ? 0 : tc.TricksFromBidValue(tc.GetBid(maker));
  const int score = sc.GetScore(side);
  int points = std::max(sc.GetPointsForTrick(), 0) * (11 - tricks);
  if (sc.GetMaxScoreFromDefense() >= 1) points = std::min(points, std::max(sc.GetMaxScoreFromDefense() - score, 0));
  const int gameEnd = sc.m_iGameEndScore > 0 ? sc.m_iGameEndScore : 500;
  if (sc.GetMustWinContractToWin()) points = std::min(points, gameEnd - score - 1);
  return points;
}

int clsAIEuchre::LegalFallback(int seat, int card) {
  clsHand& hand = *m_core.hand;
  clsTable& table = *m_core.table;
  const int slot = hand.Card2Index(seat, card);
  if (card != kNoCard && slot >= 0 && table.IsValidPlay(slot, seat, false)) return card;
  // Never hand the flow a card it must refuse: take the lowest legal card.
  int best = kNoCard;
  for (int s = 0; s < kHandSlots; ++s) {
    const int c = hand.GetCard(seat, s);
    if (c == kNoCard || !table.IsValidPlay(s, seat, false)) continue;
    if (best == kNoCard || ERank(m_core, c) < ERank(m_core, best)) best = c;
  }
  return best == kNoCard ? card : best;
}

}  // namespace fh
