#pragma once
// The computer player's decisions: the bid, the kitty discards and the card
// to play. The coach calls the same decisions for South.
#include <random>
#include <string>

#include "ai/AIGame.h"

namespace fh {

class clsAIEuchre {
 public:
  // Reads the game through the shared helpers' objects; the seed starts the
  // beginner's random noise.
  clsAIEuchre(clsAIShared& shared, unsigned seed);

  // Bidding. ChooseBid returns a bid code (-3 pass, 250 Misere, 490 Open
  // Misere, otherwise a contract value); the seat's personality shapes it.
  int ChooseBid(int seat);
  int ChooseBid500(int seat, int best, int bestPoints);
  int SuitPoints(int seat, int suit, int upcard);
  int EstimateTricks(int seat, int suit, bool compareNT);
  int EstimateNoTrumpTricks(int seat);
  int TricksInOtherSuits(int seat, int suit);
  // The reason phrase of the last bid decision ("." when none applied).
  std::string m_strBidStrategy = ".";

  // Kitty exchange for the maker: the discards as card texts joined by ",".
  std::string ChooseDiscard500();
  int ChooseDiscard();

  // Card play: returns the hand slot of the chosen card (Card2Index), or -2
  // when the seat holds no card.
  int ChoosePlay(int seat);
  int PickLeadCard(int seat);
  int PickTrumpCard(int seat);
  int PickDumpLow(int seat);
  // Tricks the seat is sure to take from now on.
  int GuaranteedWinCards(int seat, bool concede = false);

  // Starts the beginner's random noise from a known state.
  void SeedRandom(unsigned seed) { m_rng.seed(seed); }

 private:
  struct PlayContext;

  int ChooseMisereDiscard(int maker);
  int ChooseNormalDiscard(int maker);
  void UnHideMakerCards(int maker);

  int DecidePlay(PlayContext& ctx);
  int FollowMisere(PlayContext& ctx);
  int FollowThird(PlayContext& ctx);
  int FollowThirdPartnerWinning(PlayContext& ctx);
  int FollowLast(PlayContext& ctx);
  int SettleTrump(PlayContext& ctx, int card);
  void PrepareSuitRun(PlayContext& ctx);
  int LegalFallback(int seat, int card);

  int LeadMisere(int seat);
  int LeadRules(int seat, int skill);

  // Tricks the maker's side still needs (the defence's need for a seat not
  // on that side when `sideRelative`).
  int TricksNeeded(int seat, bool sideRelative) const;
  bool OnMakerSide(int seat) const;
  bool IsForcedDealerContract() const;
  int PointsForDefeating(int side) const;
  int RandomBetween(int a, int b);

  const AIGame& m_game;
  std::mt19937 m_rng;
};

}  // namespace fh
