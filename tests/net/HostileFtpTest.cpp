// FTP servers that answer in ways a real one should not: a data address on
// another host, a refused login.
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "ScriptedServer.h"
#include "net/Download.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

class HostileFtp : public ::testing::Test {
 protected:
  // Answers the client's commands; `passive` is the reply to PASV.
  void Serve(const std::string& login, const std::string& passive) {
    m_server.ServeLines([=](QTcpSocket& socket, const std::string& line) {
      std::string reply;
      if (line.empty()) reply = "220 Ready";
      else if (StartsWithNoCase(line, "USER")) reply = "331 Password please";
      else if (StartsWithNoCase(line, "PASS")) reply = login;
      else if (StartsWithNoCase(line, "TYPE")) reply = "200 Binary";
      else if (StartsWithNoCase(line, "SIZE")) reply = "213 100";
      else if (StartsWithNoCase(line, "PASV")) reply = passive;
      else if (StartsWithNoCase(line, "REST")) reply = "350 Restarting";
      else if (StartsWithNoCase(line, "RETR")) reply = "150 Opening BINARY mode data connection (100 bytes)";
      if (!reply.empty()) socket.write(QByteArray::fromStdString(reply + "\r\n"));
    });
  }
  bool Fetch() {
    return m_download.GetFileFull(m_target, "ftp://127.0.0.1:" + std::to_string(m_server.Port()) + "/f.bin", false,
                                  -1, true);
  }

  fs::path m_folder = test::FreshFolder("hostile-ftp");
  test::ScriptedServer m_server;
  test::ScriptedQtHost m_host{m_folder};
  clsDownload m_download{m_host, ReadServerAddresses(m_host.Settings())};
  fs::path m_target = m_folder / "downloads" / "f.bin";
};

TEST_F(HostileFtp, ADataAddressOnAnotherHostIsRefused) {
  Serve("230 Welcome", "227 Entering Passive Mode (10,11,12,13,4,1)");
  EXPECT_FALSE(Fetch());
  EXPECT_EQ(m_download.TCPDownloadTag(), kTagError);
  EXPECT_NE(m_download.LastError().find("another host (10.11.12.13)"), std::string::npos) << m_download.LastError();
  EXPECT_FALSE(fs::exists(m_target));
}

TEST_F(HostileFtp, TheCommandsOfALoginAndTheRefusalOfIt) {
  Serve("530 Login incorrect.", "227 Entering Passive Mode (127,0,0,1,4,1)");
  EXPECT_FALSE(Fetch());
  EXPECT_EQ(m_download.TCPDownloadTag(), kTagError);
  EXPECT_NE(m_download.LastError().find("530 Login incorrect."), std::string::npos) << m_download.LastError();
  ASSERT_GE(m_server.Received().size(), 2u);
  EXPECT_EQ(m_server.Received()[0], "USER anonymous");
  EXPECT_EQ(m_server.Received()[1].rfind("PASS ", 0), 0u);
  EXPECT_NE(m_server.Received()[1].find('@'), std::string::npos);
}

TEST_F(HostileFtp, CutDataConnectionsRestartWhereTheyStopped) {
  constexpr std::size_t kFileSize = 3'000;
  constexpr std::size_t kPiece = 1'000;
  const std::string body = test::PatternBytes(kFileSize, 9);
  // The data server sends a piece from the restart point on, then hangs up.
  QTcpServer data;
  ASSERT_TRUE(data.listen(QHostAddress::LocalHost, 0));
  std::size_t restart = 0;
  QObject::connect(&data, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = data.nextPendingConnection();
    socket->write(QByteArray::fromStdString(body.substr(restart, kPiece)));
    socket->disconnectFromHost();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  });
  const int port = data.serverPort();
  const std::string passive = "227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," +
                              std::to_string(port % 256) + ")";
  m_server.ServeLines([&](QTcpSocket& socket, const std::string& line) {
    std::string reply = "200 Fine";
    if (line.empty()) reply = "220 Ready";
    else if (StartsWithNoCase(line, "SIZE")) reply = "213 " + std::to_string(kFileSize);
    else if (StartsWithNoCase(line, "PASV")) reply = passive;
    else if (StartsWithNoCase(line, "REST")) restart = static_cast<std::size_t>(ToLong(line.substr(5)));
    socket.write(QByteArray::fromStdString(reply + "\r\n"));
  });
  ASSERT_TRUE(Fetch()) << m_download.LastError();
  EXPECT_EQ(test::ReadBytes(m_target), body);
  EXPECT_EQ(m_download.Retries(), 2);
  EXPECT_EQ(restart, 2 * kPiece);
}

}  // namespace
}  // namespace fh
