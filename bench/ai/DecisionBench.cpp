// The computer players' single decisions on fixed positions: the bid, the
// kitty discards and the card to play. Each position is laid out once; the
// decisions leave the game state as they found it, so they repeat exactly.
// The label shows the decision.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace {

using namespace fh;

// A deal of the 43-card Australian deck. The seat to decide is given by the
// position; every seat is played by the strongest personality.
struct Deal {
  const char* south;
  const char* west;
  const char* north;
  const char* east;
  const char* kitty;
};

// Hearts for West: both bowers, the joker and the top Hearts.
constexpr Deal kHeartsDeal{"AS,KS,7S,5C,9C,4D,8D,TH,4H,QC", "JH,JD,LJ,AH,KH,9H,6H,AC,5D,6S",
                           "QH,5H,AD,KD,9D,TS,8S,KC,7C,6C", "8H,7H,QD,7D,6D,JS,9S,TC,8C,JC", "TD,5S,QS"};
// The same with West void in plain Diamonds.
constexpr Deal kVoidDeal{"AS,KS,7S,5C,9C,4D,8D,TH,4H,QC", "JH,JD,LJ,AH,KH,9H,6H,AC,5S,6S",
                         "QH,5H,AD,KD,9D,TS,8S,KC,7C,6C", "8H,7H,QD,7D,6D,JS,9S,TC,8C,JC", "TD,5D,QS"};
// Low cards for West: a Misere hand.
constexpr Deal kLowDeal{"AS,KS,7S,9C,AC,8D,TH,JH,QC,KH", "4H,5H,4D,5D,6S,5S,5C,6C,6H,6D",
                        "QH,AH,AD,KD,9D,TS,8S,KC,7C,LJ", "8H,7H,QD,7D,JD,JS,9S,TC,8C,JC", "TD,9H,QS"};

struct Trick {
  int leader;
  std::vector<const char*> cards;  // from the leader round the table
};

class Table {
 public:
  Table() : m_core(m_host) {
    m_core.CreateAll();
    m_core.scorecard->SetVariation(200, false);
    m_core.player->SetPosition(0, "Bench");
    for (int seat = kWest; seat <= kEast; ++seat) m_core.player->SetName(seat, "Jingles");
    m_core.table->m_iHelpStyle = m_core.bot->FindPerson("Jingles");
    m_core.ai->SeedRandom(1);
  }

  Core& core() { return m_core; }

  void Lay(const Deal& deal, GameState state) {
    m_core.engine->m_GameState = state;
    m_core.playfield->ClearHand();
    m_core.playfield->ClearTrick();
    m_core.player->SetDealer(kSouth);
    m_core.player->SetNotPlayingFlags();
    m_core.trickcard->SetTrumpsuit(kNone);
    const char* hands[] = {deal.south, deal.west, deal.north, deal.east};
    for (int seat = 0; seat < 4; ++seat) {
      int slot = 0;
      for (const std::string& text : Split(hands[seat], ',')) m_core.hand->SetCard(seat, slot++, CardFromText(text));
      while (slot < clsHand::kMaxCardsInHand) m_core.hand->SetCard(seat, slot++, kNoCard);
    }
    int slot = 0;
    for (const std::string& text : Split(deal.kitty, ',')) m_core.hand->SetKittyCard(slot++, CardFromText(text));
    m_core.hand->SaveDealtHands();
  }

  // Calls from West round the table (South deals).
  void Calls(const std::vector<int>& bids) {
    int seat = kWest;
    for (int bid : bids) {
      m_core.trickcard->SetBid(seat, bid);
      m_core.trickcard->AddBidToHistory(seat, bid);
      seat = (seat + 1) % 4;
    }
  }

  // A finished auction won by `maker`; a Misere maker's partner sits out.
  void Contract(int maker, int bid) {
    std::vector<int> calls;
    for (int i = 0; i < 4; ++i) {
      const int seat = (kWest + i) % 4;
      calls.push_back(seat == maker ? bid : kBidPass);
    }
    Calls(calls);
    m_core.trickcard->SetTrumpsuit(m_core.trickcard->SuitFromBidValue(bid));
    if (m_core.trickcard->IsMisere()) m_core.player->SetNotPlaying((maker + 2) % 4, true);
  }

  // Cards on the table in the current trick; they leave their hands.
  void Play(const Trick& trick) {
    m_core.playfield->SetLeader(trick.leader);
    int seat = trick.leader;
    for (const char* text : trick.cards) {
      const int card = CardFromText(text);
      m_core.hand->SetCard(seat, m_core.hand->Card2Index(seat, card), kNoCard);
      m_core.playfield->AddCard(seat, card);
      seat = m_core.player->NextPlayer(seat);
    }
  }

 private:
  HeadlessHost m_host;
  Core m_core;
};

// A decision and the text of its answer, shown beside the figures.
using Decision = std::function<std::string(Table&)>;

