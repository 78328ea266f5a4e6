// The HTTP side of the download client: the request, the status line, the
// header block, the body and the pages that redirect.
#include <QSysInfo>

#include "net/Download.h"
#include "net/DownloadDisplay.h"
#include "net/HttpReplies.h"
#include "net/RedirectPages.h"
#include "platform/core/Host.h"
#include "players/ProgramVersion.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace {

// Redirection pages are small: only the start of a body is searched.
constexpr std::size_t kRedirectScanLimit = 64 * 1024;
constexpr int kStatusOk = 200;
constexpr int kStatusPartial = 206;
constexpr int kStatusFound = 302;
constexpr int kStatusTemporaryRedirect = 307;
constexpr int kFirstErrorStatus = 400;

// Builds "<product code>/<program version> (<kernel type> <kernel version>)", with the kernel name
// and version as Qt reports them for the running system.
std::string UserAgent() {
  return std::string(kProductCode) + "/" + ProgramVersion() + " (" + QSysInfo::kernelType().toStdString() + " " +
         QSysInfo::kernelVersion().toStdString() + ")";
}

}  // namespace

// One socket carries either the FTP commands or the HTTP request; m_iProtocolState, set before
// connecting, decides which goes out once the connection stands.
void clsDownload::OnConnected() {
  if (m_iProtocolState == kFtpControl) {
    SendFtpCommands();
  } else {
    SendHttpRequest();
  }
}

void clsDownload::SendHttpRequest() {
  std::string path = m_url.path;
  // The '?' is looked for in m_strTCPDownloadTag, not in path; when the tag holds one, the path
  // goes out as it is. HEAD requests never get the "?from=" query.
  if (!m_flgHeadRequest && m_strTCPDownloadTag.find('?') == std::string::npos)
    path += std::string("?from=") + kProductCode;
  std::string request = std::string(m_flgHeadRequest ? "HEAD " : "GET ") + path + " HTTP/1.0\r\n";
  request += "Host: " + ServerPrefix(m_url).substr(std::string_view("http://").size()) + "\r\n";
  // Only hosts that m_servers counts as maker hosts get the full agent string; every other host
  // still gets a User-Agent line, with an empty value.
  request += "User-Agent: " + (m_servers.IsMakerHost(m_url.host) ? UserAgent() : std::string()) + "\r\n";
  // m_lWritePos is one past the bytes already held: at 1001 there are 1000 bytes on disk, and
  // "Range: bytes=1000-" asks for the rest. At 1 the file is empty and no Range is sent.
  if (!m_flgHeadRequest && m_lWritePos >= 2) request += "Range: bytes=" + std::to_string(m_lWritePos - 1) + "-\r\n";
  request += "\r\n";
  m_ocxTCPDownloadSocket->write(request.data(), static_cast<qint64>(request.size()));
}

void clsDownload::OnControlBytes() {
  QTcpSocket* socket = m_ocxTCPDownloadSocket;
  if (!socket) return;
  const QByteArray bytes = socket->readAll();
  // Every read refreshes the tick, so the silence timeout counts from the last byte and not from
  // the connect.
  m_lConnectTick = m_host.TickCount();
  const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (m_iProtocolState == kFtpControl) {
    TakeFtpBytes(data);
  } else if (m_flgHeadRequest) {
    // A HEAD reply is kept only up to kMaxHeaderBlock bytes; the min keeps the subtraction from
    // wrapping once the buffer is full. With 65,000 bytes held, at most 536 more are taken.
    m_strReply.append(data.substr(0, kMaxHeaderBlock - std::min(kMaxHeaderBlock, m_strReply.size())));
    if (BodyStart(m_strReply) || m_strReply.size() >= kMaxHeaderBlock) CloseTCPDownload();
  } else {
    TakeHttpBytes(data);
  }
}

void clsDownload::OnControlClosed() {
  // What arrived just before the close is still to be read.
  if (m_ocxTCPDownloadSocket && m_ocxTCPDownloadSocket->bytesAvailable() > 0) OnControlBytes();
  CloseTCPDownload();
}

void clsDownload::OnControlError(QAbstractSocket::SocketError error) {
  if (error == QAbstractSocket::RemoteHostClosedError) return;  // the close itself ends the transfer
  m_flgSocketFailed = true;
  const std::string reason = m_ocxTCPDownloadSocket ? m_ocxTCPDownloadSocket->errorString().toStdString() : "";
  Fail("Could not talk to " + m_url.host + ": " + reason + ".");
}

