// Downloads from a scripted web server that does what real ones do not do on
// purpose: redirections of every kind, chunked bodies, cut, oversized and
// endless bodies, redirect loops and stalls.
#include <gtest/gtest.h>

#include <QTimer>

#include "NetTestSupport.h"
#include "ScriptedServer.h"
#include "net/Download.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ReplyHead;
using test::RequestPath;
using test::SendFile;
using test::WriteBytes;

constexpr std::size_t kFileSize = 40'000;

class HostileHttp : public ::testing::Test {
 protected:
  std::string Url(const std::string& path) const { return m_server.Base() + path; }
  bool Fetch(const std::string& path, bool allowResume = false) {
    return m_download.GetFileFull(m_target, Url(path), allowResume, -1, true);
  }
  // Serves the file at "/final/f.bin" and `page` (with `status`) anywhere else.
  void ServePageThenFile(const std::string& status, const std::string& headers, const std::string& page) {
    m_server.ServeHttp([=, this](QTcpSocket& socket, const std::string& request) {
      if (RequestPath(request).rfind("/final/f.bin", 0) == 0) {
        SendFile(socket, request, m_body);
        return;
      }
      socket.write(QByteArray::fromStdString(ReplyHead(status, headers) + page));
      socket.disconnectFromHost();
    });
  }
  void ExpectNoFile() {
    EXPECT_FALSE(fs::exists(m_target));
  }

  fs::path m_folder = test::FreshFolder("hostile");
  test::ScriptedServer m_server;
  test::ScriptedQtHost m_host{m_folder};
  clsDownload m_download{m_host, ReadServerAddresses(m_host.Settings())};
  std::string m_body = test::PatternBytes(kFileSize, 3);
  fs::path m_target = m_folder / "downloads" / "f.bin";
};

TEST_F(HostileHttp, TheRequestIsPlainHttp10WithTheProductMark) {
  ServePageThenFile("200 OK", "", "");
  ASSERT_TRUE(Fetch("/final/f.bin")) << m_download.LastError();
  ASSERT_EQ(m_server.Received().size(), 1u);
  EXPECT_EQ(m_server.Received()[0],
            "GET /final/f.bin?from=VX HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(m_server.Port()) +
                "\r\nUser-Agent: \r\n\r\n");
}

TEST_F(HostileHttp, TheMakersServersSeeTheProgramsName) {
  m_host.Settings().SaveSetting(kServerSection, kMakerHostsKey, "127.0.0.1");
  clsDownload download(m_host, ReadServerAddresses(m_host.Settings()));
  ServePageThenFile("200 OK", "", "");
  ASSERT_TRUE(download.GetFileFull(m_target, Url("/final/f.bin?x=1"), false, -1, true));
  EXPECT_EQ(RequestPath(m_server.Received()[0]), "/final/f.bin?x=1");
  EXPECT_NE(m_server.Received()[0].find("\r\nUser-Agent: VX/"), std::string::npos) << m_server.Received()[0];
}

TEST_F(HostileHttp, EveryKindOfRedirectionPageIsFollowed) {
  const struct {
    const char* status;
    const char* page;
  } cases[] = {
      {"302 Found", "<h1>Document has moved</h1><a href=\"%s/final/f.bin\">here</a>"},
      {"200 OK", "<head><title>Object moved</title></head><a HREF=\"/final/f.bin\">here</a>"},
      {"200 OK", "<meta http-equiv=\"refresh\" content=\"0; url=%s/final/f.bin\">"},
      {"200 OK", "<frameset><frame name=wsg_top src=\"/final/f.bin\"></frameset>"},
  };
  for (const auto& c : cases) {
    const std::string page = ReplaceAll(c.page, "%s", m_server.Base());
    ServePageThenFile(c.status, "Content-Length: " + std::to_string(page.size()) + "\r\n", page);
    ASSERT_TRUE(Fetch("/start")) << page << ": " << m_download.LastError();
    EXPECT_EQ(ReadBytes(m_target), m_body) << page;
    EXPECT_EQ(RequestPath(m_server.Received().back()), "/final/f.bin?from=VX") << page;
  }
}

TEST_F(HostileHttp, APageDownloadTakesALocationAlongAsItsBody) {
  ServePageThenFile("302 Found", "Location: /final/f.bin\r\n", "plain text");
  ASSERT_TRUE(Fetch("/start"));
  EXPECT_EQ(ReadBytes(m_target), "plain text");
}

TEST_F(HostileHttp, HeaderQueriesFollowTemporaryRedirectionsOnly) {
  const struct {
    const char* status;
    const char* value;
  } cases[] = {{"302 Found", "final"}, {"307 Temporary Redirect", "final"}, {"301 Moved Permanently", ""}};
  for (const auto& c : cases) {
    m_server.ServeHttp([&](QTcpSocket& socket, const std::string& request) {
      const bool final = RequestPath(request) == "/final";
      socket.write(QByteArray::fromStdString(final ? ReplyHead("200 OK", "X-Where: final\r\n")
                                                   : ReplyHead(c.status, "Location: /final\r\n")));
      socket.disconnectFromHost();
    });
    EXPECT_EQ(m_download.GetHTTPHeader(Url("/start"), "X-Where", true), c.value) << c.status;
    EXPECT_EQ(m_server.Received().back().rfind("HEAD ", 0), 0u);
  }
}

