// The hands keep what they have read from the cards until the cards or the
// contract change. After any change, every answer must be the one a freshly
// laid out table with the same cards gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/TextUtil.h"
#include "rules/Trickcard.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

// Checks that readings the hands keep stay correct. Answers turns every count, owner, high-card
// and pick query of the hand and shared AI objects into labelled text. After each change to the
// cards or contract, the test compares those answers with the ones from a new Core laid out with
// the same cards, so any reading kept from before a change shows up as a mismatch. kSuits adds the
// no-suit, No Trump and any-suit values to the four suits, so those values are read too.
constexpr int kSuits[] = {kNone, kDiamonds, kClubs, kHearts, kSpades, kNoTrump, kAnySuit};

// Everything the computer players read from the hands, as text.
std::vector<std::string> Answers(Core& core) {
  std::vector<std::string> out;
  // Each answer is its query's label joined to its value, so the two lists line up entry by entry
  // and a mismatch names the differing query.
  const auto add = [&](const std::string& what, double value) { out.push_back(what + "=" + std::to_string(value)); };
  clsHand& hand = *core.hand;
  clsAIShared& shared = *core.aiShared;
  for (int suit : kSuits) {
    const std::string s = "/" + std::to_string(suit);
    add("AllSuitCount" + s, hand.AllSuitCount(suit));
    add("SuitCountWithKitty" + s, hand.SuitCountWithKitty(suit));
  }
  // Every card code from 0 up to kHighJoker is asked about.
  for (int card = 0; card <= kHighJoker; ++card) {
    add("WhoHas/" + GetCardText(card), hand.WhoHasCardValue(card));
    add("HighestNotPlayed/" + GetCardText(card), hand.HighestNotPlayed(card));
    add("SharedHighestNotPlayed/" + GetCardText(card), shared.HighestNotPlayed(card));
  }
  for (int seat = 0; seat < 4; ++seat) {
    const std::string at = "@" + std::to_string(seat);
    add("CountCards" + at, hand.CountCards(seat));
    add("ShortSuitCount" + at, shared.ShortSuitCount(seat));
    add("LongestSuit" + at, shared.LongestSuit(seat));
    add("LongestSuitDealt" + at, shared.LongestSuitDealt(seat));
    for (int card = 0; card <= kHighJoker; ++card) add("Has/" + GetCardText(card) + at, hand.HasCardValue(seat, card));
    for (int suit : kSuits) {
      const std::string s = "/" + std::to_string(suit) + at;
      add("SuitCount" + s, hand.SuitCount(seat, suit));
      add("SuitCountDealt" + s, hand.SuitCountDealt(seat, suit));
      add("SuitCountNoTrump" + s, hand.SuitCountNoTrump(seat, suit));
      add("PickHighRank" + s, shared.PickHighRank(seat, suit));
      add("PickLowRank" + s, shared.PickLowRank(seat, suit));
      add("SuitMean" + s, shared.SuitMean(seat, suit));
      add("IsOnlySuitLeft" + s, shared.IsOnlySuitLeft(seat, suit));
      for (int rank : {-1, 0, 5, 9, 12, 13, 15, 17}) {
        add("BelowRankCount/" + std::to_string(rank) + s, shared.BelowRankCount(seat, suit, rank));
        add("AboveRankCount/" + std::to_string(rank) + s, shared.AboveRankCount(seat, suit, rank));
      }
      // PickClosestWinner is asked with no high card, with two plain cards and with the low joker.
      for (int high : {kNoCard, CardFromText("9H"), CardFromText("QD"), kLowJoker})
        add("PickClosestWinner/" + std::to_string(high) + s, shared.PickClosestWinner(seat, suit, high));
    }
  }
  return out;
}

class ReadingsFollowChanges : public CoreFixture {
 protected:
  // The hands are given and then saved as dealt before the bid and trump are set.
  ReadingsFollowChanges() {
    core.engine->m_GameState = GameState::NewTrick;
    Give(0, "AS,KS,7S,5C,9C,4D,8D,TH,4H,QC");
    Give(1, "JH,JD,LJ,AH,KH,9H,6H,AC,5D,6S");
    Give(2, "QH,5H,AD,KD,9D,TS,8S,KC,7C,6C");
    Give(3, "8H,7H,QD,7D,6D,JS,9S,TC,8C,JC");
    hand().SetKittyCard(0, CardFromText("TD"));
    hand().SetKittyCard(1, CardFromText("5S"));
    hand().SetKittyCard(2, CardFromText("QS"));
    hand().SaveDealtHands();
    core.trickcard->SetBid(1, 200);  // seven Hearts by West
    core.trickcard->SetTrumpsuit(kHearts);
  }

