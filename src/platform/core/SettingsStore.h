#pragma once
// The per-user settings store: text values by section and key.
// Section names compare without regard to case ("Player options" and
// "Player Options" are one section). The program keeps its own settings under
// the application name "Tarvo500"; the empty section is the application root.
#include <string>
#include <utility>
#include <vector>

namespace fh {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::string GetSetting(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = "") const = 0;
  virtual void SaveSetting(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  virtual bool HasSetting(const std::string& section, const std::string& key) const = 0;
  virtual void DeleteSetting(const std::string& section, const std::string& key) = 0;
  virtual void DeleteSection(const std::string& section) = 0;
  // All keys of a section with their values, in the order the store keeps them.
  virtual std::vector<std::pair<std::string, std::string>> GetAllSettings(
      const std::string& section) const = 0;
  virtual std::vector<std::string> GetSections() const = 0;
  // Writes what was changed since the last time to where the store keeps it.
  // A store that keeps a file writes it once per step of work (the host's
  // event pump, a startup step, the end of the program), not once per key;
  // a caller that must have a value on disk before a risky step flushes.
  virtual void Flush() {}
};

}  // namespace fh
