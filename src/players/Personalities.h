#pragma once
// The eight computer personalities as the seat register reads them: their
// names, their four playing levels, and the list of names by which a seat's
// player is recognised as one of them. The computer players' roster (clsBot)
// is built on it and keeps it filled.
#include <array>
#include <string>
#include <vector>

#include "cards/Vocabulary.h"

namespace fh {

class PersonalityTable {
 public:
  static constexpr int kPersonalities = 8;
  // Personality number of a custom entry (written "Custom").
  static constexpr int kCustom = 8;

  // Field access; a read outside 0..7 gives 0 (names: "Custom" for 8,
  // "Unknown" for negative numbers, "" otherwise).
  std::string GetName(int pers) const;
  void SetName(int pers, const std::string& name);
  int GetSkill(int pers) const { return Valid(pers) ? m_pers[pers].skill : 0; }
  void SetSkill(int pers, int value) {
    if (Valid(pers)) m_pers[pers].skill = value;
  }
  int GetMemory(int pers) const { return Valid(pers) ? m_pers[pers].memory : 0; }
  void SetMemory(int pers, int value) {
    if (Valid(pers)) m_pers[pers].memory = value;
  }
  int GetPredict(int pers) const { return Valid(pers) ? m_pers[pers].predict : 0; }
  void SetPredict(int pers, int value) {
    if (Valid(pers)) m_pers[pers].predict = value;
  }
  int GetAggress(int pers) const { return Valid(pers) ? m_pers[pers].aggress : 0; }
  void SetAggress(int pers, int value) {
    if (Valid(pers)) m_pers[pers].aggress = value;
  }

  // Position of the name in the available names modulo 8, or -2.
  int FindPerson(const std::string& name) const;

  static bool Valid(int pers) { return pers >= 0 && pers < kPersonalities; }

 protected:
  struct Personality {
    std::string name;
    int skill = 0;
    int memory = 0;
    int predict = 0;
    int aggress = 0;
  };

  std::array<Personality, kPersonalities> m_pers;
  // The current names, then the skin's and the character plug-ins' names.
  std::vector<std::string> m_availableList;
};

}  // namespace fh
