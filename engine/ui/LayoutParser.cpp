// Layout parsing: one reading function per group of members, the kinds' member lists in one table.
#include "engine/ui/LayoutParser.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Utf8.h"
#include "engine/ui/JsonReader.h"

namespace engine::ui {

namespace {

constexpr const char* kFormat = "farm-layout";
constexpr int kVersion = 1;
constexpr size_t kMaxChildren = 1000;
constexpr size_t kMaxActions = 16;
constexpr size_t kMaxTimelines = 200;
constexpr float kMaxCoordinate = 100000;
constexpr float kMaxExtent = 8192;        // a widget's own size
constexpr float kMaxTextArea = 2048;      // text is drawn into a picture this big at most
constexpr float kMaxInnerExtent = 100000;  // a scroll view's content
constexpr float kMaxFontSize = 200;
constexpr int kMaxCell = 512;
constexpr int kMaxTextLength = 10000;
// A text is drawn into one picture: characters x size x size bounds its pixels (about 4096 x 2048).
constexpr double kMaxTextPixels = 8e6;

// Ties a kind's name in the file to its enumerator and to the members the file may give it.
struct KindInfo {
    WidgetKind kind;
    const char* name;
    std::vector<std::string_view> members;  // besides the common ones
};

const std::vector<std::string_view> kCommonMembers = {"kind",  "name",     "tag",          "position", "anchor",
                                                      "scale", "rotation", "visible",      "opacity",  "z",
                                                      "color", "bright",   "touchEnabled", "children"};

// A new member needs an entry here as well as its reading in readKindMembers, or allowOnly rejects
// it. The views point at string literals, which last as long as the program.
const std::vector<KindInfo>& kinds() {
    static const std::vector<KindInfo> table = {
        {WidgetKind::Panel, "Panel", {"size", "backgroundColor", "backgroundImage", "capInsets", "clipping"}},
        {WidgetKind::ScrollView,
         "ScrollView",
         {"size", "backgroundColor", "backgroundImage", "capInsets", "clipping", "direction", "innerSize"}},
        {WidgetKind::PageView, "PageView", {"size", "backgroundColor", "backgroundImage", "capInsets", "clipping"}},
        {WidgetKind::Button, "Button", {"size", "pictures", "capInsets", "text", "font", "fontSize", "textColor"}},
        {WidgetKind::CheckBox, "CheckBox", {"pictures", "selected"}},
        {WidgetKind::ImageView, "ImageView", {"size", "picture", "capInsets"}},
        {WidgetKind::Text, "Text", {"size", "text", "font", "fontSize", "textColor", "align", "verticalAlign"}},
        {WidgetKind::TextField,
         "TextField",
         {"size", "text", "font", "fontSize", "textColor", "align", "verticalAlign", "placeholder",
          "placeholderColor", "password", "maxLength", "editable"}},
        {WidgetKind::TextAtlas, "TextAtlas", {"text", "atlas"}},
        {WidgetKind::Slider, "Slider", {"size", "pictures", "percent"}},
        {WidgetKind::LoadingBar, "LoadingBar", {"size", "picture", "percent", "direction"}},
    };
    return table;
}

// Names match exactly, case included. The pointer goes into the static table and stays valid; null
// means an unknown kind.
const KindInfo* kindNamed(const std::string& name) {
    for (const KindInfo& info : kinds())
        if (name == info.name) return &info;
    return nullptr;
}

// Joins the names in table order for the error text: "Panel, ScrollView, PageView" and so on.
std::string kindList() {
    std::string list;
    for (const KindInfo& info : kinds()) list += (list.empty() ? "" : ", ") + std::string(info.name);
    return list;
}

// The values must follow the field order of RestPose.
RestPose restPoseOf(const WidgetDescription& desc) { return {desc.position, desc.scale, desc.rotation, desc.opacity}; }

// Holds the state of one layout's reading, so each parse needs a fresh one. readWidget has to
// cover the whole tree before readActions, which looks its targets up among the poses gathered on
// the way.
class Parser {
public:
    void readWidget(JsonReader& r, WidgetDescription& out, int depth);
    void readActions(JsonReader r, UIActionManager::ActionTable& out);

private:
    void readCommon(JsonReader& r, WidgetDescription& out);
    void readSize(JsonReader& r, WidgetDescription& out);
    // Takes the reader by value so that the temporary returned by object() can be passed straight
    // in.
    void readPictures(JsonReader r, WidgetDescription& out, const std::vector<const char*>& roles);
    void readBackground(JsonReader& r, WidgetDescription& out);
    void readTextStyle(JsonReader& r, WidgetDescription& out);
    void readKindMembers(JsonReader& r, WidgetDescription& out);
    std::optional<CapInsets> readCapInsets(JsonReader& r);
    void readAtlas(JsonReader r, WidgetDescription& out);

