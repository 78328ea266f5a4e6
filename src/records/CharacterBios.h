#pragma once
// The characters' biographies in the taunt text file: lines
// "<name>Bio=<digit>, <text>". The digit is the personality whose levels the
// character plays with; it also puts the character into one of three skill
// groups of the player chooser.
#include <array>
#include <string>
#include <vector>

namespace fh {

enum class SkillGroup { Beginner, Intermediate, Expert };
inline constexpr int kSkillGroups = 3;

// The group of a personality number: 0-1 Beginner, 2-4 Intermediate, 5 and
// above Expert.
SkillGroup GroupOfPersonality(int pers);

// The names of the characters with a biography, per group in file order.
using CharacterGroups = std::array<std::vector<std::string>, kSkillGroups>;

// Every line holding "Bio=" (or "Bio =") that is no comment (no ";" before
// it) and has a "," after it lists a character: the name is the trimmed text
// before "Bio", the group comes from the character just before that comma
// (not a digit: 0).
CharacterGroups ListCharacters(const std::string& tauntText);

struct Biography {
  // The personality whose levels the character plays with.
  int personality = 0;
  std::string description;
};

// A biography value "<digit>, <text>": the personality is the first
// character's value (not a digit: 0) and the description everything after
// the first two characters. False for a value shorter than three characters.
bool ParseBiography(const std::string& value, Biography& bio);

}  // namespace fh
