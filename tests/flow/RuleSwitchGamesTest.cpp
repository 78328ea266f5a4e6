// Whole computer games under each rule switch that changes play, with the
// game re-checked as it goes: every auction is called again on a fresh
// contract record with the rules' own bid check and must end where the bid
// mode and rebid rule end it; every card must have been a legal play when
// its seat's turn came; each played hand has ten tricks, the cards dealt are
// the cards played (with the kitty exchange), the contract is scored as the
// score card's rules say; the games end as the score limits, the hand limit
// and laps say.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ai/AIEuchre.h"
#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "cards/SeatRoster.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "options/OptionCheck.h"
#include "options/Opts.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::test {
namespace {

// A few hundred games a case; the sanitizer and debug builds are many times
// slower and play fewer.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int kGames = 40;
#else
constexpr int kGames = 300;
#endif

constexpr int kTricks = 10;
constexpr int kSevenSpades = 140;
constexpr int kTenNoTrump = 520;
constexpr int kSeed = 2718;
// The personality South decides with; the other seats take the next ones.
constexpr int kSouthPersonality = 0;

// The headless host that shows the tests each turn of the game.
class WatchingHost : public HeadlessHost {
 public:
  std::function<void()> onTurn;
  std::vector<std::string> shown;

  void ShowTurnIndicator(int /*seat*/) override {
    if (onTurn) onTurn();
  }
  // Nobody sits at the table: questions are answered yes, as the
  // simulation tool does; every text is kept, for none is expected.
  int ShowMessage(const std::string& text, int buttons, const std::string& /*caption*/) override {
    shown.push_back(text);
    return buttons == kButtonsYesNo || buttons == kButtonsYesNoCancel ? kAnswerYes : kAnswerOk;
  }
};

bool AllPasses(const std::vector<std::string>& calls, size_t end, size_t count) {
  if (end < count) return false;
  for (size_t i = end - count; i < end; ++i)
    if (calls[i] != "P") return false;
  return true;
}

// What is known of the hand being played.
struct HandWatch {
  bool dealt = false;
  bool auctionChecked = false;
  bool contracted = false;
  bool playing = false;
  int dealer = kNone;
  // The contract as the play starts; the next deal clears it.
  int maker = kNone;
  int contract = kBidNone;
  int alone = kNone;
  std::vector<int> discards;
  std::array<std::vector<int>, kSeatCount> hands;
  std::vector<int> kitty;
  std::array<int, kSeatCount> scoresBefore{};
  // The cards each seat could play when its turn came, and what it played.
  std::array<std::vector<int>, kSeatCount> legal;
  std::array<std::vector<int>, kSeatCount> played;
  std::set<int> seen;
  std::set<int> suitsLed;
};

struct SwitchCase {
  const char* name;
  int variation;
  const char* options;
};

class RuleSwitchGames : public ::testing::TestWithParam<SwitchCase> {
 protected:
  RuleSwitchGames() : core(host) {
    core.CreateAll();
    // As the simulation tool seats them: four computer players, South
    // deciding with the coach's personality, at playout speed.
    core.player->SetPosition(0, "Simulator");
    core.table->m_iHelpStyle = kSouthPersonality;
    for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, core.bot->GetName(seat));
    core.deck->SeedRandom(kSeed, host.TickCount());
    core.deck->SeedGeneralRandom(kSeed);
    core.ai->SeedRandom(kSeed);
    core.engine->m_sngDelaySecs = 0.0f;
    core.engine->m_flgAutoPlayout = true;
    host.onTurn = [this] { OnTurn(); };
  }

  clsScorecard& sc() { return *core.scorecard; }
  clsTrickcard& tc() { return *core.trickcard; }
  clsHand& hand() { return *core.hand; }
  clsPlayfield& pf() { return *core.playfield; }
  clsPlayer& seats() { return *core.player; }

  bool Teams() { return sc().m_flgIsTeams; }
  int SideOf(int seat) { return Teams() ? (seat % 2 == 0 ? kSideNorthSouth : kSideWestEast) : seat; }
  int SideTricks(int seat) {
    return Teams() ? tc().GetTaken(seat % 2) + tc().GetTaken(seat % 2 + 2) : tc().GetTaken(seat);
  }

  bool TableEmpty() {
    if (hand().CountCardsKitty() != 0) return false;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (hand().CountCards(seat) != 0) return false;
    return true;
  }

