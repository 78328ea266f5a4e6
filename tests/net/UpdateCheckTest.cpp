// The check for a newer release against a real web server on loopback: the
// configuration page kept or refused, the version messages, and an
// installer opened only when its published checksum matches.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTcpServer>

#include "NetTestSupport.h"
#include "RealServers.h"
#include "net/ReleaseInfo.h"
#include "net/ServerAddresses.h"
#include "platform/core/SettingsStore.h"
#include "view/UpdateCheck.h"

namespace fh {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Each case traces the version rule. The part after the first dot counts in hundredths, so "6.5"
// reads as 6 + 5/100 = 6.05 while "6.12" stays 6.12. A third part is dropped ("2.3.4" gives 2.03),
// surrounding spaces are tolerated and empty text reads as 0. FormatVersion shows two decimals in
// every case here, so 7 becomes "7.00".
TEST(ReleaseInfo, VersionsCountTheMinorNumberInHundredths) {
  struct Case {
    const char* text;
    double value;
    const char* shown;
  };
  for (const Case& c : {Case{"6.12", 6.12, "6.12"}, Case{"6.5", 6.05, "6.05"}, Case{"7", 7, "7.00"},
                        Case{" 1.0 ", 1.0, "1.00"}, Case{"2.3.4", 2.03, "2.03"}, Case{"", 0, "0.00"}}) {
    EXPECT_DOUBLE_EQ(VersionValue(c.text), c.value) << c.text;
    EXPECT_EQ(FormatVersion(VersionValue(c.text)), c.shown) << c.text;
  }
}

TEST(ReleaseInfo, ThePageNamesReleasesChecksumsAndItsOwnEnd) {
  // The page is lines of key=value. A checksum line is "SHA256-" followed by the installer name,
  // and the closing "EOF=Validated" line marks the page as arrived whole.
  const std::string page =
      "VXVersion=9.1\nMinVersionToPatch=6.0\nSHA256-Install-500.exe=" + std::string(64, 'A') +
      "\nSHA256-Install-500-Patch.exe=abc\nEOF=Validated\n";
  const ReleaseInfo info = ReadReleaseInfo(page);
  EXPECT_DOUBLE_EQ(info.latest, 9.01);  // the product line's key stands in for the game's
  EXPECT_DOUBLE_EQ(info.minVersionToPatch, 6.0);
  EXPECT_TRUE(info.validated);
  // When the game's own key is also present, its value is the one taken: 6.5 gives 6.05 rather
  // than VXVersion's 9.01.
  EXPECT_DOUBLE_EQ(ReadReleaseInfo("Five HundredVersion=6.5\n" + page).latest, 6.05);
  // "EOF=Valid" without the rest of the word, and with no newline, is not accepted as the end
  // marker, so the page is not validated.
  EXPECT_FALSE(ReadReleaseInfo("Five HundredVersion=6.5\nEOF=Valid").validated);

  // The checksum comes back in lower case: the 64 'A's are returned as 64 'a's.
  EXPECT_EQ(PublishedChecksum(page, "Install-500.exe"), std::string(64, 'a'));
  EXPECT_EQ(PublishedChecksum(page, "Install-500-Patch.exe"), "");  // too short to be one
  // A name with no checksum line gives an empty string, the same answer as a malformed checksum
  // gives.
  EXPECT_EQ(PublishedChecksum(page, "Other.exe"), "");
  // true asks for the full installer and false for the patch, which adds "-Patch" before the
  // extension.
  EXPECT_EQ(InstallerFileName("Five Hundred", true), "Install-500.exe");
  EXPECT_EQ(InstallerFileName("Five Hundred", false), "Install-500-Patch.exe");
}

// Each test gets a fresh folder whose "root" is served by a loopback web server, and the host's
// settings point at that server. Update checks therefore fetch config.txt and the installers from
// files the test writes. The installer body is 50,000 pattern bytes.
class UpdateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // PublishInstaller writes into "anonftp" under the root, so that folder must exist before any
    // installer is published.
    fs::create_directories(m_root / "anonftp");
    ASSERT_TRUE(m_server.Start()) << m_server.Error();
    // This is written after Start so that the port is known; the setting takes the form host:port.
    m_host.Settings().SaveSetting(kServerSection, kWebServerKey, "127.0.0.1:" + std::to_string(m_server.Port()));
  }

  // The page the server offers, ending as a whole page does unless not.
  void Publish(const std::string& keys, bool whole = true) {
    // config.txt is the page the check downloads. Leaving off the "EOF=Validated" line makes the
    // page look cut short.
    WriteBytes(m_root / "config.txt", keys + (whole ? "EOF=Validated\n" : ""));
  }
  // An installer on the server and the checksum line a page gives for it.
  std::string PublishInstaller(const std::string& name) {
    WriteBytes(m_root / "anonftp" / name, m_installer);
    // This is the hex SHA-256 of the bytes just written. Overwriting the file afterwards makes the
    // published digest disagree with what is downloaded.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(m_installer), QCryptographicHash::Sha256).toHex();
    return "SHA256-" + name + "=" + digest.toStdString() + "\n";
  }
  clsDownloadWrapper Updates(const std::string& currentVersion) {
    // The open callback only records the path, so a test sees which installer passed the check
    // without anything being launched.
    return clsDownloadWrapper(m_host, nullptr, currentVersion, [this](const fs::path& file) { m_opened = file; });
  }

  // Member order matters here: m_root, m_server and m_host are built from m_folder, which is
  // declared first and so initialised first.
  fs::path m_folder = test::FreshFolder("updates");
  fs::path m_root = m_folder / "root";
  test::WebServer m_server{m_root, m_folder};
  test::ScriptedQtHost m_host{m_folder};
  std::string m_installer = test::PatternBytes(50'000);
  fs::path m_opened;
};

