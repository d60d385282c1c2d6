// The resource picture and the partner-picture archive: real PNGs, one archive entry at the root
// for every partner item and every message picture, a pictures folder taking precedence.
#include "rig/ScratchFolder.h"
#include "server/GameCatalogLoader.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace farmserver::testing {
namespace {

// Downloads the archive and the resource picture from a running test server and checks the bytes
// themselves, not only the status. The little-endian readers serve unzip, which turns an archive
// into a map from entry name to content; the big-endian reader serves isPng, which looks only at a
// picture's header. The tests then compare that map with the catalogue or with files they wrote to
// a scratch folder. One test goes past the HTTP client and speaks over a plain socket through
// rawExchange.
std::uint32_t read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
std::uint32_t read16(const std::string& bytes, std::size_t at) {
    // Without the casts a byte of 0x80 or more could sign-extend and spoil the upper bits. The low
    // byte comes first, so 34 12 reads as 0x1234.
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Entries of a stored zip by name, read through the central directory; each CRC is checked.
std::map<std::string, std::string> unzip(const std::string& zip) {
    std::map<std::string, std::string> entries;
    // The end record comes after the entries, so the search runs from the back and is not caught
    // by the same bytes inside a picture.
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos) {
        // The ASSERT macros need a void function, so this records the failure and hands back an
        // empty map.
        ADD_FAILURE() << "no end of central directory";
        return entries;
    }
    // The end record keeps the directory's offset at byte 16 and the number of entries at byte 10.
    std::size_t at = read32(zip, end + 16);
    for (std::uint32_t n = read16(zip, end + 10); n > 0; --n) {
        EXPECT_EQ(read32(zip, at), 0x02014b50u);
        // Byte 24 is the uncompressed size. It serves as the length of the data only because the
        // entries are stored, not deflated.
        const std::uint32_t crc = read32(zip, at + 16), size = read32(zip, at + 24);
        const std::uint32_t nameLength = read16(zip, at + 28), local = read32(zip, at + 42);
        const std::string name = zip.substr(at + 46, nameLength);
        EXPECT_EQ(read32(zip, local), 0x04034b50u) << name;
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the one in the directory, so the start of the data is worked out from the local copy.
        const std::size_t data = local + 30 + read16(zip, local + 26) + read16(zip, local + 28);
        const std::string bytes = zip.substr(data, size);
        EXPECT_EQ(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())), crc)
            << name;
        // A repeated name would overwrite the earlier entry, so the map's size counts distinct
        // names.
        entries[name] = bytes;
        // A directory record is 46 fixed bytes, then name, extra field and comment, all of
        // variable length.
        at += 46 + nameLength + read16(zip, at + 30) + read16(zip, at + 32);
    }
    return entries;
}

std::uint32_t readBigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // PNG numbers have the high byte first: 00 00 00 60 gives 96.
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The PNG signature, then the IHDR chunk's width and height.
bool isPng(const std::string& bytes, std::uint32_t width, std::uint32_t height) {
    // The size test stands before the two reads so that a short body yields false instead of an
    // index past the end. Width sits at 16, after the 8-byte signature and the chunk's length and
    // type.
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 && bytes.size() > 24 && readBigEndian32(bytes, 16) == width &&
           readBigEndian32(bytes, 20) == height;
}

// One request written by hand on a socket, for what cpp-httplib's client never sends.
std::string rawExchange(int port, const std::string& request) {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Stays empty if the connection or the send fails, so the caller's status check fails too.
    std::string response;
    if (connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(socketFd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // Reads until the server closes the connection, which is why the request must ask for
        // Connection: close.
        for (ssize_t got; (got = recv(socketFd, buffer, sizeof buffer, 0)) > 0;) response.append(buffer, got);
    }
    close(socketFd);
    return response;
}

TEST(Downloads, TheArchiveHoldsAPictureForEveryPartnerItemAndMessage) {
    TestServer server;
    const auto result = server.send("POST", "/res/exchangeItems.zip", "");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/zip");
    const auto entries = unzip(result->body);

    const GameCatalog catalog = GameCatalogLoader::loadFile(FARM_SERVER_DATA_FILE);
    std::size_t expected = 0;
    for (const auto& company : catalog.partners) {
        for (const auto& item : company.items) {
            const std::string name = std::to_string(company.id) + "_" + std::to_string(item.id) + ".png";
            ++expected;
            // Fatal, because at() on the next line would throw for a missing name.
            ASSERT_TRUE(entries.count(name)) << name;
            EXPECT_TRUE(isPng(entries.at(name), 96, 96)) << name;
        }
    }
    for (const auto& message : catalog.newAccount.messages) {
        EXPECT_TRUE(entries.count(std::to_string(message.companyId) + "_" + std::to_string(message.itemId) + ".png"));
    }
    // Not an equality, since message pictures may add names that no partner item has.
    EXPECT_GE(entries.size(), expected);
    for (const auto& [name, bytes] : entries) EXPECT_EQ(name.find('/'), std::string::npos) << name;
}

TEST(Downloads, TheResourcePictureIsAPngForGetAndPost) {
    TestServer server;
    for (const char* method : {"POST", "GET"}) {
        SCOPED_TRACE(method);
        const auto result = server.send(method, "/res/001/working.png", "");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_TRUE(isPng(result->body, 64, 64));
    }
}

TEST(Downloads, APostWithoutAnyLengthIsTakenAsAnEmptyBody) {
    TestServer server;
    const std::string response = rawExchange(
        server.port(), "POST /res/exchangeItems.zip HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // Only the first 40 characters are printed on failure, as the rest may be binary archive data.
    EXPECT_EQ(response.rfind("HTTP/1.1 200", 0), 0u) << response.substr(0, 40);
    EXPECT_NE(response.find(std::string("PK\x03\x04", 4)), std::string::npos);
}

TEST(Downloads, PicturesFromTheFolderReplaceTheDrawnOnes) {
    ScratchFolder folder;
    // A signature followed by plain text is no drawable picture, yet it must come back byte for
    // byte.
    const std::string mine = std::string("\x89PNG\r\n\x1a\n", 8) + "my own picture";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server starts.
    std::ofstream(folder.file("3_7.png"), std::ios::binary) << mine;
    std::ofstream(folder.file("1_1.png"), std::ios::binary) << "not a picture";
    std::ofstream(folder.file("working.png"), std::ios::binary) << mine;
    TestServer server(":memory:", [&](ServerConfig& config) { config.picturesDir = folder.path().string(); });
    const auto entries = unzip(server.send("POST", "/res/exchangeItems.zip", "")->body);
    EXPECT_EQ(entries.at("3_7.png"), mine);
    EXPECT_TRUE(isPng(entries.at("1_1.png"), 96, 96)) << "a file that is no PNG is not served";
    EXPECT_EQ(server.send("POST", "/res/001/working.png", "")->body, mine);
}

}  // namespace
}  // namespace farmserver::testing
