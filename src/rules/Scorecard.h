#pragma once
// The score card: every rule switch of the variation, and the scores.
//
// Sides: in a partnership game North-South is 200 and West-East 100, and a
// seat code stands for its side (0 and 2 for 200, 1 and 3 for 100). In
// Cutthroat every seat is its own side.
//
// The score card only keeps the scores: the flow repaints the table after
// changing them, plays the sound of a hand and shows the messages of a game
// that goes on.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cards/DeckRules.h"
#include "cards/SeatRoster.h"

namespace fh {

class clsTrickcard;

// The players' names by seat, for the texts that name them.
using SeatNames = std::array<std::string, kSeatCount>;

class clsScorecard : public DeckRules {
 public:
  // The score card scores the contract in `contract`; changing between
  // three players and partnerships sets who sits out in `seats`.
  clsScorecard(clsTrickcard& contract, SeatRoster& seats);

  // ---- Game rules ----
  bool m_flgIsTeams = true;
  // The high bidder leads the first trick; follows the bidding switch.
  bool m_flgHighLead = true;

  void Set3Player(bool on);
  bool Is3Player() const { return !m_flgIsTeams; }
  void SetAustralian(bool on) { m_flgAustralian = on; }
  bool IsAustralian() const { return m_flgAustralian; }
  void SetAmerican(bool on) { m_flgAmerican = on; }
  bool IsAmerican() const { return m_flgAmerican; }
  void SetCardsInHand(int cards);
  int GetCardsInHand() const;
  void SetBid(bool on);
  bool IsBid() const { return m_flgBid; }
  void SetNoTrumpOk(bool on) { m_flgNoTrumpOk = on; }
  bool IsNoTrumpOk() const { return m_flgNoTrumpOk; }
  void SetMisereOK(bool on) { m_flgMisereOK = on; }
  bool IsMisereOK() const { return m_flgMisereOK; }
  void SetMisereAfter7(bool on) { m_flgMisereAfter7 = on; }
  bool GetMisereAfter7() const { return m_flgMisereAfter7; }
  void SetOpenMisereOK(bool on) { m_flgOpenMisereOK = on; }
  bool IsOpenMisereOK() const { return m_flgOpenMisereOK; }
  void SetOpenMisereAfter8(bool on) { m_flgOpenMisereAfter8 = on; }
  bool GetOpenMisereAfter8() const { return m_flgOpenMisereAfter8; }
  void SetDeclareJoker(bool on) { m_flgDeclareJoker = on; }
  bool IsDeclareJoker() const { return m_flgDeclareJoker; }
  void SetDeclareSuitIfNotLed(bool on) { m_flgDeclareSuitIfNotLed = on; }
  bool GetDeclareSuitIfNotLed() const { return m_flgDeclareSuitIfNotLed; }
  // "N" nobody, "H" the high bidder, "E" everyone.
  void SetWhoRebids(const std::string& who) { m_strWhoRebids = who; }
  const std::string& GetWhoRebids() const { return m_strWhoRebids; }
  // "1" one round, "3S" three straight passes, "3T" three passes in total.
  void SetBidMode(const std::string& mode) { m_strBidMode = mode; }
  const std::string& GetBidMode() const { return m_strBidMode; }
  void SetInkle(bool on) { m_flgInkle = on; }
  bool IsInkle() const { return m_flgInkle; }
  void SetFarmersHand(bool on) { m_flgFarmersHand = on; }
  bool IsFarmersHand() const { return m_flgFarmersHand; }
  void SetScrewDealer(bool on) { m_flgScrewDealer = on; }
  bool IsScrewDealer() const { return m_flgScrewDealer; }
  void SetSlams(bool on) { m_flgSlams = on; }
  bool IsSlams() const { return m_flgSlams; }
  void SetLaps(bool on) { m_flgLaps = on; }
  bool IsLaps() const { return m_flgLaps; }
  void Set8SpadesBidsOutbidsMisere(bool on) { m_flg8SpadesOutbidsMisere = on; }
  bool Get8SpadesOutbidsMisere() const { return m_flg8SpadesOutbidsMisere; }

