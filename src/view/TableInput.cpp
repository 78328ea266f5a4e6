// Mouse and keyboard on the table.
#include "cards/Vocabulary.h"
#include "view/TableInput.h"

#include <Qt>
#include <algorithm>
#include <cmath>

#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Help.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/Balloons.h"
#include "view/ScorePadRows.h"
#include "view/TableCommands.h"
#include "view/TableLayout.h"

namespace fh {

namespace {
// The m_iSortSuit value under which South arranges the hand by hand: MouseDown turns a card click
// into a drag, and HandClick keeps the selection of an out-of-turn card instead of cancelling it.
constexpr int kManualSort = 6;
// The score pad's first score line, below its heading, at drawing scale 1.
constexpr int kPadFirstScoreLine = 21;

// Both jokers count. Jokers are refused when South declares the Joker's suit, both on click and in
// the hover highlight.
bool IsJokerCard(int card) { return card == kLowJoker || card == kHighJoker; }

// One Ctrl shortcut of the sound menu: the Qt key, and the command it runs through the window.
struct SoundKey {
  int qtKey;
  SoundCommand command;
};
// SoundShortcut only looks here while Ctrl is held, so a plain S, R or A goes on to the table.
constexpr SoundKey kCtrlSoundKeys[] = {{Qt::Key_S, SoundCommand::NextJukeboxSelection},
                                       {Qt::Key_R, SoundCommand::RequestJukeboxSelection},
                                       {Qt::Key_A, SoundCommand::AdjustVolumes}};
}  // namespace

// Only references are kept. The core, indicator, commands and window must outlive this object.
TableInput::TableInput(Core& core, clsIndicator& indicator, TableCommands& commands, TableInputWindow& window)
    : m_core(core), m_indicator(indicator), m_commands(commands), m_window(window) {}

// ---------------------------------------------------------------- geometry

TableInput::HandMetrics TableInput::SouthHand() const {
  // The metrics come from the layout (m_geo) and from the deck's card size. step is the distance
  // between the left edges of neighbouring cards, so the hand spans step * (count - 1) + cardX.
  HandMetrics m;
  // With no layout yet the metrics stay as HandMetrics sets them.
  if (!m_geo) return m;
  m.left = m_geo->cardsLeft[0];
  m.top = m_geo->cardsTop[0];
  m.cardX = m_core.deck->m_iCardX;
  m.cardY = m_core.deck->m_iCardY;
  m.count = m_core.hand->CountCards(0);
  m.step = m.cardX * m_geo->cardXPercent;
  return m;
}

// Maps a card's place from the left on screen to its hand slot, skipping empty slots. Example:
// cards in slots 1, 3 and 4 give position 0 → 1, 1 → 3, 2 → 4 and 3 → kNone. With m_flgSortHigh
// the slots are walked from the top, so position 0 → 4.
int TableInput::SlotAtPosition(int position) const {
  const bool high = m_core.scorecard->m_flgSortHigh;
  int seen = 0;
  for (int i = 0; i < clsHand::kMaxCardsInHand; ++i) {
    const int slot = high ? clsHand::kMaxCardsInHand - 1 - i : i;
    if (m_core.hand->GetCard(0, slot) == kNoCard) continue;
    // The comparison uses seen before it is incremented, so the first occupied slot is position 0.
    if (seen++ == position) return slot;
  }
  return kNone;
}

// The inverse of SlotAtPosition, found by trying each position. Empty or unknown slots give kNone.
int TableInput::PositionOfSlot(int slot) const {
  for (int position = 0; position < clsHand::kMaxCardsInHand; ++position)
    if (SlotAtPosition(position) == slot) return position;
  return kNone;
}

// Each card is chosen by its visible strip, and the last card by its whole width. Example: left
// 100, step 20, count 5: x 145 gives 2, and any x from 180 on gives 4. Callers check that x is
// inside the hand first, because x left of m.left can truncate to 0 or to a negative position.
int TableInput::PositionAt(const HandMetrics& m, int x) const {
  if (m.count <= 0) return kNone;
  if (x >= m.left + m.step * (m.count - 1)) return m.count - 1;
  // Cards stacked with no step would divide by zero, so the first card is taken.
  if (m.step <= 0) return 0;
  return static_cast<int>((x - m.left) / m.step);
}

// South's bid is taken from the grid only while that bid is being chosen, no trump suit is set and
// the grid is on screen.
bool TableInput::SouthBids() const {
  return m_core.trickcard->GetBid(0) == kBidChoosing && m_core.trickcard->m_iTrumpsuit == kNone &&
         m_core.table->m_flgBidGridShown;
}

bool TableInput::InBidGrid(int x, int y) const {
  return m_geo && x >= m_geo->grid.left && x < m_geo->grid.right && y >= m_geo->grid.top && y < m_geo->grid.bottom;
}

// Rows count tricks from 6 down the grid, and columns give the suit, with any column past 4
// clamped to 4. Example: cell height 20 and y 45 below the grid top give row 2, which is 8 tricks.
// The row below 10 tricks is split across the full grid width into thirds: pass, misere and open
// misere.
int TableInput::GridBid(int x, int y) const {
  if (!InBidGrid(x, y) || m_geo->gridCellW <= 0 || m_geo->gridCellH <= 0) return kBidNone;
  const int column = (x - m_geo->grid.left) / m_geo->gridCellW;
  const int tricks = (y - m_geo->grid.top) / m_geo->gridCellH + 6;
  if (tricks <= 10) return m_core.trickcard->CalcBidValue(tricks, clsTrickcard::ConvertGridToSuit(std::min(column, 4)));
  // Example: width 300 and x 150 past the left edge give third 1, which is misere. max(1, …) keeps
  // a zero-width grid from dividing by zero.
  const int third = (x - m_geo->grid.left) * 3 / std::max(1, m_geo->grid.width());
  if (third <= 0) return kBidPass;
  return third == 1 ? kBidMisere : kBidOpenMisere;
}

// The box reaches 16 scaled pixels above the kitty so that raised kitty cards can be hit; at scale
// 1.5 that is 24 pixels.
bool TableInput::InKittyBox(int x, int y) const {
  if (!m_geo) return false;
  const int raise = static_cast<int>(16 * m_scale);
  return x >= m_geo->kitty.left && x < m_geo->kitty.right && y >= m_geo->kitty.top - raise &&
         y < m_geo->kitty.bottom;
}

// Kitty cards overlap by half a card width. An x inside the last card's full width picks the last
// card; any other x picks the card given by x / half, clamped to the kitty. Example: kitty left
// 200, cardX 70 and x 250 give position 1. With m_flgSortHigh, positions map to entries in
// reverse.
int TableInput::KittyEntryAt(int x, int y) const {
  if (!InKittyBox(x, y)) return kNone;
  const clsHand& hand = *m_core.hand;
  const int k = hand.GetKittySize();
  if (k <= 0) return kNone;
  const int cardX = m_core.deck->m_iCardX;
  const int half = std::max(1, cardX / 2);
  const bool high = m_core.scorecard->m_flgSortHigh;
  const auto entryAt = [&](int position) { return high ? k - 1 - position : position; };
  // Above the kitty's top only raised cards can be hit, and on an overlap the one on top is found
  // first.
  if (y < m_geo->kitty.top) {
    // The raised strip: the raised kitty cards, the one drawn last first.
    for (int position = k - 1; position >= 0; --position) {
      const int entry = entryAt(position);
      if (!hand.IsCardSelected(hand.GetKittyCard(entry))) continue;
      const int left = m_geo->kitty.left + position * half;
      if (x >= left && x < left + cardX) return entry;
    }
    return kNone;
  }
  const int position = x >= m_geo->kitty.right - cardX ? k - 1 : (x - m_geo->kitty.left) / half;
  return entryAt(std::clamp(position, 0, k - 1));
}

// Returns the first seat whose face box holds the point. Seats not playing are skipped, and South
// only counts while the avatar is shown.
int TableInput::FaceAt(int x, int y) const {
  if (!m_geo || !m_in || !m_in->viewFaces) return kNone;
  for (int seat = 0; seat < 4; ++seat) {
    if (m_core.player->IsNotPlaying(seat)) continue;
    if (seat == 0 && !m_in->viewAvatar) continue;
    if (m_geo->FaceBox(seat, *m_in).contains(x, y)) return seat;
  }
  return kNone;
}

// The trick card is hit only while it is visible. It has the same size as the score pad's width
// and height.
bool TableInput::InTrickcard(int x, int y) const {
  if (!m_geo || !m_in || !m_core.trickcard->m_flgVisible) return false;
  const Box box{m_geo->trickcardLeft, m_geo->trickcardTop, m_geo->trickcardLeft + m_in->padW,
                m_geo->trickcardTop + m_in->padH};
  return box.contains(x, y);
}

// The pad's height comes from the layout, and the pad counts only while the window says it is
// shown.
bool TableInput::InScorePad(int x, int y) const {
  if (!m_geo || !m_in || !m_window.ScorePadShown()) return false;
  const Box box{m_geo->padLeft, m_geo->padTop, m_geo->padLeft + m_in->padW, m_geo->padTop + m_geo->padHeight};
  return box.contains(x, y);
}

// Paths that commit a choice write m_iSelected and then call this. Paths that refuse a choice set
// m_flgNotSelected back to true instead.
void TableInput::EndWait() { m_core.table->m_flgNotSelected = false; }

// ---------------------------------------------------------------- South's hand

bool TableInput::HandClick(int x, int y, bool bidGridShown) {
  clsTable& table = *m_core.table;
  clsHand& hand = *m_core.hand;
  const HandMetrics m = SouthHand();
  const bool inside = m_geo && m.count > 0 && x >= m.left && x <= m.left + m.step * (m.count - 1) + m.cardX &&
                      y >= m.top - m.cardY / 5 && y <= m.top + m.cardY + m_geo->chatH;
  if (!inside || bidGridShown) {
    table.m_iSelected = kSelectNone;
    return false;
  }
  // While paused the click is eaten with a notice, and nothing is selected.
  if (table.m_flgPaused) {
    m_window.ShowNotice("The game is paused.  Waiting for host to continue...");
    return true;
  }
  int slot = kNone;
  // The raised strip above the row is tested first, so that a raised card can be picked where it
  // sticks out above its neighbours.
  if (y < m.top) {
    // The raised strip: the raised cards, the one drawn last first.
    for (int position = m.count - 1; position >= 0 && slot == kNone; --position) {
      const int s = SlotAtPosition(position);
      if (!hand.IsCardSelected(hand.GetCard(0, s))) continue;
      const int left = m.left + static_cast<int>(m.step * position);
      if (x >= left && x < left + m.cardX) slot = s;
    }
    if (slot != kNone) {
      table.m_iSelected = slot;
      EndWait();
      return true;
    }
  }
  slot = SlotAtPosition(PositionAt(m, x));
  if (slot == kNone) return true;
  const int card = hand.GetCard(0, slot);
  const GameState state = m_core.engine->m_GameState;

  // While the Joker's suit is being declared, the clicked card names the suit. Jokers are refused,
  // and so are suits already led if the scorecard's rule forbids them.
  if (state == GameState::JokerSuit) {
    const int suit = m_core.trickcard->EffectiveSuit(card);
    if (IsJokerCard(card)) {
      table.m_iSelected = kSelectNone;
    } else if (m_core.scorecard->GetDeclareSuitIfNotLed() && m_core.playfield->SuitLed(suit)) {
      table.m_iSelected = kSelectNone;
      table.SetStatbarText("Sorry, you cannot declare a suit which has already been led.");
    } else {
      table.m_iSelected = slot;
      EndWait();
      table.SetStatbarText(m_core.player->GetName(0) + " declares " + GetSuitName(suit) + " as the Joker's suit.");
    }
    return true;
  }

  table.m_iSelected = slot;
  EndWait();
  m_flgIgnoreMouseMove = false;
  // An out-of-turn click on a valid card is queued with a popup when play-ahead is on. Otherwise
  // it is cancelled, unless the hand is sorted by hand, where it stays selected for MouseDown's
  // drag.
  if (table.GetTurnIndicator() != 0 && table.IsValidPlay(slot, 0, true)) {
    if (m_core.engine->m_flgPlayAhead) {
      // Played as soon as South's turn comes.
      hand.SetCardPopup(slot);
      m_window.Repaint();
    } else if (hand.m_iSortSuit != kManualSort) {
      table.m_flgNotSelected = true;
      table.m_iSelected = kSelectNone;
    }
  }
  // While the first round of bidding runs cards are not chosen.
  if (m_core.trickcard->m_iTrumpsuit == kNone && m_core.trickcard->IsFirstRoundBid()) {
    table.m_flgNotSelected = true;
    table.m_iSelected = kSelectNone;
  }
  return true;
}

// ---------------------------------------------------------------- clicks

bool TableInput::BidGridClick(int x, int y) {
  clsTable& table = *m_core.table;
  clsEngine& engine = *m_core.engine;
  clsTrickcard& tc = *m_core.trickcard;
  if (!InBidGrid(x, y)) {
    if (engine.m_GameState != GameState::NewHand) table.m_flgBidGridShown = false;
    table.SetStatusPrompt("<old>");
    m_window.Repaint();
    return false;
  }
  int bid = GridBid(x, y);
  const std::string misere = m_core.scorecard->GetMisereName();
  if (tc.IsBidValid(bid)) {
    if (bid == kBidMisere && !engine.Confirm("Are you sure you want to bid " + misere + "?")) bid = kBidNone;
    else if (bid == kBidOpenMisere && !engine.Confirm("Are you sure you want to bid Open " + misere + "?"))
      bid = kBidNone;
    else if (bid > 0 && bid != kBidMisere && bid != kBidOpenMisere && tc.TricksFromBidValue(bid) == 10 &&
             !engine.Confirm("Are you sure you want to bid 10?"))
      bid = kBidNone;
  }
  if (bid == kBidNone || !tc.IsBidValid(bid)) {
    table.m_iSelected = kSelectNone;
    return true;
  }
  table.m_iSelected = bid;
  EndWait();
  return true;
}

// The selection encodes the kitty entry as an offset: entry 2 becomes kSelectKittyBase + 2. A
// click in the box that hits no card, or any click while paused, is consumed and does nothing.
bool TableInput::KittyClick(int x, int y) {
  if (!InKittyBox(x, y)) return false;
  clsTable& table = *m_core.table;
  if (table.m_flgPaused) return true;
  const int entry = KittyEntryAt(x, y);
  if (entry < 0) return true;
  table.m_iSelected = kSelectKittyBase + entry;
  EndWait();
  return true;
}

// The order of the tests is the order of priority: hint-bar buttons, deck cutting, startup and
// replay, the bid history panel, the bid grid, the hand, the kitty, the discard prompt, the faces
// and finally the table's centre. Trick-card, score-pad and right-button clicks are left for
// MouseUp.
void TableInput::MouseDown(int x, int y, Button button) {
  clsTable& table = *m_core.table;
  clsEngine& engine = *m_core.engine;
  clsHand& hand = *m_core.hand;
  const GameState state = engine.m_GameState;
  // MouseUp does nothing until a press has come here.
  m_flgFirstMouseDown = true;
  if (m_indicator.ClearSpecialPrompt()) m_window.Repaint();
  if (!m_geo || !m_in) return;

  // The hint bar.
  if (button == kLeft) {
    if (m_geo->menuBox.contains(x, y)) {
      m_window.ShowGameMenu();
      return;
    }
    if (m_geo->hintBox.contains(x, y)) {
      m_commands.Hint();
      return;
    }
    if (m_geo->undoBox.contains(x, y)) {
      m_commands.TakeBack();
      return;
    }
  }
  if (m_core.deck->m_flgCuttingDeck) {
    table.m_iSelected = kSelectNone;
    table.m_flgNotSelected = false;
    return;
  }
  if (state == GameState::Startup || engine.m_flgReplayToRound) return;

  // A click on the bid history panel puts it away.
  if (state != GameState::NewHand && table.m_flgBidGridShown && x >= m_geo->grid.left && x < m_geo->grid.right &&
      y >= m_geo->panelTop && y < m_geo->grid.bottom) {
    table.m_flgBidGridShown = false;
    m_window.Repaint();
    return;
  }
  if (button == kLeft && SouthBids() && BidGridClick(x, y)) return;
  // These open their popups on release, in MouseUp.
  if (InTrickcard(x, y) || InScorePad(x, y) || button == kRight) return;

  // When the hand is sorted by hand, a card press starts a drag. The selection HandClick made is
  // undone, and the wait it ended is restored, so the flow takes no card.
  if (hand.m_iSortSuit == kManualSort && HandClick(x, y, false)) {
    const int slot = table.m_iSelected;
    if (slot >= 0 && slot < clsHand::kMaxCardsInHand) {
      m_iDraggingCard = slot;
      hand.m_iHighLight = slot;
      m_flgDragMoved = false;
      table.m_iSelected = kSelectNone;
      table.m_flgNotSelected = true;
      m_window.Repaint();
      return;
    }
  }
  // While the bid grid is shown, HandClick clears the selection and returns false, so the click
  // carries on to the later tests.
  if (HandClick(x, y, table.m_flgBidGridShown)) return;
  if (state == GameState::NewPass && !table.m_flgBidGridShown && KittyClick(x, y)) return;

  // The prompt balloon confirms the discards.
  const bool firstRoundWait =
      m_core.trickcard->m_iTrumpsuit == kNone && m_core.trickcard->IsFirstRoundBid() && table.m_flgNotSelected;
  // The discards are confirmed only once as many cards are raised as the kitty holds, and not
  // while paused.
  if ((state == GameState::NewPass || firstRoundWait) && hand.GetPassSelectCount() == hand.CountCardsKitty() &&
      m_indicator.PromptBox().contains(x, y) && !table.m_flgPaused) {
    table.m_iSelected = kSelectConfirm;
    EndWait();
    return;
  }
  // In NewHand any other click ends the wait.
  if (state == GameState::NewHand) EndWait();

  const int face = FaceAt(x, y);
  if (face >= 0) {
    // South's face opens its details, but not during the tutorial. Another seat's face opens the
    // change-player popup, which the tutorial refuses with a message.
    if (face == kSouth) {
      if (engine.m_iTutorialStep == 0) m_window.ShowPlayerDetails(kSouth);
    } else if (engine.m_iTutorialStep != 0) {
      engine.ShowMessage("Sorry, you may not change players while in the tutorial.");
    } else {
      m_window.OpenPopup(TablePopup::Player, {x, y}, face, "");
    }
    return;
  }
  // The table's centre puts the coach's advice and raised cards away.
  const int westRight = m_geo->faceX[kWest] + m_in->frameW;
  const int northBottom = m_geo->faceY[kNorth] + m_in->frameH;
  if (x > westRight && x < m_geo->faceX[kEast] && y > northBottom && y < m_geo->cardsTop[0]) {
    m_core.aiShared->m_flgHinting = false;
    hand.ResetPassCards();
    m_window.Repaint();
  }
}

// A drag that never moved counts as a plain click on release, because its press only started the
// drag. Otherwise the release leaves the card where the drag put it.
void TableInput::MouseUp(int x, int y, Button button) {
  if (!m_flgFirstMouseDown || !m_geo || !m_in) return;
  clsHand& hand = *m_core.hand;
  clsTable& table = *m_core.table;
  if (m_iDraggingCard != kNone) {
    const bool moved = m_flgDragMoved;
    m_iDraggingCard = kNone;
    m_flgDragMoved = false;
    hand.m_iHighLight = kNone;
    if (!moved) HandClick(x, y, false);
    m_window.Repaint();
    return;
  }
  if (InTrickcard(x, y)) {
    m_window.OpenPopup(TablePopup::Trickcard, {x, y}, kNone, "Show &last trick...");
    return;
  }
  if (InScorePad(x, y)) {
    // The score pad's heading offers the last trick by default, and a score line offers that
    // seat's details. Example: at scale 1.5 the heading ends 31 pixels below the pad top.
    const bool aboveScores = y < m_geo->padTop + static_cast<int>(kPadFirstScoreLine * m_scale);
    const int seat = ScorePadSeatAt(m_core, m_scale, y - m_geo->padTop);
    m_window.OpenPopup(TablePopup::Scorecard, {x, y}, seat,
                       aboveScores ? "Show &last trick..." : ScorePadDetailsCaption(m_core, seat));
    return;
  }
  if (button != kRight) return;
  const HandMetrics m = SouthHand();
  const bool overHand = m.count > 0 && x >= m.left && x <= m.left + m.step * (m.count - 1) + m.cardX &&
                        y >= m.top - m.cardY / 5 && y <= m.top + m.cardY + m_geo->chatH;
  const GameState state = m_core.engine->m_GameState;
  // Over the hand, a right click opens South's popup. Otherwise the main popup opens, with "&Pass"
  // as the default while South holds a full hand at the start of a hand, or "Play &recommended"
  // (opened 30 pixels left and 10 up) at the start of a trick.
  if (overHand)
    m_window.OpenPopup(TablePopup::South, {x, y}, kNone, "");
  else if (state == GameState::NewHand && table.GetTurnIndicator() == 0 && m.count == m_core.scorecard->GetCardsInHand())
    m_window.OpenPopup(TablePopup::Main, {x, y}, kNone, "&Pass");
  else if (state == GameState::NewTrick && table.GetTurnIndicator() == 0)
    m_window.OpenPopup(TablePopup::Main, {x - 30, y - 10}, kNone, "Play &recommended");
  else
    m_window.OpenPopup(TablePopup::Main, {x, y}, kNone, "");
}

// ---------------------------------------------------------------- moves

std::string TableInput::BidGridTip(int x, int y) const {
  // Empty when South is not bidding. While the grid waits, the tip describes the bid under the
  // pointer; the points named for a suit bid are the bid value itself.
  if (!SouthBids()) return "";
  if (!m_core.table->m_flgNotSelected || !InBidGrid(x, y)) return "Choose your bid";
  const clsTrickcard& tc = *m_core.trickcard;
  const int bid = GridBid(x, y);
  const std::string misere = m_core.scorecard->GetMisereName();
  if (bid == kBidPass) return "Click to pass.";
  if (bid == kBidMisere) return "Click to bid " + misere + " for " + std::to_string(m_core.scorecard->GetPointsForMisere());
  if (bid == kBidOpenMisere)
    return "Click to bid Open " + misere + " for " + std::to_string(m_core.scorecard->GetPointsforOpenMisere());
  if (!tc.IsBidValid(bid)) return "Sorry, you must bid above the current high bid";
  return "Click to bid " + std::to_string(tc.TricksFromBidValue(bid)) + " in " +
         GetSuitName(tc.SuitFromBidValue(bid)) + " for " + std::to_string(bid) + " points.";
}

// Called only from MouseMove, which has checked m_geo. The dragged card walks through the slots,
// shifting each card between it and the target one slot back. Example: from 2 to 5 copies 3→2, 4→3
// and 5→4, then puts the card in 5. A pointer off the hand drops the drag.
void TableInput::DragTo(int x, int y) {
  clsHand& hand = *m_core.hand;
  clsTable& table = *m_core.table;
  table.m_iSelected = kSelectNone;
  table.m_flgNotSelected = true;
  const HandMetrics m = SouthHand();
  const bool inside = m.count > 0 && x >= m.left && x <= m.left + m.step * (m.count - 1) + m.cardX &&
                      y >= m.top - m.cardY / 5 && y <= m.top + m.cardY + m_geo->chatH;
  const int target = inside ? SlotAtPosition(PositionAt(m, x)) : kNone;
  if (target == kNone) {
    m_iDraggingCard = kNone;
    hand.m_iHighLight = kNone;
    m_window.Repaint();
    return;
  }
  // No move and no repaint while the pointer stays over the dragged card.
  if (target == m_iDraggingCard) return;
  const int from = m_iDraggingCard;
  const int dragged = hand.GetCard(0, from);
  const int dir = target > from ? 1 : -1;
  for (int slot = from; slot != target; slot += dir) hand.SetCard(0, slot, hand.GetCard(0, slot + dir));
  hand.SetCard(0, target, dragged);
  m_iDraggingCard = target;
  hand.m_iHighLight = target;
  m_flgDragMoved = true;
  m_window.Repaint();
}

// Highlights only while nothing is selected, outside NewHand, with the turn indicator at 0 and the
// engine's highlight on. The hit area leaves out the raised strip and the chat line. During
// NewPass, hand cards light up only while the status prompt starts with "Select". Kitty entries
// light up with the kSelectKittyBase offset until enough cards are raised.
void TableInput::HoverHighlight(int x, int y) {
  clsHand& hand = *m_core.hand;
  clsTable& table = *m_core.table;
  const GameState state = m_core.engine->m_GameState;
  if (table.m_iSelected != kSelectNone || state == GameState::NewHand || table.GetTurnIndicator() != 0 ||
      !m_core.engine->m_flgHighlight)
    return;
  int highlight = kNone;
  const HandMetrics m = SouthHand();
  const bool overHand = m.count > 0 && x >= m.left && x <= m.left + m.step * (m.count - 1) + m.cardX &&
                        y >= m.top && y <= m.top + m.cardY && !table.m_flgPaused;
  const bool choosing = state != GameState::NewPass || table.GetStatusPrompt().rfind("Select", 0) == 0;
  if (overHand && choosing) {
    // While m_flgIgnoreMouseMove is set, the current highlight is kept instead of following the
    // pointer; HandClick clears the flag.
    const int slot = m_flgIgnoreMouseMove ? hand.m_iHighLight : SlotAtPosition(PositionAt(m, x));
    const int card = hand.GetCard(0, slot);
    bool playable = false;
    if (state == GameState::JokerSuit)
      playable = card != kNoCard && !IsJokerCard(card) &&
                 !(m_core.scorecard->GetDeclareSuitIfNotLed() && m_core.playfield->SuitLed(m_core.trickcard->EffectiveSuit(card)));
    else
      playable = card != kNoCard && table.IsValidPlay(slot, 0, false);
    highlight = playable ? slot : kNone;
  } else if (state == GameState::NewPass && InKittyBox(x, y)) {
    const int entry = KittyEntryAt(x, y);
    const bool allRaised = hand.GetPassSelectCount() >= hand.CountCardsKitty();
    highlight = entry >= 0 && !allRaised ? kSelectKittyBase + entry : kNone;
  }
  // Repaints only when the highlight changes.
  if (highlight != hand.m_iHighLight) {
    hand.m_iHighLight = highlight;
    m_window.Repaint();
  }
}

void TableInput::MouseMove(int x, int y, long tick) {
  // Moves are throttled: one is handled only 51 or more ticks after the last handled one. Example:
  // after 1000, tick 1040 is skipped and 1051 is handled.
  if (tick - m_lastMoveTick < 51 || !m_geo || !m_in) return;
  m_lastMoveTick = tick;
  const GameState state = m_core.engine->m_GameState;

  bool handCursor = FaceAt(x, y) >= 0 || m_geo->menuBox.contains(x, y) || m_geo->hintBox.contains(x, y) ||
                    m_geo->undoBox.contains(x, y) || InScorePad(x, y) || InTrickcard(x, y) ||
                    (SouthBids() && InBidGrid(x, y)) ||
                    (state == GameState::NewPass && InKittyBox(x, y));
  // Matches both "Click here" and "click here" in the prompt balloon.
  if (!handCursor && m_indicator.PromptBox().contains(x, y) && m_indicator.Prompt().contains(QStringLiteral("lick here")))
    handCursor = true;
  m_window.SetHandCursor(handCursor);

  if (SouthBids()) {
    const std::string tip = BidGridTip(x, y);
    // The status bar is written only when the tip changes.
    if (tip != m_core.table->GetStatbarText()) m_core.table->SetStatbarText(tip);
  }
  // A drag in progress takes the move instead of the hover highlight.
  if (m_iDraggingCard != kNone) {
    DragTo(x, y);
    return;
  }
  HoverHighlight(x, y);
}

// ---------------------------------------------------------------- keys

bool TableInput::KeyDown(int qtKey, KeyModifiers mods) {
  // The commands' shortcuts, then the Ctrl sound keys, come first, and true means the key was
  // used.
  if (m_commands.Shortcut(qtKey, mods) || SoundShortcut(qtKey, mods)) return true;
  // F1 is the help's, and goes no further.
  if (qtKey == Qt::Key_F1) {
    OpenHelp(m_core.host, HelpTopic::Start);
    return true;
  }
  if (m_indicator.ClearSpecialPrompt()) m_window.Repaint();
  // Keys reach the table only while its window is the active one. Escape
  // and Tab open the game menu; the flow stands still while it is open.
  if (qtKey == Qt::Key_Escape) {
    OpenMenuByKey();
    return false;
  }
  // Escape returns before this line, so its release is never passed to the engine. Tab is
  // remembered and also opens the menu.
  m_iLastKey = qtKey;
  if (qtKey == Qt::Key_Tab) OpenMenuByKey();
  return false;
}

bool TableInput::SoundShortcut(int qtKey, const KeyModifiers& mods) {
  // Only Ctrl is checked, so Ctrl with Shift or Alt matches too.
  if (!mods.ctrl) return false;
  for (const SoundKey& key : kCtrlSoundKeys) {
    if (key.qtKey != qtKey) continue;
    m_window.RunSoundCommand(key.command);
    return true;
  }
  return false;
}

void TableInput::OpenMenuByKey() {
  // Nothing opens before the layout inputs exist.
  if (m_in) m_window.ShowGameMenu();
}

void TableInput::KeyPress(int qtKey) {
  if (m_core.engine->m_GameState == GameState::Startup) return;
  // Any key except Enter clears the pending selection. At startup keys are ignored.
  if (qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter) m_core.table->m_iSelected = kSelectNone;
}

void TableInput::KeyUp(int qtKey, KeyModifiers mods) {
  // Acts only on the release of the last key whose press reached KeyDown, and forgets that key
  // before acting.
  if (qtKey != m_iLastKey) return;
  m_iLastKey = 0;
  const bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
  // Alt+Enter toggles the maximized window instead of reaching the engine.
  if (enter && mods.alt) {
    m_window.ToggleMaximized();
    return;
  }
  int code = 0;
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: code = kKeyEnter; break;
    case Qt::Key_Space: code = kKeySpace; break;
    case Qt::Key_Left: code = kKeyLeft; break;
    case Qt::Key_Up: code = kKeyUp; break;
    case Qt::Key_Right: code = kKeyRight; break;
    case Qt::Key_Down: code = kKeyDown; break;
    case Qt::Key_Equal: code = kKeyEquals; break;
    default: return;
  }
  // Keys outside the switch returned above. Shift is passed to the engine as 1 or 0.
  m_core.engine->KeyUp(code, mods.shift ? 1 : 0);
  m_window.Repaint();
}

}  // namespace fh
