// The characters' biographies in the taunt text file: who is listed in which
// skill group, and what a biography says.
#include <gtest/gtest.h>

#include "records/CharacterBios.h"

namespace fh {
namespace {

using Names = std::vector<std::string>;

// Only a line with a name right before "Bio=" counts, where a blank before '=' is allowed and a
// comma must follow the value. A semicolon earlier on the line drops it. Digits 0 and 1 land in
// group 0, 3 and 4 in group 1, and 5 in group 2, each group in file order, and a value that is not
// a digit counts as 0.
TEST(CharacterBios, LinesListTheirCharacterInTheGroupOfTheirDigit) {
  const std::string text =
      "HugoBio=4, patient\r\n"
      "; OldBio=1, a comment line\r\n"
      "Ann ; SueBio=0, a semicolon before Bio= hides the line\r\n"
      "Tess Bio =3, the spaced form; a semicolon after the comma\r\n"
      "NoCommaBio=5 no comma\r\n"
      "FennaBio=5, calm\r\n"
      "MavisBio=0, bold\r\n"
      "OdileBio=1, reads\r\n"
      "OddBio=x, not a digit reads as 0\r\n"
      "Hugo0=a taunt, not a biography\r\n";
  const CharacterGroups groups = ListCharacters(text);
  EXPECT_EQ(groups[0], (Names{"Mavis", "Odile", "Odd"}));
  EXPECT_EQ(groups[1], (Names{"Hugo", "Tess"}));
  EXPECT_EQ(groups[2], (Names{"Fenna"}));
}

TEST(CharacterBios, GroupsOfPersonalities) {
  const SkillGroup expected[] = {SkillGroup::Beginner,     SkillGroup::Beginner,     SkillGroup::Intermediate,
                                 SkillGroup::Intermediate, SkillGroup::Intermediate, SkillGroup::Expert,
                                 SkillGroup::Expert,       SkillGroup::Expert,       SkillGroup::Expert};
  for (int pers = 0; pers < 9; ++pers) EXPECT_EQ(GroupOfPersonality(pers), expected[pers]) << pers;
}

// The description is everything after the first comma, including its leading blank. A part before
// the comma that is not a digit gives personality 0, and an empty description makes the parse
// fail.
TEST(CharacterBios, ABiographyGivesThePersonalityAndTheTextAfterDigitAndComma) {
  Biography bio;
  ASSERT_TRUE(ParseBiography("5, calm and patient", bio));
  EXPECT_EQ(bio.personality, 5);
  EXPECT_EQ(bio.description, " calm and patient");
  ASSERT_TRUE(ParseBiography("x,y", bio));
  EXPECT_EQ(bio.personality, 0);
  EXPECT_EQ(bio.description, "y");
  EXPECT_FALSE(ParseBiography("5,", bio));
}

}  // namespace
}  // namespace fh
