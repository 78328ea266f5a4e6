/*
 * Turns an address into a DownloadUrl, and a name taken from an address into a local file.
 * ParseDownloadUrl rejects control characters first, then picks the scheme by its prefix and
 * splits the address from the path at the first '/'. It takes an FTP login from before the last
 * '@' and leaves host and port to SplitHostPort, which also checks the host's characters.
 * ServerPrefix rebuilds the HTTP origin that redirect targets are resolved against.
 * LocalFileForUrl reduces an address to one decoded file name.
 */
#include "net/DownloadUrl.h"

#include <cctype>

#include "net/HttpReplies.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace {

constexpr std::string_view kHttpScheme = "http://";
constexpr std::string_view kFtpScheme = "ftp://";
constexpr long long kMaxPort = 65535;
constexpr int kHexBase = 16;

bool HasControlCharacter(std::string_view text) {
  // The cast makes bytes of 0x80 and above count as non-control characters, so UTF-8 text passes.
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

bool IsHostText(std::string_view host) {
  if (host.empty()) return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
  return true;
}

// Splits "<host>[:<port>]"; false when the port is not a number in range.
bool SplitHostPort(std::string_view address, DownloadUrl& url) {
  // The last colon splits off the port: "example.org:8080" gives 8080. "host:" (empty), ":0" and
  // ":70000" all fail.
  const std::size_t colon = address.rfind(':');
  if (colon != std::string_view::npos) {
    const std::optional<long long> port = ParseByteCount(address.substr(colon + 1));
    if (!port || *port < 1 || *port > kMaxPort) return false;
    url.port = static_cast<int>(*port);
    address = address.substr(0, colon);
  }
  url.host = std::string(address);
  return IsHostText(url.host);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' counts as an escape only when two hex digits follow; "a%20b" gives "a b", while "100%"
    // stays as it is.
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * kHexBase + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::optional<DownloadUrl> ParseDownloadUrl(std::string_view url) {
  if (HasControlCharacter(url)) return std::nullopt;
  DownloadUrl parsed;
  std::string_view rest;
  if (StartsWithNoCase(url, kHttpScheme)) {
    rest = url.substr(kHttpScheme.size());
  } else if (StartsWithNoCase(url, kFtpScheme)) {
    parsed.scheme = DownloadUrl::Scheme::kFtp;
    parsed.port = kFtpPort;
    rest = url.substr(kFtpScheme.size());
  } else {
    return std::nullopt;
  }
  const std::size_t slash = rest.find('/');
  std::string_view address = rest.substr(0, slash);
  // With no '/', the path is "/"; for FTP this leaves an empty file path, which is rejected below.
  const std::string_view path = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);

  if (parsed.scheme == DownloadUrl::Scheme::kFtp) {
    const std::size_t at = address.rfind('@');
    if (at != std::string_view::npos) {
      const std::string_view login = address.substr(0, at);
      const std::size_t colon = login.find(':');
      parsed.user = std::string(login.substr(0, colon));
      if (colon != std::string_view::npos) parsed.password = std::string(login.substr(colon + 1));
      if (parsed.user.empty()) return std::nullopt;
      address = address.substr(at + 1);
    }
    parsed.path = std::string(path.substr(1));
    if (parsed.path.empty()) return std::nullopt;
  } else {
    // Blanks are sent escaped; a raw one would split the request line.
    if (path.find(' ') != std::string_view::npos) return std::nullopt;
    parsed.path = std::string(path);
  }
  if (!SplitHostPort(address, parsed)) return std::nullopt;
  return parsed;
}

std::string ServerPrefix(const DownloadUrl& url) {
  std::string prefix = std::string(kHttpScheme) + url.host;
  if (url.port != kHttpPort) prefix += ":" + std::to_string(url.port);
  return prefix;
}

std::optional<std::filesystem::path> LocalFileForUrl(const std::filesystem::path& folder, std::string_view url) {
  std::string_view path = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string_view::npos) path = path.substr(slash + 1);
  const std::string name = PercentDecoded(path);
  if (name.empty() || name == "." || name == ".." || HasControlCharacter(name) ||
      name.find_first_of("/\\") != std::string::npos)
    return std::nullopt;
  return folder / name;
}

}  // namespace fh
