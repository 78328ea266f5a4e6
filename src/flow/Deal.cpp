// The deal as the hand loop runs it: the deck shuffles and deals; the flow
// offers the human the cut, paces the cut spread and the cards going out
// (the window draws what the deck says is shown so far) and clears what a
// deal ends.
#include <algorithm>

#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"

namespace fh {

namespace {
constexpr int kShuffleSound = 5;
// The cut spread pauses 5 units of 2 ms after each card back.
constexpr int kCutPause = 5;
constexpr double kCutPauseUnitSecs = 0.002;
// Each seat's pause while the deal goes out is the game delay divided by
// the cards a round and by this.
constexpr double kDealPaceDivisor = 4.0;
}  // namespace

void clsEngine::ShuffleAndDeal(std::int32_t seed) {
  clsDeck& deck = *m_core.deck;
  deck.m_flgShuffling = true;
  m_core.table->RefreshView();
  deck.ShuffleCards(seed, m_core.host.TickCount(), [this] { OfferCut(); });
  // The cards go out on the table once the deck has dealt them.
  if (!m_flgNewGame && !m_flgRedealHand && !m_flgShuttingDown) {
    ShowDeal();
    if (!m_flgReplayToRound) {
      m_flgSuperRebid = false;
      // A playout of the whole game lasts from hand to hand.
      if (!m_flgPlayoutGame) m_flgPlayout = false;
    }
  }
  deck.m_flgShuffling = false;
}

void clsEngine::OfferCut() {
  clsDeck& deck = *m_core.deck;
  clsTable& table = *m_core.table;
  if (deck.IsCutOffered()) {
    deck.m_flgCuttingDeck = true;
    table.m_iSelected = kSelectNone;
    table.m_flgNotSelected = true;
    // A click during the spread ends the cut at once.
    DrawCut(kCutPause);
    if (table.m_flgNotSelected && !HandInterrupted()) {
      table.SetStatusPrompt("Please select a card to cut the deck...");
      WaitForHumanSelection();
      table.SetStatusPrompt("");
    }
    // The cut never picks a card: the shuffle depends on the deal number only.
    table.m_iSelected = kSelectNone;
    deck.m_iCutCardsShown = 0;
  }
  deck.m_flgCuttingDeck = false;
}

void clsEngine::DrawCut(int pause) {
  clsDeck& deck = *m_core.deck;
  clsTable& table = *m_core.table;
  // Each card back is due a pause after the one before, counted from the
  // start, so slow repaints do not stretch the spread.
  const long start = m_core.host.TickCount();
  for (int shown = 1; shown <= deck.GetDeckTop(); ++shown) {
    deck.m_iCutCardsShown = shown;
    table.RefreshView();
    Pause(start, shown * pause * kCutPauseUnitSecs);
    if (!table.m_flgNotSelected || HandInterrupted()) return;
  }
}

void clsEngine::ShowDeal() {
  clsDeck& deck = *m_core.deck;
  const int perRound = deck.m_iShowDealCards;
  if (m_sngDelaySecs == 0 || perRound <= 0) return;
  // The sound and the cards going out are for a human watching.
  if (InPlayout()) return;
  m_core.host.PlaySoundEvent(kShuffleSound);
  if (m_flgRebidHand) return;
  const clsPlayer& pl = *m_core.player;
  const bool gridShown = m_core.table->m_flgBidGridShown;
  ShowBidGrid(false);
  deck.m_iCardsShown.fill(0);
  const double pause = m_sngDelaySecs / perRound / kDealPaceDivisor;
  const int first = pl.NextPlayer(pl.GetDealer());
  for (int round = 0; round * perRound < clsHand::kDealtSlots && !HandInterrupted(); ++round) {
    const int dealt = std::min((round + 1) * perRound, clsHand::kDealtSlots);
    int seat = first;
    for (int n = 0; n < pl.GetNumPlaying() && !HandInterrupted(); ++n) {
      deck.m_iCardsShown[seat] = dealt;
      m_core.table->RefreshView();
      Pause(-1, pause);
      seat = pl.NextPlayer(seat);
    }
  }
  deck.m_iCardsShown.fill(kNone);
  ShowBidGrid(gridShown);
  m_core.table->RefreshView();
}

}  // namespace fh