  void OnTurn() {
    const GameState state = core.engine->m_GameState;
    if (state == GameState::NewHand && TableEmpty()) {
      FinishHand();
      StartHand();
      return;
    }
    if (!watch.dealt && !TableEmpty() && state == GameState::NewHand) CaptureDeal();
    if ((state == GameState::NewPass || state == GameState::NewTrick) && watch.dealt && !watch.auctionChecked) {
      CheckAuction(true);
      watch.auctionChecked = watch.contracted = true;
    }
    if (state == GameState::NewTrick && watch.contracted && !watch.playing) CapturePlayStart();
    if (state == GameState::NewTrick && watch.playing) WatchPlay();
  }

  void StartHand() {
    watch = HandWatch{};
    watch.dealer = seats().GetDealer();
    for (int seat = 0; seat < kSeatCount; ++seat) watch.scoresBefore[seat] = sc().GetScore(SideOf(seat));
    if (handsThisGame == 0 && gamesPlayed > 0) CheckStartScores();
    started = true;
  }

  void CaptureDeal() {
    for (int seat = 0; seat < kSeatCount; ++seat)
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        if (hand().GetCard(seat, slot) != kNoCard) watch.hands[seat].push_back(hand().GetCard(seat, slot));
    for (int slot = 0; slot < hand().GetKittySize(); ++slot)
      if (hand().GetKittyCard(slot) != kNoCard) watch.kitty.push_back(hand().GetKittyCard(slot));
    watch.dealt = true;

    // Every card once; ten for each seat in play and the kitty's share.
    std::set<int> cards(watch.kitty.begin(), watch.kitty.end());
    size_t count = watch.kitty.size();
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const size_t expected = seats().IsNotPlaying(seat) ? 0 : kTricks;
      EXPECT_EQ(watch.hands[seat].size(), expected) << "seat " << seat;
      cards.insert(watch.hands[seat].begin(), watch.hands[seat].end());
      count += watch.hands[seat].size();
    }
    EXPECT_EQ(cards.size(), count) << "a card was dealt twice";
    EXPECT_EQ(watch.kitty.size(), static_cast<size_t>(hand().GetKittySize()));
  }

  // The auction called again, call by call, on a fresh contract record
  // under the same rules. The seats are turned so that the dealer sits
  // South while he calls (the bid check asks the screw-the-dealer rule of a
  // pass by South when South deals): the rule then applies to every dealer.
  void CheckAuction(bool played) {
    const std::string history = tc().GetBidHistory();
    std::vector<std::string> calls;
    for (const std::string& entry : Split(history, ','))
      if (!entry.empty()) calls.push_back(entry);
    PlayPhase phase;
    SeatRoster turned;
    clsTrickcard check(phase);
    check.UseRules(sc());
    check.UseSeats(turned);
    const auto turn = [&](int seat) { return (seat - watch.dealer + 2 * kSeatCount) % kSeatCount; };
    const std::string mode = sc().GetBidMode();
    const bool rebidNone = sc().GetWhoRebids() == "N";
    std::array<bool, kSeatCount> passed{};
    size_t end = 0;  // the calls up to where the auction is complete; 0 when never
    for (size_t k = 0; k < calls.size(); ++k) {
      const int seat = (watch.dealer + 1 + static_cast<int>(k)) % kSeatCount;
      const int bid = check.ConvertStringToBidValue(calls[k]);
      const std::string where = history + " call " + std::to_string(k);
      if (seats().IsNotPlaying(seat) || (mode == "3T" && passed[seat])) {
        EXPECT_EQ(calls[k], "P") << "a seat that may not call called: " << where;
      } else {
        turned.SetDealer(seat == watch.dealer ? kSouth : kWest);
        ASSERT_TRUE(bid == kBidPass || bid > 0) << "not a bid: " << where;
        EXPECT_TRUE(check.IsBidValid(bid)) << "refused by the bid check: " << where;
      }
      if (!sc().IsNoTrumpOk()) {
        EXPECT_EQ(calls[k].find("NT"), std::string::npos) << where;
      }
      passed[seat] = passed[seat] || bid == kBidPass;
      check.SetBid(turn(seat), bid);
      check.AddBidToHistory(turn(seat), bid);
      const int high = check.GetHighBidder();
      bool complete = false;
      if (high != kNone && mode != "1")
        complete = (rebidNone && AllPasses(calls, k + 1, 3)) || AllPasses(calls, k + 1, 4) ||
                   check.GetHighestBid(high) == kTenNoTrump;
      if (high != kNone && mode == "1" && k + 1 == static_cast<size_t>(kSeatCount)) complete = true;
      if (complete) {
        end = k + 1;
        break;
      }
    }
    const int high = check.GetHighBidder();
    if (calls.empty()) {
      // Only a thrown-in deal leaves no calls: all passed or a Farmer's hand.
      EXPECT_FALSE(played);
      EXPECT_FALSE(sc().IsScrewDealer() && !sc().IsFarmersHand()) << "the dealer passed with nobody bidding";
      return;
    }
    EXPECT_EQ(end, calls.size()) << "the auction did not end where it was complete: " << history;
    ASSERT_NE(high, kNone) << history;
    const int contract = check.GetHighestBid(high);
    const bool thrownIn = sc().IsInkle() && contract < kSevenSpades;
    EXPECT_EQ(played, !thrownIn) << "inkle " << sc().IsInkle() << ": " << history;
    if (!played) return;
    EXPECT_EQ(turn(tc().GetMaker()), high) << history;
    EXPECT_EQ(tc().GetBid(tc().GetMaker()), contract) << history;
  }

  void CapturePlayStart() {
    watch.maker = tc().GetMaker();
    watch.contract = tc().GetBid(watch.maker);
    watch.alone = tc().GetGoAlone();
    for (const std::string& text : Split(hand().GetCardsPassedBufferString(watch.maker), ','))
      if (CardFromText(Trim(text)) != kNoCard) watch.discards.push_back(CardFromText(Trim(text)));
    EXPECT_EQ(watch.discards.size(), watch.kitty.size());
    watch.playing = true;
  }

  void WatchPlay() {
    // Cards new on the table must have been among their seat's legal plays.
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const int card = pf().GetCard(seat);
      if (card == kNoCard || watch.seen.count(card)) continue;
      watch.seen.insert(card);
      if (pf().PlayedCards() == 1) CheckLead(seat, card);
      watch.played[seat].push_back(card);
      const auto& legal = watch.legal[seat];
      EXPECT_TRUE(std::find(legal.begin(), legal.end(), card) != legal.end())
          << GetCardText(card) << " by seat " << seat << " in round " << pf().GetRound() << " was not a legal play";
    }
    // The seats still to play this trick: what each may play now.
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (pf().GetCard(seat) != kNoCard) continue;
      watch.legal[seat].clear();
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        if (hand().GetCard(seat, slot) != kNoCard && pf().IsValidPlay(slot, seat))
          watch.legal[seat].push_back(hand().GetCard(seat, slot));
    }
  }

  // A joker led in No Trump or Misere by a seat that holds a plain card
  // besides takes a declared suit when the rules ask for one (under "not
  // led", a suit not led before), else no suit.
  void CheckLead(int seat, int card) {
    const bool joker = card == kLowJoker || card == kHighJoker;
    const int suit = joker ? tc().m_iJokerSuit : tc().EffectiveSuit(card);
    if (joker && tc().m_iTrumpsuit == kNoTrump) {
      // The cards left in the hand: a plain one is a suit that can be named.
      bool heldPlain = false;
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) {
        const int left = hand().GetCard(seat, slot);
        heldPlain = heldPlain || (left != kNoCard && left != kLowJoker && left != kHighJoker);
      }
      const std::string where = "a joker led in round " + std::to_string(pf().GetRound()) + " by seat " +
                                std::to_string(seat) + " took suit " + std::to_string(suit);
      if (sc().IsDeclareJoker() && heldPlain) {
        EXPECT_TRUE(suit >= kDiamonds && suit <= kSpades) << where;
        if (sc().GetDeclareSuitIfNotLed()) {
          EXPECT_EQ(watch.suitsLed.count(suit), 0u) << where << ", led before";
        }
      } else {
        EXPECT_EQ(suit, kNoTrump) << where;
      }
    }
    watch.suitsLed.insert(suit);
  }

  void FinishHand() {
    if (!started) return;
    started = false;
    if (!watch.dealt) return;  // a Farmer's hand thrown in before the auction
    if (!watch.contracted) {
      CheckAuction(false);
      return;
    }
    ASSERT_TRUE(watch.playing);
    ++handsThisGame;
    ++handsPlayed;
    CheckCardsAndTricks();
    CheckScores();
    tiedAfterHand.push_back(LeadersTied());
  }

  void CheckCardsAndTricks() {
    int taken = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) taken += tc().GetTaken(seat);
    EXPECT_EQ(taken, kTricks);
    const int maker = watch.maker;
    const int alone = watch.alone;
    const std::vector<int>& discards = watch.discards;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      std::vector<int> expected;
      const bool sitsOut = watch.hands[seat].empty() || (alone != kNone && seat == (alone + 2) % kSeatCount);
      if (!sitsOut) {
        expected = watch.hands[seat];
        if (seat == maker) {
          expected.insert(expected.end(), watch.kitty.begin(), watch.kitty.end());
          for (int card : discards) expected.erase(std::find(expected.begin(), expected.end(), card));
        }
      }
      std::vector<int> played = watch.played[seat];
      std::sort(expected.begin(), expected.end());
      std::sort(played.begin(), played.end());
      EXPECT_EQ(played, expected) << "seat " << seat << " played other cards than it held";
    }
  }

  void CheckScores() {
    const int maker = watch.maker;
    const int contract = watch.contract;
    const int makerTricks = SideTricks(maker);
    int makerPoints = 0;
    if (contract == kBidMisere || contract == kBidOpenMisere) {
      const int value = contract == kBidMisere ? sc().GetPointsForMisere() : sc().GetPointsforOpenMisere();
      makerPoints = makerTricks == 0 ? value : -value;
    } else if (makerTricks == kTricks && sc().m_iSlamBonus > 0 && contract < sc().m_iSlamBonus) {
      makerPoints = sc().m_iSlamBonus;
    } else {
      makerPoints = makerTricks < tc().TricksFromBidValue(contract) ? -contract : contract;
    }
    const std::string what = tc().GetBidHistory() + " by seat " + std::to_string(maker);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (watch.hands[seat].empty() || (Teams() && seat >= 2)) continue;  // each side once
      const int points = sc().GetScore(SideOf(seat)) - watch.scoresBefore[seat];
      if (SideOf(seat) == SideOf(maker)) {
        EXPECT_EQ(points, makerPoints) << what << ", maker's side took " << makerTricks;
        continue;
      }
      // Defenders win at most their tricks' worth, less near the limits.
      const bool misere = contract == kBidMisere || contract == kBidOpenMisere;
      const int perTrick = std::max(0, sc().GetPointsForTrick());
      const int most = misere ? (sc().IsAmerican() ? perTrick * kTricks : 0) : perTrick * SideTricks(seat);
      EXPECT_GE(points, 0) << what << ", defender " << seat;
      EXPECT_LE(points, most) << what << ", defender " << seat;
    }
  }

  bool LeadersTied() {
    if (Teams()) return sc().GetScore(kSideNorthSouth) == sc().GetScore(kSideWestEast);
    int best = 0, leaders = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seats().IsNotPlaying(seat) && seat == kNorth) continue;
      const int score = sc().GetScore(seat);
      if (leaders == 0 || score > best) {
        best = score;
        leaders = 1;
      } else if (score == best) {
        ++leaders;
      }
    }
    return leaders > 1;
  }

  // A game ends on reaching the game end score, falling to the losing
  // score, or at the hand limit; past the limit only while leaders tie.
  void CheckGameEnd() {
    std::vector<int> scores;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (!(seat == kNorth && !Teams()) && !(Teams() && seat >= 2)) scores.push_back(sc().GetScore(SideOf(seat)));
    const int high = *std::max_element(scores.begin(), scores.end());
    const int low = *std::min_element(scores.begin(), scores.end());
    const int limit = sc().m_iGameHandLimit;
    const bool limitReached = limit > 0 && handsThisGame >= limit;
    const bool lost = sc().m_iNegGameEndScore != kNone && low <= sc().m_iNegGameEndScore;
    EXPECT_TRUE(high >= sc().m_iGameEndScore || lost || limitReached)
        << "game " << gamesPlayed << " ended at " << high << "/" << low << " after " << handsThisGame << " hands";
    for (int h = limit; limit > 0 && h < handsThisGame; ++h) {
      EXPECT_TRUE(tiedAfterHand[h - 1]) << "game " << gamesPlayed << " went past the hand limit at hand " << h;
    }
    lastWinner = core.engine->LastWinner();
    lastWinnerScore = sc().GetScore(lastWinner);
  }

  // A new game starts from nothing, or with laps from the points by which
  // the last winner passed the game end score.
  void CheckStartScores() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seat == kNorth && !Teams()) continue;
      const bool carries = sc().IsLaps() && SideOf(seat) == lastWinner;
      const int expected = carries ? std::max(0, lastWinnerScore - sc().m_iGameEndScore) : 0;
      EXPECT_EQ(watch.scoresBefore[seat], expected) << "start of game " << gamesPlayed + 1 << ", seat " << seat;
    }
  }

  void PlayGames(int games) {
    for (int game = 0; game < games && !HasFailure(); ++game) {
      handsThisGame = 0;
      tiedAfterHand.clear();
      core.engine->NewGame();
      FinishHand();
      CheckGameEnd();
      ++gamesPlayed;
    }
  }

  WatchingHost host;
  Core core;
  HandWatch watch;
  bool started = false;
  int handsThisGame = 0;
  int gamesPlayed = 0;
  int handsPlayed = 0;
  std::vector<bool> tiedAfterHand;
  int lastWinner = kNone;
  int lastWinnerScore = 0;
};

