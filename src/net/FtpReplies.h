#pragma once
// Reading what an FTP server answers on the control connection. Each
// function looks at one reply line.
#include <optional>
#include <string>
#include <string_view>

namespace fh {

// Where a passive-mode reply asks us to connect for the data.
struct PassiveAddress {
  std::string host;  // "h1.h2.h3.h4"
  int port = 0;
};

// The address of "Entering Passive Mode (h1,h2,h3,h4,p1,p2)" (any letter
// case); nothing when the numbers are missing, out of range or name port 0.
std::optional<PassiveAddress> ParsePassiveReply(std::string_view line);

// The size a server names when it opens the data connection: the number
// after "(" and before " bytes" in a reply containing "opening binary mode
// data connection" or "ok to send data".
std::optional<long long> ParseOpeningSize(std::string_view line);

// The answer to SIZE: "213 <bytes>".
std::optional<long long> ParseSizeReply(std::string_view line);

// A reply that ends the session: a wrong login ("login incorrect", or code
// 530), a file that cannot be sent (550 to 554: missing, no permission, a
// restart point beyond its end) or a data connection that failed (425, 426).
bool IsFatalFtpReply(std::string_view line);

}  // namespace fh
