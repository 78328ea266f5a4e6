#pragma once
// Real servers started by a test on loopback and stopped when it ends: a
// web server that serves byte ranges (lighttpd) and an FTP server with
// passive mode and restart (pyftpdlib). scripts/deps.sh installs both; when
// one is missing, Start fails and says so.
#include <QProcess>
#include <filesystem>
#include <memory>
#include <string>

namespace fh::test {

class RealServer {
 public:
  virtual ~RealServer();
  // True when the server answers on its port; otherwise Error() says why.
  virtual bool Start() = 0;
  int Port() const { return m_port; }
  const std::string& Error() const { return m_error; }

 protected:
  void Stop();
  bool Fail(const std::string& reason);

  std::unique_ptr<QProcess> m_process;
  int m_port = 0;
  std::string m_error;
};

// lighttpd serving the files of `root` on 127.0.0.1, run in the foreground
// with a configuration written into `scratch`.
class WebServer : public RealServer {
 public:
  WebServer(std::filesystem::path root, std::filesystem::path scratch);
  bool Start() override;

 private:
  bool StartOnce();

  std::filesystem::path m_root;
  std::filesystem::path m_scratch;
};

// pyftpdlib serving `root` to anonymous users and to the user
// kFtpUser / kFtpPassword.
inline constexpr const char* kFtpUser = "player";
inline constexpr const char* kFtpPassword = "s3cret";

class FtpServer : public RealServer {
 public:
  FtpServer(std::filesystem::path root, std::filesystem::path scratch);
  bool Start() override;

 private:
  std::filesystem::path m_root;
  std::filesystem::path m_scratch;
};

}  // namespace fh::test
