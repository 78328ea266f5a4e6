// The high bidder's exchange with the kitty: choose as many discards from
// hand and kitty together as the kitty holds, then take up the rest.
#include <algorithm>
#include <vector>

#include "ai/AIEuchre.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Champion.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
// The maker's hand size once the kept kitty cards are taken up; any other total stops the exchange
// with a message.
constexpr int kCardsAfterExchange = 10;
constexpr const char* kSupportContact = "the Five Hundred developers.";

// Entries that are not two characters after trimming, or that CardFromText does not recognize, are
// dropped silently, so an empty string gives an empty list.
std::vector<int> CardList(const std::string& texts) {
  std::vector<int> cards;
  for (const std::string& text : Split(texts, ',')) {
    const std::string t = Trim(text);
    if (t.size() == 2 && CardFromText(t) != kNoCard) cards.push_back(CardFromText(t));
  }
  return cards;
}

// Joins card texts with commas and no spaces, the format CardList reads back.
std::string CardTexts(const std::vector<int>& cards) {
  std::string text;
  for (int card : cards) text += (text.empty() ? "" : ",") + GetCardText(card);
  return text;
}

bool Contains(const std::vector<int>& cards, int card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}
}  // namespace

// Runs the exchange phase: clears the per-hand flags, empties the trick display, lets the high
// bidder choose discards and then applies them. PassCards can end early on a redeal, new game,
// rebid or replay, so each of those flags is checked after it; rebid and replay restore the dealt
// cards first.
void clsEngine::NewPass() {
  clsHand& hand = *m_core.hand;
  clsTrickcard& tc = *m_core.trickcard;
  // 1.
  m_flgUndoPlay = m_flgReplayHand = m_flgRebidHand = m_flgNewGame = false;
  // 2.
  if (m_flgReplayToRound &&
      (m_iRoundToPlayTo < 1 || hand.GetCardsPassedBufferString(tc.GetHighBidder()).empty()))
    EndReplayToRound();
  // 3.
  hand.SortHands();
  hand.SortKitty();
  tc.SetAllTaken(0, 0, 0, 0);
  m_core.playfield->SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
  ShowBidGrid(false);
  // During a replay to a round the pass buffers hold the recorded discards that PassCards reads
  // back, so they are kept.
  if (!m_flgReplayToRound) hand.ResetPassCards();
  m_GameState = GameState::NewPass;
  // 4.
  if (m_flgRedealHand || m_flgNewGame) return;
  if (m_flgRebidHand || m_flgReplayHand) {
    hand.RestoreCards();
    return;
  }
  // 5.
  PassCards(tc.GetHighBidder());
  if (m_flgRebidHand || m_flgReplayHand) {
    // The exchange starts again (replay) or the auction does (rebid), both
    // from the cards as dealt.
    hand.RestoreCards();
    return;
  }
  if (m_flgRedealHand || m_flgNewGame) return;
  // 6.
  StopHinting();
  // ApplyKittyExchange may set m_flgRedealHand, and the check after it stops here before the hands
  // are sorted.
  ApplyKittyExchange();
  if (HandInterrupted()) return;
  hand.SortHands();
}