void Run(benchmark::State& state, const std::function<void(Table&)>& lay, const Decision& decide) {
  auto table = std::make_unique<Table>();
  lay(*table);
  clsHand& hand = *table->core().hand;
  std::string answer;
  for (auto _ : state) {
    // As in a game, the decision meets hands it has not read before: each
    // seat's first slot is written again, which the hands count as a change.
    for (int seat = 0; seat < 4; ++seat) hand.SetCard(seat, 0, hand.GetCard(seat, 0));
    answer = decide(*table);
    benchmark::DoNotOptimize(answer);
  }
  state.SetLabel(answer);
}

Decision Bid(int seat) {
  return [seat](Table& t) { return t.core().trickcard->BidHistoryEntry(t.core().ai->ChooseBid(seat)); };
}
Decision Play(int seat) {
  return [seat](Table& t) { return GetCardText(t.core().hand->GetCard(seat, t.core().ai->ChoosePlay(seat))); };
}
Decision Discard() {
  return [](Table& t) { return t.core().ai->ChooseDiscard500(); };
}

struct Position {
  const char* name;
  std::function<void(Table&)> lay;
  Decision decide;
};

// Contract codes: seven Hearts, seven No Trump.
constexpr int k7Hearts = 200, k7NoTrump = 220;

std::vector<Position> Positions() {
  const auto auction = [](const Deal& deal, std::vector<int> calls) {
    return [&deal, calls](Table& t) {
      t.Lay(deal, GameState::NewHand);
      t.Calls(calls);
    };
  };
  const auto exchange = [](const Deal& deal, int maker, int bid) {
    return [&deal, maker, bid](Table& t) {
      t.Lay(deal, GameState::NewPass);
      t.Contract(maker, bid);
    };
  };
  const auto trick = [](const Deal& deal, int maker, int bid, Trick cards) {
    return [&deal, maker, bid, cards](Table& t) {
      t.Lay(deal, GameState::NewTrick);
      t.Contract(maker, bid);
      t.Play(cards);
    };
  };
  return {
      {"ChooseBid/opening_strong_suit", auction(kHeartsDeal, {}), Bid(kWest)},
      {"ChooseBid/over_opponent", auction(kHeartsDeal, {k7Hearts}), Bid(kNorth)},
      {"ChooseBid/partner_bid", auction(kHeartsDeal, {k7Hearts, kBidPass}), Bid(kEast)},
      {"ChooseBid/south_with_reasons", auction(kHeartsDeal, {k7Hearts, kBidPass, kBidPass}), Bid(kSouth)},
      {"ChooseBid/misere_hand", auction(kLowDeal, {}), Bid(kWest)},
      {"ChooseDiscard500/suit", exchange(kHeartsDeal, kWest, k7Hearts), Discard()},
      {"ChooseDiscard500/no_trump", exchange(kHeartsDeal, kNorth, k7NoTrump), Discard()},
      {"ChooseDiscard500/misere", exchange(kLowDeal, kWest, kBidMisere), Discard()},
      {"ChooseDiscard500/south_with_reasons", exchange(kHeartsDeal, kSouth, k7NoTrump), Discard()},
      {"ChoosePlay/lead_maker", trick(kHeartsDeal, kWest, k7Hearts, {kWest, {}}), Play(kWest)},
      {"ChoosePlay/lead_defender", trick(kHeartsDeal, kWest, k7Hearts, {kNorth, {}}), Play(kNorth)},
      {"ChoosePlay/lead_south", trick(kHeartsDeal, kWest, k7Hearts, {kSouth, {}}), Play(kSouth)},
      {"ChoosePlay/lead_no_trump", trick(kHeartsDeal, kNorth, k7NoTrump, {kNorth, {}}), Play(kNorth)},
      {"ChoosePlay/second_void_trumps", trick(kVoidDeal, kWest, k7Hearts, {kSouth, {"4D"}}), Play(kWest)},
      {"ChoosePlay/second_follows", trick(kHeartsDeal, kWest, k7Hearts, {kWest, {"AC"}}), Play(kNorth)},
      {"ChoosePlay/third_partner_winning", trick(kHeartsDeal, kWest, k7Hearts, {kWest, {"AC", "6C"}}), Play(kEast)},
      {"ChoosePlay/third_void", trick(kVoidDeal, kWest, k7Hearts, {kEast, {"6D", "8D"}}), Play(kWest)},
      {"ChoosePlay/last_void_trumps", trick(kVoidDeal, kWest, k7Hearts, {kNorth, {"AD", "6D", "4D"}}), Play(kWest)},
      {"ChoosePlay/last_follows", trick(kHeartsDeal, kWest, k7Hearts, {kWest, {"6S", "8S", "JS"}}), Play(kSouth)},
      {"ChoosePlay/misere_lead_maker", trick(kLowDeal, kWest, kBidMisere, {kWest, {}}), Play(kWest)},
      {"ChoosePlay/misere_lead_defender", trick(kLowDeal, kWest, kBidMisere, {kNorth, {}}), Play(kNorth)},
      {"ChoosePlay/misere_follow", trick(kLowDeal, kWest, kBidMisere, {kWest, {"6S", "8S"}}), Play(kSouth)},
  };
}

const bool kRegistered = [] {
  for (const Position& p : Positions()) {
    const auto lay = p.lay;
    const auto decide = p.decide;
    benchmark::RegisterBenchmark(p.name, [lay, decide](benchmark::State& s) { Run(s, lay, decide); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
