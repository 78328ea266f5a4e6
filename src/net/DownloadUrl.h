#pragma once
// The parts of an address the download client fetches from, and the local
// file a name taken from an address may be saved as.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fh {

inline constexpr int kHttpPort = 80;
inline constexpr int kFtpPort = 21;

struct DownloadUrl {
  enum class Scheme { kHttp, kFtp };
  Scheme scheme = Scheme::kHttp;
  std::string host;
  int port = kHttpPort;
  // HTTP: the request path ("/..." with any query). FTP: the file's path
  // after the host, without the leading "/".
  std::string path;
  // FTP login; empty when the address carries none.
  std::string user;
  std::string password;
};

// "http://<host>[:<port>]/<path>" or
// "ftp://[<user>:<password>@]<host>[:<port>]/<path>" (scheme in any letter
// case); nothing for any other scheme, an empty or odd host, a bad port, or
// line breaks and control characters anywhere (they would end a request line
// early and start another).
std::optional<DownloadUrl> ParseDownloadUrl(std::string_view url);

// "http://<host>" with ":<port>" when it is not the usual one: what a path on
// the same server is put after.
std::string ServerPrefix(const DownloadUrl& url);

// The file in `folder` that a name taken from an address or a server's reply
// is saved as: the last part of the path, without query, with %-escapes
// decoded. Nothing when that name is empty, ".", "..", or holds a path
// separator or a control character, so that the file never lands outside
// `folder`.
std::optional<std::filesystem::path> LocalFileForUrl(const std::filesystem::path& folder, std::string_view url);

}  // namespace fh
