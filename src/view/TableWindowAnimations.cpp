// The animations the flow asks the table window for: a card played from a
// hand to the trick, the trick gathered to its winner.
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "view/TableWindow.h"

namespace fh {

namespace {
// Pixels per second per unit of game delay (see clsAnimate: rate = speed / (delay / 3)).
constexpr int kPlaySpeed = 400;
constexpr int kGatherSpeed = 300;
}  // namespace

void frmView::AnimateCardPlay(int seat, int slot, int card) {
  if (!m_core || !m_core->hand || !m_scene || seat < 0 || seat > 3 || card == kNoCard) return;
  if (!m_geo.valid || !AnimationsOn() || DelaySeconds() <= 0 || IsScreenDimmed()) return;
  clsEngine* engine = m_core->engine.get();
  if (engine && (engine->m_flgPlayoutGame || engine->m_flgReplayToRound)) return;
  // Where the card leaves the hand.
  int fromX = m_geo.cardsLeft[seat], fromY = m_geo.cardsTop[seat];
  if (seat == 0) {
    int count = 0;
    const auto order = m_scene->SouthDisplayOrder(count);
    for (int i = 0; i < count; ++i)
      if (order[i] == slot) fromX = m_geo.cardsLeft[0] + static_cast<int>(i * CardSize().width() * m_geo.cardXPercent);
    if (m_core->hand->IsCardSelected(card)) fromY -= static_cast<int>(16 * m_settings.cardScale);
  }
  // The table without the card, then the card on its way.
  m_core->hand->HideCard(seat, slot);
  PaintForm();
  update();
  m_animator->DoCardAnimation("Play" + QString::number(seat), true, kPlaySpeed, fromX, fromY,
                              m_geo.trickX[seat], m_geo.trickY[seat], card, Qt::black, 255, true,
                              true);
  m_core->hand->UnHideCard(seat, slot);
}

void frmView::AnimateTrickToWinner(int winner) {
  if (!m_core || !m_core->playfield || !m_scene || winner < 0 || winner > 3) return;
  if (!m_geo.valid || !AnimationsOn() || DelaySeconds() <= 0 || IsScreenDimmed()) return;
  clsEngine* engine = m_core->engine.get();
  if (engine && (engine->m_flgPlayoutGame || engine->m_flgPlayout || engine->m_flgReplayToRound))
    return;
  const clsPlayfield& pf = *m_core->playfield;
  // The cards gather where the winner's cards lie.
  const int toX = m_geo.cardsLeft[winner], toY = m_geo.cardsTop[winner];
  m_scene->trickHidden = true;
  PaintForm();
  update();
  for (int i = 0; i < 4; ++i) {
    const int seat = (pf.TrickLeader() + i) % 4;
    const int card = pf.GetCard(seat);
    if (card == kNoCard) continue;
    m_animator->DoCardAnimation("Trick" + QString::number(seat), false, kGatherSpeed,
                                m_geo.trickX[seat], m_geo.trickY[seat], toX, toY, card, Qt::black,
                                255, false, true);
  }
  m_animator->WaitForAll();
  m_scene->trickHidden = false;
}

}  // namespace fh
