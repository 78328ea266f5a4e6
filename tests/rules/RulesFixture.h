#pragma once
// Hands, contracts and tricks laid out by card text: on the objects of the
// trick alone, or on a fresh game for the rules that still need one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::test {

inline int C(const std::string& text) { return text == "--" ? kNoCard : CardFromText(text); }

// The helpers, on whichever objects the fixture provides.
class CardTableFixture : public ::testing::Test {
 protected:
  virtual clsScorecard& rules() = 0;
  virtual clsTrickcard& contract() = 0;
  virtual clsPlayfield& trick() = 0;
  virtual clsHand& hands() = 0;

  // Replaces a seat's hand by the given cards ("AS,KH,LJ") in slots 0...
  void GiveHand(int seat, const std::string& cards) {
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) hands().SetCard(seat, slot, kNoCard);
    int slot = 0;
    if (cards.empty()) return;
    for (const std::string& text : Split(cards, ',')) hands().SetCard(seat, slot++, C(text));
  }

  // The trump and the joker's suit as at the start of a trick.
  void SetTrump(int suit) {
    contract().m_iTrumpsuit = suit;
    contract().m_iJokerSuit = suit;
  }

  // Plays the given cards to the trick from the leader round the table
  // ("--" leaves a seat out).
  void Lay(int leader, std::initializer_list<const char*> cards) {
    int seat = leader;
    for (const char* text : cards) {
      if (std::string(text) != "--") trick().AddCard(seat, C(text));
      seat = (seat + 1) % 4;
    }
  }

  // An auction: each seat's highest bid, the dealer and its history.
  void Auction(int south, int west, int north, int east) {
    int bids[4] = {south, west, north, east};
    for (int seat = 0; seat < 4; ++seat)
      if (bids[seat] != kBidNone) {
        contract().SetBid(seat, bids[seat]);
        contract().AddBidToHistory(seat, bids[seat]);
      }
  }
};

// The trick with only what it uses: the hands, the contract record, the
// variation and the seats that sit out. The hands, the record and the score
// card still hang on an owner, which holds nothing else.
class PlayfieldFixture : public CardTableFixture {
 protected:
  PlayfieldFixture() : owner(host) {
    owner.trickcard = std::make_unique<clsTrickcard>(owner);
    owner.hand = std::make_unique<clsHand>(*owner.trickcard, phase);
    owner.scorecard = std::make_unique<clsScorecard>(owner);
    owner.hand->UseDeckRules(*owner.scorecard);
    playfield = std::make_unique<clsPlayfield>(*owner.hand, *owner.trickcard, *owner.scorecard, sittingOut);
  }
  clsScorecard& rules() override { return *owner.scorecard; }
  clsTrickcard& contract() override { return *owner.trickcard; }
  clsPlayfield& trick() override { return *playfield; }
  clsHand& hands() override { return *owner.hand; }

  HeadlessHost host;
  PlayPhase phase;
  Core owner;
  SeatsSittingOut sittingOut{};
  std::unique_ptr<clsPlayfield> playfield;
};

// A fresh game.
class RulesFixture : public CardTableFixture {
 protected:
  RulesFixture() : core(host) { core.CreateAll(); }
  clsScorecard& rules() override { return *core.scorecard; }
  clsTrickcard& contract() override { return *core.trickcard; }
  clsPlayfield& trick() override { return *core.playfield; }
  clsHand& hands() override { return *core.hand; }
  clsPlayer& seats() { return *core.player; }

  HeadlessHost host;
  Core core;
};

}  // namespace fh::test
