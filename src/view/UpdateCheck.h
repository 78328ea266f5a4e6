#pragma once
// "Check for a newer release": the maker's configuration page is fetched
// and kept as the network configuration file, the latest release it names
// is compared with this program's version, and a newer release is offered
// as an installer download.
//
// A downloaded installer is opened (with the desktop's handler for its file
// type, as the program closes) only when the configuration page gives its
// SHA-256, the file matches it, and the player agrees.
#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace fh {

class Host;

inline constexpr const char* kDefaultGameName = "Five Hundred";

class clsDownloadWrapper {
 public:
  // `currentVersion` is this program's release ("1.0"); `shutdownToOpen`
  // ends the program and then opens the file it is given.
  clsDownloadWrapper(Host& host, QWidget* parent, std::string currentVersion,
                     std::function<void(const std::filesystem::path&)> shutdownToOpen);

  // The command. With Shift held the installer is offered without a check.
  void CheckForNewerRelease(bool shiftHeld);

  // The latest release the configuration page names; 0 when the check
  // failed (the player has been told why). Not re-entrant: a call while one
  // runs gives 0.
  double CheckVersionOnline();
  // Asks, downloads the patch (or the full installer when this version is
  // too old to patch, or `full`), checks it and closes the program to open it.
  void ApplyUpgradePatchOnline(bool full, const std::string& gameName = kDefaultGameName);
  // Fetches `url` into `local` with a progress window; the file when it
  // arrived whole, otherwise empty (the player has been told).
  std::filesystem::path DownloadFile(const std::string& name, const std::string& url,
                                     const std::filesystem::path& local);

  // Where the configuration page is kept between runs.
  std::filesystem::path ConfigFile() const;

 private:
  std::string WebAddress(const std::string& path) const;
  std::string ManualDownloadPage() const;
  bool StoreConfigPage(const std::filesystem::path& fetched);
  bool InstallerIsGenuine(const std::filesystem::path& installer);

  Host& m_host;
  QWidget* m_parent;
  std::string m_currentVersion;
  std::function<void(const std::filesystem::path&)> m_shutdownToOpen;
  bool m_checking = false;
  double m_latest = 0;
};

}  // namespace fh
