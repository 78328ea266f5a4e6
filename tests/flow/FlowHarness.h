#pragma once
// A game with a scripted South for the flow's tests.
//
// The headless host calls the script on every pump. While the flow waits for
// the human, the script answers the way a player at the table would: a bid
// from its queue (else a pass), the kitty cards as discards and then the
// confirmation, the first legal card of the hand, a click on a redeal prompt.
// A test may put a hook in front that acts first (raising a flag, choosing a
// particular card); the hook returns true when it answered.
#include <deque>
#include <functional>
#include <string>

#include "ai/AIEuchre.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "support/CoreFixture.h"

namespace fh::test {

class FlowTest : public CoreFixture {
 protected:
  FlowTest() {
    core.player->SetPosition(0, "Tester");
    for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, "");
    Seed(12345);
    host.onPump = [this] { OnPump(); };
  }

  void Seed(int seed) {
    core.deck->SeedRandom(seed, host.TickCount());
    core.deck->SeedGeneralRandom(static_cast<unsigned>(seed));
    core.ai->SeedRandom(static_cast<unsigned>(seed));
  }

  clsEngine& engine() { return *core.engine; }
  clsTable& table() { return *core.table; }
  clsHand& hand() { return *core.hand; }
  clsTrickcard& tc() { return *core.trickcard; }
  clsPlayfield& pf() { return *core.playfield; }
  clsScorecard& sc() { return *core.scorecard; }
  clsPlayer& players() { return *core.player; }

  // Deals a fresh hand the way the hand loop does, without bidding.
  void Deal(int dealer) {
    players().SetDealer(dealer);
    players().SetNotPlayingFlags();
    hand().ClearCards();
    core.engine->ShuffleAndDeal(0);
    tc().SetTrumpsuit(kNone);
    hand().SortHands();
    hand().SaveDealtHands();
  }

  // Ends the wait with a selection.
  void Select(int selection) {
    table().m_iSelected = selection;
    table().m_flgNotSelected = false;
  }

  // The first slot of South's hand that may be played now.
  int FirstLegalSlot() {
    for (int slot = 0; slot < 17; ++slot)
      if (hand().GetCard(0, slot) != kNoCard && pf().IsValidPlay(slot, 0)) return slot;
    return kNone;
  }

  // The slot of South's hand holding a card, kNone if none.
  int SlotOf(int card) {
    for (int slot = 0; slot < 17; ++slot)
      if (hand().GetCard(0, slot) == card) return slot;
    return kNone;
  }

  void OnPump() {
    if (host.pumpCount > kPumpLimit) {
      // A flow that never ends its wait: stop the game instead of hanging.
      if (!stuck) ADD_FAILURE() << "the flow kept waiting in state " << engine().m_GameState;
      stuck = true;
      engine().m_flgNewGame = true;
      engine().m_flgShuttingDown = true;
      return;
    }
    if (!table().m_flgNotSelected) {
      if (meanwhile) meanwhile();
      return;
    }
    if (hook && hook()) {
      // A command that raised a flow flag leaves the table without a
      // selection: the window answers again only when the flow waits anew.
      clsEngine& e = engine();
      if (table().m_flgNotSelected && (e.HandInterrupted() || e.m_flgUndoPlay || e.m_flgPlayout)) Select(kSelectNone);
      return;
    }
    const GameState state = engine().m_GameState;
    if (state == GameState::NewHand && table().m_flgBidGridShown) {
      ++bidTurns;
      int bid = kBidPass;
      if (!bids.empty()) {
        bid = bids.front();
        bids.pop_front();
      }
      Select(bid);
    } else if (state == GameState::NewHand) {
      ++redealClicks;
      Select(kSelectNone);
    } else if (state == GameState::NewPass) {
      ++passTurns;
      // Discard the kitty itself, then confirm.
      const std::string selection = hand().GetPassSelectionString();
      const int chosen = selection.empty() ? 0 : static_cast<int>((selection.size() + 1) / 3);
      if (chosen < hand().CountCardsKitty())
        Select(kSelectKittyBase + chosen);
      else
        Select(kSelectConfirm);
    } else if (state == GameState::NewTrick || state == GameState::JokerSuit) {
      ++playTurns;
      Select(FirstLegalSlot());
    }
  }

  static constexpr long kPumpLimit = 2000000;
  std::function<bool()> hook;
  // Called on the pumps while the flow is not waiting for South (clicks made
  // while the computer players think).
  std::function<void()> meanwhile;
  std::deque<int> bids;
  int bidTurns = 0;
  int redealClicks = 0;
  int passTurns = 0;
  int playTurns = 0;
  bool stuck = false;
};

}  // namespace fh::test