TEST_F(UpdateCheck, AWholePageIsKeptAndItsVersionCompared) {
  struct Case {
    const char* latest;
    const char* current;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"6.5", "6.12",
       "The most current version of Five Hundred is 6.05. You have version 6.12, which appears to be an even "
       "newer pre-release version."},
      {"1.0", "1.0", "You already have have the most current release of Five Hundred, version 1.00."},
  };
  for (const Case& c : cases) {
    m_host.messages.clear();
    Publish(std::string("Five HundredVersion=") + c.latest + "\n");
    // The full check must leave exactly one message. In the first case 6.05 is older than the
    // current 6.12; in the second the two versions are equal.
    Updates(c.current).CheckForNewerRelease(false);
    EXPECT_EQ(m_host.messages, std::vector<std::string>{c.message});
    // A fresh wrapper reads the kept copy, which must match the served page byte for byte.
    clsDownloadWrapper updates = Updates(c.current);
    EXPECT_EQ(ReadBytes(updates.ConfigFile()), ReadBytes(m_root / "config.txt"));
  }
  // A successful check leaves a non-empty VersionLastChecked setting. The unreachable-site test
  // expects this setting to stay empty.
  EXPECT_FALSE(m_host.Settings().GetSetting("", "VersionLastChecked").empty());
}

TEST_F(UpdateCheck, APageThatDidNotArriveWholeLeavesTheKeptOneAlone) {
  Publish("Five HundredVersion=2.0\n");
  clsDownloadWrapper updates = Updates("1.0");
  // "2.0" is returned as the number 2.00, and the whole page is kept.
  EXPECT_DOUBLE_EQ(updates.CheckVersionOnline(), 2.0);
  const std::string kept = ReadBytes(updates.ConfigFile());

  for (const bool whole : {false, true}) {
    // Cut short, or whole but naming no release.
    Publish(whole ? "News=nothing new\n" : "Five HundredVersion=3.0\n", whole);
    m_host.messages.clear();
    EXPECT_EQ(updates.CheckVersionOnline(), 0);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_NE(m_host.messages[0].find("could not be downloaded"), std::string::npos) << m_host.messages[0];
    EXPECT_EQ(ReadBytes(updates.ConfigFile()), kept);
  }
}

TEST_F(UpdateCheck, AnUnreachableSiteIsToldAndCanLeadToHelp) {
  // A port nobody listens on any more.
  QTcpServer closed;
  // The listener takes a free loopback port, and closing it leaves that port with no listener, so
  // connecting to it fails.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const int port = closed.serverPort();
  closed.close();
  m_host.Settings().SaveSetting(kServerSection, kWebServerKey, "127.0.0.1:" + std::to_string(port));
  // The host answers the follow-up question from this script. With No nothing is opened; with Yes
  // exactly one item is opened through the host.
  for (const int answer : {kAnswerNo, kAnswerYes}) {
    m_host.answers = {answer};
    m_host.opened.clear();
    EXPECT_EQ(Updates("1.0").CheckVersionOnline(), 0);
    ASSERT_FALSE(m_host.messages.empty());
    EXPECT_NE(m_host.messages.back().find("could not reach its web site"), std::string::npos);
    EXPECT_EQ(m_host.opened.size(), answer == kAnswerYes ? 1u : 0u);
  }
  // Neither failed check records VersionLastChecked.
  EXPECT_TRUE(m_host.Settings().GetSetting("", "VersionLastChecked").empty());
}

