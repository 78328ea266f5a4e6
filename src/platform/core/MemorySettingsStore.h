#pragma once
// A settings store kept in memory: used by tests, the simulation tool and any
// run that must not touch the user's real settings.
#include <map>

#include "platform/core/SettingsStore.h"

namespace fh {

class MemorySettingsStore : public SettingsStore {
 public:
  std::string GetSetting(const std::string& section, const std::string& key,
                         const std::string& defaultValue = "") const override;
  void SaveSetting(const std::string& section, const std::string& key,
                   const std::string& value) override;
  bool HasSetting(const std::string& section, const std::string& key) const override;
  void DeleteSetting(const std::string& section, const std::string& key) override;
  void DeleteSection(const std::string& section) override;
  std::vector<std::pair<std::string, std::string>> GetAllSettings(
      const std::string& section) const override;
  std::vector<std::string> GetSections() const override;

 private:
  struct Section {
    std::string name;  // as first written
    std::vector<std::pair<std::string, std::string>> keys;
  };
  // Keyed by the lower-case section name.
  std::map<std::string, Section> m_sections;
};

}  // namespace fh
