#pragma once
// A small server of our own on a loopback port it picks, for what real
// servers do not do on purpose: each kind of redirection, chunked bodies cut
// anywhere, bodies shorter or longer than announced, bodies without end,
// stalls, hostile FTP replies. It runs on the test's own thread and is
// served while the download pumps events.
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fh::test {

class ScriptedServer {
 public:
  // Called with a connection once its HTTP request has arrived whole.
  using HttpHandler = std::function<void(QTcpSocket& socket, const std::string& request)>;
  // Called with a connection as soon as it is made, and again with every
  // line (without its line end) that arrives on it.
  using LineHandler = std::function<void(QTcpSocket& socket, const std::string& line)>;

  ScriptedServer();
  ~ScriptedServer();

  void ServeHttp(HttpHandler handler);
  void ServeLines(LineHandler handler);

  int Port() const { return m_server.serverPort(); }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(Port()); }
  // Every HTTP request, or every line, in the order it came.
  const std::vector<std::string>& Received() const { return m_received; }
  int Connections() const { return m_connections; }

 private:
  void OnConnection();

  QTcpServer m_server;
  HttpHandler m_http;
  LineHandler m_lines;
  std::vector<std::string> m_received;
  int m_connections = 0;
};

// An HTTP reply head: the status line, the headers given (each ending CR
// LF) and the empty line.
std::string ReplyHead(const std::string& status, const std::string& headers);
// The requested first byte of a "Range: bytes=<n>-" header, 0 without one.
long long RangeStart(const std::string& request);
// Sends `body` as a file server would: the whole with 200, or from the
// requested range on with 206.
void SendFile(QTcpSocket& socket, const std::string& request, const std::string& body);
// The request line's path ("/file?from=VX").
std::string RequestPath(const std::string& request);

}  // namespace fh::test
