#pragma once
// The words in which a personality's four levels are shown and chosen:
// level 0, 1, and 2 or above.
#include <array>
#include <string>

namespace fh {

enum class Trait { Skill, Memory, Predictability, Aggressiveness };
inline constexpr std::array<Trait, 4> kTraits{Trait::Skill, Trait::Memory, Trait::Predictability,
                                              Trait::Aggressiveness};
// The levels a trait takes: 0, 1 and 2.
inline constexpr int kTraitLevels = 3;

// The label of the trait ("Game Skill:", "Memory:", ...).
std::string TraitLabel(Trait trait);
// The word for a level: 0, 1, and any other level as the highest.
std::string TraitWord(Trait trait, int level);

}  // namespace fh