  // ---- Scoring rules ----
  int m_iSlamBonus = 250;
  int m_iNegGameEndScore = -500;
  int m_iGameHandLimit = 0;
  int m_iGameEndScore = 500;
  int m_iHandicapPoints = 0;

  void SetPointsForTrick(int points) { m_iPointsForTrick = points; }
  int GetPointsForTrick() const { return m_iPointsForTrick; }
  void SetMaxScoreFromDefense(int points) { m_iMaxScoreFromDefense = points; }
  int GetMaxScoreFromDefense() const { return m_iMaxScoreFromDefense; }
  void SetPointsforOpenMisere(int points) { m_iPointsForOpenMisere = points; }
  int GetPointsforOpenMisere() const { return m_iPointsForOpenMisere; }
  int GetPointsForMisere() const { return 250; }
  void SetMustWinContractToWin(bool on) { m_flgMustWinContractToWin = on; }
  bool GetMustWinContractToWin() const { return m_flgMustWinContractToWin; }
  // The hand limit, or 1000 when there is none.
  int GetMaxHands() const;

  // ---- Text forms of the combined option keys ----
  // "Mis": "0".."7" (or the label) picks one of eight Misere choices,
  // anything else none; reading gives the label.
  void SetMisereChoice(const std::string& value);
  std::string GetMisereChoice() const;
  // "Redeal": "I", "F", "IF", "S", anything else none.
  void SetRedealChoice(const std::string& value);
  std::string GetRedealChoice() const;
  // "RRd": "Laps", "Slams", "Both", anything else none.
  void SetRailroadChoice(const std::string& value);
  std::string GetRailroadChoice() const;
  // "DJ": "A" always, "L" only a suit not yet led, anything else never.
  void SetJokerDeclareChoice(const std::string& value);
  std::string GetJokerDeclareChoice() const;
  // "GameVar": "Aus", "Am", "Cut", anything else Canadian.
  void SetGameVarChoice(const std::string& value);
  std::string GetGameVarChoice() const;
  // "CDj": cards in deck, "+", jokers ("42+1"); no "+" means no jokers.
  void SetCardsAndJokers(const std::string& value);
  std::string GetCardsAndJokers() const;

  // ---- Named variations ----
  std::string SetVariation(int variation, bool lookupOnly);
  std::string GetVariationString(int variation) { return SetVariation(variation, true); }
  int GetVariationNumFromString(const std::string& name);
  int GetMax500Var() const { return 220; }
  // Back to the default game and scoring rules; the handicap stays. The
  // defaults are the options': the owner hands over how to restore them
  // when it binds the options to the game. Until then (a score card on its
  // own) the rules stay as they are.
  void ResetVariation();
  void UseRulesReset(std::function<void()> reset) { m_resetRules = std::move(reset); }
  std::string GetVariationNameString() const;
  std::string GetMisereName() const;
  std::string GetGameInfoString() const;

  // ---- Scores ----
  void AddScore(int side, int points, bool toHistory);
  // The caller repaints the table after changing scores; a saved game being
  // restored sets them with SetScoreHidden and repaints once at the end.
  void SetScore(int side, int points) { SetScoreHidden(side, points); }
  void SetScoreHidden(int side, int points);
  int GetScore(int side) const;
  void ResetScore();
  void ResetScoreHistory();
  // Forgets the points recorded for one hand, which is about to be played again.
  void ClearHandHistory(int hand);
  std::string GetScoreHistory(int seat, int hand) const;
  void SetEndScoreHistory();
  int GetEndScoreHistory(int seat) const;
  int GetHandNumInGame() const { return m_iHandNumInGame; }
  void SetHandNumInGame(int hand) { m_iHandNumInGame = hand; }
  int GetMaxHandsPlayed() const { return m_iMaxHandsPlayed; }
  void SetMaxHandsPlayed(int hands) { m_iMaxHandsPlayed = hands; }
  std::string GetScoreText(int line) const;
  void ClearScoreText();
  const std::string& GetOldScore1() const { return m_strOldScore1; }
  void SetOldScore1(const std::string& text) { m_strOldScore1 = text; }
  const std::string& GetOldScore2() const { return m_strOldScore2; }
  void SetOldScore2(const std::string& text) { m_strOldScore2 = text; }

