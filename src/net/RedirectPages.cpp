/*
 * Finds where a redirection page sends the reader by plain text search, then turns that address
 * into one a request can use. FindRedirect lowers the page once and hands both the original and
 * the lowered copy to each finder. The finders search the lowered copy and cut the address from
 * the original at the positions found there, so the address keeps its letter case. They are tried
 * in a fixed order ("has moved", meta refresh, forwarding frame, "object moved"), and the first
 * address found wins. ResolveRedirect is a separate step for whatever address comes back.
 */
#include "net/RedirectPages.h"

#include "platform/core/TextUtil.h"

namespace fh {

namespace {

// How far after "http-equiv" the word "refresh" may appear.
constexpr std::size_t kRefreshReach = 19;

// `lowerText` must already be lowered; only `part` is lowered here, so callers may pass mixed-case
// literals.
std::size_t FindNoCase(const std::string& lowerText, std::string_view part, std::size_t from = 0) {
  return lowerText.find(ToLower(part), from);
}

// The text between `open` and `close` after the first `open`.
std::optional<std::string> Between(std::string_view text, const std::string& lower, std::string_view open,
                                   std::string_view close) {
  const std::size_t start = FindNoCase(lower, open);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t from = start + open.size();
  // `close` is searched as given, not lowered, so it matches only when written without capitals;
  // "\">" has none.
  const std::size_t end = lower.find(close, from);
  if (end == std::string::npos) return std::nullopt;
  // For `<a HREF="/new.html">` and open `href="`, `from` is just past the quote and `end` is at
  // `">`, giving "/new.html".
  return std::string(text.substr(from, end - from));
}

std::optional<std::string> MovedPage(std::string_view text, const std::string& lower, std::string_view words) {
  // The words only decide whether this is a moved page; the address is the first href anywhere in
  // the page, not one near the words.
  if (FindNoCase(lower, words) == std::string::npos) return std::nullopt;
  return Between(text, lower, "href=\"", "\">");
}

std::optional<std::string> MetaRefresh(std::string_view text, const std::string& lower) {
  const std::size_t equiv = FindNoCase(lower, "http-equiv");
  if (equiv == std::string::npos) return std::nullopt;
  const std::size_t refresh = FindNoCase(lower, "refresh", equiv);
  // Only the first "http-equiv" is examined: `http-equiv="refresh"` puts "refresh" 12 characters
  // on, within the reach of 19, while a "refresh" further on rejects the meta check.
  if (refresh == std::string::npos || refresh - equiv > kRefreshReach) return std::nullopt;
  constexpr std::string_view kUrl = "url=";
  const std::size_t url = FindNoCase(lower, kUrl, refresh);
  if (url == std::string::npos) return std::nullopt;
  const std::size_t from = url + kUrl.size();
  const std::size_t end = lower.find_first_of("\"'", from);
  // The address ends at the first quote of either kind; a quote right after "url=" gives nothing,
  // so the next finder is tried.
  if (end == std::string::npos || end == from) return std::nullopt;
  return std::string(text.substr(from, end - from));
}

std::optional<std::string> ForwardingFrame(std::string_view text, const std::string& lower,
                                           std::string_view serverPrefix) {
  const std::size_t frame = FindNoCase(lower, "frame name=wsg_top");
  if (frame == std::string::npos) return std::nullopt;
  constexpr std::string_view kSrc = "src=\"";
  const std::size_t src = FindNoCase(lower, kSrc, frame);
  if (src == std::string::npos) return std::nullopt;
  const std::size_t from = src + kSrc.size();
  const std::size_t end = lower.find('"', from);
  if (end == std::string::npos) return std::nullopt;
  return std::string(serverPrefix) + std::string(text.substr(from, end - from));
}

}  // namespace

std::optional<std::string> FindRedirect(std::string_view text, std::string_view serverPrefix) {
  const std::string lower = ToLower(text);
  if (auto moved = MovedPage(text, lower, "has moved")) return moved;
  if (auto refresh = MetaRefresh(text, lower)) return refresh;
  if (auto frame = ForwardingFrame(text, lower, serverPrefix)) return frame;
  return MovedPage(text, lower, "object moved");
}

std::optional<std::string> ResolveRedirect(std::string_view target, std::string_view serverPrefix) {
  const std::string address = Trim(target);
  // The address is trimmed first, so surrounding blanks never make it empty or unmatched.
  if (address.empty() || address.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  // The scheme test ignores case, and the trimmed address is returned as written.
  if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "ftp://")) return address;
  if (address.front() == '/') return std::string(serverPrefix) + address;
  return std::nullopt;
}

}  // namespace fh
