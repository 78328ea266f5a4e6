/*
 * Reads the three server settings, each trimmed, and tells whether a host is one of the maker's by
 * comparing it, letter case aside, with each listed host.
 */
#include "net/ServerAddresses.h"

#include <algorithm>

#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"

namespace fh {

bool ServerAddresses::IsMakerHost(const std::string& host) const {
  return std::any_of(makerHosts.begin(), makerHosts.end(),
                     [&](const std::string& maker) { return EqualsNoCase(maker, host); });
}

ServerAddresses ReadServerAddresses(const SettingsStore& settings) {
  ServerAddresses servers;
  servers.webServer = Trim(settings.GetSetting(kServerSection, kWebServerKey, kDefaultWebServer));
  servers.addinServer = Trim(settings.GetSetting(kServerSection, kAddinServerKey, kDefaultAddinServer));
  // Each host is trimmed and blanks are dropped, so "a, ,b," gives two hosts; a host listed twice
  // is kept twice.
  for (const std::string& host : Split(settings.GetSetting(kServerSection, kMakerHostsKey, kDefaultMakerHosts), ','))
    if (!Trim(host).empty()) servers.makerHosts.push_back(Trim(host));
  return servers;
}

}  // namespace fh
