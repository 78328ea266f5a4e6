// The FTP side of the download client: the login and the commands on the
// control connection, the replies, and the file on the data connection.
#include <QHostAddress>

#include "net/Download.h"
#include "net/DownloadDisplay.h"
#include "net/FtpReplies.h"
#include "net/HttpReplies.h"
#include "platform/core/Host.h"

namespace fh {

namespace {

constexpr const char* kAnonymousUser = "anonymous";
// The e-mail-style password anonymous servers ask for.
constexpr const char* kAnonymousPassword = "player@fivehundred.example.org";
// A reply line longer than this is no FTP reply.
constexpr std::size_t kMaxReplyLine = 4096;

}  // namespace

void clsDownload::SendFtpCommands() {
  const bool anonymous = m_url.user.empty();
  // The commands go in one piece; the server answers them in turn. SIZE
  // gives the length the finished file is checked against.
  std::string commands;
  commands += "USER " + (anonymous ? std::string(kAnonymousUser) : m_url.user) + "\r\n";
  commands += "PASS " + (anonymous ? std::string(kAnonymousPassword) : m_url.password) + "\r\n";
  commands += "TYPE I\r\n";
  commands += "SIZE " + m_url.path + "\r\n";
  commands += "PASV\r\n";
  commands += "REST " + std::to_string(m_lDataWritePos - 1) + "\r\n";
  commands += "RETR " + m_url.path + "\r\n";
  m_ocxTCPDownloadSocket->write(commands.data(), static_cast<qint64>(commands.size()));
}

void clsDownload::TakeFtpBytes(std::string_view data) {
  if (m_ftpLogFile.isOpen()) m_ftpLogFile.write(data.data(), static_cast<qint64>(data.size()));
  m_strFtpLine.append(data);
  std::size_t end;
  while (m_flgDone == false && (end = m_strFtpLine.find('\n')) != std::string::npos) {
    std::string line = m_strFtpLine.substr(0, end);
    m_strFtpLine.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TakeFtpLine(line);
  }
  if (m_strFtpLine.size() > kMaxReplyLine) Fail(m_url.host + " sent a reply line without end.");
}

void clsDownload::TakeFtpLine(const std::string& line) {
  if (IsFatalFtpReply(line)) {
    Fail(m_url.host + " refused: " + line);
    return;
  }
  if (const std::optional<long long> size = ParseSizeReply(line)) {
    m_strFtpSize = std::to_string(*size);
  } else if (const std::optional<long long> opening = ParseOpeningSize(line)) {
    if (m_strFtpSize.empty()) m_strFtpSize = std::to_string(*opening);
  } else if (const std::optional<PassiveAddress> passive = ParsePassiveReply(line)) {
    if (!m_ocxFTPDownloadSocket || m_ocxFTPDownloadSocket->state() != QAbstractSocket::UnconnectedState) return;
    // The data may come only from the server we talk to; another address
    // would let a hostile server make us connect anywhere.
    const QHostAddress named(QString::fromStdString(passive->host));
    if (!named.isEqual(m_ocxTCPDownloadSocket->peerAddress(), QHostAddress::TolerantConversion)) {
      Fail(m_url.host + " named another host (" + passive->host + ") for the data connection.");
      return;
    }
    m_ocxFTPDownloadSocket->connectToHost(named, static_cast<quint16>(passive->port));
  }
}

void clsDownload::OnDataConnected() {
  if (m_lDataWritePos >= 2 && m_display) m_display->StartCounterAt(m_lDataWritePos - 1);
}

void clsDownload::OnDataBytes() {
  QTcpSocket* socket = m_ocxFTPDownloadSocket;
  if (!socket) return;
  const QByteArray bytes = socket->readAll();
  m_lConnectTick = m_host.TickCount();
  if (!WriteAt(m_lDataWritePos, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    return;
  m_lDataWritePos += bytes.size();
  const long long received = m_lDataWritePos - 1;
  const long long expected = ParseByteCount(m_strFtpSize).value_or(-1);
  if (expected >= 0 && received > expected) {
    Fail(m_url.host + " sent more than the " + m_strFtpSize + " bytes it announced.");
    return;
  }
  if (received > m_lSizeLimit) {
    Fail(m_url.host + " sent more than " + std::to_string(m_lSizeLimit) + " bytes.");
    return;
  }
  ReportProgress(received, expected);
}

void clsDownload::OnDataClosed() {
  if (m_ocxFTPDownloadSocket && m_ocxFTPDownloadSocket->bytesAvailable() > 0) OnDataBytes();
  CloseFTPDownload();
}

void clsDownload::OnDataError(QAbstractSocket::SocketError error) {
  if (error == QAbstractSocket::RemoteHostClosedError) return;  // the close itself ends the transfer
  m_strDataSocketTag = kTagError;
  m_flgSocketFailed = true;
  const std::string reason = m_ocxFTPDownloadSocket ? m_ocxFTPDownloadSocket->errorString().toStdString() : "";
  Fail("The data connection to " + m_url.host + " failed: " + reason + ".");
}

}  // namespace fh
