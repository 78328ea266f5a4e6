#pragma once
// Reading what an HTTP server answers: the status line, the header block and
// its values. Plain functions on text, so that hostile replies can be tried
// without a server.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fh {

// A header block longer than this is no header block.
inline constexpr std::size_t kMaxHeaderBlock = 64 * 1024;

// The status code of a reply that starts "HTTP/<version> <code>": three
// digits, or nothing when the reply does not start that way.
std::optional<int> ParseStatusCode(std::string_view reply);

// Where the body starts: just after the first empty line (CR LF CR LF), or
// nothing while the header block has not ended.
std::optional<std::size_t> BodyStart(std::string_view reply);

// The value of the header `name` (any letter case) in a header block: the
// text after "<name>:" up to the line end, trimmed; nothing when absent.
std::optional<std::string> HeaderValue(std::string_view block, std::string_view name);

// A byte count written as decimal digits only (blanks around allowed), and
// no larger than any file we would keep; nothing otherwise.
std::optional<long long> ParseByteCount(std::string_view text);

// Whether a Transfer-Encoding value asks for chunked decoding.
bool IsChunkedCoding(std::string_view value);

// The first byte of a Content-Range value "bytes <first>-<last>/<size>".
std::optional<long long> ContentRangeFirst(std::string_view value);

// Seconds since 1970 (UTC) of an HTTP date "Sun, 06 Nov 1994 08:49:37 GMT":
// the text after ", " without " GMT", read as day, month name, year and time.
std::optional<long long> ParseHttpDate(std::string_view value);

}  // namespace fh
