#include "flow/Core.h"

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Network.h"
#include "flow/Table.h"
#include "options/Opts.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

Core::Core(Host& h) : host(h) {}

Core::~Core() { Release(); }

template <typename T>
static void Make(std::unique_ptr<T>& slot, Core& core) {
  if (!slot) slot = std::make_unique<T>(core);
}

void Core::CreateAll() {
  Make(engine, *this);
  Make(network, *this);
  Make(trickcard, *this);
  Make(hand, *this);
  Make(player, *this);
  Make(opts, *this);
  Make(table, *this);
  Make(scorecard, *this);
  Make(aiShared, *this);
  Make(bot, *this);
  Make(ai, *this);
  Make(deck, *this);
  CreatePlayfield();
}

void Core::CreatePlayfield() {
  if (!playfield) playfield = std::make_unique<clsPlayfield>(*hand, *trickcard, *scorecard, player->SittingOut());
}

void Core::Release() {
  playfield.reset();
  deck.reset();
  ai.reset();
  aiShared.reset();
  scorecard.reset();
  player.reset();
  trickcard.reset();
  network.reset();
  bot.reset();
  opts.reset();
  table.reset();
  engine.reset();
  hand.reset();
}

}  // namespace fh
