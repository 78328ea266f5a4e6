/*
 * Turns the taunt text's biography lines into names grouped by skill, and splits one biography
 * value into a personality and a description. Both read the personality from a single character
 * through DigitValue, so only the digits 0 to 9 count.
 */
#include "records/CharacterBios.h"

#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr const char* kBioMark = "Bio=";
constexpr const char* kBioMarkSpaced = "Bio =";
constexpr int kFirstIntermediate = 2;
constexpr int kFirstExpert = 5;
// "<digit>, " before the description.
constexpr size_t kBioPrefix = 2;
constexpr size_t kShortestBio = 3;

// Any non-digit reads as 0, so a damaged digit puts the character in the Beginner group.
int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

SkillGroup GroupOfPersonality(int pers) {
  if (pers >= kFirstExpert) return SkillGroup::Expert;
  if (pers >= kFirstIntermediate) return SkillGroup::Intermediate;
  return SkillGroup::Beginner;
}

CharacterGroups ListCharacters(const std::string& tauntText) {
  CharacterGroups groups;
  for (std::string line : Split(tauntText, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t at = line.find(kBioMark);
    if (at == std::string::npos) at = line.find(kBioMarkSpaced);
    if (at == std::string::npos) continue;
    // A ";" anywhere before the mark makes the line a comment.
    if (line.substr(0, at).find(';') != std::string::npos) continue;
    const size_t comma = line.find(',', at);
    if (comma == std::string::npos) continue;
    // Reads the character just before the first comma after the mark: "AnnBio=7, Plays hard" gives
    // 7, which is Expert, under the name "Ann".
    const SkillGroup group = GroupOfPersonality(DigitValue(line[comma - 1]));
    groups[static_cast<size_t>(group)].push_back(Trim(line.substr(0, at)));
  }
  return groups;
}

bool ParseBiography(const std::string& value, Biography& bio) {
  if (value.size() < kShortestBio) return false;
  bio.personality = DigitValue(value[0]);
  // The digit and the character after it are skipped, so the blank after the comma stays in the
  // description: "7, text" gives " text".
  bio.description = value.substr(kBioPrefix);
  return true;
}

}  // namespace fh
