#include "view/CutSpread.h"

#include <algorithm>
#include <cmath>

#include "cards/Deck.h"
#include "flow/Core.h"
#include "view/TableScene.h"

namespace fh {

namespace {
// The height of the arc in the middle of the spread, in pixels.
constexpr double kArcHeight = 100;
// The line the arc stands on, above South's cards (scaled).
constexpr double kLineAboveSouth = 30;
// The arc runs over half a period of this approximation of pi.
constexpr double kArcHalfPeriod = 22.0 / 7.0;
}  // namespace

std::vector<QPoint> CutSpreadPositions(const CutSpreadInput& in) {
  std::vector<QPoint> positions;
  if (in.cards <= 0) return positions;
  const int left = (in.viewWidth - in.overlap * (in.cards - 1) - in.card.width()) / 2;
  const int line = in.southCardsTop - static_cast<int>(kLineAboveSouth * in.drawScale);
  // A spread of one card has no arc to follow.
  const int steps = std::max(in.cards - 1, 1);
  for (int i = 0; i < in.cards; ++i) {
    const int lift = static_cast<int>(std::lround(kArcHeight * std::sin(double(i) / steps * kArcHalfPeriod)));
    positions.emplace_back(left + i * in.overlap, line - lift - in.card.height());
  }
  return positions;
}

void TableScene::DrawCutSpread() {
  if (!m_dest || !m_geo || !m_geo->valid || !m_core.deck || !m_core.deck->m_flgCuttingDeck) return;
  const clsDeck& deck = *m_core.deck;
  CutSpreadInput in;
  in.viewWidth = m_dest->width();
  in.card = QSize(deck.m_iCardX, deck.m_iCardY);
  in.southCardsTop = m_geo->cardsTop[kSouth];
  in.drawScale = m_settings.drawScale;
  in.cards = deck.GetDeckTop();
  in.overlap = deck.GetCutOverlap(in.viewWidth);
  const std::vector<QPoint> positions = CutSpreadPositions(in);
  const int shown = std::min<int>(deck.m_iCutCardsShown, static_cast<int>(positions.size()));
  for (int i = 0; i < shown; ++i)
    DrawCard(*m_dest, kNoCard, positions[i].x(), positions[i].y(), false, Qt::black, 255);
}

}  // namespace fh
