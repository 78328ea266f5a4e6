#pragma once
// One running copy per user: a lock file held for the life of the process,
// and a local socket on which the copy that holds it listens. A later copy
// that finds the lock taken asks the first, over the socket, to bring its
// window forward, and then ends. A lock that no running copy answers for
// (left by a copy that died, emptied or garbled) is taken over.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fh {

enum class LockOutcome {
  kTaken,              // this copy holds the lock
  kHeldByRunningCopy,  // a running copy holds it and answers on its socket
  kUnavailable,        // neither: the lock cannot be had, for the reason given
};

struct LockAttempt {
  LockOutcome outcome = LockOutcome::kTaken;
  // Why the lock is unavailable, as text for the user.
  std::string reason;
};

class InstanceGuard : public QObject {
  Q_OBJECT
 public:
  // `folder` holds the lock file and the socket (the user's runtime folder in
  // the program); `name` is the program's base name.
  InstanceGuard(const std::filesystem::path& folder, const QString& name);
  ~InstanceGuard() override;

  // The user's runtime folder (XDG_RUNTIME_DIR), or the temporary folder.
  static std::filesystem::path DefaultFolder();

  // Takes the lock when no running copy holds it. The copy that holds it
  // listens for requests to come forward.
  LockAttempt TakeLock();
  bool IsLocked() const;

  // Asks the copy that holds the lock to bring its window forward; false when
  // no copy answered.
  bool AskFirstCopyToComeForward();

  // Called in the copy that holds the lock when a later copy asks it.
  std::function<void()> onComeForward;

 private:
  void OnNewConnection();
  void Listen();
  // A running copy listens on the socket.
  bool FirstCopyAnswers() const;
  std::string LockPathText() const;

  std::filesystem::path m_folder;
  QString m_socketPath;
  std::unique_ptr<QLockFile> m_lock;
  std::unique_ptr<QLocalServer> m_server;
};

}  // namespace fh
