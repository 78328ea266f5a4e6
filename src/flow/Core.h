#pragma once
// The owner of the game's long-lived objects.
//
// One Core holds one of each object of the game proper, so a test that
// builds a fresh Core gets a fresh game. The program creates the objects one
// by one during startup (it interleaves its window objects); tests and tools
// call CreateAll. Objects are released in the shutdown order by Release.
#include <memory>

namespace fh {

class Host;
class clsEngine;
class clsNetwork;
class clsTrickcard;
class clsHand;
class clsPlayer;
class clsOpts;
class clsTable;
class clsScorecard;
class clsAIShared;
class clsBot;
class clsAIEuchre;
class clsDeck;
class clsPlayfield;
class clsChat;

class Core {
 public:
  explicit Core(Host& host);
  ~Core();
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  Host& host;

  std::unique_ptr<clsEngine> engine;
  std::unique_ptr<clsNetwork> network;
  std::unique_ptr<clsTrickcard> trickcard;
  std::unique_ptr<clsHand> hand;
  std::unique_ptr<clsPlayer> player;
  std::unique_ptr<clsOpts> opts;
  std::unique_ptr<clsTable> table;
  std::unique_ptr<clsScorecard> scorecard;
  std::unique_ptr<clsAIShared> aiShared;
  std::unique_ptr<clsBot> bot;
  std::unique_ptr<clsAIEuchre> ai;
  std::unique_ptr<clsDeck> deck;
  std::unique_ptr<clsPlayfield> playfield;
  std::unique_ptr<clsChat> chat;

  // Each creates its object, if missing, handing it the objects it uses;
  // the program calls them in the startup order, as CreateAll does. An
  // object made before one it reads is given that one when it is made.
  void CreateEngine();
  void CreateNetwork();
  void CreateTrickcard();
  void CreateHand();
  void CreatePlayer();
  void CreateOpts();
  void CreateTable();
  void CreateScorecard();
  void CreateAIShared();
  void CreateBot();
  void CreateAI();
  void CreateDeck();
  // On the hands, the contract record, the score card and the seats.
  void CreatePlayfield();
  // The chat panel's text, hidden; its word list from the program's macros.
  void CreateChat();

  // Creates every missing object in the startup order.
  void CreateAll();
  // Releases the objects in the shutdown order.
  void Release();
};

}  // namespace fh
