#pragma once
// What the add-on server offers: its two folders ("/plugins" and "/skins" on
// the server the settings name), their listings (fetched once per opening of
// the manager and kept while not empty), and the fetching of one file of the
// manager (listing, descriptor, preview or package) with progress.
//
// No network ends a fetch quickly with one message per opening; the
// installed items work on without it.
#include <filesystem>
#include <memory>
#include <string>

#include "net/DownloadDisplay.h"
#include "net/ServerAddresses.h"

namespace fh {

class FileSearch;
class Host;
class clsDownload;

// The manager's progress display: shown while a file arrives.
class PluginProgress : public DownloadDisplay {
 public:
  // The display appears with "Download status: Connecting..." and 0%.
  virtual void DownloadStarting() = 0;
  virtual void DownloadEnded() = 0;
  int TimeoutMs() const override { return kPluginManagerTimeoutMs; }
};

inline constexpr const char* kListingFile = "listing.txt";

class PluginCatalog {
 public:
  PluginCatalog(Host& host, FileSearch& search);
  ~PluginCatalog();
  PluginCatalog(const PluginCatalog&) = delete;
  PluginCatalog& operator=(const PluginCatalog&) = delete;

  // "http://<add-on server>/plugins" and ".../skins".
  std::string PluginsAddress() const;
  std::string SkinsAddress() const;

  // The server's items, comma-terminated; "" when the listing could not be
  // fetched.
  std::string GetAvailablePlugins(bool music);
  std::string GetAvailableSkins();

  // Fetches the file `local` of the skins or plug-ins root from the server's
  // folder of the same kind; true when it is there (a listing is always
  // fetched again).
  bool DownloadPluginFile(const std::filesystem::path& local);

  bool Downloading() const { return m_download != nullptr; }
  // The window closed during a fetch: the transfer ends as cancelled.
  void CancelDownload();
  void SetProgress(PluginProgress* progress) { m_progress = progress; }

 private:
  std::string FetchListing(const std::filesystem::path& root);

  Host& m_host;
  FileSearch& m_search;
  ServerAddresses m_servers;
  PluginProgress* m_progress = nullptr;
  std::unique_ptr<clsDownload> m_download;
  bool m_cancelled = false;
  int m_failureMessages = 0;
  std::string m_plugins;
  std::string m_music;
  std::string m_skins;
};

}  // namespace fh