TEST_F(HostileHttp, ARedirectionLoopEnds) {
  ServePageThenFile("200 OK", "", "<p>This object moved <a href=\"/start\">here</a></p>");
  EXPECT_FALSE(Fetch("/start"));
  EXPECT_NE(m_download.LastError().find("Too many redirections"), std::string::npos) << m_download.LastError();
  EXPECT_EQ(m_server.Connections(), kMaxRedirects + 1);
  ExpectNoFile();
}

TEST_F(HostileHttp, ChunkedBodiesAreDecoded) {
  m_server.ServeHttp([this](QTcpSocket& socket, const std::string&) {
    socket.write(QByteArray::fromStdString(ReplyHead("200 OK", "Transfer-Encoding: chunked\r\n")));
    // Chunks of odd sizes written one by one.
    std::size_t at = 0;
    for (std::size_t size = 1; at < m_body.size(); size = size * 3 + 1) {
      const std::string chunk = m_body.substr(at, size);
      char line[32];
      std::snprintf(line, sizeof line, "%zx\r\n", chunk.size());
      socket.write(QByteArray::fromStdString(line + chunk + "\r\n"));
      socket.flush();
      at += chunk.size();
    }
    socket.write("0\r\n\r\n");
    socket.disconnectFromHost();
  });
  ASSERT_TRUE(Fetch("/f.bin")) << m_download.LastError();
  EXPECT_EQ(ReadBytes(m_target), m_body);
}

TEST_F(HostileHttp, BrokenReplies) {
  const struct {
    const char* head;
    const char* body;
    const char* reason;
  } cases[] = {
      {"HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n", "more than ten bytes", "more than the 10 bytes"},
      {"HTTP/1.0 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "5\r\nabcdeXX", "broken chunked"},
      {"HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\n", "", "unreadable length"},
      {"HTTP/1.0 500 Oops\r\n\r\n", "", "500"},
      {"SSH-2.0-OpenSSH\r\n", "", "did not answer as a web server"},
  };
  for (const auto& c : cases) {
    m_server.ServeHttp([&](QTcpSocket& socket, const std::string&) {
      socket.write(QByteArray(c.head) + c.body);
      socket.disconnectFromHost();
    });
    EXPECT_FALSE(Fetch("/f.bin")) << c.head;
    EXPECT_EQ(m_download.TCPDownloadTag(), kTagError) << c.head;
    EXPECT_NE(m_download.LastError().find(c.reason), std::string::npos) << m_download.LastError();
    ExpectNoFile();
  }
  EXPECT_EQ(m_download.Retries(), 0);
}

TEST_F(HostileHttp, AnEndlessBodyStopsAtTheSizeLimit) {
  constexpr long long kLimit = 200'000;
  m_download.SetSizeLimit(kLimit);
  m_server.ServeHttp([](QTcpSocket& socket, const std::string&) {
    socket.write(QByteArray::fromStdString(ReplyHead("200 OK", "")));
    const QByteArray piece(16 * 1024, 'z');
    socket.write(piece);
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket, piece] {
      if (socket.bytesToWrite() == 0) socket.write(piece);
    });
  });
  EXPECT_FALSE(Fetch("/endless"));
  EXPECT_NE(m_download.LastError().find("more than " + std::to_string(kLimit)), std::string::npos)
      << m_download.LastError();
  ExpectNoFile();
}

TEST_F(HostileHttp, CutTransfersResumeWhereTheyStopped) {
  constexpr std::size_t kPiece = 12'000;
  m_server.ServeHttp([this](QTcpSocket& socket, const std::string& request) {
    const std::size_t from = static_cast<std::size_t>(test::RangeStart(request));
    const std::string rest = m_body.substr(from);
    const std::string head =
        from == 0 ? ReplyHead("200 OK", "Content-Length: " + std::to_string(rest.size()) + "\r\n")
                  : ReplyHead("206 Partial Content", "Content-Length: " + std::to_string(rest.size()) +
                                                         "\r\nContent-Range: bytes " + std::to_string(from) + "-" +
                                                         std::to_string(m_body.size() - 1) + "/" +
                                                         std::to_string(m_body.size()) + "\r\n");
    socket.write(QByteArray::fromStdString(head + rest.substr(0, kPiece)));
    socket.disconnectFromHost();
  });
  ASSERT_TRUE(Fetch("/f.bin")) << m_download.LastError();
  EXPECT_EQ(ReadBytes(m_target), m_body);
  EXPECT_EQ(m_download.Retries(), 3);
  EXPECT_EQ(test::RangeStart(m_server.Received().back()), static_cast<long long>(3 * kPiece));
}

