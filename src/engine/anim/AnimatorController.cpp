/*
 * Turns JSON text into a finished controller, or into one error message that names the source and
 * the place. The parser fills the tables in a fixed order, parameters, clips, states, then
 * transitions, because later parts refer to earlier ones by name and store an index instead. Event
 * and picture names are collected along the way and replaced by indices too. The Animator relies
 * on the checks made here when it indexes lists and divides by lengths without testing them again.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

using json = nlohmann::json;

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Integers are tested before is_number, which is also true for them; otherwise 3 would be reported
// as "a number". The wording is made to follow "must be a bool, not".
std::string TypeName(const json& j) {
    if (j.is_boolean()) return "a bool";
    if (j.is_number_integer() || j.is_number_unsigned()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    if (j.is_object()) return "an object";
    return "null";
}

// Stream output drops trailing zeros: 0.5 prints as 0.5, where std::to_string would give 0.500000.
std::string FormatSeconds(float t) {
    std::ostringstream s;
    s << t;
    return s.str();
}

const char* PropertyName(TrackProperty p) {
    switch (p) {
        case TrackProperty::Sprite:
            return "sprite";
        case TrackProperty::Position:
            return "position";
        case TrackProperty::Scale:
            return "scale";
        case TrackProperty::Rotation:
            return "rotation";
        case TrackProperty::Color:
            return "color";
        case TrackProperty::Alpha:
            return "alpha";
        case TrackProperty::Active:
            return "active";
    }
    return "?";
}

// Compares with the words of PropertyName, so reading and error messages share one spelling. A new
// property must be added to this list as well as to that switch, or documents cannot use it. On
// false, `out` is untouched.
bool ParseProperty(const std::string& s, TrackProperty& out) {
    for (TrackProperty p :
         {TrackProperty::Sprite, TrackProperty::Position, TrackProperty::Scale, TrackProperty::Rotation,
          TrackProperty::Color, TrackProperty::Alpha, TrackProperty::Active}) {
        if (s == PropertyName(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

// Answers 0 to 15, or -1 for a character that is not a hex digit: 'c' gives 2 + 10 = 12.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Builds one controller from a parsed document; the first problem found ends the load. Every
// message starts with the source name and says where in the document the problem is.
class AnimatorControllerParser {
  public:
    // Keeps a reference to the resolver, which must therefore outlive the parser; the source name
    // is the parser's own.
    AnimatorControllerParser(std::string source, const PictureResolver& resolver)
        : source_(std::move(source)), resolver_(resolver) {}

    AnimatorControllerResult Parse(std::string_view text) {
        // The last argument turns exceptions off: bad text comes back as a discarded value, which
        // the next line tests.
        json doc = json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) return Error("", "is not valid JSON");
        ctrl_.reset(new AnimatorController());
        // The stem of the path: "anim/cat.json" gives "cat".
        ctrl_->name_ = std::filesystem::path(source_).stem().string();
        ctrl_->path_ = source_;
        if (!Build(doc)) return {nullptr, error_};
        return {std::move(ctrl_), {}};
    }

    AnimatorControllerResult Error(const std::string& where, const std::string& what) {
        return {nullptr, source_ + ": " + (where.empty() ? "" : where + ": ") + what};
    }

  private:
    // Stores the message and answers false, so a check can end in `return Fail(...)` and its
    // callers pass the false on up to Parse. With source "cat.json" and where "states" the text
    // starts with "cat.json: states: "; an empty `where` leaves the middle part out.
    bool Fail(const std::string& where, const std::string& what) {
        error_ = source_ + ": " + (where.empty() ? "" : where + ": ") + what;
        return false;
    }

    // Unknown members are refused: a misspelt "lop" would otherwise silently mean "no loop".
    bool OnlyKnown(const json& obj, const std::string& where, std::initializer_list<const char*> known) {
        // The value must already be known to be an object, which the callers test first: for an
        // array, it.key() would throw.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) return Fail(where, "unknown field " + Quote(it.key()));
        }
        return true;
    }

    // Accepts integers and fractions alike; range limits are up to the caller. `out` is written
    // only on success.
    bool Number(const json& j, const std::string& where, const char* field, float& out) {
        if (!j.is_number()) return Fail(where, Quote(field) + " must be a number, not " + TypeName(j));
        double v = j.get<double>();
        if (!std::isfinite(v)) return Fail(where, Quote(field) + " must be finite");
        out = float(v);
        return true;
    }

    bool Build(const json& doc) {
        if (!doc.is_object()) return Fail("", "the document must be an object, not " + TypeName(doc));
        if (!OnlyKnown(doc, "", {"parameters", "states", "defaultState", "transitions", "clips"}))
            return false;
        // The order matters: states look up clipIndex_, transitions look up stateIndex_, and
        // conditions look up the parameters. The && stops at the first part that fails, so its
        // message is the one kept.
        return Parameters(doc) && Clips(doc) && States(doc) && Transitions(doc);
    }

    bool Parameters(const json& doc) {
        auto it = doc.find("parameters");
        if (it == doc.end()) return true;
        if (!it->is_object()) return Fail("parameters", "must be an object of name: default value");
        // The JSON library keeps object members sorted by key, so parameter indices follow the
        // names and not the file: "speed" followed by "open" in the file become open 0 and speed
        // 1. Look an index up by name instead of counting lines.
        for (auto p = it->begin(); p != it->end(); ++p) {
            std::string where = "parameter " + Quote(p.key());
            AnimatorParameter param;
            param.name = p.key();
            if (param.name.empty()) return Fail("parameters", "a parameter has an empty name");
            if (p->is_boolean()) {
                param.type = ParameterType::Bool;
                param.defaultValue = p->get<bool>() ? 1 : 0;
            } else if (p->is_number_integer() || p->is_number_unsigned()) {
                // Whole numbers written as such get here: 2 passes, while 2.0 is read as a
                // fraction and refused below.
                param.type = ParameterType::Int;
                param.defaultValue = p->get<int>();
            } else {
                return Fail(where, "default must be a bool or an integer, not " + TypeName(*p));
            }
            ctrl_->parameters_.push_back(std::move(param));
        }
        return true;
    }

    bool Clips(const json& doc) {
        auto it = doc.find("clips");
        if (it == doc.end() || !it->is_object() || it->empty())
            return Fail("clips", "must be an object holding at least one clip");
        for (auto c = it->begin(); c != it->end(); ++c) {
            AnimationClip clip;
            clip.name = c.key();
            if (!Clip(*c, clip)) return false;
            clipIndex_[clip.name] = int(ctrl_->clips_.size());
            ctrl_->clips_.push_back(std::move(clip));
        }
        return true;
    }

    bool Clip(const json& j, AnimationClip& clip) {
        std::string where = "clip " + Quote(clip.name);
        if (!j.is_object()) return Fail(where, "must be an object, not " + TypeName(j));
        if (!OnlyKnown(j, where, {"length", "loop", "tracks", "events", "endEvent"})) return false;
        // Tested first because operator[] on a const JSON object needs the key to exist.
        if (!j.contains("length")) return Fail(where, "\"length\" is missing");
        if (!Number(j["length"], where, "length", clip.length)) return false;
        // A length of 0 would make normalizedTime divide by zero and give the loop in Advance no
        // time to use up.
        if (!(clip.length > 0)) return Fail(where, "\"length\" must be greater than 0");
        if (auto l = j.find("loop"); l != j.end()) {
            if (!l->is_boolean()) return Fail(where, "\"loop\" must be a bool, not " + TypeName(*l));
            clip.loop = l->get<bool>();
        }
        if (auto t = j.find("tracks"); t != j.end()) {
            if (!t->is_array()) return Fail(where, "\"tracks\" must be an array");
            for (size_t i = 0; i < t->size(); ++i) {
                AnimationTrack track;
                if (!Track((*t)[i], where + ": track " + std::to_string(i + 1), clip.length, track))
                    return false;
                clip.tracks.push_back(std::move(track));
            }
        }
        if (auto e = j.find("events"); e != j.end()) {
            if (!e->is_array()) return Fail(where, "\"events\" must be an array");
            for (size_t i = 0; i < e->size(); ++i) {
                AnimationEvent ev;
                if (!Event((*e)[i], where + ": event " + std::to_string(i + 1), true, clip.length, ev))
                    return false;
                clip.events.push_back(std::move(ev));
            }
            // FireBetween stops at the first event past its range, so the list must be in time
            // order. The sort is stable: events at 0.5, 0.2 and 0.5 become 0.2, then the two at
            // 0.5 in file order. Sorting after the loop keeps the event numbers in messages equal
            // to those in the file.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        if (auto e = j.find("endEvent"); e != j.end()) {
            AnimationEvent ev;
            // Read as untimed: a "time" member is refused as unknown, and the clip's length is
            // filled in below. The event stays out of the events list, and Advance fires it after
            // those placed at the very end of the clip.
            if (!Event(*e, where + ": endEvent", false, clip.length, ev)) return false;
            ev.time = clip.length;
            clip.endEvent = std::move(ev);
        }
        return true;
    }

    bool Event(const json& j, const std::string& where, bool timed, float length, AnimationEvent& ev) {
        if (!j.is_object()) return Fail(where, "must be an object, not " + TypeName(j));
        if (timed ? !OnlyKnown(j, where, {"time", "name", "int", "string"})
                  : !OnlyKnown(j, where, {"name", "int", "string"}))
            return false;
        auto n = j.find("name");
        if (n == j.end() || !n->is_string() || n->get<std::string>().empty())
            return Fail(where, "\"name\" must be a non-empty string");
        ev.name = n->get<std::string>();
        if (timed) {
            if (!j.contains("time")) return Fail(where, "\"time\" is missing");
            if (!Number(j["time"], where, "time", ev.time)) return false;
            // Both ends are allowed: an event at 0 fires as a pass begins to advance, one at
            // `length` when the pass ends.
            if (ev.time < 0 || ev.time > length)
                return Fail(where, "time " + FormatSeconds(ev.time) + " is outside the clip (0 to " +
                                       FormatSeconds(length) + ")");
        }
        if (auto i = j.find("int"); i != j.end()) {
            if (!i->is_number_integer() && !i->is_number_unsigned())
                return Fail(where, "\"int\" must be an integer, not " + TypeName(*i));
            // The flag lets a handler tell a given 0 from a missing argument.
            ev.hasInt = true;
            ev.intParameter = i->get<int>();
        }
        if (auto s = j.find("string"); s != j.end()) {
            if (!s->is_string()) return Fail(where, "\"string\" must be a string, not " + TypeName(*s));
            ev.hasString = true;
            ev.stringParameter = s->get<std::string>();
        }
        // Each distinct name gets one id, its position in eventNames_: the names "step", "meow",
        // "step" get 0, 1, 0. The id is computed before push_back, while `found` is still valid;
        // for a new name it equals the old size, which is where the name lands.
        auto& names = ctrl_->eventNames_;
        auto found = std::find(names.begin(), names.end(), ev.name);
        ev.nameId = int(found - names.begin());
        if (found == names.end()) names.push_back(ev.name);
        return true;
    }

    // Reads one track. `where` is taken by value, so the property name can be added once it is
    // known and the later messages show it.
    bool Track(const json& j, std::string where, float length, AnimationTrack& track) {
        if (!j.is_object()) return Fail(where, "must be an object, not " + TypeName(j));
        if (!OnlyKnown(j, where, {"property", "path", "interpolation", "keys"})) return false;
        auto p = j.find("property");
        if (p == j.end() || !p->is_string()) return Fail(where, "\"property\" must be a string");
        if (!ParseProperty(p->get<std::string>(), track.property))
            return Fail(where, "unknown property " + Quote(p->get<std::string>()) +
                                   " (sprite, position, scale, rotation, color, alpha, active)");
        where += " (" + std::string(PropertyName(track.property)) + ")";
        if (auto path = j.find("path"); path != j.end()) {
            if (!path->is_string()) return Fail(where, "\"path\" must be a string");
            track.path = path->get<std::string>();
        }
        // An empty path means the animated object itself, so leaving the path out and giving an
        // empty one are refused alike.
        if (track.property == TrackProperty::Active && track.path.empty())
            return Fail(where, "needs the \"path\" of the child it shows and hides");
        const bool discrete =
            track.property == TrackProperty::Sprite || track.property == TrackProperty::Active;
        // Picture indices and on/off values have no meaningful in-between: halfway from picture 2
        // to picture 6 would be picture 4.
        track.interpolation = discrete ? Interpolation::Step : Interpolation::Linear;
        if (auto in = j.find("interpolation"); in != j.end()) {
            std::string s = in->is_string() ? in->get<std::string>() : "";
            if (s == "step") {
                track.interpolation = Interpolation::Step;
            } else if (s == "linear") {
                if (discrete) return Fail(where, "cannot be interpolated linearly: use \"step\"");
                track.interpolation = Interpolation::Linear;
            } else {
                return Fail(where, "\"interpolation\" must be \"step\" or \"linear\"");
            }
        }
        auto keys = j.find("keys");
        if (keys == j.end() || !keys->is_array() || keys->empty())
            return Fail(where, "has no keys (\"keys\" must be a non-empty array of [time, value])");
        for (size_t i = 0; i < keys->size(); ++i) {
            std::string kw = where + ": key " + std::to_string(i + 1);
            const json& k = (*keys)[i];
            if (!k.is_array() || k.size() != 2) return Fail(kw, "must be [time, value]");
            float t;
            if (!Number(k[0], kw, "time", t)) return false;
            // Key times pass through the same conversion to float as the length, so a key written
            // with the clip's own length compares equal to it and is accepted.
            if (t < 0 || t > length)
                return Fail(kw, "time " + FormatSeconds(t) + " is outside the clip (0 to " +
                                    FormatSeconds(length) + ")");
            // Sample searches by time and divides by the gap between neighbouring keys, so equal
            // or falling times are refused.
            if (!track.times.empty() && t <= track.times.back())
                return Fail(kw, "time " + FormatSeconds(t) + " is not after the previous key's " +
                                    FormatSeconds(track.times.back()));
            KeyValue v{0, 0, 0, 0};
            int comps = 0;
            if (!Value(k[1], kw, track.property, v, comps)) return false;
            // The first key decides the count for the whole track, since ApplyPose reads that one
            // number to choose whether z is set. Mixing the positions [1, 2, 5] and [1, 2] would
            // blend z from 5 towards a filler 0.
            if (i == 0) {
                track.components = comps;
            } else if (comps != track.components) {
                return Fail(kw, "has " + std::to_string(comps) + " components where the first key has " +
                                    std::to_string(track.components));
            }
            track.times.push_back(t);
            track.values.push_back(v);
        }
        return true;
    }

    // maxN must not exceed 4, the size of KeyValue. Channels past the given numbers keep what the
    // caller put in v, which is how Value supplies a default alpha.
    bool Floats(const json& j, const std::string& where, size_t minN, size_t maxN, KeyValue& v, int& comps) {
        if (!j.is_array() || j.size() < minN || j.size() > maxN)
            return Fail(where, "value must be an array of " + std::to_string(minN) +
                                   (maxN > minN ? " or " + std::to_string(maxN) : std::string()) +
                                   " numbers");
        for (size_t i = 0; i < j.size(); ++i)
            if (!Number(j[i], where, "value", v[i])) return false;
        comps = int(j.size());
        return true;
    }

    bool Value(const json& j, const std::string& where, TrackProperty prop, KeyValue& v, int& comps) {
        switch (prop) {
            case TrackProperty::Sprite:
                comps = 1;
                if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
                    v[0] = -1;  // no picture: the renderer shows nothing
                    return true;
                }
                if (!j.is_string()) return Fail(where, "value must be a picture name, not " + TypeName(j));
                // The picture's index goes into a float channel, which holds whole numbers exactly
                // up to 16777216.
                return Picture(j.get<std::string>(), where, v[0]);
            case TrackProperty::Position:
                return Floats(j, where, 2, 3, v, comps);
            case TrackProperty::Scale:
                return Floats(j, where, 2, 2, v, comps);
            case TrackProperty::Rotation:
                comps = 1;
                return Number(j, where, "value", v[0]);
            case TrackProperty::Alpha:
                comps = 1;
                if (!Number(j, where, "value", v[0])) return false;
                if (v[0] < 0 || v[0] > 1) return Fail(where, "alpha must be between 0 and 1");
                return true;
            case TrackProperty::Color: {
                comps = 4;
                // Set before parsing, so a colour without an alpha is opaque. comps is 4 either
                // way and the parsed count goes to `n`, so keys with 3 and 4 channels may be mixed
                // in one track.
                v[3] = 1;
                if (j.is_string()) return Hex(j.get<std::string>(), where, v);
                int n = 0;
                if (!Floats(j, where, 3, 4, v, n)) return false;
                for (int i = 0; i < n; ++i)
                    if (v[size_t(i)] < 0 || v[size_t(i)] > 1)
                        return Fail(where, "colour channels must be between 0 and 1");
                return true;
            }
            case TrackProperty::Active:
                comps = 1;
                if (!j.is_boolean()) return Fail(where, "value must be a bool, not " + TypeName(j));
                v[0] = j.get<bool>() ? 1.0f : 0.0f;
                return true;
        }
        return Fail(where, "unsupported property");
    }

    bool Hex(const std::string& s, const std::string& where, KeyValue& v) {
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return Fail(where, "colour " + Quote(s) + " must be \"#rrggbb\" or \"#rrggbbaa\"");
        // Two digits make one channel: for "#ff8000" i is 1, 3 and 5, filling v[0] with 255/255 =
        // 1, v[1] with 128/255, about 0.5, and v[2] with 0. The longer form also fills v[3]; in
        // the shorter one the alpha set by the caller stays. Both accepted sizes are odd, so s[i +
        // 1] is inside the text.
        for (size_t i = 1; i < s.size(); i += 2) {
            int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0)
                return Fail(where, "colour " + Quote(s) + " has a character that is not hex");
            v[(i - 1) / 2] = float(hi * 16 + lo) / 255.0f;
        }
        return true;
    }

    // Keys that name the same picture share one entry, so the resolver is asked once per name.
    // pictures_ grows in step with pictureNames_ and the same index fits both. Without a resolver
    // it stays empty, and an Animator can supply pictures through SetPictureResolver.
    bool Picture(const std::string& name, const std::string& where, float& out) {
        auto& names = ctrl_->pictureNames_;
        auto found = std::find(names.begin(), names.end(), name);
        out = float(found - names.begin());
        if (found != names.end()) return true;
        names.push_back(name);
        if (resolver_) {
            PicturePtr pic = resolver_(name);
            if (!pic) return Fail(where, "picture " + Quote(name) + " is not known");
            ctrl_->pictures_.push_back(std::move(pic));
        }
        return true;
    }

    // Needs clipIndex_, filled by Clips. Unlike parameters and clips, states come from an array,
    // so their indices follow the file.
    bool States(const json& doc) {
        auto it = doc.find("states");
        if (it == doc.end() || !it->is_array() || it->empty())
            return Fail("states", "must be an array holding at least one state");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& s = (*it)[i];
            std::string where = "state " + std::to_string(i + 1);
            if (!s.is_object()) return Fail(where, "must be an object, not " + TypeName(s));
            auto n = s.find("name");
            if (n == s.end() || !n->is_string() || n->get<std::string>().empty())
                return Fail(where, "\"name\" must be a non-empty string");
            AnimatorState state;
            state.name = n->get<std::string>();
            where = "state " + Quote(state.name);
            if (state.name == "*") return Fail(where, "\"*\" is reserved for \"any state\" in transitions");
            if (!OnlyKnown(s, where, {"name", "clip", "speed"})) return false;
            // The JSON library merges equal keys of an object but not equal names inside an array,
            // so a repeated state has to be caught here.
            if (stateIndex_.count(state.name)) return Fail(where, "is defined twice");
            auto c = s.find("clip");
            if (c == s.end() || !c->is_string()) return Fail(where, "\"clip\" must name a clip");
            auto ci = clipIndex_.find(c->get<std::string>());
            if (ci == clipIndex_.end())
                return Fail(where, "clip " + Quote(c->get<std::string>()) + " is not defined");
            state.clip = ci->second;
            if (auto sp = s.find("speed"); sp != s.end()) {
                if (!Number(*sp, where, "speed", state.speed)) return false;
                // Zero is allowed and holds the state at its start; a negative speed is refused
                // because Advance moves time forward only.
                if (state.speed < 0) return Fail(where, "\"speed\" must not be negative");
            }
            stateIndex_[state.name] = int(ctrl_->states_.size());
            ctrl_->states_.push_back(std::move(state));
        }
        ctrl_->defaultState_ = 0;
        if (auto d = doc.find("defaultState"); d != doc.end()) {
            if (!d->is_string()) return Fail("defaultState", "must be a state name");
            auto si = stateIndex_.find(d->get<std::string>());
            if (si == stateIndex_.end())
                return Fail("defaultState", "state " + Quote(d->get<std::string>()) + " is not defined");
            ctrl_->defaultState_ = si->second;
        }
        return true;
    }

    bool Transitions(const json& doc) {
        // Made before the early return, so that each state has a list, empty if need be, even when
        // the document has no transitions.
        ctrl_->transitionsFrom_.assign(ctrl_->states_.size(), {});
        auto it = doc.find("transitions");
        if (it == doc.end()) return true;
        if (!it->is_array()) return Fail("transitions", "must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& t = (*it)[i];
            std::string where = "transition " + std::to_string(i + 1);
            if (!t.is_object()) return Fail(where, "must be an object, not " + TypeName(t));
            if (!OnlyKnown(t, where, {"from", "to", "onClipEnd", "conditions"})) return false;
            AnimatorTransition tr;
            auto from = t.find("from");
            auto to = t.find("to");
            if (from == t.end() || !from->is_string())
                return Fail(where, "\"from\" must be a state name or \"*\" for any state");
            if (to == t.end() || !to->is_string()) return Fail(where, "\"to\" must be a state name");
            where += " (" + from->get<std::string>() + " -> " + to->get<std::string>() + ")";
            if (from->get<std::string>() != "*") {
                auto si = stateIndex_.find(from->get<std::string>());
                if (si == stateIndex_.end())
                    return Fail(where, "state " + Quote(from->get<std::string>()) + " is not defined");
                tr.from = si->second;
            }
            auto si = stateIndex_.find(to->get<std::string>());
            if (si == stateIndex_.end())
                return Fail(where, "state " + Quote(to->get<std::string>()) + " is not defined");
            tr.to = si->second;
            if (auto e = t.find("onClipEnd"); e != t.end()) {
                if (!e->is_boolean()) return Fail(where, "\"onClipEnd\" must be a bool");
                tr.onClipEnd = e->get<bool>();
            }
            if (auto cs = t.find("conditions"); cs != t.end()) {
                if (!cs->is_array()) return Fail(where, "\"conditions\" must be an array");
                for (size_t k = 0; k < cs->size(); ++k) {
                    AnimatorCondition cond;
                    if (!Condition((*cs)[k], where + ": condition " + std::to_string(k + 1), cond))
                        return false;
                    tr.conditions.push_back(cond);
                }
            }
            if (!tr.onClipEnd && tr.conditions.empty())
                return Fail(where,
                            "has neither conditions nor \"onClipEnd\": it would fire at once, every time");
            int index = int(ctrl_->transitions_.size());
            // Any-state transitions are listed under each state, merged in file order with the
            // state's own, so TryTransition walks one list and the first match wins. With states
            // A, B, C and the transitions * -> A and B -> C, the lists are {0}, {0, 1} and {0}.
            for (size_t s = 0; s < ctrl_->states_.size(); ++s)
                if (tr.from == AnimatorTransition::kAnyState || tr.from == int(s))
                    ctrl_->transitionsFrom_[s].push_back(index);
            ctrl_->transitions_.push_back(std::move(tr));
        }
        return true;
    }

    bool Condition(const json& c, const std::string& where, AnimatorCondition& cond) {
        if (!c.is_object()) return Fail(where, "must be an object, not " + TypeName(c));
        if (!OnlyKnown(c, where, {"parameter", "equals", "greater", "less"})) return false;
        auto p = c.find("parameter");
        if (p == c.end() || !p->is_string()) return Fail(where, "\"parameter\" must name a parameter");
        int pi = ctrl_->ParameterIndex(p->get<std::string>());
        if (pi < 0) return Fail(where, "parameter " + Quote(p->get<std::string>()) + " is not defined");
        cond.parameter = pi;
        const AnimatorParameter& param = ctrl_->parameters_[size_t(pi)];
        // Unknown fields are already refused and "parameter" is present, so a size of 2 means
        // exactly one operator is left. That is why the last branch below can use the result of
        // find("less") without a check.
        if (c.size() != 2) return Fail(where, "needs exactly one of \"equals\", \"greater\", \"less\"");
        const json* value = nullptr;
        if (auto e = c.find("equals"); e != c.end()) {
            cond.op = AnimatorCondition::Op::Equals;
            value = &*e;
        } else if (auto g = c.find("greater"); g != c.end()) {
            cond.op = AnimatorCondition::Op::Greater;
            value = &*g;
        } else {
            cond.op = AnimatorCondition::Op::Less;
            value = &*c.find("less");
        }
        if (param.type == ParameterType::Bool) {
            if (cond.op != AnimatorCondition::Op::Equals)
                return Fail(where,
                            "bool parameter " + Quote(param.name) + " can only be compared with \"equals\"");
            if (!value->is_boolean())
                return Fail(where,
                            "bool parameter " + Quote(param.name) + " compared with " + TypeName(*value));
            // Bools are kept as 0 and 1, so one int comparison in Animator::Conditions serves both
            // types.
            cond.value = value->get<bool>() ? 1 : 0;
        } else {
            if (!value->is_number_integer() && !value->is_number_unsigned())
                return Fail(where,
                            "int parameter " + Quote(param.name) + " compared with " + TypeName(*value));
            cond.value = value->get<int>();
        }
        return true;
    }

    std::string source_;
    const PictureResolver& resolver_;
    std::shared_ptr<AnimatorController> ctrl_;
    // Name to index, used while loading; the finished controller keeps the names in its lists and
    // searches those.
    std::map<std::string, int, std::less<>> clipIndex_;
    std::map<std::string, int, std::less<>> stateIndex_;
    std::string error_;
};

AnimatorControllerResult AnimatorController::LoadFile(const std::string& path,
                                                      const PictureResolver& resolver) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot be opened"};
    std::ostringstream text;
    // An empty file gives no text, which Parse then reports as not valid JSON.
    text << in.rdbuf();
    if (in.bad()) return {nullptr, path + ": cannot be read"};
    return LoadText(text.str(), path, resolver);
}

AnimatorControllerResult AnimatorController::LoadText(std::string_view json, const std::string& sourceName,
                                                      const PictureResolver& resolver) {
    AnimatorControllerParser parser(sourceName, resolver);
    return parser.Parse(json);
}

// A linear search that answers -1 for an unknown name. State names are unique after the load, so
// the first match is the one meant.
int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

// Also used during the load, by Condition; this works because parameters_ is complete by then.
int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

// Answers the id stored as nameId, or -1 for a name no event of this controller uses; BindHandlers
// skips handlers with such names.
int AnimatorController::EventNameIndex(std::string_view name) const {
    for (size_t i = 0; i < eventNames_.size(); ++i)
        if (eventNames_[i] == name) return int(i);
    return -1;
}

}  // namespace engine
