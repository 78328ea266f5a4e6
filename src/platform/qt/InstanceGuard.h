#pragma once
// One running copy per user: a lock file held for the life of the process,
// and a local socket on which the copy that holds it listens. A later copy
// that finds the lock taken asks the first, over the socket, to bring its
// window forward, and then ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

namespace fh {

class InstanceGuard : public QObject {
  Q_OBJECT
 public:
  // `folder` holds the lock file and the socket (the user's runtime folder in
  // the program); `name` is the program's base name.
  InstanceGuard(const std::filesystem::path& folder, const QString& name);
  ~InstanceGuard() override;

  // The user's runtime folder (XDG_RUNTIME_DIR), or the temporary folder.
  static std::filesystem::path DefaultFolder();

  // Takes the lock when no other copy holds it; true when this copy holds it.
  // The copy that holds it starts listening for requests to come forward.
  bool TryLock();
  bool IsLocked() const;

  // Asks the copy that holds the lock to bring its window forward; false when
  // no copy answered.
  bool AskFirstCopyToComeForward();

  // Called in the copy that holds the lock when a later copy asks it.
  std::function<void()> onComeForward;

 private:
  void OnNewConnection();

  QString m_socketPath;
  std::unique_ptr<QLockFile> m_lock;
  std::unique_ptr<QLocalServer> m_server;
};

}  // namespace fh
