// The hands, the kitty and single cards.
#include <QPainter>
#include <algorithm>
#include <vector>

#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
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
// Black stands for "no tint", so a black tint is never applied.
const QColor kNoTint(Qt::black);
const QColor kDragTint(0, 192, 0);
const QColor kTrickMarkRing(0, 0, 128);
// The trick badge: at least this many pixels across, its number this share
// of that.
constexpr int kSmallestTrickMark = 14;
// The trick number's height as a share of the badge.
constexpr double kTrickMarkTextShare = 0.6;
}  // namespace

// The card sheet is a grid of 13 rank columns with one row per suit; card 27 falls in column 1,
// row 2. Jokers sit in column 13, row 3 for the low one and row 1 otherwise. When no deck is set,
// cells are 71 by 96.
QRect TableScene::CardCell(int card) const {
  const int cx = m_core.deck ? m_core.deck->m_iCardX : 71;
  const int cy = m_core.deck ? m_core.deck->m_iCardY : 96;
  int column = card % 13, row = card / 13;
  if (card >= 52) column = 13, row = card == kLowJoker ? 3 : 1;
  if (m_core.trickcard && card >= 0 && card <= 53) {
    const int rank = m_core.trickcard->EffectiveRank(card);
    if (rank == kLeftBowerRank || rank == kRightBowerRank) {
      // Both bowers show as the Jacks they are, in their own suits.
      column = kJack;
      row = card / 13;
    } else if (rank == kLowJokerRank) {
      column = 13, row = 3;
    } else if (rank == kHighJokerRank) {
      column = 13, row = 1;
    }
  }
  return QRect(column * cx, row * cy, cx, cy);
}

// Cards 0..54 are drawn face up, -1 as an outline in the tint colour, and any other value as the
// deck's back. Fading needs the shadows flag and a background, and tinting a face needs the
// shadows flag; without these the card is drawn straight from the sheet.
void TableScene::DrawCard(QImage& dest, int card, int x, int y, bool shadow, const QColor& tint,
                          int opacity) {
  const int cx = m_core.deck ? m_core.deck->m_iCardX : 71;
  const int cy = m_core.deck ? m_core.deck->m_iCardY : 96;
  const int roundness = cardRoundness;
  const bool tinted = tint != kNoTint;
  if (card >= 0 && card <= 54) {
    if (!m_pics.cards.HasPicture()) return;
    const QRect cell = CardCell(card);
    const bool fade = opacity < 255 && m_win32.m_flgDrawShadows && m_background;
    const bool tintIt = tinted && m_win32.m_flgDrawShadows;
    if (!fade && !tintIt) {
      m_win32.BlitRoundedWithShadow(dest, m_pics.cards.image, x, y, 8, roundness, cell);
      return;
    }
    // A faded card depends on the cloth under it: the same card at the same
    // place on the same cloth is made once.
    const FadeKey key{card, fade ? x : 0, fade ? y : 0, fade ? opacity : 255, tintIt ? tint.rgb() : 0u,
                      fade ? m_background->cacheKey() : 0, m_pics.cards.image.cacheKey()};
    auto hit = m_fadeCache.find(key);
    if (hit == m_fadeCache.end()) {
      // Cards come and go as the hands change; old ones are let go.
      if (m_fadeCache.size() > 64) m_fadeCache.clear();
      QImage made(cx, cy, kSurfaceFormat);
      if (fade) {
        // The cloth shows through a faded card.
        made.fill(Qt::black);
        BlitPicture(made, m_background->copy(x, y, cx, cy), 0, 0);
        SafeAlphaBlend(made, made.rect(), m_pics.cards.image, cell, opacity);
      } else {
        BlitPicture(made, m_pics.cards.image.copy(cell), 0, 0);
      }
      // The tint is laid over the whole card at alpha 64.
      if (tintIt) TransDrawShadowedRect(made, 0, 0, cx, cy, tint, 64);
      hit = m_fadeCache.emplace(key, made).first;
    }
    m_win32.BlitRoundedWithShadow(dest, hit->second, x, y, 8, roundness);
    return;
  }
  if (card == -1) {
    QPainter painter(&dest);
    painter.setPen(tint);
    painter.drawRect(x, y, cx - 1, cy - 1);
    return;
  }
  if (!m_pics.deck.HasPicture()) return;
  // A back is tinted only when a shadow is asked for, a tint is given and shadows are in play. The
  // tinted back is copied and made at each draw, with no cache.
  const bool tintBack = shadow && tinted && m_win32.ShadowsInPlay();
  if (!tintBack) {
    m_win32.BlitRoundedWithShadow(dest, m_pics.deck.image, x, y, shadow ? 8 : 0, roundness);
    return;
  }
  QImage back = m_pics.deck.image.copy();
  TransDrawShadowedRect(back, 0, 0, back.width(), back.height(), tint, 64);
  m_win32.BlitRoundedWithShadow(dest, back, x, y, 8, roundness);
}

