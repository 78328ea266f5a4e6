#pragma once
// A game stopped in the middle of a hand: the scripted South has played up to
// the third trick, and a test acts there as the player would from a menu.
#include <functional>

#include "FlowHarness.h"
#include "support/ScratchHome.h"

namespace fh::test {

class GameInProgress : public FlowTest {
 protected:
  // Files the game writes go to a scratch program folder.
  GameInProgress() { host.MutableFolders().installFolder = FreshFolder("program"); }

  static constexpr int kActingRound = 3;

  // Runs a game until South is to play in the third trick, does `act` there
  // and ends the game. The pumps made while it acts answer nothing, as while
  // a menu command runs.
  void ActInThirdTrick(const std::function<void()>& act) {
    bool acted = false;
    hook = [this, act, &acted] {
      if (acted) return true;
      if (engine().m_GameState != GameState::NewTrick || pf().GetRound() != kActingRound) return false;
      acted = true;
      act();
      engine().m_flgNewGame = true;
      engine().m_flgShuttingDown = true;
      return true;
    };
    engine().NewGame();
    hook = nullptr;
    ASSERT_TRUE(acted) << "the game ended before its third trick";
  }
};

}  // namespace fh::test
