#pragma once
// The double-dummy solver: with every hand in view, how many tricks each
// side wins from a position when both sides play their best. The maker's
// side plays for tricks, in Misere for none; the defenders (in Cutthroat and
// with three players every seat but the maker's) play together against it.
//
// The search asks yes-or-no questions ("does the maker's side win at least
// n tricks?") with alpha-beta over the plays, and keeps what it learns of
// every position at the start of a trick, so later questions and later
// positions of the same hand reuse it.
#include <cstdint>
#include <vector>

#include "analysis/Position.h"
#include "analysis/TranspositionTable.h"

namespace fh::analysis {

struct PlayValue {
  Play play;
  // Tricks of the side of the seat that plays it, counted from the position
  // (the trick in progress included), both sides playing their best after it.
  int tricks = 0;
};

class Solver {
 public:
  Solver();

  // Tricks the maker's side wins from the position on, the trick in progress
  // included. The position is searched in place and left as it was.
  int MakerTricks(Position& position);
  // The same for the side of the seat to play: the most it can take, in
  // Misere the fewest the maker's side can take or the defenders leave it.
  int SideTricks(Position& position);
  // Every legal play of the seat to play and the tricks its side wins after it.
  std::vector<PlayValue> PlayValues(Position& position);

  // Forgets what earlier searches learnt, so that the next one starts cold.
  void Forget() {
    m_table.Clear();
    m_killers.fill(kNone);
  }

  // Positions searched at the start of a trick since the solver was made.
  std::uint64_t Nodes() const { return m_nodes; }

 private:
  // MakerTricks when the answer is known to lie in [low, high].
  int MakerTricksWithin(Position& position, int low, int high);
  // Whether the maker's side wins at least `need` more tricks. `relevant`
  // receives the live cards whose holders the answer rests on: the lower
  // cards of each suit may lie in other hands (as many per hand) and the
  // answer stays the same.
  bool Reach(Position& position, int need, CardSet& relevant);
  // Reach at the start of a trick: asks the table and the quick bounds
  // before it searches, and tells the table what it found.
  bool ReachAtLead(Position& position, int need, CardSet& relevant);
  // Reach by trying the plays of the seat to play, `hint` first; `best`
  // receives the play that settled the answer (kNoCard when none did).
  bool ReachByPlays(Position& position, int need, Card hint, CardSet& relevant, Card& best);
  // Reach when every seat holds one card and the trick is empty.
  static bool LastTrickToMaker(Position& position, CardSet& relevant);
  PositionKey KeyOf(const Position& position) const;
  // How many live cards of each suit, from the top, reach down to the lowest
  // relevant card.
  static TopCardsKept KeptFor(const Position& position, CardSet relevant);
  // The top `kept` live cards of each suit.
  static CardSet KeptCards(const Position& position, const TopCardsKept& kept);
  // A card's place among the live cards of its suit (see kKeySlot), and back.
  static int PlaceOf(const Position& position, Card card);
  static Card CardAt(const Position& position, int place);
  // A new contract makes what the table knows useless.
  void UseContract(const Position& position);

  TranspositionTable m_table;
  std::uint64_t m_nodes = 0;
  struct Contract {
    ContractKind kind;
    Suit trump;
    Seat maker;
    bool teams;
    bool jokersNotLed;
    std::array<bool, kSeatCount> playing;
    bool operator==(const Contract&) const = default;
  };
  Contract m_contract{};
  // By tricks left, the place of the last lead that proved its point. A
  // hand holds at most 17 cards.
  static constexpr int kMostTricks = 17;
  std::array<int, kMostTricks + 1> m_killers;
  bool m_suitsLedMatter = false;
};

}  // namespace fh::analysis
