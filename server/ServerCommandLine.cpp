// Option parsing: "--name value" or "--name=value"; numbers must be whole and in range.
#include "server/ServerCommandLine.h"

#include "server/FormFields.h"

#include <arpa/inet.h>

namespace farmserver {
namespace {

// Turns the argument list into a CommandLine whose action tells the caller to run, show the help
// or report an error. parse() starts from defaults and reads left to right, storing values as it
// goes, so a repeated option overrides the earlier one, except --trusted-proxy, which adds to a
// list. The first mistake ends the reading. Numbers pass through readNumber(), which leaves its
// target untouched when it refuses; its `high` must fit an int, as the cast relies on the range
// test.
bool readNumber(const std::string& text, std::int64_t low, std::int64_t high, int& out) {
    const auto value = parseDecimal(text);
    if (!value || *value < low || *value > high) return false;
    out = static_cast<int>(*value);
    return true;
}

// inet_pton reads literal addresses only and looks up no names, so "localhost" is refused. The 16
// bytes fit an IPv6 address, the larger of the two forms; they are dropped, as only the return
// value 1 counts.
bool isAddress(const std::string& text) {
    unsigned char bytes[16];
    return inet_pton(AF_INET, text.c_str(), bytes) == 1 || inet_pton(AF_INET6, text.c_str(), bytes) == 1;
}

}  // namespace

// The defaults are typed into this text, so a change to kDefaultPort or kDefaultDatabase has to be
// repeated here.
std::string ServerCommandLine::helpText() {
    return "Usage: farm-server [options]\n"
           "  --host ADDRESS            address to listen on (default 127.0.0.1)\n"
           "  --port N                  port to listen on, 0 for any free one (default 8080)\n"
           "  --database FILE|URI       SQLite database file (default farm-server.db), or a PostgreSQL\n"
           "                            URI postgresql://USER@HOST:PORT/DATABASE shared by several servers\n"
           "                            (give the password in PGPASSWORD or ~/.pgpass, not in the URI)\n"
           "  --connections N           PostgreSQL connections, or SQLite reader connections (default 8)\n"
           "  --data FILE               game data file (default: the one shipped with the server)\n"
           "  --access-key KEY          access key the client sends as \"pky\"\n"
           "  --pictures DIR            folder of <company>_<item>.png and working.png to serve\n"
           "  --password-iterations N   PBKDF2 rounds for new password hashes (default 600000)\n"
           "  --trusted-proxy ADDRESS   a load balancer whose X-Forwarded-For names the client (repeatable)\n"
           "  --help                    show this text\n";
}

CommandLine ServerCommandLine::parse(const std::vector<std::string>& arguments) {
    CommandLine result;
    result.config.port = kDefaultPort;
    result.config.databasePath = kDefaultDatabase;
    // Returns a copy of the result, whose config may already hold the options read before the
    // mistake, so a caller must look at the action first.
    const auto fail = [&result](const std::string& why) {
        result.action = CommandLine::Action::Error;
        result.error = why;
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // Only the first '=' splits, so a value may hold more of them: "--data=a=b" gives the
        // value "a=b". "--host=" counts as having a value, the empty one, and does not take the
        // next argument.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        // Tested before a value is fetched, because help takes none. It ends the reading, so
        // mistakes after it go unreported, while one before it has already returned an error.
        if (name == "--help" || name == "-h") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (!hasValue) {
            if (i + 1 >= arguments.size()) return fail("option " + name + " needs a value");
            // The next argument is taken whatever it looks like, even with leading dashes, and the
            // increment keeps it from being read again as an option.
            value = arguments[++i];
        }
        if (name == "--host") {
            result.config.host = value;
        } else if (name == "--port") {
            if (!readNumber(value, 0, 65535, result.config.port)) return fail("--port takes a number from 0 to 65535");
        } else if (name == "--database") {
            result.config.databasePath = value;
        } else if (name == "--connections") {
            if (!readNumber(value, 1, 1000, result.config.databaseConnections)) {
                return fail("--connections takes a number from 1 to 1000");
            }
        } else if (name == "--data") {
            result.config.dataFilePath = value;
        } else if (name == "--access-key") {
            if (value.empty()) return fail("--access-key cannot be empty");
            result.config.accessKey = value;
        } else if (name == "--pictures") {
            result.config.picturesDir = value;
        } else if (name == "--password-iterations") {
            if (!readNumber(value, 1, 100000000, result.config.passwordIterations)) {
                return fail("--password-iterations takes a positive number");
            }
        } else if (name == "--trusted-proxy") {
            if (!isAddress(value)) return fail("--trusted-proxy takes an IPv4 or IPv6 address");
            result.config.trustedProxies.push_back(value);
        } else {
            return fail("unknown option " + name);
        }
    }
    // The action is still Run here, its initial value, since help and errors return earlier.
    return result;
}

}  // namespace farmserver
