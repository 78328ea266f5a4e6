// The seats: face frames with their name, bid and corner box, and the seat
// labels when faces are hidden.
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Vocabulary.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "media/FileSearch.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/TableScene.h"
#include "view/ViewScale.h"

namespace fh {

namespace {
// Rounds a length scaled by `s` to the nearest pixel by adding 0.5 before truncating, so S(100,
// 1.25) gives 125 and S(8, 1.5) gives 12; this rounding only holds for non-negative products.
int S(double v, float s) { return static_cast<int>(v * s + 0.5); }
}  // namespace

// The scene keeps references to all six collaborators, so each of them must outlive it.
TableScene::TableScene(Core& core, TablePictures& pictures, clsWin32& win32,
                       const BrassButtons& buttons, ViewSettings& settings, BidPanelState& bidPanel)
    : m_core(core),
      m_pics(pictures),
      m_win32(win32),
      m_buttons(buttons),
      m_settings(settings),
      m_bidPanel(bidPanel) {}

// With no engine the scene reports `GameState::None`, so the state checks in the frame drawing
// fall to their default cases.
GameState TableScene::CurrentState() const {
  return m_core.engine ? m_core.engine->m_GameState : GameState::None;
}

bool TableScene::InPlayoutGame() const { return m_core.engine && m_core.engine->m_flgPlayoutGame; }

// True in either a whole playout game or a single playout hand; the frame drawing uses this to
// stop dimming faces.
bool TableScene::InAnyPlayout() const {
  return m_core.engine && (m_core.engine->m_flgPlayoutGame || m_core.engine->m_flgPlayout);
}

QFont TableScene::Font(double points, bool bold) const {
  return TableFont(m_settings.fontFamily, points > 0 ? points : 10 * m_settings.drawScale,
                   bold);
}

// The navy copy is drawn one pixel right and down first, then the coloured text over it, so the
// navy shows as a drop shadow; empty text returns before any painter is opened.
void TableScene::DrawShadowedText(QImage& dest, const QRect& box, int flags, const QString& text,
                                  const QFont& font, const QColor& colour) {
  if (text.isEmpty()) return;
  QPainter painter(&dest);
  painter.setFont(font);
  painter.setPen(kNavy);
  painter.drawText(box.translated(1, 1), flags, text);
  painter.setPen(colour);
  painter.drawText(box, flags, text);
}

bool TableScene::IsSeatToAct(int seat) const {
  return m_core.table && m_core.table->GetTurnIndicator() == seat;
}

// When both playout flags are set, "Playout Game" wins.
std::string TableScene::ModeLabel() const {
  if (!m_core.engine) return "";
  if (m_core.engine->m_flgPlayoutGame) return "Playout Game";
  if (m_core.engine->m_flgPlayout) return "Playout Hand";
  return "";
}

// Looks up South by its face name and the other seats by player name, caching each result under
// the name plus "|happy" for the happy variant. Misses are cached too, as empty slots, so a
// missing face is searched for only once and then returns null. A happy face falls back to the
// seat's plain face by recursion. A plain face falls back to the unknown face. Found pictures are
// stretched to a square of 100 times the draw scale.
const PictureSlot* TableScene::FaceFor(int seat, bool happy) {
  if (!m_search || !m_core.player) return nullptr;
  const std::string name =
      seat == 0 ? m_core.player->SouthFaceName() : m_core.player->GetName(seat);
  const std::string key = name + (happy ? "|happy" : "");
  auto hit = m_faceCache.find(key);
  if (hit != m_faceCache.end()) return hit->second.HasPicture() ? &hit->second : nullptr;
  // The face search takes a personality's custom face before the others.
  std::string path = name.empty() ? std::string() : m_search->FindFacePicture((happy ? "Happy\\" : "") + name);
  // A missing happy picture copies whatever the plain lookup produced (possibly nothing) under the
  // happy key, so later happy lookups hit the cache.
  if (path.empty() && happy) {
    // Without a happy face the seat keeps its plain one.
    const PictureSlot* plain = FaceFor(seat, false);
    m_faceCache[key] = plain ? *plain : PictureSlot{};
    return m_faceCache[key].HasPicture() ? &m_faceCache[key] : nullptr;
  }
  if (path.empty()) path = m_search->FindFile("\\Faces\\Unknown.gif");
  PictureSlot face;
  const QImage image = path.empty() ? QImage() : ReadPictureFile(path);
  if (!image.isNull()) {
    // The side ignores the picture's proportions, so every face fills the same square inside the
    // frame.
    const int side = S(100, m_settings.drawScale);
    face.image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(kSurfaceFormat);
    face.tag = path;
  }
  m_faceCache[key] = face;
  return face.HasPicture() ? &m_faceCache[key] : nullptr;
}

// Suits outside 0 to 3, such as no-trump values, draw nothing.
void TableScene::DrawSuitIcon(QImage& dest, int suit, int x, int y) {
  if (suit < 0 || suit > 3) return;
  DrawSlot(dest, m_pics.suits[suit], x, y);
}

// Centres the circle picture on the rectangle: for a centre at (50, 20) and a 30x20 circle, it is
// drawn at (35, 10).
void TableScene::DrawCircle(QImage& dest, const QRect& around) {
  const PictureSlot& circle = m_pics.bidCircle;
  if (!circle.HasPicture()) return;
  DrawSlot(dest, circle, around.center().x() - SlotWidth(circle) / 2,
           around.center().y() - SlotHeight(circle) / 2);
}

// Cards are drawn first and the face frame or label over them. With faces on, South gets a frame
// only when its avatar is shown. With faces off, a label is drawn instead. So South with faces on
// and the avatar hidden gets neither.
void TableScene::DrawSeat(int seat) {
  if (!m_dest || !m_geo || !m_geo->valid || !m_core.player) return;
  if (seat < 0 || seat > 3 || m_core.player->IsNotPlaying(seat)) return;
  DrawCards(seat);
  if (m_settings.m_flgViewFaces && (seat != 0 || m_settings.m_flgViewAvatar))
    DrawPlayerFrame(seat, *m_dest, m_geo->faceX[seat], m_geo->faceY[seat]);
  else if (!m_settings.m_flgViewFaces)
    DrawSeatLabel(seat);
}

// Builds "name - bid" from the trick card's bid. Pass, no bid, misere and open misere get fixed
// words. Misere takes the scorecard's own name for it when there is a scorecard. Any other bid is
// split into its trick count and suit, as in "name - 3 in " followed by the suit's name.
QString TableScene::BidLabel(int seat) const {
  const QString name = QString::fromStdString(m_core.player->GetName(seat));
  const int bid = m_core.trickcard ? m_core.trickcard->GetBid(seat) : kBidNone;
  if (bid == kBidPass) return name + " - Pass";
  if (bid == kBidNone || bid == kBidChoosing) return name + " - No bid";
  if (bid == kBidMisere)
    return name + " - " + QString::fromStdString(m_core.scorecard ? m_core.scorecard->GetMisereName() : "Misere");
  if (bid == kBidOpenMisere) return name + " - Open";
  const int tricks = m_core.trickcard->TricksFromBidValue(bid);
  const int suit = m_core.trickcard->SuitFromBidValue(bid);
  return QString("%1 - %2 in %3").arg(name).arg(tricks).arg(QString::fromStdString(GetSuitName(suit)));
}

// South is never labelled, and North only in a team game. Face-up hands get a brass button with
// the name and bid. Face-down hands get the yellow shadowed name alone. A card height of 96 is
// assumed when there is no deck.
void TableScene::DrawSeatLabel(int seat) {
  if (seat == 0) return;
  const bool teams = m_core.scorecard && m_core.scorecard->m_flgIsTeams;
  if (seat == 2 && !teams) return;
  const int W = m_dest->width();
  const int cy = m_core.deck ? m_core.deck->m_iCardY : 96;
  if (IsFaceUp(seat)) {
    // A brass label over the cards, wide enough for the name and the bid.
    const QString label = BidLabel(seat);
    const int textW = QFontMetrics(TableFont("Arial", 9.5, true)).horizontalAdvance(label);
    // The button is sized for the text plus 24 pixels of padding, and never below size 7.
    const int size = std::max(7, m_buttons.CalcSmallBrassButtonConst(textW + 24));
    const int bw = m_buttons.GetBrassButtonWidth(size), bh = m_buttons.GetBrassButtonHeight(size);
    // East's button is right-aligned 12 pixels in from the right edge; the other seats start at
    // their cards' left edge, 2 pixels above the cards.
    int x = seat == 3 ? W - 12 - bw : m_geo->cardsLeft[seat];
    int y = m_geo->cardsTop[seat] - bh - 2;
    // West's label is lifted a further half card height.
    if (seat == 1) y -= cy / 2;
    // North's label stands on its name line, above its rows of cards.
    if (seat == 2) x = m_geo->faceX[2], y = std::max(0, m_geo->cardsTop[2] - 2);
    m_buttons.DrawBrassButton(*m_dest, x, y, label, size, -1, false, 0, "Arial");
    return;
  }
  const QFont font = Font();
  const int h = QFontMetrics(font).height();
  // The text box is twice the frame width, 232 pixels when the frame width of 116 is assumed.
  const int span = 2 * (m_in ? m_in->frameW : 116);
  int y = m_geo->cardsTop[seat] - h - 2;
  // North's name goes below its cards rather than above them.
  if (seat == 2) y = m_geo->cardsTop[seat] + cy + 2;
  const QString name = QString::fromStdString(m_core.player->GetName(seat));
  if (seat == 3) {
    // East's name is right-aligned to one and a quarter card widths past its cards' left edge:
    // with the default width of 71 that is 355 / 4 = 88 pixels.
    const int right = m_geo->cardsLeft[3] + (m_core.deck ? m_core.deck->m_iCardX : 71) * 5 / 4;
    DrawShadowedText(*m_dest, QRect(right - span, y, span, h), Qt::AlignRight, name, font, Qt::yellow);
  } else {
    DrawShadowedText(*m_dest, QRect(m_geo->cardsLeft[seat], y, span, h), Qt::AlignLeft, name, font,
                     Qt::yellow);
  }
}

// Paints a seat's frame at (x, y) in layers: the shadow, the frame, then the face with any
// dimming. Next come the name line with its bid, the taunt balloon and the corner box. Finally the
// four corner pixels are written back.
void TableScene::DrawPlayerFrame(int seat, QImage& dest, int x, int y) {
  if (!m_pics.frame.HasPicture() || !m_core.player) return;
  const float s = m_settings.drawScale;
  const int fw = SlotWidth(m_pics.frame), fh = SlotHeight(m_pics.frame);
  // The shadow is drawn before the corners are saved, so the restored corners include it.
  if (m_win32.ShadowsInPlay()) m_win32.DrawShadow(dest, x, y, fw, fh, 8);
  // 1. The corners of the place show the table after the frame is drawn.
  const QPoint corners[4] = {{x, y}, {x + fw - 1, y}, {x, y + fh - 1}, {x + fw - 1, y + fh - 1}};
  QRgb saved[4] = {};
  for (int i = 0; i < 4; ++i)
    if (dest.rect().contains(corners[i])) saved[i] = dest.pixel(corners[i]);
  BlitPicture(dest, m_pics.frame.image, x, y);

  // 2. The face inside the frame.
  const int inset = S(8, s);
  const bool happy = m_core.engine && seat >= 0 && seat < 4 && m_core.engine->m_flgHappy[seat];
  const PictureSlot* face = FaceFor(seat, happy);
  // Without a face the side still counts as 100 times the scale, so the dimming and the name line
  // keep their places.
  const int faceSide = face ? SlotWidth(*face) : S(100, s);
  if (face) BlitPicture(dest, face->image, x + inset, y + inset);

  // 3. Dimming of the seats that are not to act; a seat out of the hand.
  const bool playout = InAnyPlayout();
  const int alone = m_core.trickcard ? m_core.trickcard->GetGoAlone() : kNone;
  // When a seat goes alone, its partner sits out and gets a dark blue translucent cover reading
  // "Out" instead of the ordinary dimming.
  const bool sitsOut = alone >= 0 && alone < kSeatCount && m_core.player->GetPartner(alone) == seat;
  if (sitsOut) {
    TransDrawShadowedRect(dest, x + inset, y + inset, faceSide, faceSide, QColor(0, 0, 64), 128);
    QPainter painter(&dest);
    painter.setFont(Font(10 * s - 1));
    painter.setPen(Qt::white);
    painter.drawText(QRect(x + inset, y + inset, faceSide, faceSide), Qt::AlignCenter, "Out");
  } else if (m_settings.m_flgDimFaces && !playout && !IsSeatToAct(seat)) {
    TransDrawShadowedRect(dest, x + inset, y + inset, faceSide, faceSide, QColor(64, 64, 64), 128);
  }

  // 4. The name line under the face, with the bid when there is one.
  const QRect line(x + inset, y + inset + faceSide, fw - 2 * inset, fh - 2 * inset - faceSide + inset / 2);
  const QColor nameColour =
      ColorFromRgb(m_core.player->GetRatingColor(seat, m_core.player->GetRating(seat)));
  const QString name = QString::fromStdString(m_core.player->GetName(seat));
  const int bid = m_core.trickcard ? m_core.trickcard->GetBid(seat) : kBidNone;
  QPainter painter(&dest);
  const QFont font = Font();
  painter.setFont(font);
  const QFontMetrics metrics(font);
  if (bid == kBidNone || bid == kBidPass) {
    painter.setPen(nameColour);
    painter.drawText(line, Qt::AlignCenter, name);
  } else {
    QString bidText = QString::fromStdString(m_core.trickcard->GetBidText(seat));
    // "NT" is shortened to "N" so the bid takes less room on the line.
    bidText.replace("NT", "N");
    int right = line.right();
    const int suit = m_core.trickcard->SuitFromBidValue(bid);
    // Only bid values of 40 and above with a real suit get a suit icon.
    const bool suitIcon = bid >= 40 && suit >= 0 && suit <= 3;
    const int iconW = suitIcon ? SlotWidth(m_pics.suits[suit]) : 0;
    const int textW = metrics.horizontalAdvance(bidText);
    const int bidIconW = SlotWidth(m_pics.bidIcon);
    // The line is laid out from the right: suit icon at the right end, then the bid text, then the
    // bid icon, with 2 pixels spare. The name gets whatever is left, elided to fit.
    const int bidLeft = right - iconW - textW - bidIconW - 2;
    const int midY = line.center().y();
    // Only one QPainter may be active on an image at a time. So the painter is ended before
    // DrawSlot, DrawSuitIcon and DrawCircle draw on `dest`, and begun again afterwards.
    painter.end();
    DrawSlot(dest, m_pics.bidIcon, bidLeft, midY - SlotHeight(m_pics.bidIcon) / 2);
    painter.begin(&dest);
    painter.setFont(font);
    painter.setPen(nameColour);
    painter.drawText(QRect(bidLeft + bidIconW + 1, line.top(), textW + 1, line.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, bidText);
    painter.drawText(QRect(line.left(), line.top(), bidLeft - line.left() - 2, line.height()),
                     Qt::AlignVCenter | Qt::AlignLeft,
                     metrics.elidedText(name, Qt::ElideRight, bidLeft - line.left() - 2));
    painter.end();
    if (suitIcon) DrawSuitIcon(dest, suit, right - iconW, midY - SlotHeight(m_pics.suits[suit]) / 2);
    // The maker's bid is circled, except while a new hand is being set up.
    if (m_core.trickcard->GetMaker() == seat && CurrentState() != GameState::NewHand)
      DrawCircle(dest, QRect(bidLeft, line.top(), right - bidLeft, line.height()));
    painter.begin(&dest);
  }

  // 5. A speech balloon for the seat that taunts.
  if (m_core.player->m_iPosTaunting == seat) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The balloon sits near the frame's top right; its tail is a triangle merged into the ellipse
    // by `simplified()` so it is outlined as one shape.
    const QRectF bubble(x + 0.85 * fw - 21, y, S(20, s), S(13, s));
    QPainterPath path;
    path.addEllipse(bubble);
    path.moveTo(bubble.left() + bubble.width() * 0.3, bubble.bottom() - 2);
    path.lineTo(bubble.left() + bubble.width() * 0.15, bubble.bottom() + S(5, s));
    path.lineTo(bubble.left() + bubble.width() * 0.5, bubble.bottom() - 1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(path.simplified());
    // Antialiasing is switched off again so the corner box's lines stay one pixel sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
  }

  // 6. The corner box: tricks taken while playing, else the dealer's mark.
  const GameState state = CurrentState();
  QString boxText;
  bool dealerIcon = false;
  QColor boxColour = kNavy;
  // During trick play the box shows tricks taken, coloured by the player's taken colour unless
  // that is 0, which keeps navy.
  if (state == GameState::NewTrick) {
    boxText = QString::number(m_core.trickcard ? m_core.trickcard->GetTaken(seat) : 0);
    const int taken = m_core.player->GetTakenColor(seat);
    if (taken != 0) boxColour = ColorFromRgb(taken);
  } else if (m_core.player->GetDealer() == seat) {
    // The dealer's box reads "Dealing" while the deck shuffles at a new hand, and shows the deal
    // icon otherwise.
    if (state == GameState::NewHand && m_core.deck && m_core.deck->m_flgShuffling)
      boxText = "Dealing";
    else
      dealerIcon = true;
  }
  if (!boxText.isEmpty() || dealerIcon) {
    const QFont boxFont = Font(9 * s);
    const int textW = QFontMetrics(boxFont).horizontalAdvance(boxText);
    // A text box is at least 18 times the scale wide, or the text width plus 6 if wider; an icon
    // box is the icon plus a 2-pixel margin on each side.
    const int bw = dealerIcon ? SlotWidth(m_pics.dealIcon) + 4 : std::max(S(18, s), textW + 6);
    const int bh = dealerIcon ? SlotHeight(m_pics.dealIcon) + 4 : QFontMetrics(boxFont).height() + 2;
    const QRect box(x + fw - inset - bw, y + inset, bw, bh);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // Only the left and bottom edges are outlined, because the box sits against the frame's inner
    // top-right corner.
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    if (!boxText.isEmpty()) {
      painter.setFont(boxFont);
      painter.setPen(boxColour);
      painter.drawText(box, Qt::AlignCenter, boxText);
    }
    painter.end();
    if (dealerIcon) DrawSlot(dest, m_pics.dealIcon, box.left() + 2, box.top() + 2);
  } else {
    // The painter is ended on both paths before the corner pixels are written back below.
    painter.end();
  }

  // 7. The frame's rounded corners show the table.
  for (int i = 0; i < 4; ++i)
    if (dest.rect().contains(corners[i])) dest.setPixel(corners[i], saved[i]);
}

}  // namespace fh
