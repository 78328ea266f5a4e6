/*
 * Fetches one file at a time over two Qt sockets: one for HTTP or the FTP control connection, and
 * one for the FTP data connection. GetFileFull resets the state, picks the resume position, opens
 * the partial file, connects, and waits in an event-pumping loop. The close methods end that wait
 * by setting m_flgDone and m_flgFailed. The outcome is then read from m_strTCPDownloadTag: a
 * redirection starts GetFileFull again on the new address; otherwise Finish checks the length and
 * either renames the partial file onto the target or calls GetFileFull again to resume. Pause,
 * Cancel and Fail rewrite that tag and close the connections.
 */
#include "net/Download.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <system_error>

#include "net/DownloadDisplay.h"
#include "net/HttpReplies.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "platform/qt/QtHost.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// How long the waiting loop sleeps between two looks at the sockets.
constexpr int kWaitSliceMs = 5;
// PartialFile appends this to the whole file name, so "report.txt" is written as "report.txt.part"
// beside it.
constexpr const char* kPartialSuffix = ".part";
constexpr const char* kFtpLogName = "ftpinfo.txt";
// Tries DownloadWithRetries makes, each a full GetFileFull call with its own retries and
// redirections.
constexpr int kTriesPerDownload = 3;
constexpr const char* kOneTryMarker = "/kill.pl";

// Case-insensitive suffix test; a suffix longer than the text never matches.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

// -1 stands for a missing or unreadable file, so callers can tell it apart from an empty one.
long long FileLength(const fs::path& file) {
  std::error_code error;
  const auto length = fs::file_size(file, error);
  return error ? -1 : static_cast<long long>(length);
}

// Write permission is added first so a read-only file can be removed too; both errors are ignored
// and the file may stay.
void RemoveFile(const fs::path& file) {
  std::error_code error;
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
  fs::remove(file, error);
}

}  // namespace

clsDownload::clsDownload(Host& host, ServerAddresses servers) : m_host(host), m_servers(std::move(servers)) {}

// The tag is marked as an error before the connections close.
clsDownload::~clsDownload() {
  m_strTCPDownloadTag = kTagError;
  CloseFTPDownload();
  CloseTCPDownload();
  DestroySockets();
}

fs::path clsDownload::PartialFile(const fs::path& file) {
  fs::path part = file;
  part += kPartialSuffix;
  return part;
}

// Both sockets are children of this object. The "TCP" socket carries HTTP or FTP commands, and the
// "FTP" socket carries FTP file data.
void clsDownload::MakeSockets() {
  DestroySockets();
  m_ocxTCPDownloadSocket = new QTcpSocket(this);
  m_ocxFTPDownloadSocket = new QTcpSocket(this);
  QTcpSocket* control = m_ocxTCPDownloadSocket;
  QTcpSocket* data = m_ocxFTPDownloadSocket;
  connect(control, &QTcpSocket::connected, this, &clsDownload::OnConnected);
  connect(control, &QTcpSocket::readyRead, this, &clsDownload::OnControlBytes);
  connect(control, &QTcpSocket::disconnected, this, &clsDownload::OnControlClosed);
  connect(control, &QTcpSocket::errorOccurred, this, &clsDownload::OnControlError);
  connect(data, &QTcpSocket::connected, this, &clsDownload::OnDataConnected);
  connect(data, &QTcpSocket::readyRead, this, &clsDownload::OnDataBytes);
  connect(data, &QTcpSocket::disconnected, this, &clsDownload::OnDataClosed);
  connect(data, &QTcpSocket::errorOccurred, this, &clsDownload::OnDataError);
}

void clsDownload::DestroySockets() {
  for (QPointer<QTcpSocket>* socket : {&m_ocxTCPDownloadSocket, &m_ocxFTPDownloadSocket}) {
    if (!*socket) continue;
    (*socket)->disconnect(this);
    (*socket)->abort();
    // It may be the sender of the signal being handled.
    (*socket)->deleteLater();
    *socket = nullptr;
  }
}