TEST_F(HostileHttp, AServerThatAlwaysClosesEarlyFailsAfterTheRetries) {
  m_server.ServeHttp([](QTcpSocket& socket, const std::string&) {
    socket.write(QByteArray::fromStdString(ReplyHead("200 OK", "Content-Length: 1000\r\n") + "short"));
    socket.disconnectFromHost();
  });
  EXPECT_FALSE(Fetch("/f.bin"));
  EXPECT_EQ(m_download.Retries(), kMaxRetries);
  EXPECT_EQ(m_server.Connections(), kMaxRetries + 1);
  EXPECT_NE(m_download.LastError().find("before the whole file arrived"), std::string::npos)
      << m_download.LastError();
  ExpectNoFile();
  // The part stays for a later resume.
  EXPECT_EQ(ReadBytes(clsDownload::PartialFile(m_target)), "short");
}

TEST_F(HostileHttp, AResumeAnsweredWithTheWholeFileRewritesIt) {
  WriteBytes(clsDownload::PartialFile(m_target), std::string(kFileSize + 500, 'x'));
  m_server.ServeHttp([this](QTcpSocket& socket, const std::string&) {
    socket.write(QByteArray::fromStdString(ReplyHead("200 OK", "") + m_body));
    socket.disconnectFromHost();
  });
  ASSERT_TRUE(Fetch("/f.bin", true)) << m_download.LastError();
  EXPECT_EQ(test::RangeStart(m_server.Received()[0]), static_cast<long long>(kFileSize + 500));
  EXPECT_EQ(ReadBytes(m_target), m_body);
}

TEST_F(HostileHttp, ASilentServerTimesOut) {
  test::RecordingDisplay display(300);
  m_download.SetDisplay(&display);
  m_server.ServeHttp([](QTcpSocket& socket, const std::string&) {
    socket.write(QByteArray::fromStdString(ReplyHead("200 OK", "Content-Length: 1000\r\n") + "first"));
  });
  EXPECT_FALSE(Fetch("/f.bin"));
  EXPECT_NE(m_download.LastError().find("No answer"), std::string::npos) << m_download.LastError();
  ExpectNoFile();
  EXPECT_EQ(ReadBytes(clsDownload::PartialFile(m_target)), "first");
}

TEST_F(HostileHttp, UnusableAddressesAreRefusedWithAMessage) {
  const std::string url = "gopher://127.0.0.1/f.bin";
  EXPECT_FALSE(m_download.GetFileFull(m_target, url, false, -1, true));
  ASSERT_EQ(m_host.messages.size(), 1u);
  EXPECT_EQ(m_host.messages[0], "Sorry, cannot download " + url + ", it does not appear to be a valid URL.");
  EXPECT_FALSE(m_download.GetFileFull(m_folder / "folder/", Url("/f.bin"), false, -1, true));
}

TEST_F(HostileHttp, AnUnreachableServerIsASocketFailure) {
  int port = 0;
  {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    port = closed.serverPort();
  }
  EXPECT_FALSE(m_download.GetFileFull(m_target, "http://127.0.0.1:" + std::to_string(port) + "/f.bin", false, -1,
                                      true));
  EXPECT_TRUE(m_download.SocketFailed());
  ExpectNoFile();
}

TEST_F(HostileHttp, OneTryForKillScriptsThreeForOthers) {
  m_server.ServeHttp([](QTcpSocket& socket, const std::string&) {
    socket.write(QByteArray::fromStdString(ReplyHead("500 Oops", "")));
    socket.disconnectFromHost();
  });
  const ServerAddresses servers = ReadServerAddresses(m_host.Settings());
  EXPECT_FALSE(DownloadWithRetries(m_host, servers, m_target, Url("/cgi/kill.pl?id=1"), false, -1, true));
  EXPECT_EQ(m_server.Connections(), 1);
  EXPECT_FALSE(DownloadWithRetries(m_host, servers, m_target, Url("/f.bin"), false, -1, true));
  EXPECT_EQ(m_server.Connections(), 4);
}

TEST_F(HostileHttp, ASecondTransferOnTheSameObjectIsRefusedWhileOneRuns) {
  bool inner = true;
  int innerCalls = 0;
  m_server.ServeHttp([&](QTcpSocket& socket, const std::string&) {
    socket.write(QByteArray::fromStdString(ReplyHead("200 OK", "Content-Length: 5\r\n")));
    // Asked while the first transfer waits for its body.
    QTimer::singleShot(0, &socket, [&] {
      ++innerCalls;
      inner = m_download.GetFileFull(m_folder / "other.bin", Url("/other"), false, -1, true);
      socket.write("12345");
      socket.disconnectFromHost();
    });
  });
  ASSERT_TRUE(Fetch("/f.bin")) << m_download.LastError();
  EXPECT_EQ(innerCalls, 1);
  EXPECT_FALSE(inner);
  EXPECT_EQ(m_server.Connections(), 1);
  EXPECT_EQ(ReadBytes(m_target), "12345");
}

}  // namespace
}  // namespace fh
