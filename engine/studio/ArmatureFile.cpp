// Armature file reading: bones checked against each other (unique names, known parents), movement
// tracks against the bones, durations positive.
#include "engine/studio/ArmatureFile.h"

#include <algorithm>
#include <map>

#include "engine/ui/JsonReader.h"

namespace engine::studio {

namespace {

using ui::JsonReader;

// Parses armature files from JSON and keeps one parsed copy per path. load() looks in the cache,
// reads the text and calls parse(), which goes through each armature's bones and then its
// movements, because tracks are checked against the bones already read. Reading goes on after a
// failed check, and parse() drops the whole result at the end if the error text is not empty.
constexpr const char* kFormat = "farm-armature";
constexpr int kVersion = 1;
constexpr size_t kMaxArmatures = 32;
constexpr size_t kMaxMovements = 64;
constexpr float kMaxCoordinate = 100000;

bool hasBone(const ArmatureData& armature, const std::string& name) {
    return std::any_of(armature.bones.begin(), armature.bones.end(), [&](const BoneData& b) { return b.name == name; });
}

void readBone(JsonReader& r, ArmatureData& armature) {
    r.allowOnly({"name", "parent", "picture", "position", "anchor", "scale", "rotation", "opacity", "z"});
    BoneData bone;
    bone.name = r.string("name", {}, JsonReader::kMaxNameBytes);
    bone.parent = r.string("parent", {}, JsonReader::kMaxNameBytes);
    bone.picture = r.string("picture", {}, JsonReader::kMaxNameBytes);
    bone.rest.position = r.pair("position", {}, -kMaxCoordinate, kMaxCoordinate);
    bone.rest.scale = r.numberOrPair("scale", {1, 1}, -100, 100);
    bone.rest.rotation = r.number("rotation", 0, -36000, 36000);
    // The bounds are those of uint8_t, so the cast loses nothing within them.
    bone.rest.opacity = static_cast<uint8_t>(r.integer("opacity", 255, 0, 255));
    bone.anchor = r.pair("anchor", bone.anchor, -10, 10);
    bone.z = r.integer("z", 0, -100000, 100000);
    // Requiring the parent earlier in the list rules out cycles and lets Armature build the bones
    // in one pass: "arm" with parent "body" is accepted only if "body" was read before it.
    if (bone.name.empty()) r.fail("needs a \"name\"");
    else if (hasBone(armature, bone.name)) r.fail("a second bone named \"" + bone.name + "\"");
    else if (!bone.parent.empty() && !hasBone(armature, bone.parent))
        r.fail("\"parent\" must name a bone listed before it: \"" + bone.parent + "\"");
    // Appended after the checks, since hasBone() would otherwise find the bone itself and report
    // every name as a duplicate.
    armature.bones.push_back(std::move(bone));
}

void readMovement(JsonReader& r, ArmatureData& armature) {
    r.allowOnly({"name", "duration", "loop", "tracks"});
    MovementData movement;
    movement.name = r.string("name", {}, JsonReader::kMaxNameBytes);
    if (movement.name.empty()) r.fail("needs a \"name\"");
    // Checked separately because the read below has a default of 1, which would hide a missing
    // duration.
    if (!r.has("duration")) r.fail("needs a \"duration\"");
    // The lower bound keeps the duration above zero, which Armature::update() needs when it wraps
    // a looping movement with fmod.
    movement.duration = r.number("duration", 1, 0.001f, ui::KeyframeTrack::kMaxSeconds);
    movement.loop = r.boolean("loop", false);
    for (JsonReader& t : r.objects("tracks", ArmatureFile::kMaxBones)) {
        t.allowOnly({"bone", "frames"});
        std::string bone = t.string("bone", {}, JsonReader::kMaxNameBytes);
        if (!hasBone(armature, bone)) t.fail("\"bone\" names no bone of the armature: \"" + bone + "\"");
        ui::KeyframeTrack track = ui::KeyframeTrack::read(t, "frames");
        movement.tracks.push_back({bone, std::make_shared<const ui::KeyframeTrack>(std::move(track))});
    }
    // Looked up before the append for the same reason as with bones: the movement must not match
    // itself.
    if (armature.movement(movement.name)) r.fail("a second movement named \"" + movement.name + "\"");
    armature.movements.push_back(std::move(movement));
}

// A local static is created at first use, and load() and clearCache() both reach the same map
// through here.
std::map<std::string, std::shared_ptr<const ArmatureFile>>& cache() {
    static std::map<std::string, std::shared_ptr<const ArmatureFile>> files;
    return files;
}

}  // namespace

// The result points into the movements vector, so it holds only while that vector is unchanged and
// alive. Armature keeps such a pointer and holds the file to protect it.
const MovementData* ArmatureData::movement(std::string_view name) const {
    for (const MovementData& m : movements)
        if (m.name == name) return &m;
    return nullptr;
}

const ArmatureData* ArmatureFile::armature(std::string_view name) const {
    for (const ArmatureData& a : armatures_)
        if (a.name == name) return &a;
    return nullptr;
}

std::optional<ArmatureFile> ArmatureFile::parse(std::string_view text, std::string& error) {
    // The text also decides the outcome at the end, so a message left over from the caller would
    // reject a good file.
    error.clear();
    rapidjson::Document json;
    if (!JsonReader::parse(text, json, error)) return std::nullopt;
    JsonReader top(json, "armature file", error);
    top.allowOnly({"format", "version", "armatures"});
    top.requireFormat(kFormat, kVersion);
    ArmatureFile file;
    for (JsonReader& a : top.objects("armatures", kMaxArmatures)) {
        a.allowOnly({"name", "bones", "movements"});
        ArmatureData armature;
        armature.name = a.string("name", {}, JsonReader::kMaxNameBytes);
        if (armature.name.empty()) a.fail("needs a \"name\"");
        if (file.armature(armature.name)) a.fail("a second armature named \"" + armature.name + "\"");
        for (JsonReader& bone : a.objects("bones", kMaxBones)) readBone(bone, armature);
        for (JsonReader& movement : a.objects("movements", kMaxMovements)) readMovement(movement, armature);
        file.armatures_.push_back(std::move(armature));
    }
    if (file.armatures_.empty()) top.fail("needs at least one armature");
    if (!error.empty()) return std::nullopt;
    return file;
}

std::shared_ptr<const ArmatureFile> ArmatureFile::load(const std::string& path, std::string& error) {
    error.clear();
    // The key is the path exactly as given, so two spellings of one file are parsed separately. A
    // hit does not read the disk: a changed file goes unnoticed until clearCache().
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    std::string text;
    if (!JsonReader::readFile(path, text, error)) return nullptr;
    std::optional<ArmatureFile> parsed = parse(text, error);
    // Failures are not stored, so the next request for the path tries the file again.
    if (!parsed) return nullptr;
    auto file = std::make_shared<const ArmatureFile>(std::move(*parsed));
    cache().emplace(path, file);
    return file;
}

// Armatures already built hold their own shared pointer to the file, so their data outlives the
// clearing; later loads parse afresh.
void ArmatureFile::clearCache() { cache().clear(); }

}  // namespace engine::studio