bool clsDownload::GetFileFull(const fs::path& file, const std::string& requested, bool allowResume,
                              long long forcedResume, bool silent) {
  // A call made while a transfer runs, for instance from a handler, is refused rather than nested.
  if (m_flgBusy) return false;
  m_strFtpSize.clear();
  m_flgDone = false;
  m_chunks = ChunkDecoder();
  const std::string url = ContainsNoCase(requested, "http") ? ReplaceAll(requested, " ", "%20") : requested;
  m_lConnectTick = m_host.TickCount();
  // This returns before m_flgBusy is set, so no transfer is left marked as running.
  if (file.filename().empty()) return false;
  std::error_code folderError;
  // A folder that cannot be made is not reported here; OpenFiles then fails and reports the write
  // error.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);

  m_flgBusy = true;
  // Positions count from 1, and WriteAt seeks to position − 1.
  m_lWritePos = m_lDataWritePos = 1;
  m_lExpectedSize = -1;
  m_flgFailed = false;
  m_flgChunked = false;
  m_flgSocketFailed = false;
  m_strDataSocketTag.clear();
  m_strLastError.clear();

  const fs::path part = PartialFile(file);
  m_lWritePos = ResumePosition(part, url, forcedResume, allowResume, silent);
  // The file is opened ReadWrite without truncating, so a stale longer partial file would keep its
  // old tail past the new data.
  if (m_lWritePos == 1 && fs::exists(part)) RemoveFile(part);
  m_lDataWritePos = m_lWritePos;
  // Asking the server about the old file used the connection state.
  m_flgDone = false;
  m_flgFailed = false;
  m_strReply.clear();
  m_strRedirectScan.clear();
  m_strFtpLine.clear();
  m_iProtocolState = kStatusLine;

  const std::optional<DownloadUrl> parsed = ParseDownloadUrl(url);
  if (!parsed) {
    m_flgBusy = false;
    m_strLastError = "Sorry, cannot download " + url + ", it does not appear to be a valid URL.";
    m_host.ShowMessage(m_strLastError, kButtonsOk, kProgramTitle);
    return false;
  }
  m_url = *parsed;
  if (m_url.scheme == DownloadUrl::Scheme::kFtp) m_iProtocolState = kFtpControl;
  if (!OpenFiles(part)) {
    m_flgBusy = false;
    m_strLastError = "Could not write " + part.string() + ".";
    return false;
  }

  // While the transfer runs, the tag holds the address itself. Finish treats any other value as a
  // cancellation, a pause or a redirection.
  m_strTCPDownloadTag = url;
  m_flgHeadRequest = false;
  MakeSockets();
  m_ocxTCPDownloadSocket->connectToHost(QString::fromStdString(m_url.host), static_cast<quint16>(m_url.port));

  // On timeout the partial file is closed but kept, so a later call can resume it.
  if (!WaitForEnd(url)) {
    CloseFTPDownload();
    CloseTCPDownload();
    DeleteFtpLog();
    m_flgBusy = false;
    DestroySockets();
    m_strLastError = "No answer from " + m_url.host + " for " + std::to_string(TimeoutFor(url)) + " ms.";
    return false;
  }

  // Redirections are followed only for HTTP; an FTP transfer with a redirect tag reaches Finish as
  // not asked.
  if (StartsWithNoCase(m_strTCPDownloadTag, kTagRedirect) && m_url.scheme == DownloadUrl::Scheme::kHttp) {
    m_flgBusy = false;
    DestroySockets();
    // m_iRedirects is not reset by GetFileFull, so the count runs across every call on this
    // object, and the ninth redirection fails.
    if (++m_iRedirects > kMaxRedirects) {
      m_strLastError = "Too many redirections from " + url + ".";
      return false;
    }
    const std::string next = m_strTCPDownloadTag.substr(std::string_view(kTagRedirect).size());
    return GetFileFull(file, next, allowResume, m_lWritePos, silent);
  }
  return Finish(file, url, allowResume, silent);
}

// Step 4 of a transfer: where writing starts (1 = from the beginning).
long long clsDownload::ResumePosition(const fs::path& part, const std::string& url, long long forcedResume,
                                      bool allowResume, bool silent) {
  const long long length = FileLength(part);
  // With 500 bytes on disk, a forced resume at 800 gives min(800, 501) = 501; with no file it
  // gives 1.
  if (forcedResume >= 1) {
    // Never past what is on disk: that would leave a hole in the file.
    return length < 0 ? 1 : std::min(forcedResume, length + 1);
  }
  if (length < 0 || !allowResume) return 1;
  // A silent call resumes without asking.
  if (silent || AskToResume(part, url)) return length + 1;
  if (m_display) m_display->StartCounterAt(0);
  return 1;
}

