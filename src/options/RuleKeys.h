#pragma once
// The option keys of the game and scoring rules: the score card's rule
// switches, the contract's joker suit, and which seats play.
namespace fh {

class clsOpts;
class clsScorecard;
class clsTrickcard;
class clsPlayer;

void RegisterRuleKeys(clsOpts& opts, clsScorecard& scorecard, clsTrickcard& contract, clsPlayer& seats);

}  // namespace fh