  // Ranking. The flag asks about human players only; no caller needs it.
  int GetWinner(bool humansOnly = false) const;
  int GetLoser(bool humansOnly = false) const;
  // A seat's name; for a side both names joined by " and ", each cut to 8
  // characters when both are longer.
  static std::string GetName(int seatOrSide, const SeatNames& names);
  std::string GetGameScoreText1() const;
  std::string GetGameScoreText2() const;

  // ---- The end of a hand and of a game ----
  // The human's statistics counters that the hand just played adds one to,
  // as suffixes of his profile's keys ("-IBidsTaken", "-IMade", ...).
  std::vector<std::string> HandStatistics() const;
  // Scores the hand just played, naming the sides in the score text;
  // returns the sound event of the outcome for the human's side.
  int ScoreHand(const SeatNames& names);
  static constexpr int kSoundSlam = 4;
  static constexpr int kSoundHandWon = 7;
  static constexpr int kSoundHandLost = 8;

  struct GameOverCheck {
    bool over = false;
    // Why a tied game goes on instead, for the player to read.
    std::vector<std::string> tieMessages;
  };
  // Whether the game ends after the hand just scored.
  GameOverCheck IsGameOver() const;
  // "handlimit" when the hand limit is reached, else "scorelimit".
  std::string GetGameEndReason() const;

  static constexpr int kMaxHistoryHands = 50;

 private:
  // Index into the score arrays for a side or seat code; -1 if none.
  int ScoreIndex(int side) const;
  bool SeatExists(int seat) const;
  bool SeatPlays(int seat) const;
  // Points of one side for the hand just played, with its line of text.
  int ScoreSide(int side, const SeatNames& names);
  int TextLineOf(int side) const;

  clsTrickcard& m_contract;
  SeatRoster& m_seats;
  std::function<void()> m_resetRules;

  bool m_flgAustralian = true;
  bool m_flgAmerican = false;
  int m_iCardsInHand = 10;
  bool m_flgBid = true;
  bool m_flgNoTrumpOk = true;
  bool m_flgMisereOK = true;
  bool m_flgMisereAfter7 = false;
  bool m_flgOpenMisereOK = true;
  bool m_flgOpenMisereAfter8 = false;
  bool m_flgDeclareJoker = false;
  bool m_flgDeclareSuitIfNotLed = false;
  std::string m_strWhoRebids = "N";
  std::string m_strBidMode = "3S";
  bool m_flgInkle = false;
  bool m_flgFarmersHand = false;
  bool m_flgScrewDealer = false;
  bool m_flgSlams = true;
  bool m_flgLaps = false;
  bool m_flg8SpadesOutbidsMisere = false;

  int m_iPointsForTrick = 10;
  int m_iMaxScoreFromDefense = 490;
  int m_iPointsForOpenMisere = 500;
  bool m_flgMustWinContractToWin = true;

  std::array<int, kSeatCount> m_iScore{};
  std::array<std::array<int, kSeatCount>, kMaxHistoryHands + 1> m_iScoreHistory{};
  std::array<int, kSeatCount> m_iEndScore{};
  int m_iHandNumInGame = 1;
  int m_iMaxHandsPlayed = 0;
  std::array<std::string, 8> m_strScoreText;
  std::string m_strOldScore1 = "S=0, W=0, N=0, E=0";
  std::string m_strOldScore2;
};

}  // namespace fh
