#pragma once
// The objects the computer players read: the layers below them, a view of
// where the game stands, and the computer players' own objects, which call
// on one another. The deck and the playfield are made after the computer
// players and are bound when they are made; until then they are null.
namespace fh {

class clsAIEuchre;
class clsAIShared;
class clsBot;
class clsDeck;
class clsHand;
class clsPlayer;
class clsPlayfield;
class clsScorecard;
class clsTrickcard;
struct PlayPhase;

struct AIGame {
  clsHand* hand = nullptr;
  clsTrickcard* trickcard = nullptr;
  clsScorecard* scorecard = nullptr;
  clsPlayer* player = nullptr;
  const PlayPhase* phase = nullptr;
  clsDeck* deck = nullptr;
  clsPlayfield* playfield = nullptr;
  clsAIShared* aiShared = nullptr;
  clsBot* bot = nullptr;
  clsAIEuchre* ai = nullptr;
};

}  // namespace fh
