#pragma once
// The option keys of the engine and the table controller: pacing, the
// practice and concession switches, the prompts and hints, the difficulty
// level and the coach, and how often the players taunt.
namespace fh {

class Core;

// Needs the engine, the seats, the options and the table; the difficulty
// key also reaches the score card, the deck and the computer players when a
// new level is applied.
void RegisterEngineKeys(Core& core);

}  // namespace fh
