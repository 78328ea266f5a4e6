/*
 * ChooseFile plans the dialog from the FileChooser's memory, shows it, and remembers only a
 * non-empty chosen path.
 */
#include "platform/core/Host.h"

namespace fh {

std::string Host::ChooseFile(bool forSaving, const std::string& filterKey, const std::string& defaultName) {
  const std::string chosen =
      ShowFileDialog(m_fileChooser.Plan(forSaving, filterKey, defaultName, Folders(), Settings()));
  if (!chosen.empty()) m_fileChooser.Remember(filterKey, chosen, Settings());
  return chosen;
}

}  // namespace fh
