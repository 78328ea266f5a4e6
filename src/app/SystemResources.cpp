/*
 * Decides at startup whether the game may run. First it looks at memory, taken from the host and
 * counted in kilobytes. Next it looks for the core table picture in the Common Files folder and
 * then the install folder. Last it makes the per-user folders. Each problem is reported through
 * the host's message box. A low-physical-memory warning is shown once and then remembered in the
 * settings store; the other failures stop the start.
 */
#include "app/SystemResources.h"

#include <filesystem>
#include <system_error>

#include "media/FileSearch.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "platform/qt/QtHost.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// Byte counts are turned into kilobytes by integer division, which drops any remainder.
constexpr std::uint64_t kBytesPerKb = 1024;

// Where the program remembers that the low-memory warning was given.
constexpr const char* kWarnedSection = "Profile";
constexpr const char* kWarnedKey = "LowMemoryWarned";

std::string LowPhysicalWarning() {
  const std::string title = kProgramTitle;
  return "Your system appears to have 32MB of physical RAM or less.  This configuration will not run most "
         "demanding 32-bit Windows programs easily, including " +
         title +
         ".  I highly suggest you consider upgrading to 48 or 64MB of RAM (this should only cost a few "
         "dollars).  You may still try and play " +
         title +
         ", but it may be slow and you may get other memory-related errors.  You will only get this warning "
         "the first time that you play " +
         title + ".";
}

std::string TooLittleFree(std::uint64_t freeKb) {
  const std::string title = kProgramTitle;
  return "Your system only has " + std::to_string(freeKb) + "k of free memory.  " + title +
         " requires a bare minimum of 5000k free memory to run.  Try closing all other programs and switching "
         "to 640x480x16-bit color resolution and then try again.";
}

// The message names the install folder the host reports and the download page passed in.
// exeBaseName is shown with ".exe" added.
std::string NotInstalled(const Host& host, const std::string& exeBaseName, const std::string& downloadPage) {
  const std::string title = kProgramTitle;
  return "FATAL ERROR: " + title + " does not appear to have been installed properly at '" +
         host.Folders().installFolder.string() +
         "'.  Perhaps you installed just the patch without having first install the full game?  Or perhaps you "
         "moved " +
         exeBaseName +
         ".exe by hand or deleted the supporting directories (including Common Files) containing the game "
         "image files?  " +
         title +
         " cannot run without these core image files.  To correct this problem,  you need to reinstall " +
         title + ".  You can download that latest version from " + downloadPage + ".";
}

bool CoreImageFound(const Paths& folders) {
  std::error_code ec;
  // The Common Files folder is searched first, then the install folder. The first place that holds
  // a regular file under Images counts as found.
  for (const fs::path& folder : {folders.CommonFilesFolder(), folders.installFolder}) {
    const fs::path found = FindNoCase(folder, fs::path("Images") / kCoreImage);
    // An empty path from FindNoCase means nothing matched. The error_code keeps a failing status
    // check from throwing; a failure just counts as not found.
    if (!found.empty() && fs::is_regular_file(found, ec)) return true;
  }
  return false;
}

// "Common Files", the skin folder and its face folders, where missing.
void MakeUserFolders(Host& host) {
  const FileSearch search(host);
  // The skin folder comes from a FileSearch built on the host.
  const fs::path skin = search.GetSkinFolder();
  std::error_code ec;
  // Errors go into ec and are ignored, so a folder that cannot be made does not stop the start.
  // create_directories also makes the missing parent folders, such as the skin folder above Faces.
  fs::create_directories(host.Folders().CommonFilesFolder(), ec);
  fs::create_directories(skin / "Faces" / "Happy", ec);
}

}  // namespace

MemoryKb CountMemoryKb(const MemoryFigures& figures) {
  // For example, 33,554,432 bytes of physical memory count as 32,768 KB. That is at most
  // kLowPhysicalKb (33000), so it triggers the warning. Free memory adds the available page file
  // to the available physical memory.
  return {figures.totalPhysical / kBytesPerKb, (figures.availablePageFile + figures.availablePhysical) / kBytesPerKb};
}

bool CheckSystemResources(Host& host, const std::string& exeBaseName) {
  SettingsStore& settings = host.Settings();
  // Zero figures mean the system did not say: nothing is checked then.
  const MemoryKb memory = CountMemoryKb(host.Memory());
  // The warning is shown only if both figures are known and the setting has not yet been saved as
  // "Y". It comes before the free-memory check, so a machine can get the warning and then still be
  // stopped.
  if (memory.physical > 0 && memory.physical <= kLowPhysicalKb && memory.free > 0 &&
      settings.GetSetting(kWarnedSection, kWarnedKey) != "Y") {
    host.ShowMessage(LowPhysicalWarning(), kButtonsOk, "");
    settings.SaveSetting(kWarnedSection, kWarnedKey, "Y");
  }
  // For example, 4,999 KB free stops the start, while 5,000 KB passes.
  if (memory.free > 0 && memory.free < kLeastFreeKb) {
    host.ShowMessage(TooLittleFree(memory.free), kButtonsOk, "");
    return false;
  }
  if (!CoreImageFound(host.Folders())) {
    // The download page comes from the settings' application root, falling back to the built-in
    // page.
    const std::string page = settings.GetSetting("", "DownloadPage", kDefaultDownloadPage);
    host.ShowMessage(NotInstalled(host, exeBaseName, page), kButtonsOk,
                     std::string(kProgramTitle) + " missing ..\\Common Files\\Images\\" + kCoreImage);
    return false;
  }
  // The folders are made only after every check has passed.
  MakeUserFolders(host);
  return true;
}

}  // namespace fh
