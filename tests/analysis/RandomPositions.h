#pragma once
// Random positions for the solver's tests: the table (four players in
// partnerships, three players, the 44-card deck with two jokers), the
// contract, the joker's declaration rules, the hands and, if asked, a trick
// in progress of random legal plays.
#include <algorithm>
#include <random>
#include <vector>

#include "analysis/Position.h"
#include "cards/CardModel.h"

namespace fh::analysis::test {

enum class Table { kPartners, kThreePlayers, kTwoJokers };

struct Deal {
  Table table;
  ContractKind kind;
  Suit trump;
  Seat maker;
  SeatsSittingOut out{};
  JokerDeclaration jokers;
  std::array<CardSet, kSeatCount> hands{};
};

// The ordinary cards from `lowRank` up (the 43-card deck has no black
// Fours) and the jokers.
inline std::vector<Card> DeckOf(Table table) {
  const Rank lowRank = table == Table::kThreePlayers ? kSeven : kFour;
  const bool blackFours = table == Table::kTwoJokers;
  std::vector<Card> deck;
  for (Card card = 0; card < kLowJoker; ++card) {
    const Rank rank = card % kRanksPerSuit;
    const Suit suit = card / kRanksPerSuit;
    if (rank < lowRank || (rank == kFour && !blackFours && (suit == kClubs || suit == kSpades))) continue;
    deck.push_back(card);
  }
  deck.push_back(kLowJoker);
  if (table == Table::kTwoJokers) deck.push_back(kHighJoker);
  return deck;
}

// The tables and contract kinds the tests go through.
struct ContractCase {
  const char* name;
  Table table;
  ContractKind kind;
};

constexpr ContractCase kEveryContract[] = {
    {"suit, partners", Table::kPartners, ContractKind::kSuit},
    {"No Trump, partners", Table::kPartners, ContractKind::kNoTrump},
    {"Misere, partners", Table::kPartners, ContractKind::kMisere},
    {"Open Misere, partners", Table::kPartners, ContractKind::kOpenMisere},
    {"suit, three players", Table::kThreePlayers, ContractKind::kSuit},
    {"No Trump, three players", Table::kThreePlayers, ContractKind::kNoTrump},
    {"Misere, three players", Table::kThreePlayers, ContractKind::kMisere},
    {"suit, two jokers", Table::kTwoJokers, ContractKind::kSuit},
    {"No Trump, two jokers", Table::kTwoJokers, ContractKind::kNoTrump},
    {"Misere, two jokers", Table::kTwoJokers, ContractKind::kMisere},
};

inline bool IsMisere(ContractKind kind) { return kind == ContractKind::kMisere || kind == ContractKind::kOpenMisere; }

// A contract of the given kind (random suit for a suit contract) with a
// random maker; `cards` to each seat that plays. With `jokersFirst` the
// jokers are dealt before the other cards, so that small hands hold them.
inline Deal RandomDeal(std::mt19937& random, Table table, ContractKind kind, int cards, bool jokersFirst) {
  Deal deal{table, kind, kNoTrump, kSouth, {}, {}, {}};
  if (kind == ContractKind::kSuit) deal.trump = std::uniform_int_distribution<int>(0, kPlainSuits - 1)(random);
  if (table == Table::kThreePlayers) deal.out[kNorth] = true;
  deal.maker = std::uniform_int_distribution<int>(0, kSeatCount - 1)(random);
  if (deal.out[deal.maker]) deal.maker = kSouth;
  if (IsMisere(kind) && table != Table::kThreePlayers) deal.out[(deal.maker + 2) % kSeatCount] = true;
  const int rule = std::uniform_int_distribution<int>(0, 2)(random);
  deal.jokers = {rule >= 1, rule == 2};
  std::vector<Card> deck = DeckOf(table);
  std::shuffle(deck.begin(), deck.end(), random);
  if (jokersFirst) std::stable_partition(deck.begin(), deck.end(), [](Card card) { return card >= kLowJoker; });
  // Jokers first would always go to the same seat: deal round the table.
  int next = 0;
  for (int round = 0; round < cards; ++round)
    for (Seat seat = 0; seat < kSeatCount; ++seat)
      if (!deal.out[seat]) deal.hands[seat] |= CardBit(deck[next++]);
  return deal;
}

inline Position PositionOf(const Deal& deal, Seat leader) {
  return Position(deal.kind, deal.trump, deal.maker, deal.table != Table::kThreePlayers, deal.out, deal.jokers,
                  leader, deal.hands);
}

// A seat that plays, at random.
inline Seat RandomSeat(std::mt19937& random, const Deal& deal) {
  Seat seat = std::uniform_int_distribution<int>(0, kSeatCount - 1)(random);
  while (deal.out[seat]) seat = (seat + 1) % kSeatCount;
  return seat;
}

inline Play RandomPlay(std::mt19937& random, const Position& position) {
  const std::vector<Play> plays = position.LegalPlays();
  return plays[std::uniform_int_distribution<std::size_t>(0, plays.size() - 1)(random)];
}

}  // namespace fh::analysis::test
