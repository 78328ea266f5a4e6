// Downloads from a real web server (lighttpd on loopback): whole files,
// resumed files, the question before resuming, errors and header queries.
#include <gtest/gtest.h>

#include <chrono>

#include "NetTestSupport.h"
#include "RealServers.h"
#include "net/Download.h"

namespace fh {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// The part is smaller than the file, so a resume has 300,000 - 120,000 = 180,000 bytes left to
// fetch.
constexpr std::size_t kFileSize = 300'000;
constexpr std::size_t kPartSize = 120'000;

// The fixture serves a 300,000-byte pattern file f.bin from the root and downloads it into a
// "downloads" subfolder of the test folder.
class WebServerDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_root);
    WriteBytes(m_root / "f.bin", m_body);
    ASSERT_TRUE(m_server.Start()) << m_server.Error();
  }

  std::string Url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(m_server.Port()) + "/" + name;
  }
  // -1 is passed unchanged in every test. In these tests silent=false is the setting under which
  // the resume question appears.
  bool Fetch(bool allowResume, bool silent) {
    return m_download.GetFileFull(m_target, Url("f.bin"), allowResume, -1, silent);
  }
  // A partial download whose bytes differ from the server's, so that the
  // result shows whether the old part was kept.
  std::string WriteOldPart() {
    // The 'x' bytes differ from the pattern, so the downloaded result shows whether the old part's
    // bytes were kept.
    const std::string part(kPartSize, 'x');
    WriteBytes(clsDownload::PartialFile(m_target), part);
    return part;
  }
  static void SetAge(const fs::path& file, std::chrono::hours age) {
    // This backdates the file's modification time, so one of the server copy and the partial file
    // looks older than the other.
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
  }

  fs::path m_folder = test::FreshFolder("web");
  fs::path m_root = m_folder / "root";
  std::string m_body = test::PatternBytes(kFileSize);
  test::WebServer m_server{m_root, m_folder};
  test::ScriptedQtHost m_host{m_folder};
  // The server addresses come from the host's settings, while the tests pass absolute URLs built
  // by Url.
  clsDownload m_download{m_host, ReadServerAddresses(m_host.Settings())};
  test::RecordingDisplay m_display;
  fs::path m_target = m_folder / "downloads" / "f.bin";
};

TEST_F(WebServerDownload, AWholeFileArrivesUnderItsNameOnly) {
  m_download.SetDisplay(&m_display);
  // After a complete download the partial file is gone, the tag holds the URL, and the display's
  // last received and expected counts both equal the whole file size.
  ASSERT_TRUE(Fetch(false, true)) << m_download.LastError();
  EXPECT_EQ(ReadBytes(m_target), m_body);
  EXPECT_FALSE(fs::exists(clsDownload::PartialFile(m_target)));
  EXPECT_EQ(m_download.TCPDownloadTag(), Url("f.bin"));
  EXPECT_EQ(m_display.lastReceived, static_cast<long long>(kFileSize));
  EXPECT_EQ(m_display.lastExpected, static_cast<long long>(kFileSize));
}

TEST_F(WebServerDownload, AResumedFileKeepsItsPartAndFetchesTheRest) {
  m_download.SetDisplay(&m_display);
  const std::string part = WriteOldPart();
  ASSERT_TRUE(Fetch(true, true)) << m_download.LastError();
  // The result is the 'x' part followed by the server's bytes from offset 120,000. The display
  // also starts counting at 120,000, so only the rest was fetched.
  EXPECT_EQ(ReadBytes(m_target), part + m_body.substr(kPartSize));
  EXPECT_EQ(m_display.startedAt, static_cast<long long>(kPartSize));
}

TEST_F(WebServerDownload, WithoutResumingThePartIsReplaced) {
  WriteOldPart();
  ASSERT_TRUE(Fetch(false, true)) << m_download.LastError();
  EXPECT_EQ(ReadBytes(m_target), m_body);
}

TEST_F(WebServerDownload, TheUserIsAskedBeforeAnOldPartIsResumed) {
  // With the server's file 48 hours old, the partial file is the newer of the two, which is the
  // case in which the user is asked.
  SetAge(m_root / "f.bin", std::chrono::hours(48));
  for (int answer : {kAnswerYes, kAnswerNo}) {
    const std::string part = WriteOldPart();
    m_host.answers = {answer};
    m_host.messages.clear();
    ASSERT_TRUE(Fetch(true, false)) << m_download.LastError();
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0],
              "Would you like to resume your previous download?\r\n(Click \"No\" to start over)");
    // Yes keeps the part and fetches the rest; No starts over and yields the server's file
    // unchanged.
    EXPECT_EQ(ReadBytes(m_target), answer == kAnswerYes ? part + m_body.substr(kPartSize) : m_body) << answer;
  }
}

TEST_F(WebServerDownload, ANewerCopyOnTheServerStartsOverWithoutAsking) {
  WriteOldPart();
  // Now the partial file is the older one, so the download starts over without asking.
  SetAge(clsDownload::PartialFile(m_target), std::chrono::hours(48));
  ASSERT_TRUE(Fetch(true, false)) << m_download.LastError();
  EXPECT_TRUE(m_host.messages.empty());
  EXPECT_EQ(ReadBytes(m_target), m_body);
}

TEST_F(WebServerDownload, AMissingFileIsAnErrorAndLeavesTheOldFile) {
  WriteBytes(m_target, "the copy from last time");
  // A 404 sets the error tag and names the status in LastError. It leaves the earlier complete
  // file untouched and leaves no partial file behind.
  EXPECT_FALSE(m_download.GetFileFull(m_target, Url("missing.bin"), false, -1, true));
  EXPECT_EQ(m_download.TCPDownloadTag(), kTagError);
  EXPECT_NE(m_download.LastError().find("404"), std::string::npos) << m_download.LastError();
  EXPECT_EQ(ReadBytes(m_target), "the copy from last time");
  EXPECT_FALSE(fs::exists(clsDownload::PartialFile(m_target)));
}

TEST_F(WebServerDownload, HeadersOfAFile) {
  EXPECT_EQ(m_download.GetHTTPHeader(Url("f.bin"), "Content-Length", false), std::to_string(kFileSize));
  // A header that is missing from the response comes back as an empty string.
  EXPECT_EQ(m_download.GetHTTPHeader(Url("f.bin"), "X-Not-There", false), "");
}

}  // namespace
}  // namespace fh
