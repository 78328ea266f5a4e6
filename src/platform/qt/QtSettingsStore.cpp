/*
 * Implements the settings store on an INI-format QSettings file. Writes are held back: an event
 * filter drops the update requests through which QSettings would write on its own, so the file is
 * written only in Flush and only when something changed. Sections map to top-level groups found
 * without regard to case, and an empty section means the root keys. Every read and write builds
 * its key through GroupName, so a section's existing spelling in the file is reused.
 */
#include "platform/qt/QtSettingsStore.h"

#include <QEvent>
#include <QStandardPaths>
#include <QStringList>

namespace fh {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

class HoldUpdateRequests : public QObject {
 public:
  // Returning true swallows QEvent::UpdateRequest, the event QSettings posts to itself to write
  // pending changes; all other events pass.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// A value written by hand with unquoted commas reads back as a list.
std::string ValueText(const QVariant& value) {
  // A hand-written value such as "1,2" comes back as a list; joining it again gives "1,2", the
  // text that was written.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(",").toStdString();
  return value.toString().toStdString();
}
}  // namespace

std::filesystem::path QtSettingsStore::UserFile() {
  const std::filesystem::path config =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
  // The per-user file sits in the generic config folder, under a folder and file both named after
  // the application.
  return config / "Tarvo500" / "Tarvo500.ini";
}

QtSettingsStore::QtSettingsStore(const std::filesystem::path& file)
    : m_holdUpdates(std::make_unique<HoldUpdateRequests>()),
      m_settings(std::make_unique<QSettings>(QString::fromStdString(file.string()),
                                             QSettings::IniFormat)) {
  // Installed once at construction so that no change made later can trigger a write before Flush.
  m_settings->installEventFilter(m_holdUpdates.get());
}

QtSettingsStore::~QtSettingsStore() { Flush(); }

void QtSettingsStore::Flush() {
  // Nothing changed since the last write, so the file is not touched; m_changed is cleared only
  // here, after the write.
  if (!m_changed) return;
  m_settings->sync();
  m_changed = false;
  // Counts the writes actually made.
  ++m_writes;
}

std::filesystem::path QtSettingsStore::FileName() const {
  return m_settings->fileName().toStdString();
}

QString QtSettingsStore::GroupName(const std::string& section) const {
  const QString wanted = Q(section);
  // The empty section is the root, where keys go without a group.
  if (wanted.isEmpty()) return {};
  for (const QString& group : m_settings->childGroups())
    if (group.compare(wanted, Qt::CaseInsensitive) == 0) return group;
  // A section not yet in the file keeps the caller's spelling and creates that group.
  return wanted;
}

QString QtSettingsStore::FullKey(const std::string& section, const std::string& key) const {
  const QString group = GroupName(section);
  // E.g. "Player Options/Speed", or just "Speed" at the root.
  return group.isEmpty() ? Q(key) : group + "/" + Q(key);
}

std::string QtSettingsStore::GetSetting(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) const {
  const QVariant value = m_settings->value(FullKey(section, key));
  // A key that is absent gives an invalid variant, and then the caller's default.
  return value.isValid() ? ValueText(value) : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& section, const std::string& key,
                                  const std::string& value) {
  m_settings->setValue(FullKey(section, key), Q(value));
  MarkChanged();
}

bool QtSettingsStore::HasSetting(const std::string& section, const std::string& key) const {
  return m_settings->contains(FullKey(section, key));
}

void QtSettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
  m_settings->remove(FullKey(section, key));
  MarkChanged();
}

void QtSettingsStore::DeleteSection(const std::string& section) {
  const QString group = GroupName(section);
  if (group.isEmpty()) {
    // The root section: its own keys only, not the other sections.
    for (const QString& key : m_settings->childKeys()) m_settings->remove(key);
  } else {
    m_settings->remove(group);
  }
  MarkChanged();
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::GetAllSettings(
    const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> result;
  const QString group = GroupName(section);
  // beginGroup is allowed here because the QSettings is held through a pointer; the group must be
  // ended before returning, since every other call expects the root to be current.
  if (!group.isEmpty()) m_settings->beginGroup(group);
  // At the root, childKeys lists only ungrouped keys, so no section's keys mix in.
  for (const QString& key : m_settings->childKeys())
    result.emplace_back(key.toStdString(), ValueText(m_settings->value(key)));
  if (!group.isEmpty()) m_settings->endGroup();
  return result;
}

std::vector<std::string> QtSettingsStore::GetSections() const {
  std::vector<std::string> names;
  // Names come back with the spelling stored in the file, not lower-cased.
  for (const QString& group : m_settings->childGroups()) names.push_back(group.toStdString());
  return names;
}

}  // namespace fh
