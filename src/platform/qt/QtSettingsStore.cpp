#include "platform/qt/QtSettingsStore.h"

#include <QStringList>

namespace fh {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// A value written by hand with unquoted commas reads back as a list.
std::string ValueText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(",").toStdString();
  return value.toString().toStdString();
}
}  // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             "Tarvo500", "Tarvo500")) {}

QtSettingsStore::QtSettingsStore(const std::filesystem::path& file)
    : m_settings(std::make_unique<QSettings>(QString::fromStdString(file.string()),
                                             QSettings::IniFormat)) {}

std::filesystem::path QtSettingsStore::FileName() const {
  return m_settings->fileName().toStdString();
}

QString QtSettingsStore::GroupName(const std::string& section) const {
  const QString wanted = Q(section);
  if (wanted.isEmpty()) return {};
  for (const QString& group : m_settings->childGroups())
    if (group.compare(wanted, Qt::CaseInsensitive) == 0) return group;
  return wanted;
}

QString QtSettingsStore::FullKey(const std::string& section, const std::string& key) const {
  const QString group = GroupName(section);
  return group.isEmpty() ? Q(key) : group + "/" + Q(key);
}

std::string QtSettingsStore::GetSetting(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) const {
  const QVariant value = m_settings->value(FullKey(section, key));
  return value.isValid() ? ValueText(value) : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& section, const std::string& key,
                                  const std::string& value) {
  m_settings->setValue(FullKey(section, key), Q(value));
  // Written at once: a later crash must not lose it (the startup-sound and
  // picture-loading guards rely on that).
  m_settings->sync();
}

bool QtSettingsStore::HasSetting(const std::string& section, const std::string& key) const {
  return m_settings->contains(FullKey(section, key));
}

void QtSettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
  m_settings->remove(FullKey(section, key));
  m_settings->sync();
}

void QtSettingsStore::DeleteSection(const std::string& section) {
  const QString group = GroupName(section);
  if (group.isEmpty()) {
    // The root section: its own keys only, not the other sections.
    for (const QString& key : m_settings->childKeys()) m_settings->remove(key);
  } else {
    m_settings->remove(group);
  }
  m_settings->sync();
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::GetAllSettings(
    const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> result;
  const QString group = GroupName(section);
  if (!group.isEmpty()) m_settings->beginGroup(group);
  for (const QString& key : m_settings->childKeys())
    result.emplace_back(key.toStdString(), ValueText(m_settings->value(key)));
  if (!group.isEmpty()) m_settings->endGroup();
  return result;
}

std::vector<std::string> QtSettingsStore::GetSections() const {
  std::vector<std::string> names;
  for (const QString& group : m_settings->childGroups()) names.push_back(group.toStdString());
  return names;
}

}  // namespace fh