TEST_F(UpdateCheck, ANewerReleaseIsOpenedOnlyWhenItsChecksumMatches) {
  struct Case {
    const char* what;
    bool publishChecksum;
    bool tamper;
    bool opened;
  };
  for (const Case& c : {Case{"matching", true, false, true}, Case{"no checksum", false, false, false},
                        Case{"altered file", true, true, false}}) {
    m_opened.clear();
    m_host.messages.clear();
    // The digest is taken from the true bytes before any tampering, so in the altered-file case
    // the page names a digest the downloaded file no longer has.
    const std::string checksum = PublishInstaller("Install-500-Patch.exe");
    if (c.tamper) WriteBytes(m_root / "anonftp" / "Install-500-Patch.exe", "something else");
    Publish("Five HundredVersion=2.0\n" + (c.publishChecksum ? checksum : std::string()));
    m_host.answers = {kAnswerYes, kAnswerYes};  // autopatch, then close and open
    Updates("1.0").CheckForNewerRelease(false);
    // Installers are downloaded into the host's writable folder under their published names.
    const fs::path local = m_host.Folders().WritableFolder() / "Install-500-Patch.exe";
    EXPECT_EQ(m_opened, c.opened ? local : fs::path()) << c.what;
    // A rejected installer is not left on disk at all, not merely left unopened.
    EXPECT_EQ(fs::exists(local), c.opened) << c.what;
    if (!c.opened) {
      EXPECT_NE(m_host.messages.back().find("was not opened"), std::string::npos) << c.what << ": " << m_host.messages.back();
    }
    std::error_code ec;
    // The error_code overload avoids throwing when nothing was downloaded. Removing the file keeps
    // the next case from finding the previous download.
    fs::remove(local, ec);
  }
}

// The current version 5.9 is below MinVersionToPatch 6.0, so the full installer is fetched instead
// of the patch. Its checksum matches and it is opened.
TEST_F(UpdateCheck, AVersionTooOldToPatchGetsTheFullInstaller) {
  Publish("Five HundredVersion=6.1\nMinVersionToPatch=6.0\n" + PublishInstaller("Install-500.exe"));
  m_host.answers = {kAnswerYes, kAnswerYes};
  Updates("5.9").CheckForNewerRelease(false);
  EXPECT_EQ(m_opened, m_host.Folders().WritableFolder() / "Install-500.exe");
}

TEST_F(UpdateCheck, DecliningTheOfferFetchesNothing) {
  Publish("Five HundredVersion=2.0\n" + PublishInstaller("Install-500-Patch.exe"));
  // A single No to the first question ends the check before any download starts.
  m_host.answers = {kAnswerNo};
  Updates("1.0").CheckForNewerRelease(false);
  EXPECT_FALSE(fs::exists(m_host.Folders().WritableFolder() / "Install-500-Patch.exe"));
  EXPECT_TRUE(m_opened.empty());
}

TEST_F(UpdateCheck, AFailedDownloadNamesTheManualDownloadPage) {
  // Only the installer is missing, so the check gets as far as the download and then fails there.
  Publish("Five HundredVersion=2.0\n");  // no installer on the server
  m_host.answers = {kAnswerYes};
  Updates("1.0").CheckForNewerRelease(false);
  ASSERT_FALSE(m_host.messages.empty());
  // rfind with position 0 can only match at the start, so this checks that the message begins with
  // the failure text.
  EXPECT_EQ(m_host.messages.back().rfind("Download of Install-500-Patch.exe failed.  You can try again", 0), 0u)
      << m_host.messages.back();
  EXPECT_NE(m_host.messages.back().find("/download.html"), std::string::npos);
  EXPECT_TRUE(m_opened.empty());
}

}  // namespace
}  // namespace fh
