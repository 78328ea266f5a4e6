#include "platform/core/Paths.h"

#include "platform/core/Files.h"

namespace fh {

std::filesystem::path Paths::WritableFolder() const {
  if (userDataFolder.empty() || IsFolderWritable(installFolder)) return installFolder;
  return userDataFolder;
}

std::filesystem::path Paths::CommonFilesFolder() const {
  return WritableFolder() / "Common Files";
}

}  // namespace fh
