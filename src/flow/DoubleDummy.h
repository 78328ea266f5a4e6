#pragma once
// The hand on the table seen with every card in view: how many tricks the
// maker's side takes when both sides play their best, from the first lead
// (the par of the hand) and from the card to play now, and what each legal
// card of the seat to play leads to.
#include <optional>
#include <string>
#include <vector>

#include "analysis/Solver.h"
#include "cards/Vocabulary.h"

namespace fh {

class Core;

struct DoubleDummyPlay {
  Card card = kNoCard;
  // Tricks the side of the seat to play ends the hand with after this card,
  // both sides playing their best from there (tricks already won included).
  int tricks = 0;
};

struct DoubleDummyReport {
  Seat maker = kNone;
  bool misere = false;
  // Tricks in the whole hand: the maker's side's with best play from the
  // first lead, what it has won so far and what it ends with from here.
  int parTricks = 0;
  int makerTaken = 0;
  int makerBest = 0;
  bool handOver = false;
  // The seat to play and its legal cards, best first; empty once the hand
  // is over.
  Seat toPlay = kNone;
  std::vector<DoubleDummyPlay> plays;
};

// The report, or why there is none: no contract yet (before the play
// starts) or hands that do not add up.
struct DoubleDummyReading {
  std::optional<DoubleDummyReport> report;
  std::string reason;
};
DoubleDummyReading AnalyseTableHand(const Core& core, analysis::Solver& solver);

// The report's sentences, as the player reads them.
std::string ParSentence(const DoubleDummyReport& report, const std::string& makerName);
std::vector<std::string> DoubleDummyLines(const DoubleDummyReport& report, const std::string& makerName,
                                          const std::string& playerName);

}  // namespace fh