// The filled slots in display order, with count set to how many there are and the rest left as
// kNone. Filled slots 0, 2 and 5 sorted high give 5, 2, 0 with count 3.
std::array<int, clsHand::kMaxCardsInHand> TableScene::SouthDisplayOrder(int& count) const {
  std::array<int, clsHand::kMaxCardsInHand> order{};
  order.fill(kNone);
  count = 0;
  if (!m_core.hand) return order;
  const bool high = m_core.scorecard && m_core.scorecard->m_flgSortHigh;
  for (int i = 0; i < clsHand::kMaxCardsInHand; ++i) {
    const int slot = high ? clsHand::kMaxCardsInHand - 1 - i : i;
    if (m_core.hand->GetCard(0, slot) != kNoCard) order[count++] = slot;
  }
  return order;
}

// The card's text is searched for anywhere in the hint string.
bool TableScene::IsHintedCard(int card) const {
  if (!m_core.aiShared || !m_core.aiShared->m_flgHinting) return false;
  const std::string& hinted = m_core.aiShared->m_strHintCards;
  return !hinted.empty() && hinted.find(GetCardText(card)) != std::string::npos;
}

// A selected card rises 16 pixels times the card scale and a highlighted one a quarter of that: at
// scale 1.5, that is 24 and 6. The caller must have a hand set.
int TableScene::HandRaise(int slot, int card) const {
  const int full = static_cast<int>(16 * m_settings.cardScale);
  if (m_core.hand->IsCardSelected(card)) return full;
  if (m_core.hand->m_iHighLight == slot) return full / 4;
  return 0;
}

// South is always face up. Other seats show their cards when all cards are viewable; North shows
// in a team game when partners' cards may be seen or South sits out; and the maker shows during
// play of an open misère bid.
bool TableScene::IsFaceUp(int seat) const {
  if (!m_core.hand) return false;
  if (seat == 0) return true;
  if (m_core.hand->m_flgViewCards) return true;
  const bool teams = m_core.scorecard && m_core.scorecard->m_flgIsTeams;
  if (seat == 2 && teams && m_core.hand->m_flgViewPartnersCards) return true;
  if (m_core.trickcard && CurrentState() == GameState::NewTrick && m_core.trickcard->GetMaker() == seat &&
      m_core.trickcard->GetBid(seat) == kBidOpenMisere)
    return true;
  // North's cards are shown when South sits out of a team game.
  return seat == 2 && teams && m_core.player && m_core.player->IsNotPlaying(0);
}

// `place` counts only the cards drawn, so skipped slots leave no gap; each card sits a fraction of
// a card width right of the one before.
void TableScene::DrawCards(int seat) {
  if (!m_dest || !m_geo || !m_geo->valid || !m_core.hand || !m_core.deck) return;
  if (m_core.player && m_core.player->IsNotPlaying(seat)) return;
  if (seat != 0) {
    DrawSideHand(seat);
    return;
  }
  const clsHand& hand = *m_core.hand;
  const int cx = m_core.deck->m_iCardX;
  const double step = cx * m_geo->cardXPercent;
  int count = 0;
  const auto order = SouthDisplayOrder(count);
  // While the deal goes out only the slots dealt so far hold shown cards.
  const int dealt = m_core.deck->m_iCardsShown[kSouth];
  const GameState state = CurrentState();
  const bool inPlayout = InAnyPlayout();
  const bool southLeads = m_core.playfield && m_core.playfield->PlayedCards() == 0;
  // Dimming applies only during a trick South does not lead, with the score window closed and no
  // playout running; an invalid card is then drawn at opacity 170.
  const bool dim = m_settings.m_flgDimInvalid && state == GameState::NewTrick &&
                   !m_settings.scoreWindowShown && !inPlayout && !southLeads;
  int place = 0;
  for (int i = 0; i < count; ++i) {
    const int slot = order[i];
    if (dealt != kNone && slot >= dealt) continue;
    const int card = hand.GetCard(0, slot);
    const int x = m_geo->cardsLeft[0] + static_cast<int>(place++ * step);
    const int y = m_geo->cardsTop[0] - HandRaise(slot, card);
    QColor tint = kNoTint;
    if (IsHintedCard(card)) tint = kLightYellow;
    // The drag tint overrides the hint tint.
    if (slot == draggingSlot) tint = kDragTint;
    int opacity = 255;
    if (dim && m_core.table && !m_core.table->IsValidPlay(slot, 0, false)) opacity = 170;
    DrawCard(*m_dest, card, x, y, true, tint, opacity);
    DrawTrickMark(card, x, y);
  }
  // With every card in view or the score window open, the kitty is reviewed, except during the
  // pass, and both passed-card strings are written in yellow under the pad.
  if (hand.m_flgViewCards || m_settings.scoreWindowShown) {
    if (state != GameState::NewPass) DrawKitty(-1);
    if (m_core.engine) {
      QFont font = Font(10 * m_settings.drawScale - 3);
      const int line = QFontMetrics(font).height();
      const int top = m_geo->padTop + m_geo->padHeight + 5;
      DrawShadowedText(*m_dest, QRect(5, top, m_dest->width() / 2, line), Qt::AlignLeft,
                       QString::fromStdString(m_core.engine->m_strPassedCards), font, Qt::yellow);
      DrawShadowedText(*m_dest, QRect(5, top + line, m_dest->width() / 2, line), Qt::AlignLeft,
                       QString::fromStdString(m_core.engine->m_strPassedCards2), font, Qt::yellow);
    }
  }
}

