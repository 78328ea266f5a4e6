#pragma once
// The seat register built on plain objects of its own layer and below, in
// three sizes: alone, with the score card that says who plays, and with the
// hands, the deck and the playfield a trick is decided on.
#include <gtest/gtest.h>

#include "cards/Deck.h"
#include "cards/Hand.h"
#include "cards/PlayPhase.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/SettingsStore.h"
#include "players/Personalities.h"
#include "players/Player.h"
#include "players/SeatingChoices.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::test {

// The eight personalities as a fresh game has them.
class TestPersonalities : public PersonalityTable {
 public:
  TestPersonalities() {
    struct Entry {
      const char* name;
      int skill, memory, predict, aggress;
    };
    static constexpr Entry kEntries[kPersonalities] = {
        {"Mavis", 0, 0, 0, 2}, {"Odile", 0, 2, 2, 1}, {"Bettina", 1, 2, 1, 0}, {"Yvette", 1, 1, 0, 2},
        {"Hugo", 1, 2, 2, 1},  {"Fenna", 2, 2, 1, 0}, {"Rusty", 2, 1, 1, 1},   {"Jingles", 2, 2, 2, 2},
    };
    for (int i = 0; i < kPersonalities; ++i) {
      const Entry& e = kEntries[i];
      m_pers[i] = {e.name, e.skill, e.memory, e.predict, e.aggress};
      m_availableList.push_back(e.name);
    }
  }
};

// The register alone: the phase, a settings store, the table's choices and
// eight personalities; no score card, so nothing here asks who plays.
class SeatRegister : public ::testing::Test {
 protected:
  SeatRegister() : m_players(phase, host.Settings(), host.Folders()) {
    m_players.UsePersonalities(personalities);
    m_players.UseSeatingChoices(choices);
  }
  clsPlayer& players() { return m_players; }
  SettingsStore& store() { return host.Settings(); }

  HeadlessHost host;
  PlayPhase phase;
  SeatingChoices choices;
  TestPersonalities personalities;

 private:
  clsPlayer m_players;
};

// The register with the contract record and the score card, which decide the
// variation and so who plays and who partners whom.
class SeatRegisterWithRules : public SeatRegister {
 protected:
  SeatRegisterWithRules() {
    contract.UseSeats(players());
    contract.UseRules(scorecard);
    players().UseScorecard(scorecard);
  }
  void UseThreePlayers() {
    scorecard.Set3Player(true);
    players().SetNotPlayingFlags();
  }

  clsTrickcard contract{phase};
  clsScorecard scorecard{contract, players()};
};

// Adds the hands, the deck (whose general generator draws the taunts) and the
// playfield holding the trick the players react to.
class SeatRegisterAtATrick : public SeatRegisterWithRules {
 protected:
  SeatRegisterAtATrick() {
    hands.UseDeckRules(scorecard);
    hands.UseSeatRoster(players());
    contract.UseHands(hands);
  }

  clsHand hands{contract, phase};
  clsDeck deck{scorecard, players(), hands};
  clsPlayfield playfield{hands, contract, scorecard, players().SittingOut()};
};

}  // namespace fh::test
