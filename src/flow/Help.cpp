/*
 * Maps each help topic to an HTML page under the install folder's Help directory and hands that
 * page's path to the host to open.
 */
#include "flow/Help.h"

#include "platform/core/Host.h"
#include "platform/core/Paths.h"

namespace fh {
namespace {

constexpr const char* kHelpFolder = "Help";

const char* PageName(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::Rules: return "rules.html";
    case HelpTopic::Customizing: return "customizing.html";
    case HelpTopic::Start: break;
  }
  // Start, and any value outside the listed cases, falls back to the index page.
  return "index.html";
}

}  // namespace

std::filesystem::path HelpPage(const Paths& folders, HelpTopic topic) {
  return folders.installFolder / kHelpFolder / PageName(topic);
}

void OpenHelp(Host& host, HelpTopic topic) { host.OpenDocument(HelpPage(host.Folders(), topic).string()); }

}  // namespace fh