  clsHand& hand() { return *core.hand; }
  // Give fills slots from 0 in the order listed, overwriting whatever those slots held.
  void Give(int seat, const std::string& cards) {
    int slot = 0;
    for (const std::string& text : Split(cards, ',')) hand().SetCard(seat, slot++, CardFromText(text));
  }

  // A table that shows what this one shows, with nothing read yet.
  std::vector<std::string> FreshAnswers() {
    // A separate host and Core give a table that has read nothing yet, so its answers come
    // straight from the cards.
    HeadlessHost freshHost;
    Core fresh(freshHost);
    fresh.CreateAll();
    fresh.engine->m_GameState = core.engine->m_GameState;
    // The fresh table gets the dealt cards, then the current cards, then the kitty, the maker's
    // bid, the trump and the joker suit, along with the game state. Each input the answers depend
    // on is copied.
    for (int seat = 0; seat < 4; ++seat)
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        fresh.hand->SetCardDealt(seat, slot, hand().GetCardDealt(seat, slot));
    for (int seat = 0; seat < 4; ++seat)
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        fresh.hand->SetCard(seat, slot, hand().GetCard(seat, slot));
    for (int slot = 0; slot < clsHand::kMaxKitty; ++slot) fresh.hand->SetKittyCard(slot, hand().GetKittyCard(slot));
    const int maker = core.trickcard->GetMaker();
    fresh.trickcard->SetBid(maker, core.trickcard->GetBid(maker));
    fresh.trickcard->SetTrumpsuit(core.trickcard->m_iTrumpsuit);
    fresh.trickcard->m_iJokerSuit = core.trickcard->m_iJokerSuit;
    return Answers(fresh);
  }
};

// Steps run in order on the same table, each building on the last. For example, RestoreCards
// brings back the hands saved by the step after the dealt card changed, and the final step clears
// every card.
TEST_F(ReadingsFollowChanges, EveryChangeOfCardsOrContractIsSeen) {
  const int west = 1, north = 2;
  const struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"hide a card", [&] { hand().HideCard(west, 0); }},
      {"hide a suit", [&] { hand().HideSuit(west, kHearts); }},
      {"show one card again", [&] { hand().UnHideCard(west, 0); }},
      {"show all cards again", [&] { hand().UnHideAllCards(west); }},
      {"play a card", [&] { hand().SetCard(north, 3, kNoCard); }},
      {"take it back", [&] { hand().AddCard(north, CardFromText("AD")); }},
      {"sort the hands", [&] { hand().SortHands(); }},
      {"declare the joker's suit", [&] { core.trickcard->m_iJokerSuit = kClubs; }},
      {"change the trump", [&] { core.trickcard->m_iTrumpsuit = kSpades; }},
      {"no trump yet", [&] { core.trickcard->m_iTrumpsuit = core.trickcard->m_iJokerSuit = kNone; }},
      {"No Trump", [&] { core.trickcard->m_iTrumpsuit = core.trickcard->m_iJokerSuit = kNoTrump; }},
      {"back to Hearts", [&] { core.trickcard->m_iTrumpsuit = core.trickcard->m_iJokerSuit = kHearts; }},
      {"change a dealt card", [&] { hand().SetCardDealt(3, 0, CardFromText("2C")); }},
      {"keep the hands as dealt", [&] { hand().SaveDealtHands(); }},
      {"play two cards", [&] {
         hand().SetCard(west, 2, kNoCard);
         hand().SetCard(0, 9, kNoCard);
       }},
      {"back to the dealt hands", [&] { hand().RestoreCards(); }},
      {"change a kitty card", [&] { hand().SetKittyCard(0, CardFromText("TD")); }},
      {"set aside a kitty card", [&] { hand().HideCardWithKitty(CardFromText("5S")); }},
      {"set aside the maker's Spade", [&] { hand().HideCardWithKitty(CardFromText("6S")); }},
      {"set aside the kitty's Spades", [&] { hand().HideSuitWithKitty(kSpades); }},
      {"show the kitty again", [&] { hand().UnHideKitty(true); }},
      {"show the maker's cards again", [&] { hand().UnHideAllCards(west); }},
      {"sort the kitty", [&] { hand().SortKitty(); }},
      {"clear every card", [&] { hand().ClearCards(); }},
  };
  // Reading everything once before any change lets the hands keep readings, so a stale one would
  // differ from the fresh table's answer.
  Answers(core);  // everything read once before the changes
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const std::vector<std::string> now = Answers(core), fresh = FreshAnswers();
    // Sizes are asserted first so the loop never indexes past the shorter list. ASSERT stops at
    // the first differing answer, which its label identifies.
    ASSERT_EQ(now.size(), fresh.size());
    for (size_t i = 0; i < now.size(); ++i) ASSERT_EQ(now[i], fresh[i]);
  }
}

}  // namespace
}  // namespace fh::test
