#pragma once
// Hand-inspection helpers shared by the computer players' decisions, and the
// coach's hint text that those decisions write their reasons into.
//
// The helpers read every seat's real cards, the trick and the trick history.
// They never change game state: the ones that hide cards to ask what-if
// questions unhide exactly the cards they hid before returning. A seat of -2
// gives the neutral answer (-2 for a card or suit, 0 for a count); suit 6
// means any suit; ranks and suits are effective ones under the current trump.
#include <string>

#include "ai/AIGame.h"
#include "cards/Vocabulary.h"

namespace fh {

class clsAIShared {
 public:
  // The game's objects, the deck, the playfield, the roster and the decision
  // object bound as they are made.
  explicit clsAIShared(const AIGame& game);
  void UseBot(clsBot& bot) { m_game.bot = &bot; }
  void UseAI(clsAIEuchre& ai) { m_game.ai = &ai; }
  void UseDeck(clsDeck& deck) { m_game.deck = &deck; }
  void UsePlayfield(clsPlayfield& playfield) { m_game.playfield = &playfield; }
  // What the decisions read; the decision object reads through it.
  AIGame& Game() { return m_game; }

  // Personality fields, forwarded to the personalities (a failed read gives 0).
  int GetSkill(int pers) const;
  int GetMemory(int pers) const;
  int GetPredict(int pers) const;
  int GetAggress(int pers) const;
  int FindPerson(const std::string& name) const;
  int GetPers(int seat) const;
  std::string GetName(int pers) const;

  // Counts.
  float SuitMean(int seat, int suit) const;
  int RankCount(int seat, int rank) const;
  int BelowRankCount(int seat, int suit, int rank) const;
  int AboveRankCount(int seat, int suit, int rank) const;
  int ShortSuitCount(int seat) const;
  int LongSuitCount(int seat) const;
  int LongestSuit(int seat) const;
  int LongestSuitDealt(int seat) const;
  int ShortestSuit(int seat) const;
  int SuitCountsInRange(int seat, int min, int max) const;
  bool IsOnlySuitLeft(int seat, int suit) const;
  int ShortestNonVoidSuitInKitty() const;

  // Card choices.
  int PickHighRank(int seat, int suit) const;
  int PickLowRank(int seat, int suit) const;
  int PickMedRank(int seat, int suit) const;
  int PickClosestWinner(int seat, int suit, int highCard) const;
  int PickClosestLoser(int seat, int suit, int highCard) const;
  int PickHighestInRun(int seat, int card) const;
  bool HighestNotPlayed(int card) const;
  // The maker's highest (lowest) card of a suit in the hand and the kitty
  // together, the kitty's on equal ranks (AISharedKitty.cpp).
  int PickHighRankWithKitty(int suit) const;
  int PickLowRankWithKitty(int suit) const;

  // Suit judgements.
  int SuitToRun(int seat) const;
  int SuitDesirability(int seat, int suit) const;
  int PreferredSuit(int seat) const;
  int HatedSuit(int seat) const;
  static std::string SingletonEtc(int n);

  // Whether `card` beats `high` in the current trick: a trump over a
  // non-trump, or a higher card of the same effective suit.
  bool Beats(int card, int high) const;

  // Hint text: reasons are collected only for South's decisions.
  void AddHintText(const std::string& prefix, int card, const std::string& suffix);
  // Appends a separator or other text between reasons, under the same
  // conditions as AddHintText.
  void AppendHintText(const std::string& text);
  // Removes the empty reasons and doubled separators left in the hint text
  // when a repeated reason was not added again.
  void CollapseDuplicateHintText();
  // Position (from 0) of the card's text in a comma-separated card list, or -2.
  static int FindCardStringIndex(const std::string& cards, int card);

  // The seat whose decision is being computed; reasons are collected while
  // it is South. The decisions set it on entry.
  void SetDecidingSeat(int seat) { m_posDeciding = seat; }
  // A new decision: South's reasons start afresh (the coach reads them after
  // each decision; in a computer playout they would pile up otherwise).
  void StartDecision(int seat) {
    m_posDeciding = seat;
    if (seat == kSouth && !m_flgIgnoreHintText) m_strHintText.clear();
  }
  int GetDecidingSeat() const { return m_posDeciding; }

  std::string m_strHintText;
  std::string m_strHintCards;
  bool m_flgHinting = false;
  bool m_flgIgnoreHintText = false;

 private:
  int CardCount(int seat, int suit) const;
  int HighestNonTrump(int seat) const;
  int PickWithKitty(int suit, bool high) const;

  AIGame m_game;
  int m_posDeciding = kNone;

 public:
  // The coach's suggested bid, highlighted in the bid grid while hinting; -2 none.
  int m_iBidHint = kBidNone;
};

}  // namespace fh
