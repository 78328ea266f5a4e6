/*
 * Name access and name lookup for the personality table; reads and writes outside 0..7 change
 * nothing and give the fallbacks in GetName.
 */
#include "players/Personalities.h"

namespace fh {

std::string PersonalityTable::GetName(int pers) const {
  if (Valid(pers)) return m_pers[pers].name;
  if (pers == kCustom) return "Custom";
  if (pers < 0) return "Unknown";
  return "";
}

void PersonalityTable::SetName(int pers, const std::string& name) {
  if (Valid(pers)) m_pers[pers].name = name;
}

int PersonalityTable::FindPerson(const std::string& name) const {
  if (name.empty()) return kNone;
  for (size_t i = 0; i < m_availableList.size(); ++i)
    if (m_availableList[i] == name) return static_cast<int>(i) % kPersonalities;
  return kNone;
}

}  // namespace fh
