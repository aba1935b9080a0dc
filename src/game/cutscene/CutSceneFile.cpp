/*
 * Turns scene files into checked plain data. Parse builds a JSON tree and reads it member by
 * member through small typed helpers, which return a fallback for an absent optional member and
 * throw a Refusal at the first wrong value. Parse is the one place that catches it and makes the
 * error text, so callers get either a whole file or none. Load and LoadFolder put the file access
 * in front of Parse, while ObjectPaths and PictureNames walk the finished tree.
 */
#include "game/cutscene/CutSceneFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace game {

namespace {

using nlohmann::json;

// A refusal carries the path inside the file to where it was found.
struct Refusal {
    // `where` is empty for the root of the file, and the message then leaves that part out.
    std::string where, what;
};

// This is also the check that the value is an object at all. It must run before the readers below,
// since find on any other JSON type reports every member as absent.
void OnlyMembers(const json& value, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!value.is_object()) throw Refusal{where, "must be an object"};
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }))
            throw Refusal{where, "unknown member \"" + it.key() + "\""};
    }
}

// `required` asks only that the member is there: an empty string passes, so Name and the timeline
// check in Parse refuse emptiness themselves.
std::string Text(const json& o, const char* key, const std::string& where, bool required) {
    auto it = o.find(key);
    if (it == o.end()) {
        if (required) throw Refusal{where, std::string("\"") + key + "\" is missing"};
        return {};
    }
    if (!it->is_string()) throw Refusal{where, std::string("\"") + key + "\" must be a string"};
    return it->get<std::string>();
}

// Both limits are allowed values, and the fallback is returned without being checked against them.
// With 0..1, an alpha of 1 passes and 1.5 is refused.
float Number(const json& o, const char* key, const std::string& where, float fallback, float min, float max) {
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_number()) throw Refusal{where, std::string("\"") + key + "\" must be a number"};
    const float v = it->get<float>();
    if (v < min || v > max) {
        std::ostringstream s;
        s << "\"" << key << "\" " << v << " must lie in " << min << ".." << max;
        throw Refusal{where, s.str()};
    }
    return v;
}

bool Flag(const json& o, const char* key, const std::string& where, bool fallback) {
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_boolean()) throw Refusal{where, std::string("\"") + key + "\" must be true or false"};
    return it->get<bool>();
}

engine::Vec2 Pair(const json& o, const char* key, const std::string& where, engine::Vec2 fallback) {
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw Refusal{where, std::string("\"") + key + "\" must be [x, y]"};
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

const json& List(const json& o, const char* key, const std::string& where) {
    // Static because a reference to it is returned; a local array would be gone by the time the
    // caller loops over it.
    static const json empty = json::array();
    auto it = o.find(key);
    if (it == o.end()) return empty;
    if (!it->is_array()) throw Refusal{where, std::string("\"") + key + "\" must be an array"};
    return *it;
}

// Names a track path can reach: no '/' inside, unique among siblings.
void Name(const std::string& name, const std::string& where, std::set<std::string>& siblings) {
    // Walk joins names with '/', so an object named "a/b" could not be told from a child "b" of
    // "a".
    if (name.empty() || name.find('/') != std::string::npos)
        throw Refusal{where, "\"name\" must be non-empty and hold no '/'"};
    if (!siblings.insert(name).second) throw Refusal{where, "the name \"" + name + "\" is used twice here"};
}

CutSceneObjectDef ReadObject(const json& o, const std::string& where) {
    OnlyMembers(o, where,
                {"name", "picture", "position", "scale", "order", "alpha", "active", "flipX", "language",
                 "children"});
    CutSceneObjectDef def;
    def.name = Text(o, "name", where, true);
    def.picture = Text(o, "picture", where, false);
    def.position = Pair(o, "position", where, def.position);
    def.scale = Pair(o, "scale", where, def.scale);
    // Read as a float and then cut towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    def.order = static_cast<int>(Number(o, "order", where, 0, -1000, 1000));
    def.alpha = Number(o, "alpha", where, 1, 0, 1);
    def.active = Flag(o, "active", where, true);
    def.flipX = Flag(o, "flipX", where, false);
    // An absent or empty language leaves the default, All.
    const std::string language = Text(o, "language", where, false);
    if (language == "jp")
        def.language = CutSceneLanguage::Japanese;
    else if (language == "notJp")
        def.language = CutSceneLanguage::NotJapanese;
    else if (!language.empty())
        throw Refusal{where, "\"language\" must be \"jp\" or \"notJp\", not \"" + language + "\""};
    // A fresh set for each parent: "oven" may stand under two different objects, but not twice
    // under one.
    std::set<std::string> names;
    const json& children = List(o, "children", where);
    for (size_t i = 0; i < children.size(); ++i) {
        const std::string at = where + "/children[" + std::to_string(i) + "]";
        def.children.push_back(ReadObject(children[i], at));
        // Runs after the child has been read, so a fault deeper in the child is reported before a
        // bad name of its own.
        Name(def.children.back().name, at, names);
    }
    return def;
}

std::vector<CutSceneSoundDef> ReadSounds(const json& root, const char* key, std::set<std::string>& names) {
    std::vector<CutSceneSoundDef> out;
    const json& list = List(root, key, "");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        OnlyMembers(list[i], at, {"name", "clip", "volume", "loop"});
        CutSceneSoundDef def;
        def.name = Text(list[i], "name", at, true);
        def.clip = Text(list[i], "clip", at, true);
        def.volume = Number(list[i], "volume", at, 1, 0, 1);
        def.loop = Flag(list[i], "loop", at, false);
        Name(def.name, at, names);
        out.push_back(std::move(def));
    }
    return out;
}

