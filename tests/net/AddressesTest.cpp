// Download addresses, the local names taken from them, the server settings
// and the progress figure.
#include <gtest/gtest.h>

#include "net/DownloadDisplay.h"
#include "net/DownloadUrl.h"
#include "net/ServerAddresses.h"
#include "platform/core/MemorySettingsStore.h"

namespace fh {
namespace {

using Scheme = DownloadUrl::Scheme;

TEST(DownloadUrls, PartsOfGoodAddresses) {
  const struct {
    const char* url;
    Scheme scheme;
    const char* host;
    int port;
    const char* path;
    const char* user;
    const char* password;
  } cases[] = {
      {"http://example.org/a/b.zip", Scheme::kHttp, "example.org", 80, "/a/b.zip", "", ""},
      {"HTTP://example.org:8080/a?x=1", Scheme::kHttp, "example.org", 8080, "/a?x=1", "", ""},
      {"http://example.org", Scheme::kHttp, "example.org", 80, "/", "", ""},
      {"ftp://files.example.org/pub/f.zip", Scheme::kFtp, "files.example.org", 21, "pub/f.zip", "", ""},
      {"ftp://me:pa:ss@127.0.0.1:2121/f.zip", Scheme::kFtp, "127.0.0.1", 2121, "f.zip", "me", "pa:ss"},
      {"ftp://host/My File.zip", Scheme::kFtp, "host", 21, "My File.zip", "", ""},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseDownloadUrl(c.url);
    ASSERT_TRUE(parsed) << c.url;
    EXPECT_EQ(parsed->scheme, c.scheme) << c.url;
    EXPECT_EQ(parsed->host, c.host) << c.url;
    EXPECT_EQ(parsed->port, c.port) << c.url;
    EXPECT_EQ(parsed->path, c.path) << c.url;
    EXPECT_EQ(parsed->user, c.user) << c.url;
    EXPECT_EQ(parsed->password, c.password) << c.url;
  }
}

TEST(DownloadUrls, RefusedAddresses) {
  for (const char* bad : {"", "file:///etc/passwd", "https://example.org/", "gopher://x/", "http://", "http:///a",
                          "http://host:0/", "http://host:99999/", "http://host:8x/", "http://ho st/",
                          "http://host/a b", "http://host/a\r\nX-Evil: 1", "ftp://host/", "ftp://@host/f",
                          "ftp://host/f\nDELE f"})
    EXPECT_FALSE(ParseDownloadUrl(bad)) << bad;
}

TEST(DownloadUrls, ServerPrefixNamesOnlyAnUnusualPort) {
  EXPECT_EQ(ServerPrefix(*ParseDownloadUrl("http://h/x")), "http://h");
  EXPECT_EQ(ServerPrefix(*ParseDownloadUrl("http://h:8080/x")), "http://h:8080");
}

TEST(DownloadUrls, LocalNamesStayInTheirFolder) {
  const std::filesystem::path folder = "/tmp/target";
  EXPECT_EQ(LocalFileForUrl(folder, "http://h/skins/Skin%20-%20Ocean.zip?from=VX"), folder / "Skin - Ocean.zip");
  EXPECT_EQ(LocalFileForUrl(folder, "listing.txt"), folder / "listing.txt");
  for (const char* bad : {"http://h/", "http://h/..", "http://h/%2e%2e", "http://h/a%2f..%2f..%2fetc%2fpasswd",
                          "http://h/..%5c..%5cboot.ini", "http://h/.", "http://h/a%0d%0a", "http://h/%00"})
    EXPECT_FALSE(LocalFileForUrl(folder, bad)) << bad;
}

TEST(ServerSettings, DefaultsUntilTheStoreSaysOtherwise) {
  MemorySettingsStore store;
  ServerAddresses servers = ReadServerAddresses(store);
  EXPECT_EQ(servers.webServer, kDefaultWebServer);
  EXPECT_EQ(servers.addinServer, kDefaultAddinServer);
  EXPECT_TRUE(servers.IsMakerHost("WWW.fivehundred.example.org"));
  EXPECT_FALSE(servers.IsMakerHost("127.0.0.1"));

  store.SaveSetting(kServerSection, kWebServerKey, "web.test");
  store.SaveSetting(kServerSection, kAddinServerKey, "addons.test:8080");
  store.SaveSetting(kServerSection, kMakerHostsKey, "web.test, ,addons.test");
  servers = ReadServerAddresses(store);
  EXPECT_EQ(servers.webServer, "web.test");
  EXPECT_EQ(servers.addinServer, "addons.test:8080");
  EXPECT_EQ(servers.makerHosts, (std::vector<std::string>{"web.test", "addons.test"}));
  EXPECT_FALSE(servers.IsMakerHost("www.fivehundred.example.org"));
}

TEST(DownloadProgress, WholePercentages) {
  const struct {
    long long received, expected;
    const char* text;
  } cases[] = {{0, 100, "0%"}, {1, 3, "33%"}, {2, 3, "67%"}, {995, 1000, "100%"}, {5, 0, "0%"}, {7, 7, "100%"}};
  for (const auto& c : cases) EXPECT_EQ(FormatPercent(c.received, c.expected), c.text);
}

}  // namespace
}  // namespace fh
