#pragma once
// A fresh game with helpers to lay out deals, contracts and tricks by card
// text, and to ask the computer players for their decisions.
#include <initializer_list>
#include <string>
#include <vector>

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "support/CoreFixture.h"

namespace fh::test {

inline int C(const std::string& text) { return text == "--" ? kNoCard : CardFromText(text); }

class AIFixture : public CoreFixture {
 protected:
  AIFixture() {
    core.engine->m_GameState = GameState::NewTrick;
    pf().ClearHand();
    pf().ClearTrick();
    players().SetNotPlayingFlags();
    players().SetDealer(3);
  }

  clsScorecard& sc() { return *core.scorecard; }
  clsTrickcard& tc() { return *core.trickcard; }
  clsPlayfield& pf() { return *core.playfield; }
  clsHand& hand() { return *core.hand; }
  clsPlayer& players() { return *core.player; }
  clsAIShared& shared() { return *core.aiShared; }
  clsAIEuchre& ai() { return *core.ai; }
  clsBot& bot() { return *core.bot; }

  // Replaces a seat's hand by the given cards ("AS,KH,LJ") in slots 0...
  void GiveHand(int seat, const std::string& cards) {
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) hand().SetCard(seat, slot, kNoCard);
    if (cards.empty()) return;
    int slot = 0;
    for (const std::string& text : Split(cards, ',')) hand().SetCard(seat, slot++, C(text));
  }

  // Deals the four hands (South, West, North, East) and the kitty, and keeps
  // them as the dealt hands.
  void Deal(const std::string& south, const std::string& west, const std::string& north, const std::string& east,
            const std::string& kitty = "") {
    GiveHand(0, south);
    GiveHand(1, west);
    GiveHand(2, north);
    GiveHand(3, east);
    for (int slot = 0; slot < clsHand::kMaxKitty; ++slot) hand().SetKittyCard(slot, kNoCard);
    if (!kitty.empty()) {
      int slot = 0;
      for (const std::string& text : Split(kitty, ',')) hand().SetKittyCard(slot++, C(text));
    }
    hand().SaveDealtHands();
  }

  // A finished auction: the maker's bid (every other seat passed) and the trump.
  void Contract(int maker, int bid) {
    for (int seat = 0; seat < 4; ++seat) {
      const int call = seat == maker ? bid : kBidPass;
      tc().SetBid(seat, call);
      tc().AddBidToHistory(seat, call);
    }
    tc().SetTrumpsuit(tc().SuitFromBidValue(bid));
  }

  // Seats a computer personality by its name (West, North or East); South
  // decides with the coach personality.
  void Seat(int seat, const char* name) {
    if (seat == 0)
      core.table->m_iHelpStyle = bot().FindPerson(name);
    else
      players().SetName(seat, name);
  }
  void SeatAll(const char* name) {
    for (int seat = 0; seat < 4; ++seat) Seat(seat, name);
  }

  // Plays cards to the trick from the leader round the table.
  void Lay(int leader, std::initializer_list<const char*> cards) {
    pf().SetLeader(leader);
    int seat = leader;
    for (const char* text : cards) {
      pf().AddCard(seat, C(text));
      seat = players().NextPlayer(seat);
    }
  }
  // Closes the current trick as won by `winner`.
  void Close(int leader, int winner) {
    pf().TrickTaken(leader, winner);
    tc().AddTaken(winner);
    pf().ClearTrick();
    pf().SetLeader(winner);
  }

  // The card the seat would play now, as text.
  std::string Play(int seat) {
    const int slot = ai().ChoosePlay(seat);
    return GetCardText(hand().GetCard(seat, slot));
  }

  // Every card of the seat, hidden ones included, is back in its hand.
  bool NothingHidden() {
    for (int seat = 0; seat < 4; ++seat)
      for (int card = 0; card <= kHighJoker; ++card)
        if (hand().IsCardHidden(seat, card) != kNone) return false;
    return true;
  }
};

}  // namespace fh::test