// Fills one seat's pass buffer with its discards. South chooses interactively unless the game is
// replaying to a round, in playout, or seat 0 has no human style; every other case uses the
// recorded or computed discards. Seats outside 0..3 are ignored.
void clsEngine::PassCards(int seat) {
  clsHand& hand = *m_core.hand;
  clsTable& table = *m_core.table;
  if (seat < 0 || seat > 3) return;
  // 1.
  StopHinting();
  table.ShowTurnIndicator(seat);
  // The number of kitty cards is also the number of discards required.
  const int kitty = hand.CountCardsKitty();
  if (seat == 0) table.RefreshView();
  TutorialExchangeBegins(m_core);

  std::string discards;
  bool byComputer = seat != 0 || m_flgReplayToRound || m_flgPlayout || !IsHumanStyle(0);
  if (!byComputer) {
    // 3. South picks the discards; the prompt follows the count.
    bool refused = false;
    bool hinted = false;
    for (;;) {
      const std::string selection = hand.GetPassSelectionString();
      // The selection joins two-character cards with commas, so n cards take 3n-1 characters: two
      // cards give 5 characters, and (5+1)/3 = 2.
      const int chosen = selection.empty() ? 0 : static_cast<int>((selection.size() + 1) / 3);
      if (chosen < kitty) {
        const int missing = kitty - chosen;
        const std::string prompt =
            missing == 1 ? "Select 1 card to discard from your hand or the kitty..."
                         : "Select " + std::to_string(missing) + " cards to discard from your hand or the kitty...";
        table.SetStatusPrompt(prompt);
        table.SetStatbarText(prompt);
      } else {
        table.SetStatusPrompt("Click here or press Enter to confirm discard...");
        table.SetStatbarText(m_core.trickcard->GetGoAlone() == 0
                                 ? "Click on the table to confirm discard and begin play."
                                 : "Click on the table to confirm pass and begin play.");
      }
      table.ShowTurnIndicator(0);
      // A refused choice plays a different sound event; refused is reset so that sound plays only
      // once.
      m_core.host.PlaySoundEvent(refused ? 9 : 6);
      refused = false;
      // AutoHint runs at most once per call, the first time nothing is chosen.
      if (chosen == 0 && !hinted) {
        hinted = true;
        AutoHint();
      }

      // The selection is reset before each wait, so an earlier pick is not acted on again.
      table.m_iSelected = kSelectNone;
      WaitForHumanSelection();
      if (m_flgRebidHand) return;
      // Switching to playout or to a computer style during the choice passes the choice to the
      // computer branch below.
      if (m_flgPlayout || !IsHumanStyle(0)) {
        byComputer = true;
        break;
      }
      if (m_flgNewGame || m_flgRedealHand || m_flgReplayHand) return;
      m_flgUndoPlay = false;

      const int selected = table.m_iSelected;
      if (selected == kSelectConfirm) {
        // Confirming with too few cards only prompts again.
        if (chosen < kitty) continue;
        if (m_iTutorialStep != 0) {
          if (const std::string refusal = TutorialDiscardRefusal(m_core, selection); !refusal.empty()) {
            ShowMessage(refusal);
            refused = true;
            hand.SetPassSelectionString("");
            continue;
          }
        }
        discards = selection;
        break;
      }
      int card = kNoCard;
      // Selections at or above kSelectKittyBase index the kitty; smaller non-negative ones index
      // South's hand.
      if (selected >= kSelectKittyBase)
        card = hand.GetKittyCard(selected - kSelectKittyBase);
      else if (selected >= 0)
        card = hand.GetCard(0, selected);
      if (card == kNoCard) continue;
      std::vector<int> cards = CardList(selection);
      // Clicking a chosen card unselects it. A new card is added only while fewer than the kitty's
      // count are chosen; otherwise the click is refused and the next prompt plays the refusal
      // sound.
      if (auto it = std::find(cards.begin(), cards.end(), card); it != cards.end())
        cards.erase(it);
      else if (chosen >= kitty)
        refused = true;
      else
        cards.push_back(card);
      hand.SetPassSelectionString(CardTexts(cards));
    }
  }
  if (byComputer) {
    // 2.
    if (kitty >= 1) {
      while (table.m_flgPaused && !HandInterrupted()) Pause(-1, 0.1);
      // With an empty kitty no discards are chosen and the buffer is written empty.
      discards = m_flgReplayToRound ? hand.GetCardsPassedBufferString(seat) : ComputerDiscards(seat);
    }
  }
  // 5.
  hand.SetCardsPassedBufferString(seat, discards);
  if (!InPlayout()) table.SetStatbarText("");
}

// The champion's discards are used only when it decides for this maker and names exactly as many
// valid cards as the kitty holds; otherwise the AI chooses.
std::string clsEngine::ComputerDiscards(int maker) {
  if (TheChampion().Decides(maker)) {
    std::string reason;
    const std::string discards = TheChampion().ChooseDiscards(reason);
    if (CardList(discards).size() == static_cast<size_t>(m_core.hand->GetKittySize())) return discards;
  }
  return m_core.ai->ChooseDiscard500();
}

// Takes the maker's discards from the pass buffer. Kitty cards not discarded are kept, discarded
// cards in the maker's hand are blanked, and the kept cards are added only when the totals come to
// exactly 10.
void clsEngine::ApplyKittyExchange() {
  clsHand& hand = *m_core.hand;
  const int maker = m_core.trickcard->GetHighBidder();
  if (maker < 0 || maker > 3) return;
  // 1.
  m_strPassedCards2 = hand.GetCardsPassedBufferString(maker);
  // Example: the maker holds 10 and the kitty 3, and the maker discards two hand cards and one
  // kitty card. That leaves 8 held plus 2 kept, which passes the check.
  const std::vector<int> discards = CardList(m_strPassedCards2);
  std::vector<int> kept;
  for (int slot = 0; slot < hand.GetKittySize(); ++slot) {
    const int card = hand.GetKittyCard(slot);
    if (card != kNoCard && !Contains(discards, card)) kept.push_back(card);
  }
  // 2.
  for (int card : discards) {
    const int slot = hand.Card2Index(maker, card);
    // The slot must hold the card, so a discard taken from the kitty leaves the hand unchanged.
    if (slot >= 0 && hand.GetCard(maker, slot) == card) hand.SetCard(maker, slot, kNoCard);
  }
  // 3.
  const int held = hand.CountCards(maker);
  if (held + static_cast<int>(kept.size()) != kCardsAfterExchange) {
    ShowMessage(m_core.player->GetName(maker) + " unable to distribute " + hand.GetKittyString() +
                " since they already have " + std::to_string(held) + " cards (" + hand.GetCardsString(maker) +
                ").  If you get this warning frequently, please send a Badhand and report this to " +
                kSupportContact);
    return;
  }
  // 4.
  for (int card : kept)
    if (hand.AddCard(maker, card) == clsHand::AddResult::HandFull) m_flgRedealHand = true;
  // 5.
  m_strPassedCards2 = GetSeatName(maker) + " discarded " + CardTexts(discards) + ".";
  // 6.
  hand.SortHands();
  if (maker == 0) {
    // The cards just taken show raised for a while.
    hand.SetPassSelectionString(CardTexts(kept));
    // The raised cards are marked for lowering only outside playout.
    m_core.table->m_flgLowerCardsPending = !InPlayout();
  }
  if (!InPlayout()) m_core.table->SetStatusPrompt("");
}

}  // namespace fh
