#pragma once
// Pages that send the reader elsewhere instead of carrying the file: the
// "has moved" and "object moved" pages servers write for a moved document,
// a meta refresh, and a forwarding frame. The address found is returned as
// written; ResolveRedirect makes it whole.
#include <optional>
#include <string>
#include <string_view>

namespace fh {

// The address a redirection page in `text` sends to, or nothing. A
// forwarding frame names a path on the same server: it comes back prefixed
// with `serverPrefix` ("http://<host>").
std::optional<std::string> FindRedirect(std::string_view text, std::string_view serverPrefix);

// An address as a request can use it: whole addresses ("http://", "ftp://")
// as they are, a path beginning "/" on the server of `serverPrefix`; nothing
// for anything else (other schemes, empty or relative paths, line breaks).
std::optional<std::string> ResolveRedirect(std::string_view target, std::string_view serverPrefix);

}  // namespace fh
