// A small HTTP/1.1 server on a loopback port for tests of HTTP clients: one thread per connection,
// one request per connection, handlers chosen by path. Handlers run on the connection's thread.
// Not cpp-httplib: it refuses form bodies over 8 KiB, and the client's tests send larger ones.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
        bool hasHeader(const std::string& lowerCaseName) const { return headers.count(lowerCaseName) != 0; }
        std::string header(const std::string& lowerCaseName) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        bool chunked = false;  // sent without a length, in small chunks
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackHttpServer();
    // Joins every connection: handlers that wait must have been released.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // A path ending in '/' serves every path below it; others serve only themselves. Unknown
    // paths answer 404. Set the handlers before sending requests.
    void on(const std::string& path, Handler handler);
    std::string url(const std::string& path) const;

private:
    void acceptLoop();
    void serve(int connection);
    Reply answer(const Request& request) const;

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::map<std::string, Handler> handlers_;
    std::mutex threadsMutex_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};
