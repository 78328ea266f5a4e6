/*
 * Maps each Trait to its label and to three level words. The words sit in function-local static
 * arrays, so the references WordsOf returns stay valid for the whole run.
 */
#include "players/TraitWords.h"

namespace fh {
namespace {

using Words = std::array<const char*, kTraitLevels>;

const Words& WordsOf(Trait trait) {
  static const Words kSkill{"Beginner", "Average", "Expert"};
  static const Words kMemory{"Forgetful", "Average", "Card counter"};
  static const Words kPredict{"Near-random", "Average", "Repeatable"};
  static const Words kAggress{"Shy", "Average", "Forceful"};
  switch (trait) {
    case Trait::Skill: return kSkill;
    case Trait::Memory: return kMemory;
    case Trait::Predictability: return kPredict;
    case Trait::Aggressiveness: return kAggress;
  }
  // Reached only for a value outside the enum's four names, such as one made by a cast.
  return kSkill;
}

}  // namespace

std::string TraitLabel(Trait trait) {
  switch (trait) {
    case Trait::Skill: return "Game Skill:";
    case Trait::Memory: return "Memory:";
    case Trait::Predictability: return "Predictability:";
    case Trait::Aggressiveness: return "Aggressiveness:";
  }
  return "";
}

std::string TraitWord(Trait trait, int level) {
  // Levels 0 and 1 index directly; every other level, negative ones included, takes index 2, the
  // highest word.
  const int index = level == 0 || level == 1 ? level : kTraitLevels - 1;
  return WordsOf(trait)[index];
}

}  // namespace fh
