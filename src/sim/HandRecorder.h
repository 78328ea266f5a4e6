#pragma once
// Follows the hands of a headless game as the flow plays them and writes one
// record per dealt hand (a thrown-in deal too).
//
// The flow tells its host where the turn goes next; the recorder is that
// host and looks at the game's state at each of those moments: a deal starts
// (the turn indicator points at the dealer over empty hands), the cards are
// out, the contract is known, a joker is led. A hand that was played is
// complete when the next deal starts or the game is over.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/Vocabulary.h"
#include "platform/core/HeadlessHost.h"

namespace fh {

class Core;

namespace sim {

struct HandAnalysis;

struct HandRecord {
  int game = 0;
  int hand = 0;
  int dealer = kNone;
  long dealNumber = 0;
  std::string rules;  // the rules object, already written as JSON
  std::vector<int> playing;
  std::array<std::vector<int>, kSeatCount> dealt;
  std::vector<int> kitty;
  std::string bids;
  std::string redeal;  // "" when the hand was played
  int maker = kNone;
  int contract = kBidNone;
  std::string contractText;  // as the bid history writes it ("7H", "M")
  int trump = kNone;
  int alone = kNone;
  std::vector<int> discards;
  struct Trick {
    int leader = kNone;
    std::vector<std::pair<int, int>> plays;  // seat, card
    int jokerSuit = kNone;
    int winner = kNone;
  };
  std::vector<Trick> tricks;
  std::array<int, kSeatCount> taken{};
  std::vector<std::pair<std::string, int>> points;
  std::vector<std::pair<std::string, int>> scores;
  std::vector<std::string> result;
  bool gameOver = false;
  std::string winner;  // "" for none
};

class HandRecorder : public HeadlessHost {
 public:
  void Attach(Core& core) { m_core = &core; }
  void SetGame(int game) { m_game = game; }
  // Called with every finished record.
  std::function<void(const HandRecord&)> onRecord;
  // Called as a deal starts, before it is recorded; it may put a saved game
  // on the table instead. False when no hand is to be recorded from here
  // (the hand loop deals the next one).
  std::function<bool()> onDeal;

  // Completes the last hand of a game once the game is over.
  void GameOver(int winner);

  void ShowTurnIndicator(int seat) override;
  // Nothing is kept of prompts, sounds and messages over thousands of games.
  void PlaySoundEvent(int /*slot*/) override {}
  int ShowMessage(const std::string& text, int buttons, const std::string& caption) override;
  void SetStatusPrompt(const std::string& text) override;
  void SetStatbarText(const std::string& text) override;

  // JSON of one record, one line. With `analysis` (asked for, though it
  // may be empty) the double-dummy figures go in too.
  static std::string ToJson(const HandRecord& record, const std::optional<HandAnalysis>* analysis = nullptr);

 private:
  void StartDeal();
  void CaptureDeal(bool fromCurrentHands);
  void CaptureContract();
  void Finish(bool gameOver, int winner);
  std::string SideName(int side) const;

  Core* m_core = nullptr;
  int m_game = 0;
  std::optional<HandRecord> m_record;
  bool m_captured = false;
  bool m_contracted = false;
  bool m_farmers = false;
  std::array<int, kSeatCount> m_scoresBefore{};
  std::array<int, 17> m_jokerSuits{};
};

}  // namespace sim
}  // namespace fh
