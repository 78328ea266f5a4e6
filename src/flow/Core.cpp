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

void Core::CreateEngine() { Make(engine, *this); }
void Core::CreateNetwork() { Make(network, *this); }
void Core::CreateTrickcard() { Make(trickcard, *this); }
void Core::CreateHand() {
  if (hand) return;
  hand = std::make_unique<clsHand>(*trickcard, *engine);
  if (player) hand->UseSeatRoster(*player);
  if (scorecard) hand->UseDeckRules(*scorecard);
}
void Core::CreatePlayer() {
  Make(player, *this);
  if (hand) hand->UseSeatRoster(*player);
}
void Core::CreateOpts() { Make(opts, *this); }
void Core::CreateTable() { Make(table, *this); }
void Core::CreateScorecard() {
  Make(scorecard, *this);
  if (hand) hand->UseDeckRules(*scorecard);
}
void Core::CreateAIShared() { Make(aiShared, *this); }
void Core::CreateBot() { Make(bot, *this); }
void Core::CreateAI() { Make(ai, *this); }
void Core::CreateDeck() {
  if (!deck) deck = std::make_unique<clsDeck>(*scorecard, *player, *hand);
}

void Core::CreatePlayfield() {
  if (!playfield) playfield = std::make_unique<clsPlayfield>(*hand, *trickcard, *scorecard, player->SittingOut());
}

void Core::CreateAll() {
  CreateEngine();
  CreateNetwork();
  CreateTrickcard();
  CreateHand();
  CreatePlayer();
  CreateOpts();
  CreateTable();
  CreateScorecard();
  CreateAIShared();
  CreateBot();
  CreateAI();
  CreateDeck();
  CreatePlayfield();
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
