// What one server process allows its HTTP connections: how many, from one address, how long, how
// much. Connection-level limits are per process; the login and registration limits live in the
// database (AttemptLimits).
#pragma once

#include <chrono>
#include <cstddef>

namespace farmserver {

struct ListenerLimits {
    // Threads that read and write connections; an open connection holds none of them.
    int ioThreads = 4;
    // Threads that run requests once they have arrived whole and write the replies as far as the
    // socket takes them at once; the only place a request waits for the database or a password
    // hash.
    int workerThreads = 64;
    // Open connections in all, and from one client address (a proxy named as trusted is exempt).
    // The total is also held below what the process may open in files.
    int maxConnections = 2048;
    int maxConnectionsPerAddress = 64;

    std::size_t maxBodyBytes = 64 * 1024;   // chunked bodies too; more gets 413
    std::size_t maxHeaderBytes = 8 * 1024;  // request line and header fields; more gets 431
    int maxHeaderFields = 64;               // more gets 431

    // A connection waiting for the first byte of a request (new or kept alive) is closed after
    // idleTimeout. Once a request has begun, every read must bring a byte within readTimeout and
    // the whole request must arrive within requestTimeout, however steadily it trickles.
    std::chrono::milliseconds idleTimeout{10'000};
    std::chrono::milliseconds readTimeout{5'000};
    std::chrono::milliseconds requestTimeout{10'000};
    std::chrono::milliseconds writeTimeout{10'000};
    int keepAliveMaxRequests = 1000;
};

}  // namespace farmserver