    // Counts over the whole tree, not per parent.
    size_t widgets_ = 0;
    std::map<std::string, RestPose> poses_;  // the first widget of each name, as a lookup finds it
};

// Reads one widget in a fixed order: kind, allowed members, common members, kind members, pose,
// then children by recursion. An error stops the descent, and the caller throws the half-filled
// description away.
void Parser::readWidget(JsonReader& r, WidgetDescription& out, int depth) {
    if (++widgets_ > LayoutParser::kMaxWidgets) {
        r.fail("the layout holds more than " + std::to_string(LayoutParser::kMaxWidgets) + " widgets");
        return;
    }
    if (!r.has("kind")) {
        r.fail("needs a \"kind\"");
        return;
    }
    // If "kind" is not a text, string() has already recorded that error, and the failure below
    // does not replace it.
    const KindInfo* info = kindNamed(r.string("kind", {}, JsonReader::kMaxNameBytes));
    if (!info) {
        r.fail("\"kind\" must be one of " + kindList());
        return;
    }
    std::vector<std::string_view> members = kCommonMembers;
    members.insert(members.end(), info->members.begin(), info->members.end());
    r.allowOnly(members);
    // Must be set before readKindMembers, which switches on it, and readSize, which takes its
    // limit from it.
    out.kind = info->kind;
    readCommon(r, out);
    readKindMembers(r, out);
    if (r.failed()) return;
    // Recorded before the children are read, so a parent comes before its descendants. emplace
    // keeps the entry already there: of two widgets named "Icon", the one met first is the action
    // target. Unnamed widgets cannot be targets.
    if (!out.name.empty()) poses_.emplace(out.name, restPoseOf(out));

    std::vector<JsonReader> children = r.objects("children", kMaxChildren);
    // The root has depth 0, so with a limit of 3 widgets may sit at depths 0 to 3 and a child
    // below depth 3 is an error. This also bounds the recursion here and in LayoutBuilder::build.
    if (!children.empty() && depth >= LayoutParser::kMaxDepth) {
        r.fail("widgets nest deeper than " + std::to_string(LayoutParser::kMaxDepth) + " levels");
        return;
    }
    // Sized once before the loop, so the reference handed to each recursive call stays valid.
    out.children.resize(children.size());
    for (size_t i = 0; i < children.size() && !r.failed(); ++i) readWidget(children[i], out.children[i], depth + 1);
}

// Members without a has check get the same fallback as the description's own default. Anchor,
// colour and touch state stay unset when absent, which tells the builder to leave them alone.
void Parser::readCommon(JsonReader& r, WidgetDescription& out) {
    out.name = r.string("name", {}, JsonReader::kMaxNameBytes);
    out.tag = r.integer("tag", kNoTag, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    out.position = r.pair("position", {}, -kMaxCoordinate, kMaxCoordinate);
    if (r.has("anchor")) out.anchor = r.pair("anchor", {}, -10, 10);
    out.scale = r.numberOrPair("scale", {1, 1}, -100, 100);
    out.rotation = r.number("rotation", 0, -36000, 36000);
    out.visible = r.boolean("visible", true);
    // The range 0..255 makes the narrowing cast exact.
    out.opacity = static_cast<uint8_t>(r.integer("opacity", 255, 0, 255));
    out.z = r.integer("z", 0, -100000, 100000);
    if (r.has("color")) {
        // Only red, green and blue are kept; a widget's transparency comes from "opacity".
        Color4 c = r.color("color", {});
        out.color = Color3{c.r, c.g, c.b};
    }
    out.bright = r.boolean("bright", true);
    if (r.has("touchEnabled")) out.touchEnabled = r.boolean("touchEnabled", false);
}

// The limit depends on the kind: [3000, 100] is accepted for a panel but fails for a text, whose
// area may reach 2048 at most.
void Parser::readSize(JsonReader& r, WidgetDescription& out) {
    if (!r.has("size")) return;
    bool textArea = out.kind == WidgetKind::Text || out.kind == WidgetKind::TextField;
    float limit = textArea ? kMaxTextArea : kMaxExtent;
    Vec2 size = r.pair("size", {}, 0, limit);
    out.size = Size(size.x, size.y);
}

std::optional<CapInsets> Parser::readCapInsets(JsonReader& r) {
    if (!r.has("capInsets")) return std::nullopt;
    std::vector<float> v = r.numbers("capInsets", 4, 0, kMaxExtent);
    // Guards the indexing below when the reading failed and did not give four numbers.
    if (v.size() != 4) return std::nullopt;
    return CapInsets{v[0], v[1], v[2], v[3]};
}

// Adds one entry per role, empty when the file leaves it out, so the positions stay fixed for the
// builder. A button with only "pressed" still gets three entries, with its path at index 1.
void Parser::readPictures(JsonReader r, WidgetDescription& out, const std::vector<const char*>& roles) {
    std::vector<std::string_view> names(roles.begin(), roles.end());
    r.allowOnly(names);
    for (const char* role : roles) out.pictures.push_back(r.string(role, {}, JsonReader::kMaxNameBytes));
}

// The background is stored as the only entry of the pictures, where setUpPanel looks for it at
// index 0.
void Parser::readBackground(JsonReader& r, WidgetDescription& out) {
    if (r.has("backgroundColor")) out.backgroundColor = r.color("backgroundColor", {});
    out.pictures = {r.string("backgroundImage", {}, JsonReader::kMaxNameBytes)};
    out.capInsets = readCapInsets(r);
    if (r.has("clipping")) out.clipping = r.boolean("clipping", false);
}

// Needs the placeholder to be read already, as its length counts towards the size limit. Buttons
// and texts have none, so only their text counts there.
void Parser::readTextStyle(JsonReader& r, WidgetDescription& out) {
    out.text = r.string("text");
    // The current values serve as fallbacks, which keeps the default font and size in
    // WidgetDescription alone.
    out.font = r.string("font", out.font, JsonReader::kMaxNameBytes);
    out.fontSize = r.number("fontSize", out.fontSize, 1, kMaxFontSize);
    // Counts decoded characters, not bytes, and takes the longer of the two texts. At size 20 each
    // character counts as 400 pixels, so 20000 characters fit; at size 200 each counts as 40000,
    // and the 201st is too many.
    size_t characters = std::max(Utf8::decode(out.text).size(), Utf8::decode(out.placeholder).size());
    if (static_cast<double>(characters) * out.fontSize * out.fontSize > kMaxTextPixels)
        r.fail("the text is too large to draw at this font size");
    out.textColor = r.color("textColor", out.textColor);
    // The cast relies on the names standing in enumerator order, here and for the vertical
    // alignment.
    out.align = static_cast<TextHAlignment>(r.choice("align", {"left", "center", "right"}, 0));
    if (r.has("verticalAlign"))
        out.verticalAlign = static_cast<TextVAlignment>(r.choice("verticalAlign", {"top", "center", "bottom"}, 0));
}

// An absent "atlas" object reads as empty, so all four members are then missing and the error
// names "picture", the first one checked. That makes the atlas itself required.
void Parser::readAtlas(JsonReader r, WidgetDescription& out) {
    r.allowOnly({"picture", "cellWidth", "cellHeight", "firstChar"});
    for (const char* needed : {"picture", "cellWidth", "cellHeight", "firstChar"})
        if (!r.has(needed)) r.fail("needs \"" + std::string(needed) + "\"");
    out.pictures = {r.string("picture", {}, JsonReader::kMaxNameBytes)};
    out.cellWidth = r.integer("cellWidth", 0, 1, kMaxCell);
    out.cellHeight = r.integer("cellHeight", 0, 1, kMaxCell);
    // The limit of 8 is in bytes, while the test below counts decoded characters, so a character
    // of several UTF-8 bytes still passes as one.
    std::u32string first = Utf8::decode(r.string("firstChar", "0", 8));
    if (first.size() != 1) r.fail("\"firstChar\" must be one character");
    else out.firstCharacter = first[0];
}

// Reads what the kind adds to the common members. Kinds without a size need no exception, since
// allowOnly has already failed on a "size" they do not list.
void Parser::readKindMembers(JsonReader& r, WidgetDescription& out) {
    readSize(r, out);
    switch (out.kind) {
        case WidgetKind::ScrollView:
            out.scrollDirection =
                static_cast<ScrollDirection>(r.choice("direction", {"vertical", "horizontal", "both"}, 0));
            if (r.has("innerSize")) {
                Vec2 inner = r.pair("innerSize", {}, 0, kMaxInnerExtent);
                out.innerSize = Size(inner.x, inner.y);
            }
            // A scroll view has all the background members of a panel, so it goes on into that
            // case.
            [[fallthrough]];
        case WidgetKind::Panel:
        case WidgetKind::PageView:
            readBackground(r, out);
            break;
        case WidgetKind::Button:
            readPictures(r.object("pictures"), out, {"normal", "pressed", "disabled"});
            out.capInsets = readCapInsets(r);
            readTextStyle(r, out);
            break;
        case WidgetKind::CheckBox:
            readPictures(r.object("pictures"), out,
                         {"background", "backgroundPressed", "tick", "backgroundDisabled", "tickDisabled"});
            out.selected = r.boolean("selected", false);
            break;
        case WidgetKind::ImageView:
            out.pictures = {r.string("picture", {}, JsonReader::kMaxNameBytes)};
            out.capInsets = readCapInsets(r);
            break;
        case WidgetKind::TextField:
            // Has to come before the fall into the text case, where readTextStyle measures the
            // placeholder along with the text.
            out.placeholder = r.string("placeholder");
            if (r.has("placeholderColor")) out.placeholderColor = r.color("placeholderColor", {});
            out.password = r.boolean("password", false);
            out.maxLength = r.integer("maxLength", 0, 0, kMaxTextLength);
            out.editable = r.boolean("editable", true);
            [[fallthrough]];
        case WidgetKind::Text:
            readTextStyle(r, out);
            break;
        case WidgetKind::TextAtlas:
            out.text = r.string("text");
            readAtlas(r.object("atlas"), out);
            break;
        case WidgetKind::Slider:
            readPictures(r.object("pictures"), out, {"bar", "progress", "ball", "ballPressed", "ballDisabled"});
            // Read as a whole number, unlike the loading bar's percent, which may have a fraction.
            out.percent = static_cast<float>(r.integer("percent", 0, 0, 100));
            break;
        case WidgetKind::LoadingBar:
            out.pictures = {r.string("picture", {}, JsonReader::kMaxNameBytes)};
            out.percent = r.number("percent", 0, 0, 100);
            out.barDirection =
                static_cast<LoadingBarDirection>(r.choice("direction", {"leftToRight", "rightToLeft"}, 0));
            break;
    }
    // Checked after the switch because the cap insets are only read inside it. A button of [200,
    // 60] without insets is therefore an error, while a panel or slider may have a size alone.
    bool picturesSized = out.kind == WidgetKind::Button || out.kind == WidgetKind::ImageView;
    if (picturesSized && out.size && !out.capInsets)
        r.fail("\"size\" needs \"capInsets\": pictures keep their own size");
}

// Absent "actions" read as an empty object and leave the table empty. Each timeline takes its rest
// pose from the file's widgets, not from a live tree, so an action can be prepared before anything
// is built.
void Parser::readActions(JsonReader r, UIActionManager::ActionTable& out) {
    for (auto& [name, action] : r.memberObjects(kMaxActions)) {
        action.allowOnly({"timelines"});
        std::vector<UITimeline> timelines;
        for (JsonReader& t : action.objects("timelines", kMaxTimelines)) {
            t.allowOnly({"target", "frames"});
            std::string target = t.string("target", {}, JsonReader::kMaxNameBytes);
            auto pose = poses_.find(target);
            if (pose == poses_.end()) {
                t.fail("\"target\" names no widget of the layout: \"" + target + "\"");
                return;
            }
            // On an error the returned track may have no frames; the failed check after the loop
            // keeps such an action out of the table.
            KeyframeTrack track = KeyframeTrack::read(t, "frames");
            // Tracks and actions are shared as const, so several users can hold the same one
            // without copying its frames.
            timelines.push_back({target, pose->second, std::make_shared<const KeyframeTrack>(std::move(track))});
        }
        if (r.failed()) return;
        out.emplace(name, std::make_shared<const UIAction>(std::move(timelines)));
    }
}

}  // namespace

std::optional<LayoutDocument> LayoutParser::parse(std::string_view text, std::string& error) {
    // Needed because the readers take a non-empty string as failure: a message left from an
    // earlier call would make this one fail.
    error.clear();
    // The readers point into this document, so it has to outlive all of them.
    rapidjson::Document json;
    if (!JsonReader::parse(text, json, error)) return std::nullopt;
    JsonReader top(json, "layout", error);
    top.allowOnly({"format", "version", "root", "actions"});
    top.requireFormat(kFormat, kVersion);
    if (!top.has("root")) top.fail("needs a \"root\" widget");
    // Stops here so that a file of another format or version is refused before any widget is read.
    if (!error.empty()) return std::nullopt;

    Parser parser;
    LayoutDocument document;
    JsonReader root = top.object("root");
    if (!error.empty()) return std::nullopt;
    parser.readWidget(root, document.root, 0);
    if (!error.empty()) return std::nullopt;
    // Only now are all the named widgets known, so an action may target any of them, wherever
    // "actions" stands in the file.
    parser.readActions(top.object("actions"), document.actions);
    if (!error.empty()) return std::nullopt;
    return document;
}

}  // namespace engine::ui
