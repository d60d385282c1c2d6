// The script driver of the headless host: one command a line, one JSON line back per command.
// Commands act through the real director (touch dispatch, frames, the device clock).
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace host {

// What the driver needs from the host that runs it.
struct DriverEnvironment {
    // Runs n frames of 1/60 s of game time, network replies delivered before each.
    std::function<void(int frames)> runFrames;
    // Renders the current frame into a PNG file; false with `error` set when it fails.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    // Every HTTP request sent since the last call, as a JSON array.
    std::function<std::string()> takeRequests;
};

struct CommandResult {
    bool ok = true;
    std::string error;
    // Extra members of the reply object, as JSON text ("\"node\":{...}"), or empty.
    std::string members;
};

class ScriptDriver {
public:
    using Handler = std::function<CommandResult(const std::vector<std::string>& args)>;

    explicit ScriptDriver(DriverEnvironment environment);

    // Adds a command of the game (for example showing a layout), with a usage line for errors. A name
    // may have several forms: the first form added whose arguments fit runs (`release SELECTOR` ends a
    // touch, `release` sends held requests on).
    void addCommand(const std::string& name, const std::string& usage, Handler handler);

    // Runs one line and answers with one JSON line ("" for blank lines and # comments).
    std::string execute(const std::string& line);
    bool lastSucceeded() const { return lastOk_; }
    bool quitRequested() const { return quit_; }

    // Runs every line of `in`, writing the answers to `out`. With `stopAtFailure`, stops at the first
    // failing command and answers false. Once the game has ended itself every command but `quit`
    // fails, and the run stops at the first one.
    bool run(std::istream& in, std::ostream& out, bool stopAtFailure);

    // Splits a command line into words; a word may be a JSON string in double quotes.
    static bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error);
    // A word written so that tokenize reads it back whole (a JSON string).
    static std::string quoted(const std::string& word);

private:
    struct Command {
        std::string usage;
        size_t minArgs;
        size_t maxArgs;
        Handler handler;
    };
    void addBuiltins();
    static const Command* forArguments(const std::vector<Command>& forms, size_t count);
    void add(const std::string& name, const std::string& usage, size_t minArgs, size_t maxArgs, Handler handler);

    DriverEnvironment env_;
    std::map<std::string, std::vector<Command>> commands_;
    bool lastOk_ = true;
    bool quit_ = false;
};

}  // namespace host
