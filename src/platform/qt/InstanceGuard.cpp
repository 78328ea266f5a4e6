#include "platform/qt/InstanceGuard.h"

#include <QLocalSocket>
#include <QStandardPaths>
#include <chrono>
#include <thread>

namespace fh {

namespace {
constexpr char kRequest[] = "come-forward\n";
constexpr int kWaitMs = 3000;
// A copy that has just taken the lock starts listening a moment later; a
// holder that is alive but silent for this long is not waited for.
constexpr int kAnswerAttempts = 20;
constexpr auto kAnswerPause = std::chrono::milliseconds(100);
}  // namespace

InstanceGuard::InstanceGuard(const std::filesystem::path& folder, const QString& name)
    : m_folder(folder) {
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

LockAttempt InstanceGuard::TakeLock() {
  if (m_lock->isLocked() || m_lock->tryLock(0)) {
    Listen();
    return {};
  }
  if (m_lock->error() == QLockFile::PermissionError)
    return {LockOutcome::kUnavailable, "the folder " + m_folder.string() + " cannot be written to"};
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(LockPathText(), ec);
  if (m_lock->error() != QLockFile::LockFailedError || !std::filesystem::is_regular_file(status))
    return {LockOutcome::kUnavailable, LockPathText() + " cannot be made a lock file"};
  for (int attempt = 0; attempt < kAnswerAttempts; ++attempt) {
    if (FirstCopyAnswers()) return {LockOutcome::kHeldByRunningCopy, {}};
    // Nobody answers. A living holder keeps its lock file locked, so only
    // a lock left by a copy that is gone (or an unreadable one) is removed.
    if (m_lock->removeStaleLockFile() && m_lock->tryLock(0)) {
      Listen();
      return {};
    }
    std::this_thread::sleep_for(kAnswerPause);
  }
  return {LockOutcome::kUnavailable, LockPathText() + " is held by a copy that does not answer"};
}

void InstanceGuard::Listen() {
  if (m_server) return;
  m_server = std::make_unique<QLocalServer>();
  // A socket file left by a copy that crashed would block listening.
  QLocalServer::removeServer(m_socketPath);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_server.get(), &QLocalServer::newConnection, this, &InstanceGuard::OnNewConnection);
  m_server->listen(m_socketPath);
}

bool InstanceGuard::FirstCopyAnswers() const {
  QLocalSocket socket;
  socket.connectToServer(m_socketPath);
  const bool answers = socket.waitForConnected(kWaitMs);
  socket.abort();
  return answers;
}

std::string InstanceGuard::LockPathText() const { return m_lock->fileName().toStdString(); }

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
