/*
 * Gives each game phase its name, empty for None, and writes that name to a stream. A value
 * outside the listed phases also yields the empty string after the switch.
 */
#include "cards/GameState.h"

namespace fh {

std::string_view GameStateName(GameState state) {
  switch (state) {
    case GameState::None: return "";
    case GameState::Startup: return "Startup";
    case GameState::StartupDone: return "StartupDone";
    case GameState::NewGame: return "NewGame";
    case GameState::NewHand: return "NewHand";
    case GameState::NewPass: return "NewPass";
    case GameState::NewTrick: return "NewTrick";
    case GameState::JokerSuit: return "JokerSuit";
    case GameState::GameOver: return "GameOver";
    case GameState::FinalShutdown: return "FinalShutdown";
  }
  return "";
}

std::ostream& operator<<(std::ostream& out, GameState state) { return out << GameStateName(state); }

}  // namespace fh
