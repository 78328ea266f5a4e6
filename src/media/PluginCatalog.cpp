/*
 * Fetches what the add-on server offers for the plug-in manager: the plug-in, music and skin
 * listings, and single files such as descriptors, previews and packages. GetAvailablePlugins and
 * GetAvailableSkins go through FetchListing, which downloads "listing.txt" into the local root,
 * reads it and deletes it, and they keep the parsed text in members. Every transfer runs through
 * DownloadPluginFile, which holds at most one clsDownload in m_download; Downloading and
 * CancelDownload read that member, and CancelDownload sets m_cancelled so the failed transfer is
 * reported as cancelled.
 */
#include "media/PluginCatalog.h"

#include <QUrl>
#include <system_error>

#include "media/BusyCursor.h"
#include "media/FileSearch.h"
#include "media/PluginListing.h"
#include "net/Download.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"

namespace fh {

namespace fs = std::filesystem;

namespace {
std::string ReadListing(const fs::path& file) {
  std::string text;
  ReadTextFile(file, text);
  return text;
}
}  // namespace

PluginCatalog::PluginCatalog(Host& host, FileSearch& search)
    : m_host(host), m_search(search), m_servers(ReadServerAddresses(host.Settings())) {}

PluginCatalog::~PluginCatalog() = default;

std::string PluginCatalog::PluginsAddress() const { return "http://" + m_servers.addinServer + "/plugins"; }

std::string PluginCatalog::SkinsAddress() const { return "http://" + m_servers.addinServer + "/skins"; }

std::string PluginCatalog::GetAvailablePlugins(bool music) {
  // The listing is fetched only while both strings are empty. A listing with only music items (say
  // "Music - Jazz") fills m_music alone and is not fetched again; a listing that yields nothing
  // leaves both empty, so the next call fetches again.
  if (m_plugins.empty() && m_music.empty()) {
    const ServerListing listing = SplitPluginListing(FetchListing(m_search.PluginsRoot()));
    m_plugins = listing.plugins;
    m_music = listing.music;
  }
  return music ? m_music : m_plugins;
}

std::string PluginCatalog::GetAvailableSkins() {
  // Same caching as the plug-in listings: an empty result is fetched again on the next call.
  if (m_skins.empty()) m_skins = SkinListing(FetchListing(m_search.SkinsRoot()));
  return m_skins;
}

std::string PluginCatalog::FetchListing(const fs::path& root) {
  // The listing is downloaded into the root it describes, which also picks the server folder in
  // DownloadPluginFile.
  const fs::path file = root / kListingFile;
  if (!DownloadPluginFile(file)) return "";
  const std::string text = ReadListing(file);
  std::error_code ec;
  // The file is removed after reading, so it never shows up as a local item.
  fs::remove(file, ec);
  return text;
}

bool PluginCatalog::DownloadPluginFile(const fs::path& local) {
  std::error_code ec;
  // A descriptor, preview or package already on disk is reused without contacting the server; the
  // listing never is, because its name is excluded.
  if (local.filename() != kListingFile && fs::exists(local, ec)) return true;
  // A second request while a transfer is held fails at once, with no message.
  if (m_download) return false;  // one transfer at a time

  BusyCursor busy;
  // Only a file directly in the skins root is fetched from the skins folder; every other path uses
  // the plug-ins folder.
  const std::string base = local.parent_path() == m_search.SkinsRoot() ? SkinsAddress() : PluginsAddress();
  const std::string name = local.filename().string();
  // The file name is percent-encoded, so "Art - Cats.zip" is requested as "Art%20-%20Cats.zip".
  const std::string url = base + "/" + QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString();
  fs::create_directories(local.parent_path(), ec);

  // Cleared before each transfer, since only CancelDownload sets it.
  m_cancelled = false;
  m_download = std::make_unique<clsDownload>(m_host, m_servers);
  m_download->SetDisplay(m_progress);
  if (m_progress) m_progress->DownloadStarting();
  const bool arrived = m_download->GetFileFull(local, url, false, -1, false);
  if (!arrived) {
    // The busy cursor goes before any message box is shown.
    busy.Release();
    // A cancel message is shown every time; other failures are reported only the first time,
    // because the counter is incremented and not reset in this file.
    if (m_cancelled) {
      // A cancelled transfer is not resumed: its part goes.
      fs::remove(clsDownload::PartialFile(local), ec);
      m_host.ShowMessage("Download of " + name + " cancelled.", kButtonsOk, "");
    } else if (m_failureMessages++ == 0)
      m_host.ShowMessage("Unable to download " + base + "/" + name + ".  Please check your Internet connection.",
                         kButtonsOk, "");
  }
  // Reset on every path, so Downloading and Busy turn false again.
  m_download.reset();
  if (m_progress) m_progress->DownloadEnded();
  // Success needs both the transfer's result and the file on disk.
  return arrived && fs::exists(local, ec);
}

void PluginCatalog::CancelDownload() {
  // With no transfer running, there is nothing to cancel.
  if (!m_download) return;
  m_cancelled = true;
  m_download->Cancel();
}

}  // namespace fh