// Calls `fn` for a parent before its children, siblings in file order: "kitchen" holding "oven"
// gives "kitchen", then "kitchen/oven".
void Walk(const std::vector<CutSceneObjectDef>& objects, const std::string& prefix,
          const std::function<void(const CutSceneObjectDef&, const std::string&)>& fn) {
    for (const CutSceneObjectDef& o : objects) {
        const std::string path = prefix.empty() ? o.name : prefix + "/" + o.name;
        fn(o, path);
        Walk(o.children, path, fn);
    }
}

}  // namespace

std::optional<CutSceneFile> CutSceneFile::Parse(std::string_view text, const std::string& sourceName,
                                                std::string& error) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value
    // instead of a throw.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = sourceName + ": not valid JSON";
        return std::nullopt;
    }
    try {
        OnlyMembers(root, "", {"timeline", "view", "objects", "music", "effects"});
        CutSceneFile file;
        // The stem drops folder and extension: "cutscenes/intro.json" becomes "intro".
        file.name = std::filesystem::path(sourceName).stem().string();
        file.timeline = Text(root, "timeline", "", true);
        if (file.timeline.empty()) throw Refusal{"", "\"timeline\" must name a controller"};
        file.view = Number(root, "view", "", DEFAULT_VIEW, 0.5f, 100);
        // One namespace for the root's children: objects and sound sources alike are children of it.
        std::set<std::string> names = {"camera"};
        const json& objects = List(root, "objects", "");
        for (size_t i = 0; i < objects.size(); ++i) {
            const std::string at = "objects[" + std::to_string(i) + "]";
            file.objects.push_back(ReadObject(objects[i], at));
            Name(file.objects.back().name, at, names);
        }
        // The sounds go into the set the objects have already filled, so in a clash the sound is
        // refused: an object and the first effect both named "rain" give a message at effects[0].
        file.music = ReadSounds(root, "music", names);
        file.effects = ReadSounds(root, "effects", names);
        return file;
    } catch (const Refusal& r) {
        // A child without a name gives, for example: intro.json: objects[0]/children[1]: "name" is
        // missing.
        error = sourceName + ": " + (r.where.empty() ? "" : r.where + ": ") + r.what;
        return std::nullopt;
    }
}

std::optional<CutSceneFile> CutSceneFile::Load(const std::string& path, std::string& error) {
    // Binary, so the parser gets the file's bytes without any newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

// An empty result can mean no scenes or a failed file, and only `error` tells them apart. It is
// not cleared here, so the caller must pass it in empty.
std::vector<CutSceneFile> CutSceneFile::LoadFolder(const std::string& dataFolder, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<CutSceneFile> out;
    const fs::path folder = fs::path(dataFolder) / "cutscenes";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    std::vector<fs::path> files;
    // Looks at this folder only, not below it, and the comparison is exact: "intro.JSON" is passed
    // over.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // The directory iterator promises no order; sorting gives the same list, and the same first
    // error, on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::optional<CutSceneFile> file = Load(f.string(), error);
        // The scenes already read are dropped too, so a caller never works with part of the
        // folder.
        if (!file) return {};
        out.push_back(std::move(*file));
    }
    return out;
}

std::vector<std::string> CutSceneFile::ObjectPaths() const {
    std::vector<std::string> out;
    Walk(objects, "", [&](const CutSceneObjectDef&, const std::string& path) { out.push_back(path); });
    // Sounds have no children and hang directly under the root, so the bare name is the whole
    // path.
    for (const auto* list : {&music, &effects})
        for (const CutSceneSoundDef& s : *list) out.push_back(s.name);
    // Parse reserves this name among the root's children, so no object or sound in a parsed file
    // shares the path.
    out.push_back("camera");
    return out;
}

std::vector<std::string> CutSceneFile::PictureNames() const {
    std::vector<std::string> out;
    Walk(objects, "", [&](const CutSceneObjectDef& o, const std::string&) {
        // Groups carry an empty picture name and are left out, but their children are still
        // visited.
        if (!o.picture.empty()) out.push_back(o.picture);
    });
    return out;
}

}  // namespace game
