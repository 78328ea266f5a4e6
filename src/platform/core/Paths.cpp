/*
 * Picks where per-user files go, and keeps the installation folder's writability until
 * installFolder changes.
 */
#include "platform/core/Paths.h"

#include "platform/core/Files.h"

namespace fh {

std::filesystem::path Paths::WritableFolder() const {
  // Without a per-user folder the installation folder is the only choice, and no probe is made.
  if (userDataFolder.empty()) return installFolder;
  if (installedSystemWide || !InstallFolderWritable()) return userDataFolder;
  return installFolder;
}

std::filesystem::path Paths::CommonFilesFolder() const {
  return WritableFolder() / "Common Files";
}

bool Paths::InstallFolderWritable() const {
  if (m_probes == 0 || m_probedFolder != installFolder) {
    m_probedFolder = installFolder;
    m_probedWritable = IsFolderWritable(installFolder);
    ++m_probes;
  }
  return m_probedWritable;
}

}  // namespace fh
