// Requests written by hand on a socket, for what a client library never sends: bodies and headers
// past the limits (chunked ones too) and framing two parsers could read two ways. Each is refused
// with its status; the well-formed ones next to them are served.
#include "loopback/LoopbackSocket.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

// The hand-written "Content-Length: 19" headers below rely on this size. An access key of another
// length would make the well-formed cases fail too.
const std::string kBody = std::string("pky=") + TestServer::kAccessKey;  // 19 bytes
// Stops after a header line without the closing blank line, so each case can add its own headers
// and must end them itself. "Connection: close" lets a reader take the end of the connection as
// the end of the reply.
const std::string kRequestLine = "POST /v3/www/index.php/api/Status/getServerVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Connection: close\r\n";

// Cuts the body into pieces and closes with the zero-size chunk. The 19-byte body cut by 7 gives
// chunks of 7, 7 and 5 bytes, then "0" and a blank line.
std::string chunked(const std::string& body, std::size_t chunkSize) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t at = 0; at < body.size(); at += chunkSize) {
        const std::string piece = body.substr(at, chunkSize);
        std::string size;
        // Builds the size in hex from the lowest digit up, putting each new digit in front: 4096
        // becomes "1000". A piece is never empty here, so at least one digit comes out.
        for (std::size_t n = piece.size(); n > 0; n /= 16) size.insert(size.begin(), kHex[n % 16]);
        out += size + "\r\n" + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// Each field has its own name, so only their number can be at fault. With Host, Connection and
// Content-Length, 100 of them make 103 header fields.
std::string manyFields(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "X-Field-" + std::to_string(i) + ": 1\r\n";
    return out;
}

TEST(RequestFraming, EachRequestGetsTheStatusItsFramingDeserves) {
    TestServer server;
    // 19 + 3 + 102400 bytes. Sent in chunks of 4096, no single chunk is large, so the server has
    // to add up the sizes as they come in.
    const std::string largeBody = kBody + "&x=" + std::string(100 * 1024, 'a');
    struct Case {
        const char* what;
        std::string headerAndBody;  // after the request line
        int status;
    };
    // The row with a length of 300000 sends no body at all, so its 413 has to come from the header
    // alone. Equal repeated lengths are refused like different ones, and a length beside chunked
    // is refused in either order.
    const std::vector<Case> cases = {
        {"a plain length", "Content-Length: 19\r\n\r\n" + kBody, 200},
        {"a small chunked body", "Transfer-Encoding: chunked\r\n\r\n" + chunked(kBody, 7), 200},
        {"a length past the limit", "Content-Length: 300000\r\n\r\n", 413},
        {"a chunked body past the limit", "Transfer-Encoding: chunked\r\n\r\n" + chunked(largeBody, 4096), 413},
        {"a length list", "Content-Length: 19, 19\r\n\r\n" + kBody, 400},
        {"two equal lengths", "Content-Length: 19\r\nContent-Length: 19\r\n\r\n" + kBody, 400},
        {"two different lengths", "Content-Length: 19\r\nContent-Length: 20\r\n\r\n" + kBody, 400},
        {"chunked and a length", "Transfer-Encoding: chunked\r\nContent-Length: 19\r\n\r\n" + chunked(kBody, 7), 400},
        {"a length and chunked", "Content-Length: 19\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(kBody, 7), 400},
        {"a length in words", "Content-Length: nineteen\r\n\r\n" + kBody, 400},
        {"a negative length", "Content-Length: -19\r\n\r\n" + kBody, 400},
        {"a signed length", "Content-Length: +19\r\n\r\n" + kBody, 400},
        {"a coding other than chunked", "Transfer-Encoding: gzip\r\n\r\n" + kBody, 400},
        {"chunked twice", "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(kBody, 7), 400},
        {"too many header fields", manyFields(100) + "Content-Length: 19\r\n\r\n" + kBody, 431},
        {"one huge header field", "X-Big: " + std::string(16 * 1024, 'b') + "\r\nContent-Length: 19\r\n\r\n" + kBody,
         431},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row gets its own exchange, so a refused request can't leave bytes behind for the
        // next one.
        const std::string response = loopback::LoopbackSocket::exchange(server.port(), kRequestLine + row.headerAndBody);
        EXPECT_EQ(loopback::LoopbackSocket::statusOf(response), row.status) << response.substr(0, 200);
    }
}

TEST(RequestFraming, AClientThatAsksFirstIsToldToGoOnOrThatTheBodyIsTooLarge) {
    TestServer server;
    for (const auto& [length, status] : std::vector<std::pair<std::string, int>>{{"19", 100}, {"300000", 413}}) {
        SCOPED_TRACE(length);
        loopback::LoopbackSocket socket(server.port());
        // The blank line ends the header here, with the body still held back.
        ASSERT_TRUE(socket.send(kRequestLine + "Expect: 100-continue\r\nContent-Length: " + length + "\r\n\r\n"));
        if (status == 100) {
            // The interim answer comes before the body is sent; the real one after it.
            ASSERT_TRUE(socket.send(kBody));
            // The interim and the final answer arrive in one string: the status read from its
            // start is the 100, and the search finds the 200 behind it.
            const std::string response = socket.receiveUntilClosed(std::chrono::seconds(5));
            EXPECT_EQ(loopback::LoopbackSocket::statusOf(response), 100);
            EXPECT_NE(response.find("HTTP/1.1 200"), std::string::npos) << response;
        } else {
            // No body was sent, so the refusal has to follow from the announced length.
            EXPECT_EQ(loopback::LoopbackSocket::statusOf(socket.receiveUntilClosed(std::chrono::seconds(5))), status);
        }
    }
}

}  // namespace
}  // namespace farmserver::testing
