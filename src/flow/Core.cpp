/*
 * Creates and links the game's long-lived objects, each Create method making its object only when
 * it is missing. After construction, a Create method hands the new object the objects already
 * made, and hands it to them, so links form whichever of a pair comes first. Several constructors
 * dereference engine, trickcard, player, hand or scorecard, and CreateAll's order makes those
 * first. Option and seat keys are registered by whichever Create call first finds all the objects
 * they need. Release resets everything in a fixed shutdown order, and the destructor calls it.
 */
#include "flow/Core.h"

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Chat.h"
#include "flow/Engine.h"
#include "flow/EngineKeys.h"
#include "flow/Network.h"
#include "flow/SeatKeys.h"
#include "flow/Table.h"
#include "options/CardKeys.h"
#include "options/Opts.h"
#include "options/RuleKeys.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "records/KeyFile.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

Core::Core(Host& h) : host(h) {}

Core::~Core() { Release(); }

// Used for objects whose constructor takes the Core itself; calling it again leaves the existing
// object untouched.
template <typename T>
static void Make(std::unique_ptr<T>& slot, Core& core) {
  if (!slot) slot = std::make_unique<T>(core);
}

void Core::CreateEngine() { Make(engine, *this); }
void Core::CreateNetwork() { Make(network, *this); }
// Needs engine already made, since *engine is dereferenced unconditionally.
void Core::CreateTrickcard() {
  if (!trickcard) trickcard = std::make_unique<clsTrickcard>(*engine);
}
void Core::CreateHand() {
  if (hand) return;
  // The constructor needs trickcard and engine. The links that follow are optional and cover a
  // player or scorecard made before the hand.
  hand = std::make_unique<clsHand>(*trickcard, *engine);
  if (player) hand->UseSeatRoster(*player);
  if (scorecard) hand->UseDeckRules(*scorecard);
  if (trickcard) trickcard->UseHands(*hand);
}
void Core::CreatePlayer() {
  if (player) return;
  // Needs engine; table, scorecard and bot are linked only if they already exist.
  player = std::make_unique<clsPlayer>(*engine, host.Settings(), host.Folders());
  if (table) player->UseSeatingChoices(*table);
  if (scorecard) player->UseScorecard(*scorecard);
  if (bot) player->UsePersonalities(*bot);
  if (trickcard) trickcard->UseSeats(*player);
  if (hand) hand->UseSeatRoster(*player);
}
void Core::CreateOpts() {
  if (!opts) opts = std::make_unique<clsOpts>(host.Settings(), *engine);
}
void Core::CreateTable() {
  Make(table, *this);
  if (player) player->UseSeatingChoices(*table);
  // Engine keys need opts and player. In CreateAll's order both already exist here, so
  // registration happens at this step.
  if (opts && player) RegisterEngineKeys(*this);
}
void Core::CreateScorecard() {
  if (!scorecard) scorecard = std::make_unique<clsScorecard>(*trickcard, *player);
  trickcard->UseRules(*scorecard);
  if (player) player->UseScorecard(*scorecard);
  if (hand) hand->UseDeckRules(*scorecard);
  if (opts && trickcard && player) RegisterRuleKeys(*opts, *scorecard, *trickcard, *player);
  // The default rules are the options' defaults of the game and scoring groups.
  scorecard->UseRulesReset([this] {
    if (opts) opts->ResetOptions(opts->GetGameOpts() + "," + opts->GetScoringOpts());
  });
}

void Core::CreateAIShared() {
  if (aiShared) return;
  // AIGame takes raw pointers, and some may still be null here: in CreateAll's order, bot, ai,
  // deck and playfield come later. Those are handed over afterwards through UseBot, UseAI, UseDeck
  // and UsePlayfield.
  AIGame game;
  game.hand = hand.get();
  game.trickcard = trickcard.get();
  game.scorecard = scorecard.get();
  game.player = player.get();
  game.phase = engine.get();
  game.deck = deck.get();
  game.playfield = playfield.get();
  game.bot = bot.get();
  game.ai = ai.get();
  aiShared = std::make_unique<clsAIShared>(game);
}

void Core::CreateBot() {
  if (bot) return;
  // player and table go in as pointers and may be null. Seat keys are registered only once opts,
  // player and table all exist.
  bot = std::make_unique<clsBot>(host.Settings(), host.Folders(), ReadKeyValue, player.get(), table.get());
  if (player) player->UsePersonalities(*bot);
  if (aiShared) aiShared->UseBot(*bot);
  if (opts && player && table) RegisterSeatKeys(*this);
}

void Core::CreateAI() {
  if (ai) return;
  // Needs aiShared already made. The host's tick count, narrowed to unsigned, is passed to the
  // constructor.
  ai = std::make_unique<clsAIEuchre>(*aiShared, static_cast<unsigned>(host.TickCount()));
  aiShared->UseAI(*ai);
}

void Core::CreateDeck() {
  // Needs scorecard, player and hand. Card keys are registered whenever opts exists, even if the
  // deck already existed.
  if (!deck) deck = std::make_unique<clsDeck>(*scorecard, *player, *hand);
  if (aiShared) aiShared->UseDeck(*deck);
  if (opts) RegisterCardKeys(*opts, *hand, *deck, *trickcard, *scorecard);
}

void Core::CreatePlayfield() {
  // Needs hand, trickcard, scorecard and player. The playfield receives the seats sitting out as
  // they stand at this moment.
  if (!playfield) playfield = std::make_unique<clsPlayfield>(*hand, *trickcard, *scorecard, player->SittingOut());
  if (aiShared) aiShared->UsePlayfield(*playfield);
}

void Core::CreateChat() {
  if (chat) return;
  chat = std::make_unique<clsChat>();
  chat->m_strWordList = ReadKeyValue(host.Folders().installFolder / "macros.txt", "profanity");
  // When the Lobby ChatColor setting is absent, the text "-2" is converted instead.
  chat->m_lChatColor = ToLong(host.Settings().GetSetting("Lobby", "ChatColor", "-2"));
}

// Each step relies on objects made by earlier steps, so this order matters. Objects that already
// exist are skipped.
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
  CreateChat();
}

// Resetting a null unique_ptr does nothing, so a second call, such as the destructor's after an
// explicit Release, is harmless.
void Core::Release() {
  chat.reset();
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
