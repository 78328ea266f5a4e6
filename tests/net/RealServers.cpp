/*
 * Starts real servers as child processes for the tests and waits until each one accepts
 * connections on loopback. The web server writes a lighttpd configuration for a port that was
 * found free, starts lighttpd in the foreground and probes the port until a connection succeeds;
 * when lighttpd fails it tries again with a new port, up to five times. The FTP server writes a
 * Python script that lets pyftpdlib choose its own port and print it, then reads that port from
 * the process output. Fail stores the reason together with what the process printed and stops the
 * process.
 */
#include "RealServers.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <fstream>

namespace fh::test {

namespace fs = std::filesystem;

namespace {

// Generous: a loaded machine may be slow to start a server, never too slow.
constexpr int kStartMs = 60'000;
// Time allowed for one connection probe; a tenth of it, 100 ms, is also how long each pass of the
// start loop waits for the process to exit.
constexpr int kProbeMs = 1'000;
constexpr int kStopMs = 10'000;
// A port picked free may be taken before the server binds it; then another.
constexpr int kPortTries = 5;
// Debian's own interpreter, where python3-pyftpdlib installs (a python3
// found first on the PATH may be another one).
constexpr const char* kSystemPython = "/usr/bin/python3";

// Listening on port 0 lets the system choose a free port, and the probe server closes when it goes
// out of scope so the port can be handed on; 0 means no port could be had, which StartOnce treats
// as a failure.
int FreePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

// True once a TCP connection to the port completes within kProbeMs.
bool Answers(int port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  return socket.waitForConnected(kProbeMs);
}

// Searches the PATH first, then the system folders where server programs are often installed but
// which a user's PATH may leave out.
QString FindProgram(const QString& name) {
  QString found = QStandardPaths::findExecutable(name);
  if (found.isEmpty()) found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin"});
  return found;
}

}  // namespace

RealServer::~RealServer() { Stop(); }

// Resetting the pointer makes a second Stop do nothing and lets Start create a fresh process.
void RealServer::Stop() {
  if (!m_process) return;
  if (m_process->state() != QProcess::NotRunning) {
    m_process->kill();
    m_process->waitForFinished(kStopMs);
  }
  m_process.reset();
}

// The process output is read before Stop discards the process; returning false lets callers write
// return Fail(...).
bool RealServer::Fail(const std::string& reason) {
  m_error = reason;
  if (m_process) m_error += " Its output: " + m_process->readAll().toStdString();
  Stop();
  return false;
}

WebServer::WebServer(fs::path root, fs::path scratch) : m_root(std::move(root)), m_scratch(std::move(scratch)) {}

// Each try picks a new port, and when every try fails m_error keeps the reason from the last one.
bool WebServer::Start() {
  for (int i = 0; i < kPortTries; ++i)
    if (StartOnce()) return true;
  return false;
}

bool WebServer::StartOnce() {
  const QString program = FindProgram("lighttpd");
  if (program.isEmpty()) return Fail("lighttpd is not installed (scripts/deps.sh installs it).");
  m_port = FreePort();
  if (m_port == 0) return Fail("No free loopback port.");
  const fs::path config = m_scratch / "lighttpd.conf";
  {
    std::ofstream out(config);
    out << "server.document-root = \"" << m_root.string() << "\"\n"
        << "server.bind = \"127.0.0.1\"\n"
        << "server.port = " << m_port << "\n"
        << "server.errorlog = \"" << (m_scratch / "lighttpd-error.log").string() << "\"\n"
        << "mimetype.assign = ( \"\" => \"application/octet-stream\" )\n"
        // Byte ranges for HTTP/1.0 requests too, as the client sends them.
        << "server.feature-flags = ( \"http10.range\" => \"enable\" )\n"
        // Tests change files between requests within a second: every
        // request looks at the file as it is now.
        << "server.stat-cache-engine = \"disable\"\n";
  }
  m_process = std::make_unique<QProcess>();
  // Merging the channels puts lighttpd's error text into the output that Fail appends.
  m_process->setProcessChannelMode(QProcess::MergedChannels);
  // -D keeps lighttpd in the foreground, so the QProcess owns it and Stop's kill ends it; -f names
  // the configuration file written above.
  m_process->start(program, {"-D", "-f", QString::fromStdString(config.string())});
  if (!m_process->waitForStarted(kStartMs)) return Fail("lighttpd did not start.");
  const QDeadlineTimer deadline(kStartMs);
  // Each pass tries one connection and then waits briefly for the process to exit, so a lighttpd
  // that has quit is reported at once and Start moves on to another port instead of waiting out
  // the deadline.
  while (!deadline.hasExpired()) {
    if (Answers(m_port)) return true;
    if (m_process->state() == QProcess::NotRunning || m_process->waitForFinished(kProbeMs / 10))
      return Fail("lighttpd stopped on port " + std::to_string(m_port) + ".");
  }
  return Fail("lighttpd does not answer on port " + std::to_string(m_port) + ".");
}

FtpServer::FtpServer(fs::path root, fs::path scratch) : m_root(std::move(root)), m_scratch(std::move(scratch)) {}

bool FtpServer::Start() {
  // A fixed interpreter path is used rather than a search of the PATH.
  if (!QFileInfo(kSystemPython).isExecutable()) return Fail("python3 is not installed.");
  // The server binds a port of its own choosing and prints it.
  const fs::path script = m_scratch / "ftpserver.py";
  {
    std::ofstream out(script);
    out << "import sys\n"
        << "from pyftpdlib.authorizers import DummyAuthorizer\n"
        << "from pyftpdlib.handlers import FTPHandler\n"
        << "from pyftpdlib.servers import FTPServer\n"
        << "root = sys.argv[1]\n"
        << "users = DummyAuthorizer()\n"
        << "users.add_anonymous(root)\n"
        << "users.add_user('" << kFtpUser << "', '" << kFtpPassword << "', root, perm='elr')\n"
        << "FTPHandler.authorizer = users\n"
        << "FTPHandler.auth_failed_timeout = 0\n"
        << "server = FTPServer(('127.0.0.1', 0), FTPHandler)\n"
        << "print(server.address[1], flush=True)\n"
        << "server.serve_forever()\n";
  }
  m_process = std::make_unique<QProcess>();
  m_process->start(kSystemPython, {QString::fromStdString(script.string()), QString::fromStdString(m_root.string())});
  if (!m_process->waitForStarted(kStartMs)) return Fail("python3 did not start.");
  const QDeadlineTimer deadline(kStartMs);
  // The script prints the port with flush before serve_forever blocks, so a whole line is expected
  // soon after the process starts.
  while (!m_process->canReadLine()) {
    if (deadline.hasExpired() || !m_process->waitForReadyRead(kStartMs)) {
      // Switching to standard error makes Fail append Python's error text, such as a failed
      // import, to the reason.
      m_process->setReadChannel(QProcess::StandardError);
      return Fail("The FTP server did not start (is python3-pyftpdlib installed? scripts/deps.sh installs it).");
    }
  }
  // toInt gives 0 for unreadable output, which the check below rejects along with a port that does
  // not accept a connection.
  m_port = m_process->readLine().trimmed().toInt();
  if (m_port <= 0 || !Answers(m_port)) return Fail("The FTP server does not answer.");
  return true;
}

}  // namespace fh::test
