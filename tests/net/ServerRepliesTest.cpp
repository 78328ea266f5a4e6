// The readers of server replies, tried on text alone.
#include <gtest/gtest.h>

#include "net/ChunkDecoder.h"
#include "net/FtpReplies.h"
#include "net/HttpReplies.h"
#include "net/RedirectPages.h"

namespace fh {
namespace {

// A code is exactly three digits after an "HTTP/" version and one space, with the prefix in any
// case; four or two digits, a letter, an empty version, another protocol, empty text and a code on
// the next line are all refused.
TEST(HttpReplies, StatusCodeIsThreeDigitsAfterTheVersion) {
  const struct {
    const char* reply;
    std::optional<int> code;
  } cases[] = {
      {"HTTP/1.0 200 OK\r\n", 200},       {"HTTP/1.1 206 Partial Content", 206}, {"http/1.0 404 Not Found", 404},
      {"HTTP/1.0 2000 Odd", std::nullopt}, {"HTTP/1.0 20", std::nullopt},        {"HTTP/1.0 2x0 OK", std::nullopt},
      {"HTTP/ 200 OK", std::nullopt},      {"ICY 200 OK", std::nullopt},          {"", std::nullopt},
      {"HTTP/1.0\r\n200 OK", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseStatusCode(c.reply), c.code) << c.reply;
}

TEST(HttpReplies, BodyStartsAfterTheEmptyLine) {
  // 25 is the 17 bytes of the status line, the 6 of the header line and the 2 of the empty line;
  // with no empty line there is no body start.
  EXPECT_EQ(BodyStart("HTTP/1.0 200 OK\r\nA: b\r\n\r\nbody"), 25u);
  EXPECT_EQ(BodyStart("HTTP/1.0 200 OK\r\nA: b\r\n"), std::nullopt);
}

// A name must match a whole header name in any case, and the value is trimmed; X-Content-Length
// does not answer for Content-Length, "Length" alone matches nothing, and lines after the empty
// line are not headers.
TEST(HttpReplies, HeaderValuesByNameInAnyCase) {
  const std::string block =
      "HTTP/1.0 200 OK\r\ncontent-length:  1234 \r\nX-Content-Length: 9\r\nLocation: http://a/b\r\n\r\n"
      "Content-Type: in the body\r\n";
  EXPECT_EQ(HeaderValue(block, "Content-Length"), "1234");
  EXPECT_EQ(HeaderValue(block, "location"), "http://a/b");
  EXPECT_EQ(HeaderValue(block, "Content-Type"), std::nullopt);
  EXPECT_EQ(HeaderValue(block, "Length"), std::nullopt);
}

// Only decimal digits, with spaces around them allowed; a sign, letters, an exponent, hex and a
// value of 20 digits, beyond the range of a long long, are refused.
TEST(HttpReplies, ByteCountsAreDigitsOnlyAndBounded) {
  EXPECT_EQ(ParseByteCount(" 42 "), 42);
  EXPECT_EQ(ParseByteCount("0"), 0);
  for (const char* bad : {"", "-1", "12a", "1e6", "0x10", "99999999999999999999"})
    EXPECT_EQ(ParseByteCount(bad), std::nullopt) << bad;
}

TEST(HttpReplies, ChunkedCodingAndContentRange) {
  // Chunked is recognised only as the sole coding, in any case and with leading space; inside a
  // list with another coding it is not.
  EXPECT_TRUE(IsChunkedCoding(" Chunked"));
  EXPECT_FALSE(IsChunkedCoding("gzip, chunked"));
  EXPECT_EQ(ContentRangeFirst("bytes 100-199/200"), 100);
  // The unsatisfied form with "*" has no first byte.
  EXPECT_EQ(ContentRangeFirst("bytes */200"), std::nullopt);
}

TEST(HttpReplies, HttpDatesAsSecondsSince1970) {
  EXPECT_EQ(ParseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT"), 0);
  EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
  EXPECT_EQ(ParseHttpDate("Tue, 29 Feb 2000 12:00:00 GMT"), 951825600);
  // The leap-day case shows February 29 is accepted in a leap year; a bad month name, day 32, hour
  // 25 and missing seconds are refused.
  for (const char* bad : {"", "yesterday", "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 32 Nov 1994 08:49:37 GMT",
                          "Sun, 06 Nov 1994 25:49:37 GMT", "Sun, 06 Nov 1994 08:49 GMT"})
    EXPECT_EQ(ParseHttpDate(bad), std::nullopt) << bad;
}

// Decodes `coded` cut into pieces at every place `cuts` names.
std::string DecodeInPieces(const std::string& coded, std::size_t pieceSize, ChunkDecoder::Status& status) {
  // Feeds slices of pieceSize bytes, the last possibly shorter; status ends as whatever the last
  // Feed returned.
  ChunkDecoder decoder;
  std::string out;
  for (std::size_t at = 0; at < coded.size(); at += pieceSize)
    status = decoder.Feed(std::string_view(coded).substr(at, pieceSize), out);
  return out;
}

TEST(ChunkDecoder, DecodesWhereverThePiecesEnd) {
  // Chunk sizes are hex: 5 and 1a = 26, with the ";name=value" extension ignored, so 31 letters
  // come out.
  const std::string coded = "5\r\nHello\r\n1a;name=value\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n";
  // Every piece size from 1 byte to the whole text is tried, so cuts fall inside size lines, line
  // ends and data alike.
  for (std::size_t size = 1; size <= coded.size(); ++size) {
    ChunkDecoder::Status status = ChunkDecoder::Status::kMore;
    EXPECT_EQ(DecodeInPieces(coded, size, status), "Helloabcdefghijklmnopqrstuvwxyz") << size;
    EXPECT_EQ(status, ChunkDecoder::Status::kDone) << size;
  }
}

TEST(ChunkDecoder, CarriesTheRestOfAChunkToTheNextPiece) {
  ChunkDecoder decoder;
  std::string out;
  // Size A is 10 in hex and 4 data bytes have arrived, so 6 are still owed to the next piece.
  EXPECT_EQ(decoder.Feed("A\r\n0123", out), ChunkDecoder::Status::kMore);
  EXPECT_EQ(decoder.Remainder(), 6);
  // Done is reported as soon as the zero-size line has arrived, here without a trailing empty
  // line.
  EXPECT_EQ(decoder.Feed("456789\r\n0\r\n", out), ChunkDecoder::Status::kDone);
  EXPECT_EQ(out, "0123456789");
}

TEST(ChunkDecoder, RefusesBrokenCoding) {
  // A size that is not hex, data longer than its size, an empty size line, a size too large and
  // text after the size are each refused.
  const char* cases[] = {"zz\r\n", "5\r\nHelloX\r\n", "\r\n", "1000000000000000\r\n", "5 x\r\nHello\r\n"};
  for (const char* coded : cases) {
    ChunkDecoder decoder;
    std::string out;
    EXPECT_EQ(decoder.Feed(coded, out), ChunkDecoder::Status::kBroken) << coded;
  }
  ChunkDecoder endless;
  std::string out;
  // A size line of 2,000 digits with no line end is refused.
  EXPECT_EQ(endless.Feed(std::string(2000, '1'), out), ChunkDecoder::Status::kBroken);
}

// Link and meta-refresh targets come back as written, while a frame source is joined to the
// server; the refresh may use either quote style and any delay.
TEST(RedirectPages, EveryKindOfPage) {
  const std::string server = "http://host:81";
  const struct {
    const char* page;
    std::optional<std::string> target;
  } cases[] = {
      {"<h1>Document Has Moved</h1><a href=\"http://new/f.zip\">here</a>", "http://new/f.zip"},
      {"<title>Object moved</title><a HREF=\"/other/f.zip\">here</a>", "/other/f.zip"},
      {"<meta http-equiv=\"Refresh\" content=\"0; URL=http://new/page.txt\">", "http://new/page.txt"},
      {"<meta http-equiv='refresh' content='5;url=http://new/single'>", "http://new/single"},
      {"<frameset><frame name=wsg_top src=\"/real/f.zip\"></frameset>", "http://host:81/real/f.zip"},
      // An empty refresh address, "refresh" too far away, a page that merely
      // mentions moving: no redirection.
      {"<meta http-equiv=\"refresh\" content=\"0; url=\">", std::nullopt},
      {"<meta http-equiv=\"x\" content=\"a long way further on, refresh; url=http://x/\">", std::nullopt},
      {"The club has moved to Tuesdays.", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindRedirect(c.page, server), c.target) << c.page;
}

// Absolute http and ftp targets are kept, trimmed and with the scheme in any case; a path from the
// root is joined to the server; a relative path, other schemes and a target containing a line
// break are refused.
TEST(RedirectPages, ResolvedTargets) {
  const std::string server = "http://host";
  EXPECT_EQ(ResolveRedirect(" http://a/b ", server), "http://a/b");
  EXPECT_EQ(ResolveRedirect("FTP://a/b", server), "FTP://a/b");
  EXPECT_EQ(ResolveRedirect("/b/c", server), "http://host/b/c");
  for (const char* bad : {"", "b/c", "javascript:alert(1)", "file:///etc/passwd", "/a\r\nHost: evil"})
    EXPECT_EQ(ResolveRedirect(bad, server), std::nullopt) << bad;
}

TEST(FtpReplies, PassiveAddresses) {
  // The last two numbers give the port: 195 * 256 + 80 = 50000.
  const auto parsed = ParsePassiveReply("227 Entering Passive Mode (127,0,0,1,195,80).");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->host, "127.0.0.1");
  EXPECT_EQ(parsed->port, 195 * 256 + 80);
  // Too few numbers, a byte over 255, port 0, no parentheses, non-digits and a different reply
  // code are each refused.
  for (const char* bad : {"227 Entering Passive Mode (127,0,0,1,195)", "227 Entering Passive Mode (256,0,0,1,1,1)",
                          "227 Entering Passive Mode (127,0,0,1,0,0)", "227 Entering Passive Mode 127,0,0,1,1,1",
                          "227 Entering Passive Mode (a,b,c,d,e,f)", "200 Type set to I"})
    EXPECT_FALSE(ParsePassiveReply(bad)) << bad;
}

TEST(FtpReplies, SizesAndFatalReplies) {
  // The size is read from the "(n bytes)" part; without it there is none.
  EXPECT_EQ(ParseOpeningSize("150 Opening BINARY mode data connection for f.zip (12345 bytes)."), 12345);
  EXPECT_EQ(ParseOpeningSize("150 Ok to send data. (77 bytes)"), 77);
  EXPECT_EQ(ParseOpeningSize("150 File status okay. About to open data connection."), std::nullopt);
  EXPECT_EQ(ParseSizeReply("213 4096"), 4096);
  // The reply code must be exactly three digits followed by a space, so "2130" is refused.
  EXPECT_EQ(ParseSizeReply("2130 4096"), std::nullopt);
  // Login, missing-file, restart and data-connection failures are fatal, and so is a 331 reply
  // that reports an incorrect login.
  for (const char* fatal : {"530 Login incorrect.", "550 No such file.", "554 Invalid REST parameter.",
                            "425 Can't open data connection.", "331 login incorrect"})
    EXPECT_TRUE(IsFatalFtpReply(fatal)) << fatal;
  // Success and progress replies are not fatal, nor is text that begins with four digits.
  for (const char* fine : {"230 Login successful.", "350 Restarting at 5.", "226 Transfer complete.", "5500 x"})
    EXPECT_FALSE(IsFatalFtpReply(fine)) << fine;
}

}  // namespace
}  // namespace fh
