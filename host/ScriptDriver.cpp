// Built-in commands of the script driver and the line protocol around them.
#include "host/ScriptDriver.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/TextInput.h"
#include "host/NodeQuery.h"

namespace host {

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

// Reads commands line by line, runs each against the running scene and answers with one JSON
// object a line. run() hands a line to execute(), which splits it with tokenize(), looks up the
// command's name, picks the form that fits the number of arguments and calls its handler. Handlers
// reach the game through the Director, and frames, screenshots and recorded requests through the
// environment given to the constructor. `lastOk_` carries the outcome from execute() back to
// run(), and `quit_` ends its loop.
constexpr int kFramesPerSecond = 60;

std::string jsonString(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

// The whole text must be a number: `1.5s` leaves `end` at the `s` and fails. strtod also reads
// `inf` and `nan`, which isfinite() refuses, so callers can round or compare the result.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

CommandResult failure(std::string error) { return CommandResult{false, std::move(error), ""}; }

Node* runningScene() { return Director::getInstance()->getRunningScene(); }

// Finds the node a command acts on; visibleOnly for touches.
Node* selectNode(const std::string& text, bool visibleOnly, std::string& error) {
    // A bad selector and a selector without a match both return null with `error` filled, so
    // callers need only one test.
    std::optional<Selector> selector = Selector::parse(text, error);
    if (!selector) return nullptr;
    Node* node = NodeQuery::find(runningScene(), *selector, visibleOnly);
    if (!node) error = (visibleOnly ? "no visible node matches " : "no node matches ") + text;
    return node;
}

// Numbers and "x,y" pairs compare with a small tolerance; everything else exactly.
bool sameValue(const std::string& expected, const std::string& actual) {
    if (expected == actual) return true;
    auto split = [](const std::string& s, std::vector<double>& parts) {
        std::stringstream in(s);
        std::string piece;
        while (std::getline(in, piece, ',')) {
            double v;
            if (!parseNumber(piece, v)) return false;
            parts.push_back(v);
        }
        return !parts.empty();
    };
    std::vector<double> e, a;
    // Both sides must be numbers throughout and have equally many parts; `1,2` never equals `1`,
    // and two different texts end here as unequal.
    if (!split(expected, e) || !split(actual, a) || e.size() != a.size()) return false;
    for (size_t i = 0; i < e.size(); ++i)
        if (std::fabs(e[i] - a[i]) > 0.01 + 1e-4 * std::fabs(e[i])) return false;
    return true;
}

bool parsePoint(const std::string& x, const std::string& y, Vec2& out, std::string& error) {
    double px, py;
    if (!parseNumber(x, px) || !parseNumber(y, py)) {
        error = "expected design coordinates, found " + x + " " + y;
        return false;
    }
    out = Vec2(static_cast<float>(px), static_cast<float>(py));
    return true;
}

}  // namespace

ScriptDriver::ScriptDriver(DriverEnvironment environment) : env_(std::move(environment)) { addBuiltins(); }

void ScriptDriver::add(const std::string& name, const std::string& usage, size_t minArgs, size_t maxArgs,
                       Handler handler) {
    // Adding a name again appends another form instead of replacing the first, so one name can
    // serve commands with different argument counts.
    commands_[name].push_back(Command{usage, minArgs, maxArgs, std::move(handler)});
}

// The first registered form that fits wins, and the built-ins are registered first, in the
// constructor. So `release SELECTOR` ends a touch, while `release` without arguments falls through
// to a form added later, such as the network command.
const ScriptDriver::Command* ScriptDriver::forArguments(const std::vector<Command>& forms, size_t count) {
    for (const Command& c : forms)
        if (count >= c.minArgs && count <= c.maxArgs) return &c;
    return nullptr;
}

void ScriptDriver::addCommand(const std::string& name, const std::string& usage, Handler handler) {
    // The wide range lets nearly every count through to the handler, which must therefore check
    // its arguments and answer with its own usage.
    add(name, usage, 0, 16, std::move(handler));
}

void ScriptDriver::addBuiltins() {
    add("wait", "wait SECONDS", 1, 1, [this](const auto& a) {
        double seconds;
        if (!parseNumber(a[0], seconds) || seconds < 0) return failure("wait needs a number of seconds, found " + a[0]);
        // Time passes in whole frames, rounded to the nearest: 0.5 seconds is 30 frames, and 0.001
        // seconds is 0.06 of a frame and runs none.
        env_.runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
        return CommandResult{};
    });

    // Makes the handlers of tap, press and release from two flags. The node is looked up anew for
    // every command, so a release after a press lands where its node is by then, which may differ
    // from where the press began. Only visible nodes can be touched.
    auto touchCommand = [](bool began, bool ended) {
        return [began, ended](const std::vector<std::string>& a) {
            std::string error;
            Node* node = selectNode(a[0], true, error);
            if (!node) return failure(error);
            Vec2 at = NodeQuery::worldCentre(*node);
            if (began) Director::getInstance()->touchBegan(at);
            if (ended) Director::getInstance()->touchEnded(at);
            return CommandResult{};
        };
    };
    add("tap", "tap SELECTOR", 1, 1, touchCommand(true, true));
    add("press", "press SELECTOR", 1, 1, touchCommand(true, false));
    add("release", "release SELECTOR", 1, 1, touchCommand(false, true));

    add("tap-at", "tap-at X Y", 2, 2, [](const auto& a) {
        Vec2 at;
        std::string error;
        if (!parsePoint(a[0], a[1], at, error)) return failure(error);
        Director::getInstance()->touchBegan(at);
        Director::getInstance()->touchEnded(at);
        return CommandResult{};
    });

    add("drag", "drag X1 Y1 X2 Y2 [STEPS]", 4, 5, [this](const auto& a) {
        Vec2 from, to;
        std::string error;
        if (!parsePoint(a[0], a[1], from, error) || !parsePoint(a[2], a[3], to, error)) return failure(error);
        // atoi gives 0 for text that is no number, so the test below refuses that along with zero
        // and negative counts.
        int steps = a.size() > 4 ? std::atoi(a[4].c_str()) : 10;
        if (steps < 1) return failure("drag needs at least one step");
        Director* d = Director::getInstance();
        d->touchBegan(from);
        // Counts from 1 because touchBegan() already covered the starting point. From x 0 to 100
        // in 4 steps the moves go to 25, 50, 75 and 100, with a frame before each so the game runs
        // between them.
        for (int i = 1; i <= steps; ++i) {
            env_.runFrames(1);
            d->touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
        }
        d->touchEnded(to);
        return CommandResult{};
    });

    add("type", "type SELECTOR TEXT", 2, 2, [](const auto& a) {
        std::string error;
        Node* node = selectNode(a[0], false, error);
        if (!node) return failure(error);
        // The text input interface is separate from Node, so the cast asks the actual object
        // whether it has it; null means the selector found some other kind of node.
        auto* field = dynamic_cast<engine::TextInputReceiver*>(node);
        if (!field) return failure(a[0] + " is a " + node->className() + ", not a text field");
        field->typeText(a[1]);
        return CommandResult{};
    });

    add("key", "key back", 1, 1, [](const auto& a) {
        if (a[0] != "back") return failure("unknown key " + a[0] + " (known: back)");
        Director::getInstance()->keyReleased(engine::KeyCode::Back);
        return CommandResult{};
    });

    add("clock", "clock +SECONDS | clock =UNIX_SECONDS", 1, 1, [](const auto& a) {
        double v;
        const std::string& arg = a[0];
        // The length test refuses a lone `+` or `=`. The sign chooses between moving the clock on
        // and setting it: `+60` adds to the current time, `=60` replaces it.
        if (arg.size() < 2 || (arg[0] != '+' && arg[0] != '=') || !parseNumber(arg.substr(1), v))
            return failure("clock needs +SECONDS or =UNIX_SECONDS, found " + arg);
        if (arg[0] == '+')
            engine::DeviceClock::advance(v);
        else
            engine::DeviceClock::set(v);
        return CommandResult{true, "", "\"now\":" + std::to_string(engine::DeviceClock::now())};
    });

    add("dump", "dump [SELECTOR]", 0, 1, [](const auto& a) {
        Node* node = runningScene();
        std::string error;
        if (!a.empty()) node = selectNode(a[0], false, error);
        // `error` is empty only when no selector was given, which tells a missing scene from a
        // selector that failed.
        if (!node) return failure(error.empty() ? "no running scene" : error);
        return CommandResult{true, "", "\"node\":" + NodeQuery::dump(*node)};
    });

    add("requests", "requests", 0, 0, [this](const auto&) {
        // The text is put into the answer unquoted, so takeRequests() has to return a complete
        // JSON value.
        return CommandResult{true, "", "\"requests\":" + env_.takeRequests()};
    });

    add("expect", "expect SELECTOR FIELD VALUE", 3, 3, [](const auto& a) {
        std::string error;
        Node* node = selectNode(a[0], false, error);
        if (!node) return failure(error);
        std::optional<std::string> actual = NodeQuery::field(*node, a[1]);
        if (!actual) return failure(std::string(node->className()) + " " + a[0] + " has no field " + a[1]);
        if (!sameValue(a[2], *actual))
            return failure("expected " + a[0] + " " + a[1] + " " + jsonString(a[2]) + ", found " + jsonString(*actual));
        return CommandResult{};
    });

    add("absent", "absent SELECTOR", 1, 1, [](const auto& a) {
        std::string error;
        // Parsed here rather than through selectNode(), which returns null for a bad selector too;
        // a typing mistake would then pass as an absent node. Hidden nodes count as present, and
        // `absent row@3` passes when there are just two rows.
        std::optional<Selector> selector = Selector::parse(a[0], error);
        if (!selector) return failure(error);
        if (NodeQuery::find(runningScene(), *selector, false)) return failure("a node matches " + a[0]);
        return CommandResult{};
    });

    add("screenshot", "screenshot FILE", 1, 1, [this](const auto& a) {
        std::string error;
        if (!env_.screenshot(a[0], error)) return failure("screenshot failed: " + error);
        return CommandResult{true, "", "\"file\":" + jsonString(a[0])};
    });

    add("quit", "quit", 0, 0, [this](const auto&) {
        // Only sets the flag; this command's answer is still written before run() looks at it and
        // leaves the loop.
        quit_ = true;
        return CommandResult{};
    });
}

bool ScriptDriver::tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Quotes count only at the start of a word. `"text=Buy seeds"` is one argument, but
        // `text="Buy seeds"` splits at the blank into `text="Buy` and `seeds"`.
        if (line[i] != '"') {
            size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
            continue;
        }
        // A JSON string: find its closing quote, then let the JSON reader undo the escapes.
        size_t end = i + 1;
        while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
        // An escape moves `end` by two, which can carry it past the end of the line, hence `>=`
        // and not `==`.
        if (end >= line.size()) {
            error = "unterminated quoted argument";
            return false;
        }
        // Both quotes stay in the piece, since the JSON reader accepts it as a string only with
        // them.
        std::string quoted = line.substr(i, end - i + 1);
        rapidjson::Document d;
        d.Parse(quoted.c_str(), quoted.size());
        if (d.HasParseError() || !d.IsString()) {
            error = "bad quoted argument " + quoted;
            return false;
        }
        words.emplace_back(d.GetString(), d.GetStringLength());
        i = end + 1;
    }
    return true;
}

