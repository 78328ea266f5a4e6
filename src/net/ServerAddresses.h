#pragma once
// The servers downloads talk to, kept in the settings store so that a
// deployment can point the program elsewhere. Missing values read as the
// defaults below.
#include <string>
#include <vector>

namespace fh {

class SettingsStore;

inline constexpr const char* kServerSection = "Servers";
// The maker's web server: the network configuration page, the installers,
// the monthly banner.
inline constexpr const char* kWebServerKey = "WebServer";
inline constexpr const char* kDefaultWebServer = "www.fivehundred.example.org";
// The add-on server of the plug-in manager, "<host>[:<port>]", used when the
// network configuration names none.
inline constexpr const char* kAddinServerKey = "AddinServer";
inline constexpr const char* kDefaultAddinServer = "addons.fivehundred.example.org:80";
// The hosts that are the maker's own (requests to them carry the program's
// user agent), separated by ",".
inline constexpr const char* kMakerHostsKey = "MakerHosts";
inline constexpr const char* kDefaultMakerHosts = "www.fivehundred.example.org,addons.fivehundred.example.org";

struct ServerAddresses {
  std::string webServer;
  std::string addinServer;
  std::vector<std::string> makerHosts;

  // Whether `host` (any letter case) is one of the maker's.
  bool IsMakerHost(const std::string& host) const;
};

ServerAddresses ReadServerAddresses(const SettingsStore& settings);

}  // namespace fh