// The HTTP reply runs through kStatusLine, then kHeaders, then kBody. m_strReply buffers the text
// until the header block ends; the bytes after it in the same read go straight to TakeBody.
void clsDownload::TakeHttpBytes(std::string_view data) {
  if (m_iProtocolState == kBody) {
    TakeBody(data);
    return;
  }
  m_strReply.append(data);
  if (m_iProtocolState == kStatusLine) {
    // The status line is read only once a whole first line is in, or the buffer has reached the
    // cap. ParseStatusCode reads from the start of m_strReply.
    if (m_strReply.find('\n') == std::string::npos && m_strReply.size() < kMaxHeaderBlock) return;
    if (!TakeStatusLine()) return;
    m_iProtocolState = kHeaders;
  }
  const std::optional<std::size_t> bodyStart = BodyStart(m_strReply);
  if (!bodyStart) {
    // The check uses '>', so a buffer of exactly kMaxHeaderBlock bytes without CR LF CR LF keeps
    // waiting for more.
    if (m_strReply.size() > kMaxHeaderBlock) Fail("The reply of " + m_url.host + " has no end of its headers.");
    return;
  }
  // The block starts at the status line, so TakeHeaders can read the status code from it again.
  if (!TakeHeaders(std::string_view(m_strReply).substr(0, *bodyStart))) return;
  m_iProtocolState = kBody;
  // The body is copied out before m_strReply is cleared.
  const std::string body = m_strReply.substr(*bodyStart);
  m_strReply.clear();
  TakeBody(body);
}

// A 200 restarts the file at position 1. A 206 with a part already held moves the display's
// counter to that part. Other codes below 400 keep the position as it is. m_lResponseStart records
// where this response began, so that Redirect can drop its bytes.
bool clsDownload::TakeStatusLine() {
  const std::optional<int> status = ParseStatusCode(m_strReply);
  if (!status) {
    Fail(m_url.host + " did not answer as a web server.");
    return false;
  }
  if (*status >= kFirstErrorStatus) {
    Fail(m_url.host + " answered " + std::to_string(*status) + " for " + m_url.path + ".");
    return false;
  }
  if (*status == kStatusOk) {
    // A whole file replaces whatever part was there.
    m_lWritePos = 1;
  } else if (*status == kStatusPartial && m_lWritePos >= 2 && m_display) {
    m_display->StartCounterAt(m_lWritePos - 1);
  }
  m_lResponseStart = m_lWritePos;
  return true;
}

bool clsDownload::TakeHeaders(std::string_view block) {
  if (const std::optional<std::string> coding = HeaderValue(block, "Transfer-Encoding"))
    m_flgChunked = IsChunkedCoding(*coding);
  // Transfer-Encoding is read first, so a chunked body ignores Content-Length. The expected size
  // counts the part already held: at m_lWritePos 1001 with "Content-Length: 500", it is 1500.
  if (const std::optional<std::string> length = HeaderValue(block, "Content-Length"); length && !m_flgChunked) {
    const std::optional<long long> bytes = ParseByteCount(*length);
    if (!bytes) {
      Fail(m_url.host + " announced an unreadable length \"" + *length + "\".");
      return false;
    }
    m_lExpectedSize = m_lWritePos - 1 + *bytes;
  }
  // A resumed 206 must start where asked: at m_lWritePos 1001, "bytes 1000-1499/1500" passes and
  // "bytes 0-1499/1500" fails.
  if (ParseStatusCode(block) == kStatusPartial && m_lWritePos >= 2) {
    const std::optional<std::string> range = HeaderValue(block, "Content-Range");
    if (!range || ContentRangeFirst(*range) != m_lWritePos - 1) {
      Fail(m_url.host + " resumed the file at another place than asked.");
      return false;
    }
  }
  // Bytes beyond this response's start belong to an older try.
  if (!m_targetFile.resize(m_lWritePos - 1)) {
    Fail("Could not write " + m_targetFile.fileName().toStdString() + ".");
    return false;
  }
  return true;
}

