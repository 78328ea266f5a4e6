#pragma once
// The owner of the game's long-lived objects.
//
// One Core holds one of each object of the game proper; most objects are
// handed the Core and reach the others through it, the playfield only the
// objects it uses, so a test that builds a fresh Core gets a fresh game. The program creates the objects one by one
// during startup (it interleaves its window objects); tests and tools call
// CreateAll. Objects are released in the shutdown order by Release.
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

  // Creates every missing object in the startup order.
  void CreateAll();
  // Creates the playfield, if missing, on the hands, the contract record,
  // the score card and the seats, which must exist.
  void CreatePlayfield();
  // Releases the objects in the shutdown order.
  void Release();
};

}  // namespace fh