void TableScene::DrawSideHand(int seat) {
  const clsHand& hand = *m_core.hand;
  const int cx = m_core.deck->m_iCardX, cy = m_core.deck->m_iCardY;
  // While the deal goes out only the slots dealt so far hold shown cards.
  const int dealt = m_core.deck->m_iCardsShown[seat];
  // While dealing, the count is capped by the cards dealt so far.
  const int held = dealt == kNone ? hand.CountCards(seat) : std::min(hand.CountCards(seat), dealt);
  if (held <= 0) return;
  const int left = m_geo->cardsLeft[seat], top = m_geo->cardsTop[seat];
  if (!IsFaceUp(seat)) {
    // Two overlapping backs stand for the hand; East draws the right one first.
    const int second = left + cx / 4;
    // East draws its right back first so the left one lies on top; the other seats lay the right
    // back over the left.
    if (seat == kEast && held >= 2) DrawCard(*m_dest, kNoCard, second, top, true, kNoTint, 255);
    DrawCard(*m_dest, kNoCard, left, top, true, kNoTint, 255);
    if (seat != kEast && held >= 2) DrawCard(*m_dest, kNoCard, second, top, true, kNoTint, 255);
    return;
  }
  // Face up: a row per suit in display order, at most 8 cards a row.
  const double step = cx * SideHandStep(m_geo->cardXPercent);
  const double rowStep = cy * m_geo->cardYPercent;
  int x0 = left, y0 = top;
  // West's rows start half a card higher. North's start at its face's x, below the name line, or
  // 18 pixels down when faces are hidden.
  if (seat == 1) y0 = top - cy / 2;
  if (seat == 2) {
    x0 = m_geo->faceX[2];
    y0 = top + (m_settings.m_flgViewFaces ? m_in->textH : 18);
  }
  const bool high = m_core.scorecard && m_core.scorecard->m_flgSortHigh;
  struct Placed {
    int card, x, y;
  };
  std::vector<Placed> placed;
  int row = -1, column = 0, lastSuit = -99, drawn = 0;
  for (int i = 0; i < clsHand::kMaxCardsInHand && drawn < held; ++i) {
    const int slot = high ? clsHand::kMaxCardsInHand - 1 - i : i;
    const int card = hand.GetCard(seat, slot);
    if (card == kNoCard || (dealt != kNone && slot >= dealt)) continue;
    const int suit = m_core.trickcard ? m_core.trickcard->EffectiveSuit(card) : card / 13;
    // A new row starts at each change of effective suit and after 8 cards, so 10 hearts take rows
    // of 8 and 2.
    if (suit != lastSuit || column >= 8) {
      ++row;
      column = 0;
      lastSuit = suit;
    }
    const int y = y0 + static_cast<int>(row * rowStep);
    // East's columns run leftward from 12 pixels inside the view's right edge.
    const int x = seat == 3 ? static_cast<int>(m_dest->width() - 12 - cx - column * step)
                            : x0 + static_cast<int>(column * step);
    placed.push_back({card, x, y});
    ++column;
    ++drawn;
  }
  // Row by row, left to right, so every card's corner index shows; East's
  // mirrored rows are drawn from their left end too.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const Placed& p : placed) {
    DrawCard(*m_dest, p.card, p.x, p.y, true, kNoTint, 255);
    DrawTrickMark(p.card, p.x, p.y);
  }
}

