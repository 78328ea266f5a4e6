#pragma once
// The phase the game is in. The flow sets it; the hands, the view, the menus, the
// prompts and the coach read it.
#include <ostream>
#include <string_view>

namespace fh {

enum class GameState {
  None,  // before startup begins
  Startup,
  StartupDone,
  NewGame,
  NewHand,  // the deal and the auction
  NewPass,  // the kitty exchange
  NewTrick,
  JokerSuit,  // a joker led in no trumps waits for its suit
  GameOver,
  FinalShutdown,
};

// The phase as logs and messages write it ("" before startup).
std::string_view GameStateName(GameState state);
std::ostream& operator<<(std::ostream& out, GameState state);

}  // namespace fh
