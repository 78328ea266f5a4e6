// The trick card (bids and tricks made), the score pad and the hint bar.
#include <QFontMetrics>
#include <QPainter>

#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Vocabulary.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/ScorePadRows.h"
#include "view/TableScene.h"
#include "view/ViewScale.h"

namespace fh {

namespace {
// Scales a layout length by the draw scale and rounds half up for non-negative values, e.g. S(10,
// 1.25) = int(12.5 + 0.5) = 13.
int S(double v, float s) { return static_cast<int>(v * s + 0.5); }
}  // namespace

// Draws nothing unless the destination, geometry, trick card, player object, the card's visible
// flag and its picture are all there; then it draws the card, the headings, and for each
// ScorePadRows entry a name, a bid, and either the tricks made or the dealer's icon.
void TableScene::DrawTrickcard() {
  if (!m_dest || !m_geo || !m_core.trickcard || !m_core.player) return;
  if (!m_core.trickcard->m_flgVisible || !m_pics.trickcard.HasPicture()) return;
  clsTrickcard& tc = *m_core.trickcard;
  const float s = m_settings.drawScale;
  const int left = m_geo->trickcardLeft, top = m_geo->trickcardTop;
  m_win32.BlitMaskedWithShadow(*m_dest, m_pics.trickcard, left, top, 92, 3);
  const GameState state = CurrentState();
  // Contract colours and tricks made appear only in NewTrick; in other states the made column can
  // show only the dealer's icon.
  const bool playing = state == GameState::NewTrick;
  const bool teams = m_core.scorecard && m_core.scorecard->m_flgIsTeams;
  const bool american = m_core.scorecard && m_core.scorecard->IsAmerican();
  const QFont font = Font();
  const int lineH = QFontMetrics(font).height();
  QPainter painter(m_dest);
  painter.setFont(font);
  painter.setPen(kNavy);
  painter.drawText(QRect(left + S(88, s), top + S(14, s) - lineH / 2, S(40, s), lineH),
                   Qt::AlignLeft | Qt::AlignVCenter, "Bid");
  painter.drawText(QRect(left + S(130, s), top + S(14, s) - lineH / 2, S(40, s), lineH),
                   Qt::AlignLeft | Qt::AlignVCenter, "Made");
  const int maker = tc.GetMaker();
  // Partners' tricks are summed only in a team game during play, with the card's combine flag set
  // and the combine timer not running.
  const bool combine = teams && playing && tc.m_flgCombineBids && !m_settings.combineBidsTimerRunning;
  for (const auto& [seat, rowTop] : ScorePadRows(m_core, s)) {
    const int y = top + rowTop;
    const QRect row(left, y - lineH / 2, SlotWidth(m_pics.trickcard), lineH);
    // The name in the colour of its side's contract.
    QColor colour = kNavy;
    if (playing) {
      const int status = tc.PlayerColorStatus(seat);
      // Status 100 paints the name red and 0 green; any other status, and every name outside play,
      // stays navy.
      if (status == 100) colour = QColor(255, 0, 0);
      else if (status == 0) colour = QColor(0, 128, 0);
    }
    // The chosen colour is also handed to the player object for the seat, so outside play it is
    // set back to navy on each draw.
    m_core.player->SetTakenColor(seat, Rgb(colour.red(), colour.green(), colour.blue()));
    painter.setPen(colour);
    painter.drawText(QRect(left + S(8, s), row.top(), S(72, s), lineH), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(QString::fromStdString(m_core.player->GetName(seat)),
                                                   Qt::ElideRight, S(72, s)));
    if (IsSeatToAct(seat)) {
      // A small triangle points at the seat to act.
      const int tx = left + S(2, s), ty = row.center().y();
      const QPoint tri[3] = {{tx, ty - S(4, s)}, {tx + S(5, s), ty}, {tx, ty + S(4, s)}};
      painter.setBrush(kNavy);
      painter.setPen(Qt::NoPen);
      painter.drawPolygon(tri, 3);
      painter.setBrush(Qt::NoBrush);
    }
    // The bid.
    const int bid = tc.GetBid(seat);
    const int bidX = left + S(80, s);
    painter.setPen(kNavy);
    QString bidText;
    int suit = kNone;
    // Special codes get fixed words, and values of 40 and up are split by the trick card into
    // tricks and suit; any other value leaves the text empty, so nothing is drawn and textW stays
    // 0.
    if (bid == kBidMisere) bidText = american ? "Nul" : "Mis";
    else if (bid == kBidOpenMisere) bidText = "Open";
    else if (bid == kBidPass) bidText = "Pass";
    else if (bid == kBidChoosing) bidText = "    ?";
    else if (bid >= 40) {
      const int tricks = tc.TricksFromBidValue(bid);
      suit = tc.SuitFromBidValue(bid);
      bidText = QString::number(tricks);
      if (suit == kNoTrump) bidText += "NT", suit = kNone;
    }
    int textW = 0;
    // textW places the suit icon and the maker's circle; for ten it is the width of "1" minus one
    // scaled unit plus the width of "0", because the "0" starts one unit inside the "1".
    if (bidText == "10") {
      // Ten tricks: "1" and "0" with a narrow gap.
      const int oneW = QFontMetrics(font).horizontalAdvance("1");
      painter.drawText(QPoint(bidX, row.top() + QFontMetrics(font).ascent()), "1");
      painter.drawText(QPoint(bidX + oneW - S(1, s), row.top() + QFontMetrics(font).ascent()), "0");
      textW = oneW - S(1, s) + QFontMetrics(font).horizontalAdvance("0");
    } else if (!bidText.isEmpty()) {
      painter.drawText(QRect(bidX, row.top(), S(48, s), lineH), Qt::AlignLeft | Qt::AlignVCenter, bidText);
      textW = QFontMetrics(font).horizontalAdvance(bidText);
    }
    if (suit >= 0 && suit <= 3) {
      // A QImage takes one active QPainter at a time, so the painter is closed around each helper
      // that paints the image; begin resets its state, so the font is set again.
      painter.end();
      DrawSuitIcon(*m_dest, suit, bidX + textW + 1, row.center().y() - SlotHeight(m_pics.suits[suit]) / 2);
      painter.begin(m_dest);
      painter.setFont(font);
    }
    // Only the maker's contract bid is ringed, and not in NewHand; the box reaches 16 units past
    // the text's start offset by textW, beyond where the suit icon begins.
    if (seat == maker && state != GameState::NewHand && bid >= 40) {
      painter.end();
      DrawCircle(*m_dest, QRect(bidX - 2, row.top(), textW + 16, lineH));
      painter.begin(m_dest);
      painter.setFont(font);
    }
    // Tricks made, or the dealer's button before the play.
    const int madeX = left + S(130, s);
    if (playing) {
      int made = tc.GetTaken(seat);
      bool show = true;
      if (combine) {
        // Only seats 0 and 1 show a total, which takes in the partner two seats on: with seat 0 on
        // 3 tricks and seat 2 on 4, seat 0's line shows 7 and seat 2's line shows nothing.
        const int partner = (seat + 2) % 4;
        show = seat == 0 || seat == 1;
        made += tc.GetTaken(partner);
      }
      if (show) {
        painter.setPen(kNavy);
        if (m_settings.m_flgViewHashes) {
          // Tally marks: four strokes and a fifth across.
          const int h = S(10, s), gap = std::max(3, S(4, s));
          const int baseY = row.center().y() + h / 2;
          for (int i = 0; i < made; ++i) {
            const int group = i / 5, inGroup = i % 5;
            const int gx = madeX + group * (4 * gap + gap * 2);
            if (inGroup < 4)
              painter.drawLine(gx + inGroup * gap, baseY - h, gx + inGroup * gap, baseY);
            else
              painter.drawLine(gx - gap / 2, baseY - h / 4, gx + 3 * gap + gap / 2, baseY - 3 * h / 4);
          }
        } else {
          painter.drawText(QRect(madeX, row.top(), S(36, s), lineH), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::number(made));
        }
      }
    } else if (m_core.player->GetDealer() == seat && m_pics.dealIcon.HasPicture()) {
      painter.end();
      DrawSlot(*m_dest, m_pics.dealIcon, madeX, row.center().y() - SlotHeight(m_pics.dealIcon) / 2);
      painter.begin(m_dest);
      painter.setFont(font);
    }
  }
}

// The pad uses the trick card picture as its background and is drawn only when its setting is on;
// the hint bar and mode label follow in every state but StartupDone.
void TableScene::DrawScorepad() {
  if (!m_dest || !m_geo || !m_core.scorecard || !m_core.player) return;
  const float s = m_settings.drawScale;
  const clsScorecard& sc = *m_core.scorecard;
  const GameState state = CurrentState();
  if (m_settings.m_flgViewScorepad && m_pics.trickcard.HasPicture()) {
    const int left = m_geo->padLeft, top = m_geo->padTop;
    const int padW = SlotWidth(m_pics.trickcard);
    m_win32.BlitMaskedWithShadow(*m_dest, m_pics.trickcard, left, top, 92, 3);
    const QFont font = Font();
    const int lineH = QFontMetrics(font).height();
    QPainter painter(m_dest);
    painter.setFont(font);
    painter.setPen(kNavy);
    const int headerX = left + S(110 - 16, s);
    painter.drawText(QRect(headerX - S(40, s), top + S(14, s) - lineH / 2, S(80, s), lineH),
                     Qt::AlignCenter, "Score");
    // Scores are right-aligned in a 44-unit column ending 12 units inside the right edge; names
    // are elided to fit the width left of it.
    const int scoreRight = left + padW - S(12, s);
    const int nameW = scoreRight - S(44, s) - (left + S(8, s));
    const auto rows = ScorePadRows(m_core, s);
    for (const auto& [seat, rowTop] : rows) {
      painter.setPen(kNavy);
      painter.drawText(QRect(left + S(8, s), top + rowTop - lineH / 2, nameW, lineH),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(font).elidedText(QString::fromStdString(m_core.player->GetName(seat)),
                                                     Qt::ElideRight, nameW));
      if (!sc.m_flgIsTeams)
        painter.drawText(QRect(scoreRight - S(44, s), top + rowTop - lineH / 2, S(44, s), lineH),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(sc.GetScore(seat)));
    }
    // The team layout needs exactly four rows: the first two share the north-south score and the
    // last two the west-east score, and the red rule sits just above the third row's text.
    if (sc.m_flgIsTeams && rows.size() == 4) {
      // Each team's score between its two lines; a red line between the teams.
      const int nsY = top + (rows[0].second + rows[1].second) / 2;
      const int weY = top + (rows[2].second + rows[3].second) / 2;
      painter.drawText(QRect(scoreRight - S(44, s), nsY - lineH / 2, S(44, s), lineH),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(sc.GetScore(kSideNorthSouth)));
      painter.drawText(QRect(scoreRight - S(44, s), weY - lineH / 2, S(44, s), lineH),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(sc.GetScore(kSideWestEast)));
      painter.setPen(QPen(QColor(255, 0, 0), std::max(1, S(1, s))));
      const int lineY = top + rows[2].second - lineH / 2 - S(1, s);
      painter.drawLine(left + S(6, s), lineY, left + padW - S(8, s), lineY);
    }
    // The hand count in small print.
    painter.setFont(TableFont("Arial", 7 * s, false));
    painter.setPen(kNavy);
    const int hand = sc.GetHandNumInGame();
    // Above 98 hands the count is open-ended, e.g. "Hand #7"; otherwise it reads like "H3 of 10".
    const QString count = sc.GetMaxHands() > 98
                              ? QString("Hand #%1").arg(hand)
                              : QString("H%1 of %2").arg(hand).arg(sc.GetMaxHands());
    painter.drawText(QRect(left + S(6, s), top + S(3, s), S(80, s), S(12, s)), Qt::AlignLeft | Qt::AlignTop,
                     count);
    // A solo game names its deal at the top edge of the view.
    if (m_core.deck && !m_core.deck->m_flgCuttingDeck && m_core.player) {
      painter.setFont(TableFont("Arial", 6, false));
      painter.setPen(Qt::black);
      // The deal number is followed by the first letter of the dealer's seat name, in an unscaled
      // 6-point font, in the band above the pad.
      const QString deal = QString("Deal #: %1%2")
                               .arg(m_core.deck->GetDealNumber())
                               .arg(QString::fromStdString(GetSeatName(m_core.player->GetDealer())).left(1));
      painter.drawText(QRect(left + 4, 0, padW, top + S(2, s)), Qt::AlignLeft | Qt::AlignTop, deal);
    }
  }
  if (state == GameState::StartupDone) return;
  // The hint bar.
  const Box boxes[3] = {m_geo->hintBox, m_geo->undoBox, m_geo->menuBox};
  const char* labels[3] = {"Hint", "Undo", "Menu"};
  for (int i = 0; i < 3; ++i) {
    const Box& b = boxes[i];
    // Each box is first covered with its piece of the background image, so each redraw of the
    // button and shadow starts from the table.
    if (m_background) BlitPicture(*m_dest, m_background->copy(b.left, b.top, b.width(), b.height()), b.left, b.top);
    m_buttons.DrawBrassButton(*m_dest, b.left, b.top, labels[i], 4, -1, false, 0, "Humanist 521 BT");
    m_win32.DrawShadow(*m_dest, b.left, b.top, b.width(), b.height(), 8);
  }
  const std::string mode = ModeLabel();
  if (!mode.empty()) {
    // Above the hint bar, in two lines when one would reach South's frame.
    const QFont font = Font();
    const QFontMetrics metrics(font);
    // The label may run from x = 14 to 4 pixels short of South's face frame. When it is too wide,
    // every space becomes a line break, so two spaces give three lines, and the block ends 4
    // pixels above the hint box.
    const int room = m_geo->faceX[0] - 14 - 4;
    QString text = QString::fromStdString(mode);
    if (metrics.horizontalAdvance(text) > room) text.replace(' ', '\n');
    const int lines = static_cast<int>(text.count('\n')) + 1;
    const int h = metrics.height() * lines;
    DrawShadowedText(*m_dest, QRect(14, m_geo->hintBox.top - h - 4, std::max(room, 1), h), Qt::AlignLeft,
                     text, font, Qt::yellow);
  }
}

}  // namespace fh