TEST_P(RuleSwitchGames, EveryBidCardAndScoreFollowsTheRules) {
  const SwitchCase& c = GetParam();
  sc().SetVariation(c.variation, false);
  const auto fault = FindBadOption(*core.opts, c.options);
  ASSERT_FALSE(fault) << fault->entry << ": " << fault->reason;
  core.opts->SetOptsString(c.options);

  PlayGames(kGames);
  EXPECT_EQ(gamesPlayed, kGames);
  // Every game has a hand at least: the watch saw them all.
  EXPECT_GE(handsPlayed, kGames);
  EXPECT_EQ(host.shown, std::vector<std::string>{});
}

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name << " " << c.variation << " \"" << c.options << "\""; }

constexpr int kAustralian = 200;
constexpr int kAmerican = 205;
constexpr int kCanadian = 210;
constexpr int kCutthroat = 215;

INSTANTIATE_TEST_SUITE_P(
    Switches, RuleSwitchGames,
    ::testing::Values(SwitchCase{"Australian", kAustralian, ""}, SwitchCase{"American", kAmerican, ""},
                      SwitchCase{"Canadian", kCanadian, ""}, SwitchCase{"Cutthroat", kCutthroat, ""},
                      SwitchCase{"OneRound", kAustralian, "BM:1"}, SwitchCase{"ThreeTotal", kAustralian, "BM:3T"},
                      SwitchCase{"HighBidderRebids", kAustralian, "RB:H"},
                      SwitchCase{"EveryoneRebids", kAustralian, "RB:E,BM:3T"},
                      SwitchCase{"Inkle", kAustralian, "Ink:Y"}, SwitchCase{"FarmersHand", kAustralian, "FH:Y"},
                      SwitchCase{"ScrewTheDealer", kAustralian, "SD:Y"},
                      SwitchCase{"JokerDeclaredAlways", kAustralian, "DJ:A"},
                      SwitchCase{"JokerDeclaredNotLed", kAustralian, "DJ:L"},
                      SwitchCase{"TwoJokersDeclaredAlways", kCanadian, "DJ:A"},
                      SwitchCase{"TwoJokersDeclaredNotLed", kCanadian, "DJ:L"},
                      SwitchCase{"MisereAfterSevenOpenAfterEight", kAustralian, "Mis:1"},
                      SwitchCase{"MisereAfterSeven", kAustralian, "M7:Y,M:N"},
                      SwitchCase{"OpenMisereAfterEight", kAustralian, "O8:Y,OM:N"},
                      SwitchCase{"EightSpadesOutbidsMisere", kAustralian, "8S:Y"},
                      SwitchCase{"NoTrumpsOff", kAustralian, "NT:N"},
                      SwitchCase{"ThreePlayers", kAustralian, "Players:3"},
                      SwitchCase{"Laps", kAustralian, "RRd:Laps"},
                      SwitchCase{"SlamsAndLaps", kAustralian, "RRd:Both,SB:300"},
                      SwitchCase{"NoSlamBonus", kAustralian, "RRd:None,SB:0"},
                      SwitchCase{"HandLimit", kAustralian, "Hands:4"},
                      SwitchCase{"Mixed", kAustralian, "BM:1,Ink:Y,Redeal:IF,RB:H,DJ:L,8S:Y"},
                      SwitchCase{"CutthroatInkleScrewTheDealer", kCutthroat, "Ink:Y,SD:Y,RB:E"},
                      SwitchCase{"AmericanRebidding", kAmerican, "BM:3S,RB:E,DJ:A"},
                      SwitchCase{"CanadianMisereAndEightSpades", kCanadian, "Mis:0,8S:Y,BM:3T"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fh::test