void TableScene::DrawTrickMark(int card, int x, int y) {
  // A mark shows only while the playfield's round and played-card count match those stored with
  // the marks, so marks go once play moves on.
  const auto mark = trickMarks.tricks.find(card);
  if (mark == trickMarks.tricks.end() || !m_core.playfield) return;
  if (trickMarks.round != m_core.playfield->GetRound() || trickMarks.played != m_core.playfield->PlayedCards()) return;
  const int cy = m_core.deck->m_iCardY;
  // For 96-pixel cards the badge is 24 across, sitting in the card's lower left corner, and the
  // number is 14 pixels high.
  const int size = std::max(kSmallestTrickMark, cy / 4);
  const QRect badge(x + 3, y + cy - size - 4, size, size);
  QPainter painter(m_dest);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kTrickMarkRing, 2));
  painter.setBrush(Qt::white);
  painter.drawEllipse(badge);
  QFont font = Font(size * kTrickMarkTextShare, true);
  font.setPixelSize(std::max(1, static_cast<int>(size * kTrickMarkTextShare)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(badge, Qt::AlignCenter, QString::number(mark->second));
}

// A negative count means the review: the kitty or the discards are shown at the review spot on
// South's row, unraised. Otherwise the first `count` kitty cards sit at the kitty's place.
void TableScene::DrawKitty(int count) {
  if (!m_dest || !m_geo || !m_geo->valid || !m_core.hand || !m_core.deck) return;
  const clsHand& hand = *m_core.hand;
  const int cx = m_core.deck->m_iCardX;
  const bool review = count < 0;
  const GameState state = CurrentState();
  std::vector<int> cards;
  int left = m_geo->kitty.left, top = m_geo->kitty.top;
  // An exchange counts only when passed cards are recorded and no new hand has begun.
  const bool exchanged = m_core.engine && !m_core.engine->m_strPassedCards.empty() &&
                         state != GameState::NewHand;
  if (review) {
    left = m_geo->reviewLeft;
    top = m_geo->cardsTop[0];
    if (exchanged) {
      // After the exchange the review shows what was discarded.
      const int maker = m_core.trickcard ? m_core.trickcard->GetMaker() : kNone;
      for (int i = 0; i < clsHand::kMaxKitty; ++i) {
        const int card = hand.GetCardPassed(maker, i);
        if (card != kNoCard) cards.push_back(card);
      }
    }
    // With nothing discarded, or before any exchange, the review falls back to the dealt kitty's
    // cards.
    if (cards.empty())
      for (int i = 0; i < hand.GetKittySize(); ++i)
        if (hand.GetKittyCard(i) != kNoCard) cards.push_back(hand.GetKittyCard(i));
  } else {
    for (int i = 0; i < count && i < clsHand::kMaxKitty; ++i) cards.push_back(hand.GetKittyCard(i));
  }
  const bool high = m_core.scorecard && m_core.scorecard->m_flgSortHigh;
  // Review cards overlap by three quarters of a card and kitty cards by a half.
  const int step = review ? cx / 4 : cx / 2;
  const int full = static_cast<int>(16 * m_settings.cardScale);
  const int n = static_cast<int>(cards.size());
  for (int i = 0; i < n; ++i) {
    // When sorting high the cards are taken last first. The highlight test uses the card's index
    // in the list, not its place on screen.
    const int entry = high ? n - 1 - i : i;
    const int card = cards[entry];
    if (card == kNoCard) continue;
    int raise = 0;
    if (!review) {
      if (hand.IsCardSelected(card)) raise = full;
      else if (hand.m_iHighLight == kSelectKittyBase + entry) raise = full / 4;
    }
    const QColor tint = IsHintedCard(card) ? kLightYellow : kNoTint;
    DrawCard(*m_dest, card, left + i * step, top - raise, true, tint, 255);
  }
  if (review && n > 0) {
    const QFont font = Font();
    const int h = QFontMetrics(font).height();
    // The caption reads "Discarded:" only when an exchange has been made.
    const QString caption = (!exchanged || state == GameState::NewHand) ? "Kitty as dealt:" : "Discarded:";
    DrawShadowedText(*m_dest, QRect(left, top - h - 2, m_dest->width() - left, h), Qt::AlignLeft,
                     caption, font, Qt::yellow);
  }
}

}  // namespace fh
