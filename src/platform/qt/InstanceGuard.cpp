#include "platform/qt/InstanceGuard.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace fh {

namespace {
constexpr char kRequest[] = "come-forward\n";
constexpr int kWaitMs = 3000;
}  // namespace

InstanceGuard::InstanceGuard(const std::filesystem::path& folder, const QString& name) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const QString base = QString::fromStdString(folder.string()) + "/" + name;
  m_lock = std::make_unique<QLockFile>(base + ".lock");
  // The lock lasts as long as the program runs; only a dead owner makes it stale.
  m_lock->setStaleLockTime(0);
  m_socketPath = base + ".socket";
}

InstanceGuard::~InstanceGuard() {
  if (m_server) m_server->close();
  if (m_lock) m_lock->unlock();
}

std::filesystem::path InstanceGuard::DefaultFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  return folder.toStdString();
}

bool InstanceGuard::TryLock() {
  if (m_lock->isLocked()) return true;
  if (!m_lock->tryLock(0)) return false;
  m_server = std::make_unique<QLocalServer>();
  // A socket file left by a copy that crashed would block listening.
  QLocalServer::removeServer(m_socketPath);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_server.get(), &QLocalServer::newConnection, this, &InstanceGuard::OnNewConnection);
  m_server->listen(m_socketPath);
  return true;
}

bool InstanceGuard::IsLocked() const { return m_lock->isLocked(); }

bool InstanceGuard::AskFirstCopyToComeForward() {
  QLocalSocket socket;
  socket.connectToServer(m_socketPath);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kRequest);
  const bool sent = socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  return sent;
}

void InstanceGuard::OnNewConnection() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      const bool asked = socket->readLine().trimmed() == QByteArray(kRequest).trimmed();
      socket->disconnectFromServer();
      if (asked && onComeForward) onComeForward();
    });
  }
}

}  // namespace fh