// Each piece is decoded when chunked, then scanned for a redirect, written, checked against the
// announced size and the size limit, and reported. The connection is closed once the body is
// complete.
void clsDownload::TakeBody(std::string_view piece) {
  std::string decoded;
  std::string_view bytes = piece;
  if (m_flgChunked) {
    // Once the decoder reports the last chunk, any later bytes are dropped.
    if (m_chunks.Current() == ChunkDecoder::Status::kDone) return;
    if (m_chunks.Feed(piece, decoded) == ChunkDecoder::Status::kBroken) {
      Fail(m_url.host + " sent a broken chunked body.");
      return;
    }
    bytes = decoded;
  }
  // Only the first kRedirectScanLimit bytes of the decoded body are gathered. The whole gathered
  // text is searched again on each piece, so a target split across two reads is still found, and a
  // resolvable target wins before this piece is written.
  if (m_strRedirectScan.size() < kRedirectScanLimit) {
    m_strRedirectScan.append(bytes.substr(0, kRedirectScanLimit - m_strRedirectScan.size()));
    const std::string prefix = ServerPrefix(m_url);
    if (const std::optional<std::string> target = FindRedirect(m_strRedirectScan, prefix)) {
      if (const std::optional<std::string> next = ResolveRedirect(*target, prefix)) {
        Redirect(*next);
        return;
      }
    }
  }
  if (!WriteAt(m_lWritePos, bytes)) return;
  m_lWritePos += static_cast<long long>(bytes.size());
  const long long received = m_lWritePos - 1;
  // The announced size and m_lSizeLimit are checked against the total on disk, including a part
  // resumed from an earlier try.
  if (m_lExpectedSize >= 0 && received > m_lExpectedSize) {
    Fail(m_url.host + " sent more than the " + std::to_string(m_lExpectedSize) + " bytes it announced.");
    return;
  }
  if (received > m_lSizeLimit) {
    Fail(m_url.host + " sent more than " + std::to_string(m_lSizeLimit) + " bytes.");
    return;
  }
  ReportProgress(received, m_lExpectedSize);
  // The body is whole: no need to wait for the server to close.
  if ((m_lExpectedSize >= 0 && received == m_lExpectedSize) ||
      (m_flgChunked && m_chunks.Current() == ChunkDecoder::Status::kDone))
    CloseTCPDownload();
}

// The write position goes back to where this response began, and the file is cut there. The target
// URL travels in m_strTCPDownloadTag, after kTagRedirect, and both connections are closed.
void clsDownload::Redirect(const std::string& url) {
  // The redirection page itself is not part of the file.
  m_lWritePos = m_lResponseStart;
  m_targetFile.resize(m_lWritePos - 1);
  m_strTCPDownloadTag = kTagRedirect + url;
  CloseFTPDownload();
  CloseTCPDownload();
}

// Sends HEAD requests and waits for each one to end. It follows 302 and 307 through Location and
// caches the header block of the final reply under the url first asked for. Any failure returns ""
// and leaves the earlier cache in place. m_url keeps the last address tried.
std::string clsDownload::GetHTTPHeader(const std::string& url, const std::string& name, bool forceRefresh) {
  if (url != m_strHeadUrl || forceRefresh) {
    std::string current = url;
    for (int hops = 0;; ++hops) {
      const std::optional<DownloadUrl> parsed = ParseDownloadUrl(current);
      // hops runs from 0, so at most kMaxRedirects redirects are followed, over kMaxRedirects + 1
      // requests.
      if (!parsed || parsed->scheme != DownloadUrl::Scheme::kHttp || hops > kMaxRedirects) return "";
      m_url = *parsed;
      m_flgHeadRequest = true;
      m_flgDone = m_flgFailed = false;
      m_strReply.clear();
      m_iProtocolState = kStatusLine;
      m_strTCPDownloadTag = kTagHead + current;
      MakeSockets();
      m_lConnectTick = m_host.TickCount();
      m_ocxTCPDownloadSocket->connectToHost(QString::fromStdString(m_url.host), static_cast<quint16>(m_url.port));
      const bool ended = WaitForEnd(current);
      CloseTCPDownload();
      DestroySockets();
      m_flgHeadRequest = false;
      // The block ends where the body begins, or takes the whole reply when the headers never
      // ended.
      const std::string block = m_strReply.substr(0, BodyStart(m_strReply).value_or(m_strReply.size()));
      m_strReply.clear();
      const std::optional<int> status = ParseStatusCode(block);
      if (!ended || !status) return "";
      // Only 302 and 307 are followed; any other status, 301 included, is cached as the final
      // answer.
      if (status == kStatusFound || status == kStatusTemporaryRedirect) {
        const std::optional<std::string> location = HeaderValue(block, "Location");
        const std::optional<std::string> next =
            location ? ResolveRedirect(*location, ServerPrefix(m_url)) : std::nullopt;
        if (!next) return "";
        current = *next;
        continue;
      }
      // The cache key is the url first asked for, not the redirect target, so repeated calls for
      // it skip the network unless forceRefresh is set.
      m_strHeadUrl = url;
      m_strHeadBlock = block;
      break;
    }
  }
  return HeaderValue(m_strHeadBlock, name).value_or("");
}

}  // namespace fh
