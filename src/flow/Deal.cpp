// The deal as the hand loop runs it: the deck shuffles and deals; the flow
// shows it, offers the human the cut and clears what a deal ends.
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"

namespace fh {

namespace {
constexpr int kShuffleSound = 5;
}  // namespace

void clsEngine::ShuffleAndDeal(std::int32_t seed) {
  clsDeck& deck = *m_core.deck;
  deck.m_flgShuffling = true;
  m_core.table->RefreshView();
  deck.ShuffleCards(seed, m_core.host.TickCount(), [this] { OfferCut(); });
  deck.m_flgShuffling = false;
}

void clsEngine::OfferCut() {
  clsDeck& deck = *m_core.deck;
  clsTable& table = *m_core.table;
  if (deck.IsCutOffered()) {
    deck.m_flgCuttingDeck = true;
    table.m_iSelected = kNoCard;
    table.m_flgNotSelected = true;
    // The view shows the spread; a click during it ends the cut.
    table.RefreshView();
    if (table.m_flgNotSelected) {
      table.SetStatusPrompt("Please select a card to cut the deck...");
      WaitForHumanSelection();
      table.SetStatusPrompt("");
    }
    // The cut never picks a card: the shuffle depends on the deal number only.
    table.m_iSelected = kNoCard;
  }
  deck.m_flgCuttingDeck = false;
  if (m_flgNewGame || m_flgRedealHand) return;
  ShowDeal();
  if (!m_flgReplayToRound) {
    m_flgSuperRebid = false;
    // A playout of the whole game lasts from hand to hand.
    if (!m_flgPlayoutGame) m_flgPlayout = false;
  }
}

void clsEngine::ShowDeal() {
  if (m_sngDelaySecs == 0 || m_core.deck->m_iShowDealCards == 0) return;
  if (!m_flgPlayout && !m_flgPlayoutGame) m_core.host.PlaySoundEvent(kShuffleSound);
  m_core.table->RefreshView();
}

}  // namespace fh