std::string ScriptDriver::quoted(const std::string& word) { return jsonString(word); }

std::string ScriptDriver::execute(const std::string& line) {
    std::vector<std::string> words;
    std::string error;
    lastOk_ = true;
    if (!tokenize(line, words, error)) {
        lastOk_ = false;
        return "{\"ok\":false,\"error\":" + jsonString(error) + "}";
    }
    // An empty answer means there was nothing to run, and `lastOk_` stays true. A first word of
    // `""` is harmless here: index 0 of an empty string reads its terminator, and the lookup then
    // reports an unknown command.
    if (words.empty() || words[0][0] == '#') return "";
    const std::string name = words[0];
    std::vector<std::string> args(words.begin() + 1, words.end());
    CommandResult result;
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        std::string known;
        for (const auto& [n, c] : commands_) known += (known.empty() ? "" : ", ") + n;
        result = failure("unknown command " + name + " (known: " + known + ")");
    } else if (Director::getInstance()->isEndRequested() && name != "quit") {
        // Frames no longer run, so nothing a command did or looked at would be what a player sees.
        result = failure("the game has ended");
    } else if (const Command* command = forArguments(it->second, args.size())) {
        result = command->handler(args);
    } else {
        std::string usages;
        for (const Command& c : it->second) usages += (usages.empty() ? "" : " | ") + c.usage;
        result = failure("usage: " + usages);
    }
    lastOk_ = result.ok;
    std::string out = "{\"ok\":" + std::string(result.ok ? "true" : "false") + ",\"command\":" + jsonString(name);
    if (!result.ok) out += ",\"error\":" + jsonString(result.error);
    // `members` is ready-made JSON without braces, such as `"released":2`, so it is appended as it
    // is; handlers must quote their own strings.
    if (!result.members.empty()) out += "," + result.members;
    return out + "}";
}

bool ScriptDriver::run(std::istream& in, std::ostream& out, bool stopAtFailure) {
    std::string line;
    bool allOk = true;
    int number = 0;
    while (!quit_ && std::getline(in, line)) {
        ++number;
        std::string answer = execute(line);
        // Blank lines and `#` lines print nothing but have been counted, so the number in the stop
        // message matches the line in the script.
        if (answer.empty()) continue;
        out << answer << std::endl;
        if (!lastOk_) {
            allOk = false;
            // Once the game has ended, any further command but `quit` would fail as well, so the
            // run stops even when it was asked to go on after failures.
            if (stopAtFailure || Director::getInstance()->isEndRequested()) {
                out << "{\"ok\":false,\"error\":" << jsonString("script stopped at line " + std::to_string(number)) << "}"
                    << std::endl;
                return false;
            }
        }
    }
    // Reached at the end of the input or after `quit`. It is false when any command failed along
    // the way, even though the run went on.
    return allOk;
}

}  // namespace host
