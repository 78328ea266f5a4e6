#pragma once
// What a test needs to play at the table window as a person would: a host
// that passes the flow's notifications to the window, and where South's
// cards, the kitty and the bid grid's cells are on the table.
#include <QPoint>
#include <string>

#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/MainWindowControl.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/TableLayout.h"
#include "view/TableWindow.h"

namespace fh::test {

// The headless host, with the flow's notifications passed to the window as
// the program's host does.
class WindowHost : public HeadlessHost, public MainWindowControl {
 public:
  frmView* window = nullptr;
  void RefreshView() override {
    if (window) window->RefreshView();
  }
  void SetStatusPrompt(const std::string& text) override {
    HeadlessHost::SetStatusPrompt(text);
    if (window) window->SetStatusPrompt(text);
  }
  void SetStatbarText(const std::string& text) override {
    if (window) window->SetStatbarText(text);
  }
  void ShowTurnIndicator(int seat) override {
    if (window) window->ShowTurnIndicator(seat);
  }
  void HideMainWindow() override {
    if (window) window->hide();
  }
  void ShowMainWindowMaximized() override {
    if (window) window->showMaximized();
  }
};

// The middle of the card in South's hand slot `slot`.
inline QPoint SouthCardPoint(const frmView& view, Core& core, int slot) {
  const clsHand& hand = *core.hand;
  int position = 0;
  const bool high = core.scorecard->m_flgSortHigh;
  for (int i = 0; i < clsHand::kMaxCardsInHand; ++i) {
    const int s = high ? clsHand::kMaxCardsInHand - 1 - i : i;
    if (hand.GetCard(0, s) == kNoCard) continue;
    if (s == slot) break;
    ++position;
  }
  const TableGeometry& geo = view.Geometry();
  const double step = core.deck->m_iCardX * geo.cardXPercent;
  return {geo.cardsLeft[0] + static_cast<int>(step * position + step / 2), geo.cardsTop[0] + core.deck->m_iCardY / 2};
}

// The visible part of kitty card `entry`.
inline QPoint KittyCardPoint(const frmView& view, Core& core, int entry) {
  const int half = core.deck->m_iCardX / 2;
  const int k = core.hand->GetKittySize();
  const int position = core.scorecard->m_flgSortHigh ? k - 1 - entry : entry;
  const TableGeometry& geo = view.Geometry();
  return {geo.kitty.left + position * half + half / 2, geo.kitty.top + core.deck->m_iCardY / 2};
}

// The bid grid's cell of `bid`; Pass, Misere and Open Misere share the row
// below the tricks, from left to right.
inline QPoint BidCellPoint(const frmView& view, Core& core, int bid) {
  const clsTrickcard& tc = *core.trickcard;
  const TableGeometry& geo = view.Geometry();
  constexpr int kLastRow = 5;
  const int lastRowY = geo.grid.top + kLastRow * geo.gridCellH + geo.gridCellH / 2;
  if (bid == kBidPass) return {geo.grid.left + geo.grid.width() / 10, lastRowY};
  if (bid == kBidMisere) return {geo.grid.left + geo.grid.width() / 2, lastRowY};
  if (bid == kBidOpenMisere) return {geo.grid.left + geo.grid.width() * 9 / 10, lastRowY};
  int column = 0;
  while (clsTrickcard::ConvertGridToSuit(column) != tc.SuitFromBidValue(bid)) ++column;
  return {geo.grid.left + column * geo.gridCellW + geo.gridCellW / 2,
          geo.grid.top + (tc.TricksFromBidValue(bid) - 6) * geo.gridCellH + geo.gridCellH / 2};
}

}  // namespace fh::test
