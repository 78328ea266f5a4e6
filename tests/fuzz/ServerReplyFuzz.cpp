// Any bytes read as a server's reply (status line, headers, chunked body,
// redirection page, FTP reply) or as an address a server hands us. Reading
// must not fail, and what is read must keep its promises: a body cut
// anywhere decodes the same, an address to follow has no line break, a data
// port is a real port, a local name stays in its folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/ChunkDecoder.h"
#include "net/DownloadUrl.h"
#include "net/FtpReplies.h"
#include "net/HttpReplies.h"
#include "net/RedirectPages.h"

namespace {

constexpr int kMaxPort = 65535;

void Check(bool promise) {
  if (!promise) __builtin_trap();
}

void Chunks(std::string_view text) {
  fh::ChunkDecoder whole;
  std::string all;
  const auto wholeStatus = whole.Feed(text, all);
  // Cut in three at places that depend on the input.
  fh::ChunkDecoder cut;
  std::string pieces;
  const std::size_t a = text.size() / 3, b = text.size() - text.size() / 5;
  cut.Feed(text.substr(0, a), pieces);
  cut.Feed(text.substr(a, b - a), pieces);
  const auto cutStatus = cut.Feed(text.substr(b), pieces);
  Check(wholeStatus == cutStatus || text.empty());
  Check(all == pieces);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto code = fh::ParseStatusCode(text)) Check(*code >= 0 && *code <= 999);
  if (const auto start = fh::BodyStart(text)) Check(*start <= text.size());
  for (const char* name : {"Content-Length", "Transfer-Encoding", "Location", "Content-Range", "Last-Modified"}) {
    const auto value = fh::HeaderValue(text, name);
    if (!value) continue;
    Check(value->find_first_of("\r\n") == std::string::npos);
    if (const auto count = fh::ParseByteCount(*value)) Check(*count >= 0);
    fh::IsChunkedCoding(*value);
    if (const auto first = fh::ContentRangeFirst(*value)) Check(*first >= 0);
    fh::ParseHttpDate(*value);
  }
  Chunks(text);

  if (const auto target = fh::FindRedirect(text, "http://host")) {
    if (const auto next = fh::ResolveRedirect(*target, "http://host"))
      Check(next->find_first_of("\r\n") == std::string::npos);
  }

  if (const auto passive = fh::ParsePassiveReply(text)) Check(passive->port >= 1 && passive->port <= kMaxPort);
  if (const auto opening = fh::ParseOpeningSize(text)) Check(*opening >= 0);
  fh::ParseSizeReply(text);
  fh::IsFatalFtpReply(text);

  if (const auto url = fh::ParseDownloadUrl(text)) {
    Check(!url->host.empty() && url->port >= 1 && url->port <= kMaxPort);
    Check(url->path.find_first_of("\r\n") == std::string::npos);
  }
  const std::filesystem::path folder = "/downloads";
  if (const auto file = fh::LocalFileForUrl(folder, text)) Check(file->parent_path() == folder);
  return 0;
}
