#pragma once
// A cut-scene's stage as authored: the file content/cutscenes/<objectFileName>.json
// (docs/cutscene-format.md), copied to <data>/cutscenes/. It names the timeline (an animation controller of
// anim/ whose sections the int parameter "index" chooses), the objects it moves (pictures placed in the
// scene, some shown only in Japanese or only in the other languages) and the scene's own music and effect
// sources.
//
// Plain data and its reader, nothing built: the content tool reads the same files through it, so the
// game and the check agree on every member. Unknown members are refused, like the controllers' own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Which languages show an object; the scene hides the others' parts on every language change.
enum class CutSceneLanguage { All, Japanese, NotJapanese };

struct CutSceneObjectDef {
    std::string name;             // unique among its siblings; the timeline's track paths use it
    std::string picture;          // picture name; empty: a group with no picture of its own
    engine::Vec2 position{0, 0};  // local, world units; the picture's pivot (bottom centre) stands here
    engine::Vec2 scale{1, 1};
    int order = 0;       // draw order within the scene (higher in front)
    float alpha = 1;     // opacity at the start, 0..1
    bool active = true;  // shown at the start (an "active" track may change it)
    bool flipX = false;  // mirrored
    CutSceneLanguage language = CutSceneLanguage::All;
    std::vector<CutSceneObjectDef> children;
};

// One of the scene's own sound sources; it starts when the scene is shown.
struct CutSceneSoundDef {
    std::string name;  // child object carrying the source
    std::string clip;  // clip name (sound/)
    float volume = 1;  // 0..1
    bool loop = false;
};

struct CutSceneFile {
    static constexpr float DEFAULT_VIEW = 5.4f;  // half the view's height, as the play camera's

    std::string name;      // the file name without extension: the records' objectFileName
    std::string timeline;  // controller name (anim/)
    float view = DEFAULT_VIEW;
    std::vector<CutSceneObjectDef> objects;
    std::vector<CutSceneSoundDef> music;    // muted while music is switched off
    std::vector<CutSceneSoundDef> effects;  // muted while effects are switched off

    // Reads one file's text; `sourceName` heads every message and, without its folder and extension,
    // names the scene. Null with `error` = "<source>: <where>: <what is wrong>".
    static std::optional<CutSceneFile> Parse(std::string_view text, const std::string& sourceName,
                                             std::string& error);
    static std::optional<CutSceneFile> Load(const std::string& path, std::string& error);
    // Every scene file of <dataFolder>/cutscenes/, in name order; a missing folder holds none. Stops at
    // the first file that cannot be read, with `error` naming it.
    static std::vector<CutSceneFile> LoadFolder(const std::string& dataFolder, std::string& error);

    // Paths of every object below the scene's root ("kitchen/oven"), sound sources included: what a
    // timeline track may name.
    std::vector<std::string> ObjectPaths() const;
    // Every picture the objects name, in file order, repeats included.
    std::vector<std::string> PictureNames() const;
};

}  // namespace game
