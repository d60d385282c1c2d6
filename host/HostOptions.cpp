// Option parsing for `farm`, with the XDG data folder as the default data folder.
#include "host/HostOptions.h"

#include <cstdlib>
#include <map>

namespace host {

namespace {

// Builds the options from defaults first and then overwrites them from the argument list, left to
// right, so the last use of an option wins. Flags are compared by name, while options with a value
// go through a table that leads from the option's text to the string member it fills. The first
// argument that cannot be used ends the parse with a message and no result. Rules that involve two
// options are checked after the loop, so the order on the command line does not matter to them.
std::string defaultDataDir() {
    // A variable that is set but empty counts as unset; without the `*xdg` test the folder would
    // become `/farm` at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/farm";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/farm";
    // A relative path, so with neither variable set the folder depends on the directory the
    // program is started from.
    return ".farm";
}

}  // namespace

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& args, std::string& error) {
    HostOptions o;
#ifdef FARM_ASSETS_DIR
    o.assetsDir = FARM_ASSETS_DIR;
#endif
    o.dataDir = defaultDataDir();
    // Pointers to members let one branch below store any of these values. A new string option
    // needs a row here and a line in usage().
    const std::map<std::string, std::string HostOptions::*> valued = {
        {"--api", &HostOptions::apiBaseUrl},         {"--resource", &HostOptions::resourceBaseUrl},
        {"--archive", &HostOptions::archiveUrl},     {"--data-dir", &HostOptions::dataDir},
        {"--assets", &HostOptions::assetsDir},       {"--script", &HostOptions::scriptFile},
        {"--screenshots", &HostOptions::screenshotDir}, {"--server-data", &HostOptions::serverDataFile},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--stdin") {
            o.readStdin = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (auto it = valued.find(a); it != valued.end()) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // `++i` steps over the value so that the loop does not read it as an option. The value
            // is taken as it stands: `--data-dir x --demo` stores `x` and then sets the flag.
            o.*(it->second) = args[++i];
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (!o.scriptFile.empty() || o.readStdin) o.headless = true;
    if (!o.scriptFile.empty() && o.readStdin) {
        error = "--script and --stdin exclude each other";
        return std::nullopt;
    }
    return o;
}

std::string HostOptions::usage() {
    return "usage: farm [options]\n"
           "  --api URL          API base URL (default: start the embedded game server on loopback)\n"
           "  --resource URL     resource server base URL\n"
           "  --archive URL      picture archive address\n"
           "  --data-dir DIR     settings, credentials and downloads (default $XDG_DATA_HOME/farm)\n"
           "  --assets DIR       the app's data folder\n"
           "  --server-data FILE the embedded game server's rules and catalogs (default: the shipped file)\n"
           "  --headless         no window: offscreen rendering, virtual time; without a script,\n"
           "                     a short tour of the game in a scratch folder (also without a display)\n"
           "  --stdin            headless, script driver commands from standard input\n"
           "  --script FILE      headless, run a driver script; exit 1 at the first failure\n"
           "  --screenshots DIR  where the tour's screenshots go (default: in its scratch folder)\n"
           "  --demo             the engine's demo scene instead of the game\n"
           "  --help             this text\n";
}

}  // namespace host
