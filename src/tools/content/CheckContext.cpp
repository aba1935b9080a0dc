/*
 * Tests names found in records against the tables and catalogues and reports those that nothing
 * answers to. The constructor works out the range of like levels once; after that the helpers only
 * read the context and add problems through Report. They build on each other: Picture and Sound
 * look up one name, Controller goes on to the pictures it shows, and CutSceneObject opens a stage
 * file and passes its timeline to Controller before reading the clips. Empty names are judged
 * before the catalogues are consulted, so they are reported even when assets or texts are not
 * checked. The context holds references and plain pointers, so the tables, catalogues and problem
 * list must outlive it.
 */
#include "tools/content/CheckContext.h"

#include <algorithm>

namespace content {

std::string Indexed(const std::string& field, size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

CheckContext::CheckContext(const ContentTables& t, const AssetCatalog* assets, const TextCatalog* texts,
                           ProblemList& p)
    : tables(t), problems(p), assets_(assets), texts_(texts) {
    system = t.system.Find("SYSTEM");
    // The three levels must not decrease: 0, 3, 4 gives the range 0 to 4, whereas 0, 5, 4 leaves
    // levelsKnown false. The system pointer stays set either way, for rules that need other fields
    // of the row.
    if (system && system->npcLikeMinLevel <= system->npcLikeMaxLevel &&
        system->npcLikeMaxLevel <= system->npcEndingLikeLevel) {
        levelsKnown = true;
        minLevel = system->npcLikeMinLevel;
        endingLevel = system->npcEndingLikeLevel;
    }
}

std::string CheckContext::LevelRange() const {
    return std::to_string(minLevel) + " to " + std::to_string(endingLevel);
}

void CheckContext::Report(const Place& at, const std::string& field, const std::string& message) {
    problems.Add(at.file, at.record, field, message);
}

void CheckContext::DialogueList(const Place& at, const std::string& field,
                                const std::vector<std::string>& ids, bool nonEmpty) {
    // An empty list is one problem on the list as a whole. Within a filled list each id is
    // required, so a blank one is reported at its own index.
    if (nonEmpty && ids.empty()) Report(at, field, "empty: the window would have no line to show");
    for (size_t i = 0; i < ids.size(); ++i)
        Ref(tables.dialogue, "dialogue", at, Indexed(field, i), ids[i], true);
}

void CheckContext::Picture(const Place& at, const std::string& field, const std::string& name,
                           bool required) {
    // Returns for an optional name too, since an empty name would otherwise be looked up and
    // reported as a missing picture.
    if (name.empty()) {
        if (required) Report(at, field, "empty: must name a picture");
        return;
    }
    if (CheckAssets() && !assets_->HasPicture(name)) {
        Report(at, field, "picture \"" + name + "\" is not in " + assets_->folder() + "/art");
    }
}

void CheckContext::Sound(const Place& at, const std::string& field, const std::string& name, bool required) {
    if (name.empty()) {
        if (required) Report(at, field, "empty: must name a sound");
        return;
    }
    if (CheckAssets() && !assets_->HasSound(name)) {
        Report(at, field, "sound \"" + name + "\" is not in " + assets_->folder() + "/sound");
    }
}

void CheckContext::Controller(const Place& at, const std::string& field, const std::string& name,
                              const std::vector<std::string>& states) {
    if (name.empty()) {
        Report(at, field, "empty: must name an animation controller");
        return;
    }
    if (!CheckAssets()) return;
    const engine::AnimatorController* controller = assets_->Controller(name);
    if (!controller) {
        Report(at, field, "animation controller \"" + name + "\" is not in " + assets_->folder() + "/anim");
        return;
    }
    // A negative index means the controller has no such state. The check carries on to the
    // pictures, so both kinds of fault show in one run.
    for (const std::string& state : states) {
        if (controller->StateIndex(state) < 0) {
            Report(at, field, "animation controller \"" + name + "\" has no state \"" + state + "\"");
        }
    }
    // Covers all pictures the controller lists, not just those of the requested states.
    for (const std::string& picture : controller->pictureNames()) {
        if (!picture.empty() && !assets_->HasPicture(picture)) {
            Report(at, field,
                   "animation controller \"" + name + "\" shows picture \"" + picture +
                       "\", which is not in " + assets_->folder() + "/art");
        }
    }
}

void CheckContext::Text(const Place& at, const std::string& field, const std::string& key) {
    if (key.empty()) {
        Report(at, field, "empty: must name a text");
        return;
    }
    if (!texts_) return;
    std::vector<std::string> missing = texts_->MissingFrom(key);
    if (missing.empty()) return;
    std::string files;
    // The separator goes in only once something is there, so two files "a" and "b" read as "a, b"
    // in a single problem.
    for (const std::string& f : missing) files += (files.empty() ? "" : ", ") + f;
    Report(at, field, "text \"" + key + "\" is missing from " + files);
}

}  // namespace content

namespace content {

namespace {
// What a cut-scene's timeline may call (CutScene's handlers); any other name would do nothing.
bool IsCutSceneEvent(const std::string& name) {
    // Must be kept in step with CutScene's handlers: one added there but not here would be
    // reported as lacking.
    return name == "ShowDialogue" || name == "EndCutScene" || name == "PlaySingle" || name == "PlayBGM" ||
           name == "StopBGM";
}
}  // namespace

void CheckContext::CutSceneObject(const Place& at, const std::string& field, const std::string& name) {
    if (name.empty()) {
        Report(at, field, "empty: must name the cut-scene's object");
        return;
    }
    if (!CheckAssets()) return;
    const game::CutSceneFile* stage = assets_->CutSceneStage(name);
    const std::string file = "cutscenes/" + name + ".json";
    if (!stage) {
        Report(at, field,
               "cut-scene object \"" + name + "\" has no stage file " + assets_->folder() + "/" + file);
        return;
    }
    for (const std::string& picture : stage->PictureNames()) {
        if (!assets_->HasPicture(picture))
            Report(
                at, field,
                file + " shows picture \"" + picture + "\", which is not in " + assets_->folder() + "/art");
    }
    // Both lists hold the same kind of source. Pointers are used because a braced list of the
    // vectors themselves would copy them.
    for (const auto* sources : {&stage->music, &stage->effects}) {
        for (const game::CutSceneSoundDef& s : *sources)
            if (!assets_->HasSound(s.clip))
                Report(at, field,
                       file + ": source \"" + s.name + "\" plays \"" + s.clip + "\", which is not in " +
                           assets_->folder() + "/sound");
    }
    // The field gains the stage file's name, so that a fault in the timeline can be told from one
    // in the record.
    Controller(at, field + " (" + file + ": timeline)", stage->timeline);
    const engine::AnimatorController* timeline = assets_->Controller(stage->timeline);
    // Silent because Controller has just reported an empty or unknown timeline; without one there
    // are no parameters or clips to go through.
    if (!timeline) return;
    const std::string what = file + ": timeline \"" + stage->timeline + "\"";
    const int index = timeline->ParameterIndex("index");
    // The sign is tested first: a negative index turned into size_t would be huge and read far
    // outside the parameters.
    if (index < 0 || timeline->parameters()[size_t(index)].type != engine::ParameterType::Int)
        Report(at, field, what + " has no int parameter \"index\" to choose its sections");
    const std::vector<std::string> paths = stage->ObjectPaths();
    bool ends = false;
    for (const engine::AnimationClip& clip : timeline->clips()) {
        for (const engine::AnimationTrack& track : clip.tracks) {
            // A track with an empty path names no object to look for. The others must match a path
            // of the stage exactly.
            if (!track.path.empty() && std::find(paths.begin(), paths.end(), track.path) == paths.end())
                Report(at, field,
                       what + ": clip \"" + clip.name + "\" moves \"" + track.path +
                           "\", which the stage lacks");
        }
        // A clip can keep one more call apart in endEvent. Working on a copy lets it go through
        // the same tests while the catalogue's controller stays untouched.
        std::vector<engine::AnimationEvent> events = clip.events;
        if (clip.endEvent) events.push_back(*clip.endEvent);
        for (const engine::AnimationEvent& e : events) {
            // Events carry an index into the controller's list of names, not the name itself.
            const std::string& event = timeline->eventNames()[size_t(e.nameId)];
            // Shared by all clips, so one call anywhere on the timeline is enough.
            ends = ends || event == "EndCutScene";
            if (!IsCutSceneEvent(event)) {
                Report(
                    at, field,
                    what + ": clip \"" + clip.name + "\" calls \"" + event + "\", which a cut-scene lacks");
            } else if (event == "PlaySingle" || event == "PlayBGM") {
                // An event that carries no string is reported in the same way as one naming an
                // absent sound.
                if (!e.hasString || !assets_->HasSound(e.stringParameter))
                    Report(at, field,
                           what + ": clip \"" + clip.name + "\" plays \"" + e.stringParameter +
                               "\", which is not in " + assets_->folder() + "/sound");
            }
        }
    }
    // Can be judged only here, when the events of the last clip have been seen.
    if (!ends)
        Report(at, field, what + " never calls \"EndCutScene\": the play would only end by its skip button");
}

}  // namespace content
