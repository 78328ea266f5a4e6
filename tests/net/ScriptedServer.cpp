/*
 * Runs a scripted TCP server on the test's own thread: each new connection gets a buffer shared
 * with its read callback, and incoming bytes go to whichever handler the test set. A line handler
 * is called once when a connection opens and then once for each complete line; otherwise the HTTP
 * handler gets each request head once its empty line has arrived. Every line or request is
 * recorded in the order it came. The free functions build reply heads, read a Range start and send
 * a body either whole or from that start.
 */
#include "ScriptedServer.h"

#include <gtest/gtest.h>

#include "platform/core/TextUtil.h"

namespace fh::test {

ScriptedServer::ScriptedServer() {
  // EXPECT rather than ASSERT, because a constructor cannot return from the test; port 0 lets the
  // system choose.
  EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&m_server, &QTcpServer::newConnection, [this] { OnConnection(); });
}

ScriptedServer::~ScriptedServer() { m_server.close(); }

void ScriptedServer::ServeHttp(HttpHandler handler) { m_http = std::move(handler); }
void ScriptedServer::ServeLines(LineHandler handler) { m_lines = std::move(handler); }

void ScriptedServer::OnConnection() {
  while (QTcpSocket* socket = m_server.nextPendingConnection()) {
    ++m_connections;
    // Each connection has its own buffer, and the shared pointer keeps it alive for as long as the
    // read callback that holds a copy.
    auto pending = std::make_shared<std::string>();
    if (m_lines) m_lines(*socket, "");
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
      pending->append(socket->readAll().toStdString());
      if (m_lines) {
        std::size_t end;
        // A line cut across reads waits in the buffer until its '\n' arrives; for example "USER
        // a\r\nPA" gives the line "USER a" and keeps "PA".
        while ((end = pending->find('\n')) != std::string::npos) {
          std::string line = pending->substr(0, end);
          pending->erase(0, end + 1);
          if (!line.empty() && line.back() == '\r') line.pop_back();
          m_received.push_back(line);
          m_lines(*socket, line);
        }
        // In line mode the HTTP handler is never called.
        return;
      }
      const std::size_t end = pending->find("\r\n\r\n");
      if (end == std::string::npos || !m_http) return;
      // Only the head up to and including the empty line is passed on; any bytes after it are
      // dropped with the buffer.
      const std::string request = pending->substr(0, end + 4);
      pending->clear();
      m_received.push_back(request);
      m_http(*socket, request);
    });
    // deleteLater frees the socket once the peer disconnects.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

std::string ReplyHead(const std::string& status, const std::string& headers) {
  return "HTTP/1.0 " + status + "\r\n" + headers + "\r\n";
}

long long RangeStart(const std::string& request) {
  const std::string lower = ToLower(request);
  const std::size_t at = lower.find("range: bytes=");
  // 13 is the length of "range: bytes=", so the number is read from the original text just past
  // the match.
  return at == std::string::npos ? 0 : ToLong(request.substr(at + 13));
}

void SendFile(QTcpSocket& socket, const std::string& request, const std::string& body) {
  // The start is capped at the body's size; for example, "bytes=2500-" on 10,000 bytes gives 206
  // with Content-Length 7500 and Content-Range bytes 2500-9999/10000.
  const long long from = std::min<long long>(RangeStart(request), static_cast<long long>(body.size()));
  const std::string part = body.substr(static_cast<std::size_t>(from));
  std::string head;
  if (from > 0) {
    head = ReplyHead("206 Partial Content", "Content-Length: " + std::to_string(part.size()) +
                                                "\r\nContent-Range: bytes " + std::to_string(from) + "-" +
                                                std::to_string(body.size() - 1) + "/" +
                                                std::to_string(body.size()) + "\r\n");
  } else {
    head = ReplyHead("200 OK", "Content-Length: " + std::to_string(body.size()) + "\r\n");
  }
  socket.write((head + part).data(), static_cast<qint64>(head.size() + part.size()));
  // Closing after the write marks the end of the body, as an HTTP/1.0 server does.
  socket.disconnectFromHost();
}

std::string RequestPath(const std::string& request) {
  const std::size_t first = request.find(' ');
  const std::size_t second = request.find(' ', first + 1);
  // Takes the text between the first two spaces; for example, "GET /f?x HTTP/1.0" gives "/f?x".
  return request.substr(first + 1, second - first - 1);
}

}  // namespace fh::test
