// The trick in the middle of the table and the bid panel.
#include <QFontMetrics>
#include <QPainter>

#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/TableScene.h"
#include "view/ViewScale.h"

namespace fh {

namespace {
// Scales a design-size value and rounds to the nearest pixel for non-negative values, e.g. S(36,
// 1.5f) = 54.
int S(double v, float s) { return static_cast<int>(v * s + 0.5); }
}  // namespace

void TableScene::DrawTrick() {
  if (!m_dest || !m_geo || !m_geo->valid || !m_core.playfield) return;
  const GameState state = CurrentState();
  // The kitty is drawn while passing when seat 0 holds the high bid. This happens before the
  // hidden-trick check, so it still shows while a trick is gathered.
  if (state == GameState::NewPass && m_core.trickcard && m_core.trickcard->GetHighBidder() == 0 && m_core.hand)
    DrawKitty(m_core.hand->GetKittySize());
  if (trickHidden || (m_core.engine && m_core.engine->m_flgReplayToRound)) return;
  const clsPlayfield& pf = *m_core.playfield;
  const int leader = pf.TrickLeader();
  const int winner = pf.TrickWinner();
  // Cards are drawn in play order from the leader, so later cards overlap earlier ones. With
  // leader 2 the seats go 2, 3, 0, 1.
  for (int i = 0; i < 4; ++i) {
    const int seat = (leader + i) % 4;
    const int card = pf.GetCard(seat);
    if (card == kNoCard) continue;
    // Every card is drawn untinted except a winner whose effective suit differs from the suit led.
    QColor tint(Qt::black);
    // The card that wins by trumping shows red.
    if (seat == winner && m_core.trickcard && pf.m_iSuitLed >= 0 &&
        m_core.trickcard->EffectiveSuit(card) != pf.m_iSuitLed)
      tint = QColor(255, 0, 0);
    DrawCard(*m_dest, card, m_geo->trickX[seat], m_geo->trickY[seat], true, tint, 255);
  }
}

// The panel is drawn only while the bid grid is shown and its background picture is loaded.
void TableScene::DrawBidGrid() {
  if (!m_dest || !m_geo || !m_geo->valid || !m_core.table || !m_core.table->m_flgBidGridShown) return;
  if (!m_core.trickcard || !m_pics.bidCards.HasPicture()) return;
  const clsTrickcard& tc = *m_core.trickcard;
  // The coach's suggested bid shows in yellow while the hint is up.
  const int bidHint = m_core.aiShared ? m_core.aiShared->m_iBidHint : m_bidPanel.m_iBidHint;
  const float s = m_settings.drawScale;
  const int left = m_geo->panelLeft, top = m_geo->panelTop;
  // The panel background is drawn with a shadow 4 pixels deep.
  m_win32.BlitWithShadow(*m_dest, m_pics.bidCards.image, left, top, 4);
  const bool american = m_core.scorecard && m_core.scorecard->IsAmerican();
  const QFont cellFont = Font(8.5 * s);
  const int cw = m_geo->gridCellW, ch = m_geo->gridCellH;

  // The button picture is drawn only for a valid bid. The text is drawn either way, centred in a
  // box as tall as the button picture, or one cell tall when there is none.
  auto drawCell = [&](int x, int y, int w, const PictureSlot& button, const QString& text,
                      const QColor& colour, bool valid) {
    if (valid) DrawSlot(*m_dest, button, x, y);
    QPainter painter(m_dest);
    painter.setFont(cellFont);
    painter.setPen(colour);
    painter.drawText(QRect(x, y, w, button.HasPicture() ? SlotHeight(button) : ch), Qt::AlignCenter, text);
  };
  // A bid already made shows who made it.
  auto historyText = [&](int bid) {
    // Names of past bidders are cut to 8 characters. A bid nobody made gives an empty cell.
    const int seat = tc.MatchBidHistory(bid);
    if (seat == kNone || !m_core.player) return QString();
    return QString::fromStdString(m_core.player->GetName(seat)).left(8);
  };

  // Rows are 6 to 10 tricks and columns map to suits. Row 2 is an 8-trick bid, placed at grid.top
  // + 2 * ch.
  for (int row = 0; row < 5; ++row) {
    const int tricks = row + 6;
    for (int column = 0; column < 5; ++column) {
      const int bid = tc.CalcBidValue(tricks, clsTrickcard::ConvertGridToSuit(column));
      const int x = m_geo->grid.left + column * cw, y = m_geo->grid.top + row * ch;
      // A valid bid shows its value as a button, yellow when it is the hint. An invalid one shows
      // only who bid it.
      if (tc.IsBidValid(bid)) {
        const QColor colour = bid == bidHint ? QColor(Qt::yellow) : QColor(Qt::white);
        drawCell(x, y, SlotWidth(m_pics.bidOK), m_pics.bidOK, QString::number(bid), colour, true);
      } else {
        drawCell(x, y, cw, m_pics.bidOK, historyText(bid), Qt::white, false);
      }
    }
  }
  // The sixth row: pass, Misere and Open Misere.
  const int y = m_geo->grid.top + 5 * ch;
  // At scale 1, pass sits at left + 36, misère at left + 137 and open misère at left + 238.
  int x = left + S(36, s);
  if (tc.IsBidValid(kBidPass))
    drawCell(x, y, SlotWidth(m_pics.longBidOK), m_pics.longBidOK, "PASS", Qt::white, true);
  else
    drawCell(x, y, S(90, s), m_pics.longBidOK, "Screwed!", Qt::white, false);
  x += S(101, s);
  // An American scorecard labels misère "Nul-".
  const QString misPrefix = american ? "Nul-" : "Mis-";
  // These are the points shown when there is no scorecard.
  const int misPoints = m_core.scorecard ? m_core.scorecard->GetPointsForMisere() : 250;
  if (tc.IsBidValid(kBidMisere))
    drawCell(x, y, SlotWidth(m_pics.bidOK), m_pics.bidOK, misPrefix + QString::number(misPoints),
             kBidMisere == bidHint ? QColor(Qt::yellow) : QColor(Qt::white), true);
  else
    drawCell(x, y, cw, m_pics.bidOK, historyText(kBidMisere), Qt::white, false);
  x += S(101, s);
  const int openPoints = m_core.scorecard ? m_core.scorecard->GetPointsforOpenMisere() : 500;
  if (tc.IsBidValid(kBidOpenMisere))
    drawCell(x, y, SlotWidth(m_pics.bidOK), m_pics.bidOK, "Open-" + QString::number(openPoints),
             kBidOpenMisere == bidHint ? QColor(Qt::yellow) : QColor(Qt::white), true);
  else
    drawCell(x, y, cw, m_pics.bidOK, historyText(kBidOpenMisere), Qt::white, false);

  // The title, and the high bid so far while bidding.
  QPainter painter(m_dest);
  const QFont titleFont = Font();
  painter.setFont(titleFont);
  painter.setPen(Qt::white);
  const QRect titleBox(left + S(2, s), top + S(4, s), SlotWidth(m_pics.bidCards) - S(8, s),
                       QFontMetrics(titleFont).height());
  // During bidding the title names the high bid so far. Otherwise the panel is showing bid
  // history.
  if (CurrentState() == GameState::NewHand) {
    const int bidder = tc.GetHighBidder();
    // A high bidder outside seats 0 to 3 counts as no bid.
    const int high = bidder >= 0 && bidder <= 3 ? tc.GetBid(bidder) : kBidNone;
    const bool nobody = high == kBidNone || high == kBidPass || high == kBidChoosing;
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                     nobody ? "Bid how many tricks?" : "Bid how many?");
    if (!nobody && m_core.player) {
      const QString name = QString::fromStdString(m_core.player->GetName(bidder)).left(8);
      QString what;
      if (high == kBidMisere)
        what = QString::fromStdString(m_core.scorecard ? m_core.scorecard->GetMisereName() : "Misere");
      else if (high == kBidOpenMisere)
        what = "Open";
      else
        what = QString("%1 %2").arg(tc.TricksFromBidValue(high)).arg(
            QString::fromStdString(GetSuitName(tc.SuitFromBidValue(high))));
      // Open misère shows its scorecard points. Any other bid shows its bid value as its points.
      const int points = high == kBidOpenMisere ? openPoints : high;
      painter.setFont(Font(10 * s - 1, false));
      painter.drawText(titleBox, Qt::AlignRight | Qt::AlignVCenter,
                       QString("(%1 bid %2 for %3)").arg(name, what).arg(points));
    }
  } else {
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, "Bid History");
    painter.setFont(Font(10 * s - 1, false));
    painter.drawText(titleBox, Qt::AlignRight | Qt::AlignVCenter, "Click here to hide bid history");
  }
}

}  // namespace fh
