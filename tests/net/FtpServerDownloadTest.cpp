// Downloads from a real FTP server (pyftpdlib on loopback): anonymous and
// named logins, refusals, and a transfer restarted at an offset.
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "RealServers.h"
#include "net/Download.h"

namespace fh {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

constexpr std::size_t kFileSize = 200'000;
constexpr std::size_t kPartSize = 70'000;

class FtpServerDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(m_root / "pub" / "f.bin", m_body);
    ASSERT_TRUE(m_server.Start()) << m_server.Error();
    m_download.SetDisplay(&m_display);
  }

  std::string Url(const std::string& login, const std::string& path) const {
    return "ftp://" + login + "127.0.0.1:" + std::to_string(m_server.Port()) + "/" + path;
  }
  bool Fetch(const std::string& url, bool allowResume = false) {
    return m_download.GetFileFull(m_target, url, allowResume, -1, true);
  }

  fs::path m_folder = test::FreshFolder("ftp");
  fs::path m_root = m_folder / "root";
  std::string m_body = test::PatternBytes(kFileSize, 11);
  test::FtpServer m_server{m_root, m_folder};
  test::ScriptedQtHost m_host{m_folder};
  clsDownload m_download{m_host, ReadServerAddresses(m_host.Settings())};
  test::RecordingDisplay m_display;
  fs::path m_target = m_folder / "downloads" / "f.bin";
};

TEST_F(FtpServerDownload, AnonymousAndNamedLoginsFetchTheFile) {
  for (const std::string& login : {std::string(), std::string(test::kFtpUser) + ":" + test::kFtpPassword + "@"}) {
    fs::remove(m_target);
    ASSERT_TRUE(Fetch(Url(login, "pub/f.bin"))) << login << ": " << m_download.LastError();
    EXPECT_EQ(ReadBytes(m_target), m_body) << login;
    EXPECT_EQ(m_display.lastReceived, static_cast<long long>(kFileSize)) << login;
    // The control replies are logged only while the transfer runs.
    EXPECT_FALSE(fs::exists(m_host.Folders().WritableFolder() / "ftpinfo.txt"));
  }
}

TEST_F(FtpServerDownload, RefusalsAreErrors) {
  const std::string wrongLogin = std::string(test::kFtpUser) + ":wrong@";
  for (const std::string& url : {Url(wrongLogin, "pub/f.bin"), Url("", "pub/missing.bin")}) {
    EXPECT_FALSE(Fetch(url)) << url;
    EXPECT_EQ(m_download.TCPDownloadTag(), kTagError) << url;
    EXPECT_FALSE(m_download.LastError().empty()) << url;
    EXPECT_FALSE(fs::exists(m_target)) << url;
  }
}

TEST_F(FtpServerDownload, ARestartFetchesOnlyTheRest) {
  const std::string part(kPartSize, 'x');
  WriteBytes(clsDownload::PartialFile(m_target), part);
  ASSERT_TRUE(Fetch(Url("", "pub/f.bin"), true)) << m_download.LastError();
  EXPECT_EQ(ReadBytes(m_target), part + m_body.substr(kPartSize));
  EXPECT_EQ(m_display.startedAt, static_cast<long long>(kPartSize));
}

}  // namespace
}  // namespace fh
