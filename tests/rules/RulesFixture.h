#pragma once
// A fresh game with helpers to lay out hands, contracts and tricks by card text.
#include <initializer_list>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "platform/core/TextUtil.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "support/CoreFixture.h"

namespace fh::test {

inline int C(const std::string& text) { return text == "--" ? kNoCard : CardFromText(text); }

class RulesFixture : public CoreFixture {
 protected:
  clsScorecard& rules() { return *core.scorecard; }
  clsTrickcard& contract() { return *core.trickcard; }
  clsPlayfield& trick() { return *core.playfield; }
  clsHand& hands() { return *core.hand; }
  clsPlayer& seats() { return *core.player; }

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

}  // namespace fh::test