bool clsDownload::AskToResume(const fs::path& part, const std::string& url) {
  const std::optional<long long> serverTime = ParseHttpDate(GetHTTPHeader(url, "Last-Modified", false));
  const long long localTime =
      QFileInfo(QString::fromStdString(part.string())).lastModified().toUTC().toSecsSinceEpoch();
  // A server copy newer than the partial file means the old bytes are stale, so it starts over
  // without asking; a missing or unreadable date falls through to the question.
  if (serverTime && *serverTime > localTime) return false;
  return m_host.ShowMessage("Would you like to resume your previous download?\r\n(Click \"No\" to start over)",
                            kButtonsYesNo, kProgramTitle) == kAnswerYes;
}

bool clsDownload::OpenFiles(const fs::path& part) {
  m_targetFile.setFileName(QString::fromStdString(part.string()));
  // ReadWrite keeps the existing bytes for resuming and creates the file when absent.
  if (!m_targetFile.open(QIODevice::ReadWrite)) return false;
  if (m_url.scheme != DownloadUrl::Scheme::kFtp) return true;
  const fs::path log = m_host.Folders().WritableFolder() / kFtpLogName;
  // An old log is removed so the new one holds only this transfer.
  RemoveFile(log);
  m_ftpLogFile.setFileName(QString::fromStdString(log.string()));
  // The log only helps finding faults; a transfer goes on without it.
  m_ftpLogFile.open(QIODevice::WriteOnly);
  return true;
}

void clsDownload::DeleteFtpLog() {
  if (m_url.scheme == DownloadUrl::Scheme::kFtp) RemoveFile(m_host.Folders().WritableFolder() / kFtpLogName);
}

void clsDownload::CloseFiles() {
  m_targetFile.close();
  m_ftpLogFile.close();
}

int clsDownload::TimeoutFor(const std::string& url) const {
  // Text pages get the short limit even when a display is shown.
  if (EndsWithNoCase(url, ".txt") || EndsWithNoCase(url, ".shtml")) return kTextPageTimeoutMs;
  if (m_display && m_display->IsShown()) return m_display->TimeoutMs();
  return kDefaultTimeoutMs;
}

// Pumps events until the transfer ends; false when the server stayed silent
// too long (every arrival of data starts the time again). The limit is asked
// anew each time, as a display may come or go during the transfer.
bool clsDownload::WaitForEnd(const std::string& url) {
  while (!m_flgDone && !m_flgFailed) {
    if (m_host.TickCount() - m_lConnectTick >= TimeoutFor(url)) return false;
    m_host.PumpEvents();
    m_host.Sleep(kWaitSliceMs);
  }
  return true;
}

// Step 11: the transfer ended; decide whether the file is whole.
bool clsDownload::Finish(const fs::path& file, const std::string& url, bool allowResume, bool silent) {
  const fs::path part = PartialFile(file);
  // The tag still equals the address only when nothing cancelled, paused, failed or redirected the
  // transfer.
  const bool asked = m_strTCPDownloadTag == url;
  CloseFiles();
  DeleteFtpLog();
  m_flgBusy = false;
  DestroySockets();
  // A pause keeps the partial file for a later resume and counts as success.
  if (m_strTCPDownloadTag == kTagPaused) return true;

  const long long length = FileLength(part);
  if (!asked) {
    // An empty leftover is removed; a partly filled one stays for a resume.
    if (length == 0) RemoveFile(part);
    if (m_strLastError.empty()) m_strLastError = "The download of " + url + " was cancelled.";
    return false;
  }
  if (length < 0) {
    m_strLastError = "Nothing arrived from " + url + ".";
    return false;
  }
  const long long expected =
      m_url.scheme == DownloadUrl::Scheme::kHttp ? m_lExpectedSize : ParseByteCount(m_strFtpSize).value_or(-1);
  if (expected == 0) {
    RemoveFile(part);
    m_strLastError = "The server sent an empty file for " + url + ".";
    return false;
  }
  const bool chunksEnded = !m_flgChunked || m_chunks.Current() == ChunkDecoder::Status::kDone;
  // With an unknown size, any length is accepted once a chunked body has ended or the body was not
  // chunked; with expected 1000, only exactly 1000 bytes on disk is accepted.
  if ((expected == -1 && chunksEnded) || (expected >= 0 && length == expected)) {
    std::error_code error;
    fs::rename(part, file, error);
    if (error) {
      m_strLastError = "Could not put the download in place as " + file.string() + ".";
      return false;
    }
    return true;
  }
  // Retries stop at kMaxRetries, counted across calls because GetFileFull does not reset
  // m_iRetries, or when the data connection ended in an error.
  if (m_iRetries >= kMaxRetries || m_strDataSocketTag == kTagError) {
    m_strLastError = "The connection to " + m_url.host + " ended before the whole file arrived (" +
                     std::to_string(length) + (expected >= 0 ? " of " + std::to_string(expected) : "") + " bytes).";
    return false;
  }
  ++m_iRetries;
  // If 640 of 1000 bytes arrived, the next call resumes at position 641.
  return GetFileFull(file, url, allowResume, length + 1, silent);
}

