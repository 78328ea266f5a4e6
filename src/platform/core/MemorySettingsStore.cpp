/*
 * Keeps settings in a map of sections keyed by the lower-cased name, so section lookups ignore
 * case, while keys inside a section are compared exactly and kept in insertion order. Each section
 * also keeps the spelling it was first saved with, and GetSections reports that spelling.
 */
#include "platform/core/MemorySettingsStore.h"

#include "platform/core/TextUtil.h"

namespace fh {

std::string MemorySettingsStore::GetSetting(const std::string& section, const std::string& key,
                                            const std::string& defaultValue) const {
  auto it = m_sections.find(ToLower(section));
  if (it == m_sections.end()) return defaultValue;
  for (const auto& [k, v] : it->second.keys)
    if (k == key) return v;
  return defaultValue;
}

void MemorySettingsStore::SaveSetting(const std::string& section, const std::string& key,
                                      const std::string& value) {
  Section& s = m_sections[ToLower(section)];
  // A later save under "OPTIONS" after "Options" reuses the same section but keeps the name
  // "Options".
  if (s.name.empty()) s.name = section;
  for (auto& [k, v] : s.keys) {
    if (k == key) {
      v = value;
      return;
    }
  }
  // A new key goes at the end, so GetAllSettings returns keys in first-saved order.
  s.keys.emplace_back(key, value);
}

bool MemorySettingsStore::HasSetting(const std::string& section, const std::string& key) const {
  auto it = m_sections.find(ToLower(section));
  if (it == m_sections.end()) return false;
  for (const auto& kv : it->second.keys)
    if (kv.first == key) return true;
  return false;
}

void MemorySettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
  auto it = m_sections.find(ToLower(section));
  if (it == m_sections.end()) return;
  auto& keys = it->second.keys;
  std::erase_if(keys, [&](const auto& kv) { return kv.first == key; });
  // A section left with no keys is dropped, so it no longer appears in GetSections.
  if (keys.empty()) m_sections.erase(it);
}

void MemorySettingsStore::DeleteSection(const std::string& section) {
  m_sections.erase(ToLower(section));
}

std::vector<std::pair<std::string, std::string>> MemorySettingsStore::GetAllSettings(
    const std::string& section) const {
  auto it = m_sections.find(ToLower(section));
  if (it == m_sections.end()) return {};
  return it->second.keys;
}

std::vector<std::string> MemorySettingsStore::GetSections() const {
  std::vector<std::string> names;
  for (const auto& [lower, s] : m_sections) names.push_back(s.name);
  return names;
}

}  // namespace fh
