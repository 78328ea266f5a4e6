/*
 * Checks the game's web server for a newer release and, when the player agrees, downloads and
 * opens an installer. CheckForNewerRelease calls CheckVersionOnline, which fetches the
 * configuration page into the writable folder, reads the latest release from it and swaps it in as
 * the network configuration file. ApplyUpgradePatchOnline then picks the patch or the full
 * installer and fetches it through DownloadFile, which shows a progress window the player can
 * pause or cancel. InstallerIsGenuine compares the file's SHA-256 with the checksum in the stored
 * configuration. Only a matching file reaches the shutdown callback. m_latest carries the checked
 * release from the check to the offer, and m_checking blocks a second check while one runs.
 */
#include "view/UpdateCheck.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>

#include "net/Download.h"
#include "net/ReleaseInfo.h"
#include "net/ServerAddresses.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "view/DownloadProgressWindow.h"

namespace fh {

namespace {

// Shown in the status area for the length of a check, then cleared.
constexpr const char* kCheckingPrompt = "Checking for game updates from Corvanta...";
// Each fetch that arrives gets today's date saved under this key in ISO form, such as 2024-05-01.
constexpr const char* kLastCheckedKey = "VersionLastChecked";
// Where on the maker's web server each thing is.
constexpr const char* kConfigPagePath = "/config.txt";
constexpr const char* kInstallerFolderPath = "/anonftp/";
constexpr const char* kFirewallHelpPath = "/firewall.html";
constexpr const char* kDownloadPagePath = "/download.html";
// The configuration page arrives under this name in the writable folder.
constexpr const char* kFetchedConfigName = "config.download";
// How long the download loop sleeps between looks at a paused window.
constexpr int kPausedPollMs = 20;

// Returns whatever ReadTextFile leaves in a string that starts empty.
std::string FileText(const std::filesystem::path& file) {
  std::string text;
  ReadTextFile(file, text);
  return text;
}

}  // namespace

clsDownloadWrapper::clsDownloadWrapper(Host& host, QWidget* parent, std::string currentVersion,
                                       std::function<void(const std::filesystem::path&)> shutdownToOpen)
    : m_host(host),
      m_parent(parent),
      m_currentVersion(std::move(currentVersion)),
      m_shutdownToOpen(std::move(shutdownToOpen)) {}

// The path is read by ApplyUpgradePatchOnline and InstallerIsGenuine, and written by
// StoreConfigPage.
std::filesystem::path clsDownloadWrapper::ConfigFile() const {
  return m_host.Folders().CommonFilesFolder() / "Images" / kNetworkConfigFile;
}

std::string clsDownloadWrapper::WebAddress(const std::string& path) const {
  // The server is read from settings on every call, so a changed address applies at once. A path
  // such as "/download.html" is appended to it.
  return "http://" + ReadServerAddresses(m_host.Settings()).webServer + path;
}

std::string clsDownloadWrapper::ManualDownloadPage() const { return WebAddress(kDownloadPagePath); }

void clsDownloadWrapper::CheckForNewerRelease(bool shiftHeld) {
  // Shift skips the check. The offer then names m_latest, or the release in the stored
  // configuration.
  if (shiftHeld) {
    ApplyUpgradePatchOnline(false);
    return;
  }
  const double latest = CheckVersionOnline();
  // Zero means the check failed, and the player has already been told.
  if (latest == 0) return;
  const double current = VersionValue(m_currentVersion);
  // With a latest of 1.2 and a current of 1.1, the installer is offered. A lower latest means this
  // is a pre-release.
  if (latest > current) {
    ApplyUpgradePatchOnline(false);
  } else if (latest < current) {
    m_host.ShowMessage(std::string("The most current version of ") + kProgramTitle + " is " + FormatVersion(latest) +
                           ". You have version " + FormatVersion(current) +
                           ", which appears to be an even newer pre-release version.",
                       kButtonsOk, kProgramTitle);
  } else {
    m_host.ShowMessage(std::string("You already have have the most current release of ") + kProgramTitle +
                           ", version " + FormatVersion(latest) + ".",
                       kButtonsOk, kProgramTitle);
  }
}

double clsDownloadWrapper::CheckVersionOnline() {
  // A nested call while a check runs returns 0 without touching state.
  if (m_checking) return 0;
  m_checking = true;
  m_host.SetStatusPrompt(kCheckingPrompt);
  const std::filesystem::path fetched = m_host.Folders().WritableFolder() / kFetchedConfigName;
  std::error_code ec;
  // A leftover copy from an earlier run is removed so it can never be read as fresh. The error
  // code absorbs a missing file.
  std::filesystem::remove(fetched, ec);

  double latest = 0;
  clsDownload download(m_host, ReadServerAddresses(m_host.Settings()));
  if (!download.GetFileFull(fetched, WebAddress(kConfigPagePath), false, -1, true)) {
    const std::string text = std::string(kProgramTitle) +
                             " could not reach its web site.  Please check that you are connected to the "
                             "Internet, that your web browser can open web pages, and that no personal firewall "
                             "keeps " + kProgramTitle + " from going online.\r\n\r\n"
                             "Would you like more information on this?";
    if (m_host.ShowMessage(text, kButtonsYesNo, kProgramTitle) == kAnswerYes)
      m_host.OpenDocument(WebAddress(kFirewallHelpPath));
  } else {
    latest = ReadReleaseInfo(FileText(fetched)).latest;
    // The date is saved whenever the page arrives, even when the page is then rejected.
    m_host.Settings().SaveSetting("", kLastCheckedKey, QDate::currentDate().toString(Qt::ISODate).toStdString());
    // A page that names no release, or did not arrive whole, changes
    // nothing: the configuration kept from before stays.
    if (latest == 0 || !StoreConfigPage(fetched)) {
      latest = 0;
      m_host.ShowMessage(std::string("The versioning and configuration information could not be downloaded from the ") +
                             kProgramTitle + " web site.  Please try again later.",
                         kButtonsOk, kProgramTitle);
    }
  }
  // The fetched copy is removed on every path.
  std::filesystem::remove(fetched, ec);
  m_host.SetStatusPrompt("");
  // After a failure m_latest is 0, so a later offer falls back to the stored configuration.
  m_latest = latest;
  m_checking = false;
  return latest;
}

bool clsDownloadWrapper::StoreConfigPage(const std::filesystem::path& fetched) {
  // A page that fails validation is never stored.
  if (!ReadReleaseInfo(FileText(fetched)).validated) return false;
  const std::filesystem::path config = ConfigFile();
  std::error_code ec;
  std::filesystem::create_directories(config.parent_path(), ec);
  // The page takes the old file's place whole or not at all.
  const std::filesystem::path incoming = config.string() + ".new";
  // The page is copied to "<config>.new" and then renamed over the old file. A failed copy leaves
  // the old configuration in place.
  std::filesystem::copy_file(fetched, incoming, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return false;
  std::filesystem::rename(incoming, config, ec);
  return !ec;
}

void clsDownloadWrapper::ApplyUpgradePatchOnline(bool full, const std::string& gameName) {
  const ReleaseInfo stored = ReadReleaseInfo(FileText(ConfigFile()));
  if (!full) {
    // m_latest is 0 when no check succeeded this session.
    const double latest = m_latest != 0 ? m_latest : stored.latest;
    const std::string question = std::string("Would you like ") + kProgramTitle +
                                 " to autopatch up to the latest official " + FormatVersion(latest) +
                                 " release automatically?";
    if (m_host.ShowMessage(question, kButtonsYesNo, kProgramTitle) != kAnswerYes) return;
    // With minVersionToPatch 1.1 and current 1.0 the full installer is fetched. A caller passing
    // full skips both the question and this test.
    if (stored.minVersionToPatch > VersionValue(m_currentVersion)) full = true;
  }
  const std::string file = InstallerFileName(gameName, full);
  const std::filesystem::path installer = DownloadFile(file, WebAddress(kInstallerFolderPath + file),
                                                       m_host.Folders().WritableFolder() / file);
  // An empty path means the player was already told of the failure. A file that fails the check
  // was deleted and explained.
  if (installer.empty() || !InstallerIsGenuine(installer)) return;
  const std::string ready = std::string(kProgramTitle) + " will now close and open " + installer.string() +
                            " with the program your desktop uses for it.  Do you want to go on?";
  if (m_host.ShowMessage(ready, kButtonsYesNo, kProgramTitle) != kAnswerYes) return;
  if (m_shutdownToOpen) m_shutdownToOpen(installer);
}

bool clsDownloadWrapper::InstallerIsGenuine(const std::filesystem::path& installer) {
  const std::string name = installer.filename().string();
  const std::string published = PublishedChecksum(FileText(ConfigFile()), name);
  QFile file(QString::fromStdString(installer.string()));
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // The hash is false-safe: a file that will not open or read counts as not genuine.
  const bool read = file.open(QIODevice::ReadOnly) && hash.addData(&file);
  file.close();
  // toHex gives lowercase hex, so the published checksum must match it character for character. An
  // empty checksum never passes.
  const bool genuine = read && !published.empty() && hash.result().toHex().toStdString() == published;
  if (genuine) return true;
  std::error_code ec;
  std::filesystem::remove(installer, ec);
  const std::string why = published.empty() ? "the " + std::string(kProgramTitle) +
                                                  " web site gives no checksum to check it against"
                                            : "it does not match the checksum the " + std::string(kProgramTitle) +
                                                  " web site gives for it";
  m_host.ShowMessage("The downloaded " + name + " was not opened because " + why +
                         ".  You can download the game yourself from " + ManualDownloadPage(),
                     kButtonsOk, kProgramTitle);
  return false;
}

std::filesystem::path clsDownloadWrapper::DownloadFile(const std::string& name, const std::string& url,
                                                      const std::filesystem::path& local) {
  clsDownload download(m_host, ReadServerAddresses(m_host.Settings()));
  DownloadProgressWindow window(download, QString::fromStdString(name), m_parent);
  window.setWindowTitle(QStringLiteral("Downloading latest version..."));
  window.show();
  bool whole = false;
  // Each pass asks for the whole file again. A pause leaves the loop to wait, and Continue starts
  // the next pass.
  for (;;) {
    whole = download.GetFileFull(local, url, true, -1, true) && download.TCPDownloadTag() != kTagPaused;
    if (whole || window.Cancelled() || download.TCPDownloadTag() != kTagPaused) break;
    // Paused: the part stays until the player goes on or cancels.
    window.ShowPaused();
    // Events are pumped every 20 ms so the paused window keeps answering until Continue, Cancel or
    // closing it.
    while (!window.ContinueRequested() && !window.Cancelled() && window.isVisible()) {
      m_host.PumpEvents();
      m_host.Sleep(kPausedPollMs);
    }
    // Closing or cancelling the paused window ends the download.
    if (!window.ContinueRequested()) break;
    window.ShowRunning();
  }
  window.hide();
  if (whole) return local;
  // A download left paused is reported as cancelled, not failed.
  const char* outcome = window.Cancelled() || download.TCPDownloadTag() == kTagPaused ? "cancelled" : "failed";
  m_host.ShowMessage("Download of " + name + " " + outcome +
                         ".  You can try again or manually download the full game (or just the update patch) "
                         "from " + ManualDownloadPage(),
                     kButtonsOk, kProgramTitle);
  return {};
}

}  // namespace fh
