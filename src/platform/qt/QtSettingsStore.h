#pragma once
// The per-user settings store on QSettings: an INI file in the XDG config
// folder ("Tarvo500/Tarvo500.ini"). A section name is matched to an existing
// group without regard to case, so "Player options" and "Player Options"
// reach the same group; the empty section is the file's root. Changes are
// kept in memory until Flush (or the end of the store) writes the file.
#include <QSettings>
#include <filesystem>
#include <memory>

#include "platform/core/SettingsStore.h"

namespace fh {

class QtSettingsStore : public SettingsStore {
 public:
  // The user's own settings file, in the XDG config folder.
  static std::filesystem::path UserFile();

  explicit QtSettingsStore(const std::filesystem::path& file);
  ~QtSettingsStore() override;
  QtSettingsStore(const QtSettingsStore&) = delete;
  QtSettingsStore& operator=(const QtSettingsStore&) = delete;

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
  void Flush() override;

  std::filesystem::path FileName() const;
  // How many times the file was written.
  int WriteCount() const { return m_writes; }

 private:
  // The full QSettings key of `key` in `section`, using the spelling of an
  // existing group that matches the section without regard to case.
  QString FullKey(const std::string& section, const std::string& key) const;
  QString GroupName(const std::string& section) const;

  void MarkChanged() { m_changed = true; }

  // Keeps QSettings from writing on its own whenever events are processed:
  // Flush is the one place the file is written.
  std::unique_ptr<QObject> m_holdUpdates;
  std::unique_ptr<QSettings> m_settings;
  bool m_changed = false;
  int m_writes = 0;
};

}  // namespace fh
