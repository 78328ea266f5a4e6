#pragma once
// Fetches one file from an HTTP or FTP server into a local file while the
// program keeps running: the caller waits in a loop that pumps window events
// until the transfer ends or the server has been silent too long.
//
// HTTP/1.0 GET with resumable ranges; redirection by status line pages
// ("has moved", "object moved"), meta refresh and forwarding frames; chunked
// bodies; a length check with resuming retries. FTP with login, binary
// passive mode, restart at an offset and retrieval over a data connection.
//
// The file arrives under a temporary name beside the target (PartialFile)
// and takes the target's name only when it is whole, so the target is never
// a half file. A cut transfer leaves the partial file for a later resume.
// Hostile servers are held to limits: redirections, header size, body size,
// the announced length, and data connections only to the control
// connection's own host.
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <filesystem>
#include <string>

#include "net/ChunkDecoder.h"
#include "net/DownloadUrl.h"
#include "net/ServerAddresses.h"

namespace fh {

class DownloadDisplay;
class Host;

// Outcome markers written into the transfer's tag.
inline constexpr const char* kTagPaused = "Paused";
inline constexpr const char* kTagError = "Error";
inline constexpr const char* kTagRedirect = "redirect:";
inline constexpr const char* kTagHead = "HEAD ";

// How often one object retries a transfer that came short.
inline constexpr int kMaxRetries = 5;
// How many redirections one object follows.
inline constexpr int kMaxRedirects = 8;
// The largest file a transfer keeps when the server names no size.
inline constexpr long long kDefaultSizeLimit = 1LL << 30;

// Silent-server timeouts.
inline constexpr int kTextPageTimeoutMs = 20'000;
inline constexpr int kDefaultTimeoutMs = 60'000;

class clsDownload : public QObject {
 public:
  clsDownload(Host& host, ServerAddresses servers);
  ~clsDownload() override;
  clsDownload(const clsDownload&) = delete;
  clsDownload& operator=(const clsDownload&) = delete;

  // True when the file arrived whole (or the transfer was paused).
  bool GetFileFull(const std::filesystem::path& file, const std::string& url, bool allowResume,
                   long long forcedResume, bool silent);
  // The value of header `name` in the answer to a HEAD request for `url`
  // (following 302 and 307); "" when absent or unreachable.
  std::string GetHTTPHeader(const std::string& url, const std::string& name, bool forceRefresh);

  // The outcome marker: the URL while it runs, then "redirect:<url>",
  // "Error" or "Paused".
  const std::string& TCPDownloadTag() const { return m_strTCPDownloadTag; }
  // What a progress display's buttons do: mark the transfer "Paused" or
  // "Error" and close its connections, which ends the wait.
  void Pause();
  void Cancel();

  void CloseTCPDownload();
  void CloseFTPDownload();
  void DestroySockets();

  // The display that shows progress and decides the timeout; may be null.
  void SetDisplay(DownloadDisplay* display) { m_display = display; }
  // The most bytes a file may have when its server does not say.
  void SetSizeLimit(long long bytes) { m_lSizeLimit = bytes; }

  // Why the last transfer failed, in words for the user; "" after success.
  const std::string& LastError() const { return m_strLastError; }
  // The last transfer could not reach its server or lost it to an error.
  bool SocketFailed() const { return m_flgSocketFailed; }
  int Retries() const { return m_iRetries; }

  // Where `file` is written while it arrives.
  static std::filesystem::path PartialFile(const std::filesystem::path& file);

 private:
  enum ProtocolState { kFtpControl = -1, kStatusLine = 0, kHeaders = 1, kBody = 2 };

  void MakeSockets();
  long long ResumePosition(const std::filesystem::path& part, const std::string& url, long long forcedResume,
                           bool allowResume, bool silent);
  bool AskToResume(const std::filesystem::path& part, const std::string& url);
  bool OpenFiles(const std::filesystem::path& part);
  void CloseFiles();
  void DeleteFtpLog();
  int TimeoutFor(const std::string& url) const;
  bool WaitForEnd(const std::string& url);
  bool Finish(const std::filesystem::path& file, const std::string& url, bool allowResume, bool silent);
  void Fail(const std::string& reason);

  void OnConnected();
  void OnControlBytes();
  void OnControlClosed();
  void OnControlError(QAbstractSocket::SocketError error);
  void SendHttpRequest();
  void TakeHttpBytes(std::string_view data);
  bool TakeStatusLine();
  bool TakeHeaders(std::string_view block);
  void TakeBody(std::string_view piece);
  void Redirect(const std::string& url);

  void SendFtpCommands();
  void TakeFtpBytes(std::string_view data);
  void TakeFtpLine(const std::string& line);
  void OnDataConnected();
  void OnDataBytes();
  void OnDataClosed();
  void OnDataError(QAbstractSocket::SocketError error);

  bool WriteAt(long long position, std::string_view bytes);
  void ReportProgress(long long received, long long expected);

  Host& m_host;
  ServerAddresses m_servers;
  DownloadDisplay* m_display = nullptr;

  QPointer<QTcpSocket> m_ocxTCPDownloadSocket;
  QPointer<QTcpSocket> m_ocxFTPDownloadSocket;
  std::string m_strDataSocketTag;
  std::string m_strTCPDownloadTag;
  int m_iProtocolState = kStatusLine;
  long long m_lWritePos = 1;
  long long m_lDataWritePos = 1;
  std::string m_strFtpSize;
  long long m_lExpectedSize = -1;
  bool m_flgChunked = false;
  ChunkDecoder m_chunks;
  bool m_flgDone = false;
  bool m_flgFailed = false;
  bool m_flgBusy = false;
  int m_iRetries = 0;
  std::string m_strHeadUrl;
  std::string m_strHeadBlock;
  long m_lConnectTick = 0;
  QFile m_targetFile;
  QFile m_ftpLogFile;

  DownloadUrl m_url;
  bool m_flgHeadRequest = false;
  std::string m_strReply;         // the header block as it arrives
  std::string m_strRedirectScan;  // the start of the body, searched for redirections
  std::string m_strFtpLine;       // an FTP reply line not yet ended
  long long m_lResponseStart = 1;
  long long m_lSizeLimit = kDefaultSizeLimit;
  int m_iRedirects = 0;
  std::string m_strLastError;
  bool m_flgSocketFailed = false;
};

// Fetches with a fresh client, trying up to 3 times (once for an address
// containing "/kill.pl"); the result of the last try.
bool DownloadWithRetries(Host& host, const ServerAddresses& servers, const std::filesystem::path& file,
                         const std::string& url, bool allowResume, long long forcedResume, bool silent,
                         DownloadDisplay* display = nullptr);

}  // namespace fh