void clsDownload::Fail(const std::string& reason) {
  // The first reason stays, so a later close does not hide the cause.
  if (m_strLastError.empty()) m_strLastError = reason;
  m_strTCPDownloadTag = kTagError;
  CloseFTPDownload();
  CloseTCPDownload();
}

void clsDownload::Pause() {
  m_strTCPDownloadTag = kTagPaused;
  CloseFTPDownload();
  CloseTCPDownload();
}

void clsDownload::Cancel() {
  m_strLastError = "The download was cancelled.";
  m_strTCPDownloadTag = kTagError;
  CloseFTPDownload();
  CloseTCPDownload();
}

void clsDownload::CloseTCPDownload() {
  if (m_ocxTCPDownloadSocket) {
    m_ocxTCPDownloadSocket->disconnect(this);
    m_ocxTCPDownloadSocket->abort();
  }
  CloseFiles();
  m_flgDone = true;
}

void clsDownload::CloseFTPDownload() {
  if (m_ocxFTPDownloadSocket) {
    m_ocxFTPDownloadSocket->disconnect(this);
    m_ocxFTPDownloadSocket->abort();
  }
  // Either flag ends WaitForEnd. CloseTCPDownload below also sets m_flgDone, so every close method
  // ends the wait.
  m_flgFailed = true;
  // QUIT is sent only over a connected FTP control connection.
  if (m_ocxTCPDownloadSocket && m_ocxTCPDownloadSocket->state() == QAbstractSocket::ConnectedState &&
      m_iProtocolState == kFtpControl) {
    m_ocxTCPDownloadSocket->write("QUIT\r\n");
    m_ocxTCPDownloadSocket->flush();
  }
  CloseFiles();
  CloseTCPDownload();
}

bool clsDownload::WriteAt(long long position, std::string_view bytes) {
  // A closed file, a failed seek or a short write all fail the whole transfer through Fail.
  if (!m_targetFile.isOpen() || !m_targetFile.seek(position - 1) ||
      m_targetFile.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    Fail("Could not write " + m_targetFile.fileName().toStdString() + ".");
    return false;
  }
  return true;
}

void clsDownload::ReportProgress(long long received, long long expected) {
  // A size of 0 or -1 (unknown) shows no progress, since there is no total to show it against.
  if (expected > 0 && m_display && m_display->IsShown()) m_display->ShowProgress(received, expected);
}

bool DownloadWithRetries(Host& host, const ServerAddresses& servers, const fs::path& file, const std::string& url,
                         bool allowResume, long long forcedResume, bool silent, DownloadDisplay* display) {
  // One client serves every try, so its retry and redirection counts carry over from one try to
  // the next.
  clsDownload client(host, servers);
  client.SetDisplay(display);
  const int tries = url.find(kOneTryMarker) != std::string::npos ? 1 : kTriesPerDownload;
  bool result = false;
  // Tries stop at the first success.
  for (int i = 0; i < tries && !result; ++i) result = client.GetFileFull(file, url, allowResume, forcedResume, silent);
  return result;
}

}  // namespace fh
