/*
 * Turns the JSON text of a recipe into tracks whose notes carry absolute beats and final MIDI
 * numbers. ParseRecipe reads the global fields, keeps patterns and section tracks unparsed, lays
 * the sections out along the form and settles the length; only then does it parse tracks, whose
 * notes are checked against that length. ParseTrack handles one track and passes its notes to
 * ParseNotesArray or ParseSequenceText. One Reader goes through the helpers and keeps the first
 * error, while a false return carries the failure up. Sections and form entries point into the
 * parsed JSON, which must stay alive and unchanged until the last track is done.
 */
#include "tools/synth/Recipe.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/synth/NoteName.h"

namespace synth {

using nlohmann::json;

// Fields a case does not set keep VoiceDef's own initial values. ParseTrack calls this before it
// reads the track's fields, which then override single numbers: a pluck with "decay": 3 still has
// attack 0.002 and release 0.12.
VoiceDef InstrumentDefaults(Instrument instrument) {
    VoiceDef v;
    v.instrument = instrument;
    switch (instrument) {
        case Instrument::Pluck:
            v.attack = 0.002;
            v.release = 0.12;
            v.decay = 1.6;
            v.brightness = 0.45;
            break;
        case Instrument::Mallet:
            v.attack = 0.003;
            v.release = 0.15;
            v.decay = 0.9;
            v.ratio = 1.0;
            v.index = 1.2;
            break;
        case Instrument::Lead:
            v.attack = 0.02;
            v.release = 0.12;
            v.decay = 0.25;
            v.cutoff = 1800;
            v.sustain = 0.7;
            v.vibrato = 0.08;
            break;
        case Instrument::Bass:
            v.attack = 0.008;
            v.release = 0.1;
            v.decay = 0.4;
            v.sustain = 0.6;
            break;
        case Instrument::Noise:
            v.attack = 0.2;
            v.release = 0.4;
            v.cutoff = 2500;
            break;
        case Instrument::Kick:
            v.attack = 0.002;
            v.release = 0.3;
            v.decay = 0.22;
            break;
        case Instrument::Shaker:
            v.attack = 0.002;
            v.release = 0.05;
            v.decay = 0.05;
            v.cutoff = 7000;
            break;
    }
    return v;
}

namespace {

struct InstrumentName {
    const char* name;
    Instrument instrument;
};
// ParseTrack looks instruments up here and builds its "must be one of" message from the same rows,
// so a new instrument needs a row here besides its case in InstrumentDefaults.
constexpr InstrumentName kInstruments[] = {
    {"pluck", Instrument::Pluck},   {"mallet", Instrument::Mallet}, {"lead", Instrument::Lead},
    {"bass", Instrument::Bass},     {"noise", Instrument::Noise},   {"kick", Instrument::Kick},
    {"shaker", Instrument::Shaker},
};

// Collects the first error with the field path it happened at; parsing stops at the first one.
class Reader {
  public:
    explicit Reader(std::string file) : file_(std::move(file)) {}
    // Returns false so that a check can end in `return r.Fail(...)`. A second call does not
    // replace the first message. The result reads like "song.json: tracks[0].pan: must be a number
    // from -1 to 1"; an empty path leaves the middle part out.
    bool Fail(const std::string& path, const std::string& what) {
        if (error_.empty()) error_ = file_ + ": " + (path.empty() ? "" : path + ": ") + what;
        return false;
    }
    const std::string& error() const { return error_; }

    // `obj` must already be known to be an object, since key() throws on other JSON values. This
    // is what catches a misspelt field, which Number would take for an absent one.
    bool OnlyKnownFields(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) return Fail(Join(path, it.key()), "unknown field");
        }
        return true;
    }
    // Leaves `out` alone when the field is absent.
    bool Number(const json& obj, const std::string& path, const char* key, double& out, double lo,
                double hi) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        // Both ends of the range are allowed. The test is "not inside" rather than "outside", so a
        // NaN would be refused as well.
        if (!it->is_number() || !(it->get<double>() >= lo && it->get<double>() <= hi)) {
            std::ostringstream s;
            s << "must be a number from " << lo << " to " << hi;
            return Fail(Join(path, key), s.str());
        }
        out = it->get<double>();
        return true;
    }
    bool Integer(const json& obj, const std::string& path, const char* key, int& out, int lo, int hi) {
        // Starting from the present value lets an absent field pass the checks and store back what
        // was there. 4.0 is taken as 4 and 4.5 is refused; the range check comes first, so the
        // cast to int cannot overflow.
        double d = out;
        if (!Number(obj, path, key, d, lo, hi)) return false;
        if (d != std::floor(d)) return Fail(Join(path, key), "must be a whole number");
        out = int(d);
        return true;
    }
    static std::string Join(const std::string& path, const std::string& key) {
        // The root's path is empty, so its fields are reported as "tempo" and not ".tempo".
        return path.empty() ? key : path + "." + key;
    }

  private:
    std::string file_;
    std::string error_;
};

std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Named runs of seq text a recipe reuses as "$name" tokens.
using Patterns = std::map<std::string, std::vector<std::string>>;

// Where a track's notes land: shifted by the section's start and transposed with it.
struct Placement {
    double offset = 0;  // beats
    int transpose = 0;  // semitones
    // Not owned: points at the map in ParseRecipe. Without a map, any "$name" is reported as
    // unknown.
    const Patterns* patterns = nullptr;
};

// Nested pattern uses deeper than this are taken for a pattern that uses itself.
constexpr int kMaxPatternDepth = 8;

// One note or chord: "C4", "C4+E4+G4" or a rest. Appends nothing for a rest.
bool ParsePitches(Reader& r, const std::string& path, const std::string& text, std::vector<int>& midis,
                  bool& rest) {
    midis.clear();
    rest = IsRestName(text);
    if (rest) return true;
    size_t start = 0;
    while (true) {
        // Cuts the text at each '+'. An empty piece, as in "C4+" or "C4++E4", is too short for
        // ParseNoteName and becomes an error. A rest counts only as the whole text, so "C4+r" is
        // refused too.
        size_t plus = text.find('+', start);
        std::string one = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        auto midi = ParseNoteName(one);
        if (!midi)
            return r.Fail(path, "\"" + one + "\" is not a note name (like C4, F#5, Bb3) or a rest (r, -)");
        midis.push_back(*midi);
        if (plus == std::string::npos) return true;
        start = plus + 1;
    }
}

// Beats are relative to the placement: in a section that starts at beat 32, [1.5, 1, "C4"] lands
// at 33.5. Entries do not depend on one another, so they may overlap and come in any order. After
// a failure the track may hold the notes before the bad entry, and the caller has to drop it.
bool ParseNotesArray(Reader& r, const json& arr, const std::string& path, const Placement& at, Track& track) {
    if (!arr.is_array())
        return r.Fail(path, "must be a list of [beat, length, note] or [beat, length, note, velocity]");
    for (size_t i = 0; i < arr.size(); ++i) {
        const json& n = arr[i];
        std::string p = Index(path, i);
        if (!n.is_array() || n.size() < 3 || n.size() > 4)
            return r.Fail(p, "must be [beat, length, note] or [beat, length, note, velocity]");
        if (!n[0].is_number() || n[0].get<double>() < 0)
            return r.Fail(p, "beat must be a number of at least 0");
        if (!n[1].is_number() || !(n[1].get<double>() > 0))
            return r.Fail(p, "length must be a number of beats above 0");
        if (!n[2].is_string()) return r.Fail(p, "note must be a text like \"C4\" or \"r\"");
        double velocity = 1;
        if (n.size() == 4) {
            if (!n[3].is_number() || !(n[3].get<double>() >= 0 && n[3].get<double>() <= 1))
                return r.Fail(p, "velocity must be a number from 0 to 1");
            velocity = n[3].get<double>();
        }
        std::vector<int> midis;
        bool rest = false;
        if (!ParsePitches(r, p, n[2].get<std::string>(), midis, rest)) return false;
        // The notes of a chord share beat, length and velocity; a rest leaves the list empty and
        // adds nothing. The range is tested again because ParseNoteName only checked the
        // untransposed note: G9 is 127, and one semitone up is out.
        for (int m : midis) {
            if (m + at.transpose < 0 || m + at.transpose > 127)
                return r.Fail(p, "transposed out of the note range (C-1 to G9)");
            track.notes.push_back(
                {at.offset + n[0].get<double>(), n[1].get<double>(), m + at.transpose, velocity});
        }
    }
    return true;
}

// "C4:1 E4:.5@0.7 r:.5 C4+E4+G4:2 |" — notes one after another; '|' marks bars for the reader only.
bool ParseSequenceText(Reader& r, const std::string& text, const std::string& path, double& beat,
                       int transpose, const Placement& place, int depth, Track& track) {
    // `beat` is the caller's running position, counted from place.offset and shared by reference,
    // so whatever follows a pattern starts where the pattern ended. `transpose` gathers the shifts
    // of the enclosing patterns and goes by value, so a shift ends with its pattern.
    std::istringstream in(text);
    std::string token;
    // Counts from 1 and includes the '|' tokens, so that it matches the position in the text as
    // written.
    int index = 0;
    while (in >> token) {
        ++index;
        if (token == "|") continue;
        std::string p = path + " (token " + std::to_string(index) + " \"" + token + "\")";
        if (token[0] == '$') {
            // "$name" or "$name^N": the pattern's notes, N semitones up (or down, for a negative N).
            size_t caret = token.find('^');
            // In "$riff^-12" the caret is at 5, which gives the name "riff" and the shift text
            // "-12".
            std::string name = token.substr(1, caret == std::string::npos ? std::string::npos : caret - 1);
            int shift = 0;
            if (caret != std::string::npos) {
                std::string n = token.substr(caret + 1);
                char* end = nullptr;
                long v = std::strtol(n.c_str(), &end, 10);
                // *end catches trailing text such as "5x"; a number too big for long is clamped by
                // strtol and so fails the limit.
                if (n.empty() || *end != '\0' || v < -48 || v > 48)
                    return r.Fail(p, "the shift after '^' must be a whole number of semitones, -48 to 48");
                shift = int(v);
            }
            auto found = place.patterns ? place.patterns->find(name) : Patterns::const_iterator{};
            if (!place.patterns || found == place.patterns->end())
                return r.Fail(p, "no pattern named \"" + name + "\" in \"patterns\"");
            // A track's own text has depth 0, so patterns may nest eight deep and a ninth level is
            // refused. Without this bound a pattern that names itself would recurse until the
            // stack ran out.
            if (depth >= kMaxPatternDepth) return r.Fail(p, "patterns use each other in a circle");
            // Shifts add up: if "$a^2" contains "$b^3", b plays five semitones higher. Errors
            // inside are reported at the pattern's own text, not at the track that uses it.
            for (size_t i = 0; i < found->second.size(); ++i)
                if (!ParseSequenceText(r, found->second[i], Index("patterns." + name, i), beat,
                                       transpose + shift, place, depth + 1, track))
                    return false;
            continue;
        }
        size_t colon = token.find(':');
        if (colon == std::string::npos) return r.Fail(p, "must be NOTE:BEATS, e.g. C4:1 or r:0.5");
        std::string pitch = token.substr(0, colon);
        std::string rest = token.substr(colon + 1);
        double velocity = 1;
        size_t at = rest.find('@');
        std::string lengthText = rest.substr(0, at);
        char* end = nullptr;
        double length = std::strtod(lengthText.c_str(), &end);
        // *end must be at the end of the text, so "1x" is refused. strtod also reads "nan", which
        // the negated comparison turns away.
        if (lengthText.empty() || *end != '\0' || !(length > 0))
            return r.Fail(p, "length must be a number of beats above 0");
        if (at != std::string::npos) {
            std::string v = rest.substr(at + 1);
            velocity = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !(velocity >= 0 && velocity <= 1))
                return r.Fail(p, "velocity after '@' must be a number from 0 to 1");
        }
        std::vector<int> midis;
        bool isRest = false;
        if (!ParsePitches(r, p, pitch, midis, isRest)) return false;
        for (int m : midis) {
            // Three kinds of shift meet the written note: the section's and the track's, already
            // summed in place, and the patterns'. C4 is 60; with +2 from the form, -12 from the
            // track and +5 from a pattern it becomes 55.
            int midi = m + place.transpose + transpose;
            if (midi < 0 || midi > 127) return r.Fail(p, "transposed out of the note range (C-1 to G9)");
            track.notes.push_back({place.offset + beat, length, midi, velocity});
        }
        // Moves on once per token, after all notes of a chord, and for a rest as well, which is
        // what makes the gap: in "C4:1 r:.5 E4:1" the E4 starts at beat 1.5.
        beat += length;
    }
    return true;
}

// Expects a fresh track, because notes are appended to it. The transposition has to be known
// before any note is parsed, since notes are stored with their final number.
bool ParseTrack(Reader& r, const json& t, const std::string& path, const Placement& placement, Track& track) {
    if (!t.is_object()) return r.Fail(path, "must be an object");
    if (!r.OnlyKnownFields(
            t, path, {"name",    "instrument", "volume", "pan",    "echo",       "echoBeats", "echoFeedback",
                      "attack",  "release",    "decay",  "cutoff", "brightness", "ratio",     "index",
                      "sustain", "vibrato",    "notes",  "seq",    "from",       "repeat",    "transpose"}))
        return false;
    if (auto it = t.find("name"); it != t.end()) {
        if (!it->is_string()) return r.Fail(Reader::Join(path, "name"), "must be a text");
        track.name = it->get<std::string>();
    }
    auto inst = t.find("instrument");
    if (inst == t.end()) return r.Fail(Reader::Join(path, "instrument"), "is missing");
    std::string known;
    bool found = false;
    for (const auto& k : kInstruments) {
        known += std::string(known.empty() ? "" : ", ") + k.name;
        if (inst->is_string() && inst->get<std::string>() == k.name) {
            // Replaces the whole voice, so it must come before the sound fields are read, or it
            // would wipe them out. The loop runs on after a match because `known` is built in the
            // same pass.
            track.voice = InstrumentDefaults(k.instrument);
            found = true;
        }
    }
    if (!found) return r.Fail(Reader::Join(path, "instrument"), "must be one of " + known);
    VoiceDef& v = track.voice;
    // A copy, so that this track's transposition does not reach its neighbours. It is added to the
    // section's: +2 from the form and -12 here make -10.
    Placement at = placement;
    int transpose = 0;
    if (!r.Integer(t, path, "transpose", transpose, -48, 48)) return false;
    at.transpose += transpose;
    // Absent fields keep the instrument's defaults, or Track's own for volume, pan and echo. The
    // fields are accepted and range-checked alike for whichever instrument the track has.
    if (!r.Number(t, path, "volume", track.volume, 0, 1) || !r.Number(t, path, "pan", track.pan, -1, 1) ||
        !r.Number(t, path, "echo", track.echo, 0, 1) ||
        !r.Number(t, path, "echoBeats", track.echoBeats, 0.05, 8) ||
        !r.Number(t, path, "echoFeedback", track.echoFeedback, 0, 0.9) ||
        !r.Number(t, path, "attack", v.attack, 0, 5) || !r.Number(t, path, "release", v.release, 0, 10) ||
        !r.Number(t, path, "decay", v.decay, 0.01, 20) || !r.Number(t, path, "cutoff", v.cutoff, 50, 20000) ||
        !r.Number(t, path, "brightness", v.brightness, 0, 1) ||
        !r.Number(t, path, "ratio", v.ratio, 0.25, 16) || !r.Number(t, path, "index", v.index, 0, 20) ||
        !r.Number(t, path, "sustain", v.sustain, 0, 1) || !r.Number(t, path, "vibrato", v.vibrato, 0, 2))
        return false;
    // A track may have both "notes" and "seq". They add to the same list of notes, and "from" and
    // "repeat" move only the "seq" part.
    if (auto it = t.find("notes"); it != t.end())
        if (!ParseNotesArray(r, *it, Reader::Join(path, "notes"), at, track)) return false;
    if (auto it = t.find("seq"); it != t.end()) {
        double from = 0;
        int repeat = 1;
        if (!r.Number(t, path, "from", from, 0, 1e6) || !r.Integer(t, path, "repeat", repeat, 1, 1000))
            return false;
        std::string seqPath = Reader::Join(path, "seq");
        // The texts are checked and collected once, then played `repeat` times, each with its own
        // path for errors.
        std::vector<std::pair<std::string, std::string>> lines;  // text, its path
        if (it->is_string()) {
            lines.emplace_back(it->get<std::string>(), seqPath);
        } else if (it->is_array()) {
            for (size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_string())
                    return r.Fail(Index(seqPath, i), "must be a text of NOTE:BEATS tokens");
                lines.emplace_back((*it)[i].get<std::string>(), Index(seqPath, i));
            }
        } else {
            return r.Fail(seqPath, "must be a text of NOTE:BEATS tokens or a list of such texts");
        }
        // Not reset between texts or repeats, so a list runs on as one line. With "from" 8, texts
        // of 4 beats in all and "repeat" 3, the copies start at 8, 12 and 16. A closing rest
        // counts towards the length and can pad a phrase out to the bar.
        double beat = from;
        for (int k = 0; k < repeat; ++k)
            for (auto& [text, p] : lines)
                if (!ParseSequenceText(r, text, p, beat, 0, at, 0, track)) return false;
    } else if (t.contains("from") || t.contains("repeat")) {
        // Without "seq" these fields would have no effect, so the recipe is refused; "from" is
        // named when both are there.
        return r.Fail(Reader::Join(path, t.contains("from") ? "from" : "repeat"), "only applies to \"seq\"");
    }
    // The field only has to be present: an empty list gives a valid track without notes.
    if (!t.contains("notes") && !t.contains("seq")) return r.Fail(path, "needs \"notes\" or \"seq\"");
    return true;
}

}  // namespace

namespace {

// A list of seq texts, or one text, as "patterns" and "seq" take them.
bool TextList(Reader& r, const json& value, const std::string& path, std::vector<std::string>& out) {
    // One text becomes a list of one, so users of a pattern handle a single form. An empty list is
    // allowed and plays nothing.
    out.clear();
    if (value.is_string()) {
        out.push_back(value.get<std::string>());
        return true;
    }
    if (!value.is_array()) return r.Fail(path, "must be a text of NOTE:BEATS tokens or a list of such texts");
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) return r.Fail(Index(path, i), "must be a text of NOTE:BEATS tokens");
        out.push_back(value[i].get<std::string>());
    }
    return true;
}

// Every note of `track` must start before `endBeat`.
bool NotesEndBefore(Reader& r, const Track& track, double endBeat, const std::string& path, double offset) {
    // Beats and `endBeat` are absolute; `offset` is taken off only in the message, which then
    // counts from the section's start as the recipe does. Only starts are checked, so a note may
    // sound past the end. The small tolerance treats a start that rounding left at 31.9999999999
    // as beat 32, and so as too late for an end at 32.
    for (const Note& n : track.notes)
        if (n.beat >= endBeat - 1e-9) {
            std::ostringstream s;
            s << "a note starts at beat " << n.beat - offset << ", at or after the end (beat "
              << endBeat - offset << ")";
            return r.Fail(path, s.str());
        }
    return true;
}

// A section's length, with its tracks still as JSON, because each play in the form parses them
// again at another beat and perhaps with another transposition and changes.
struct SectionDef {
    double beats = 0;
    // Points into the root JSON that ParseRecipe holds.
    const json* tracks = nullptr;
};

// "sections": {"A": {"bars": 8, "tracks": [...]}, ...}
bool ParseSections(Reader& r, const json& root, int beatsPerBar, std::map<std::string, SectionDef>& out) {
    auto it = root.find("sections");
    // No sections is no error: `out` stays empty and the recipe has to bring its own top-level
    // tracks.
    if (it == root.end()) return true;
    if (!it->is_object() || it->empty()) return r.Fail("sections", "must be an object of named sections");
    for (auto s = it->begin(); s != it->end(); ++s) {
        std::string path = "sections." + s.key();
        if (!s->is_object())
            return r.Fail(path, "must be an object with \"bars\" or \"beats\" and \"tracks\"");
        if (!r.OnlyKnownFields(*s, path, {"bars", "beats", "tracks"})) return false;
        // Equal means both or neither was given, and either way the length would be unclear.
        if (s->contains("bars") == s->contains("beats"))
            return r.Fail(path, "give one of \"bars\", \"beats\"");
        SectionDef def;
        if (s->contains("bars")) {
            // Holds bars until the next line makes beats of them: 8 bars of 4 are 32 beats. For
            // this ParseRecipe has to read "beatsPerBar" before the sections.
            if (!r.Number(*s, path, "bars", def.beats, 0.25, 1000)) return false;
            def.beats *= beatsPerBar;
        } else if (!r.Number(*s, path, "beats", def.beats, 0.25, 16000)) {
            return false;
        }
        auto tracks = s->find("tracks");
        if (tracks == s->end() || !tracks->is_array() || tracks->empty())
            return r.Fail(Reader::Join(path, "tracks"), "must be a non-empty list");
        def.tracks = &*tracks;
        out[s.key()] = def;
    }
    return true;
}

}  // namespace

// Gives back either a recipe or an error text, not both. `fileName` only heads the messages;
// nothing is opened here.
RecipeResult ParseRecipe(const std::string& text, const std::string& fileName) {
    Reader r(fileName);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        return {std::nullopt, fileName + ": not valid JSON (at byte " + std::to_string(e.byte) + ")"};
    }
    Recipe recipe;
    if (!root.is_object()) return {std::nullopt, fileName + ": must be a JSON object"};
    // The chain stops at the first failure, which is the one r.error() holds. Absent fields keep
    // Recipe's initial values. The length fields and "loop" are only admitted here and read
    // further down, since they depend on the form.
    if (!r.OnlyKnownFields(root, "",
                           {"sampleRate", "channels", "tempo", "beatsPerBar", "bars", "beats", "seconds",
                            "loop", "peak", "quality", "patterns", "sections", "form", "tracks"}) ||
        !r.Integer(root, "", "sampleRate", recipe.sampleRate, 8000, 96000) ||
        !r.Integer(root, "", "channels", recipe.channels, 1, 2) ||
        !r.Number(root, "", "tempo", recipe.tempo, 20, 400) ||
        !r.Integer(root, "", "beatsPerBar", recipe.beatsPerBar, 1, 16) ||
        !r.Number(root, "", "peak", recipe.peakDb, -24, -0.1) ||
        !r.Number(root, "", "quality", recipe.quality, -0.1, 1))
        return {std::nullopt, r.error()};

    // Pattern texts are stored as written and parsed where a "$name" plays them, as beat and
    // transposition differ from use to use. A pattern may therefore use one that is defined after
    // it.
    Patterns patterns;
    if (auto it = root.find("patterns"); it != root.end()) {
        if (!it->is_object())
            return {std::nullopt, fileName + ": patterns: must be an object of named seq texts"};
        for (auto p = it->begin(); p != it->end(); ++p)
            if (!TextList(r, *p, "patterns." + p.key(), patterns[p.key()])) return {std::nullopt, r.error()};
    }
    std::map<std::string, SectionDef> sections;
    if (!ParseSections(r, root, recipe.beatsPerBar, sections)) return {std::nullopt, r.error()};

    // The form: which sections play in which order, each maybe transposed and with tracks changed.
    struct Entry {
        // Points into `sections`, which is complete by now; the map must not lose entries while
        // the form is in use.
        const SectionDef* section;
        FormPart part;
        // The "change" object inside the root JSON, or null when this entry changes nothing.
        const json* change;
    };
    std::vector<Entry> entries;
    if (auto it = root.find("form"); it != root.end()) {
        if (!it->is_array() || it->empty())
            return {std::nullopt, fileName + ": form: must be a non-empty list"};
        // Where the next entry starts. With A of 32 beats and B of 16, the form A, B, A starts its
        // parts at 0, 32 and 48.
        double beat = 0;
        for (size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            std::string path = Index("form", i);
            Entry entry{nullptr, {}, nullptr};
            if (e.is_string()) {
                entry.part.section = e.get<std::string>();
            } else if (e.is_object()) {
                if (!r.OnlyKnownFields(e, path, {"section", "transpose", "change"}) ||
                    !r.Integer(e, path, "transpose", entry.part.transpose, -24, 24))
                    return {std::nullopt, r.error()};
                auto name = e.find("section");
                if (name == e.end() || !name->is_string())
                    return {std::nullopt, fileName + ": " + path + ".section: must name a section"};
                entry.part.section = name->get<std::string>();
                if (auto c = e.find("change"); c != e.end()) {
                    if (!c->is_object())
                        return {std::nullopt, fileName + ": " + path +
                                                  ".change: must be an object of track names to fields"};
                    entry.change = &*c;
                }
            } else {
                return {std::nullopt, fileName + ": " + path + ": must be a section name or an object"};
            }
            auto found = sections.find(entry.part.section);
            if (found == sections.end())
                return {std::nullopt,
                        fileName + ": " + path + ": no section named \"" + entry.part.section + "\""};
            entry.section = &found->second;
            entry.part.startBeat = beat;
            entry.part.beats = found->second.beats;
            beat += found->second.beats;
            entries.push_back(entry);
        }
    } else if (!sections.empty()) {
        return {std::nullopt, fileName + ": form: is missing (\"sections\" are played by a \"form\")"};
    }

    int lengthFields = 0;
    for (const char* key : {"bars", "beats", "seconds"}) {
        if (!root.contains(key)) continue;
        if (!entries.empty())
            return {std::nullopt,
                    fileName + ": " + key + ": a piece with a \"form\" is as long as its sections"};
        if (++lengthFields > 1)
            return {std::nullopt, fileName + ": " + key + ": give only one of bars, beats, seconds"};
        double value = 0;
        if (!r.Number(root, "", key, value, 0.001, 600)) return {std::nullopt, r.error()};
        // Bars and beats become seconds: 8 bars of 4 beats at half a second each are 16 seconds.
        // The check above took the bare number in its own unit, so the limit is tested again after
        // this: 600 beats at 1.5 seconds would be 900 seconds.
        double seconds = value;
        if (std::string(key) == "bars") seconds = value * recipe.beatsPerBar * recipe.secondsPerBeat();
        if (std::string(key) == "beats") seconds = value * recipe.secondsPerBeat();
        if (seconds > 600) return {std::nullopt, fileName + ": " + key + ": longer than 600 seconds"};
        recipe.lengthSeconds = seconds;
    }
    if (!entries.empty()) {
        // Entries follow one another without gaps, so the end of the last one is the length of the
        // piece: 48 + 32 = 80 beats for A, B, A above.
        double beats = entries.back().part.startBeat + entries.back().part.beats;
        if (beats * recipe.secondsPerBeat() > 600)
            return {std::nullopt, fileName + ": form: longer than 600 seconds"};
        recipe.lengthSeconds = beats * recipe.secondsPerBeat();
    }
    if (auto it = root.find("loop"); it != root.end()) {
        if (!it->is_boolean()) return {std::nullopt, fileName + ": loop: must be true or false"};
        recipe.loop = it->get<bool>();
        // Needs the length settled above, whether from a length field or from the form. "loop":
        // false passes without one.
        if (recipe.loop && !recipe.lengthSeconds)
            return {std::nullopt, fileName + ": loop: a loop needs its length in bars, beats or seconds"};
    }

    auto tracks = root.find("tracks");
    if (tracks == root.end() && entries.empty()) return {std::nullopt, fileName + ": tracks: is missing"};
    if (tracks != root.end() && (!tracks->is_array() || tracks->empty()))
        return {std::nullopt, fileName + ": tracks: must be a non-empty list"};
    // Back to beats, the unit of the notes. The 0 is never used as a limit, because the check
    // below is skipped when there is no length.
    const double endBeat = recipe.lengthSeconds ? *recipe.lengthSeconds / recipe.secondsPerBeat() : 0;
    // These tracks start at beat 0 without a transposition. Next to a form they run across its
    // sections, so their limit is the end of the whole piece.
    if (tracks != root.end())
        for (size_t i = 0; i < tracks->size(); ++i) {
            Track track;
            std::string path = Index("tracks", i);
            if (!ParseTrack(r, (*tracks)[i], path, Placement{0, 0, &patterns}, track) ||
                (recipe.lengthSeconds && !NotesEndBefore(r, track, endBeat, path, 0)))
                return {std::nullopt, r.error()};
            recipe.tracks.push_back(std::move(track));
        }
    // A section that the form plays twice is parsed twice and gives separate tracks, each with
    // notes at its own place in the piece.
    for (size_t e = 0; e < entries.size(); ++e) {
        const Entry& entry = entries[e];
        const json& list = *entry.section->tracks;
        if (entry.change)
            for (auto c = entry.change->begin(); c != entry.change->end(); ++c) {
                // A change for a name the section lacks has to be caught here: the merge below
                // looks up only the names of existing tracks and would pass over it.
                bool named = false;
                for (const json& t : list) named = named || (t.is_object() && t.value("name", "") == c.key());
                if (!named || !c->is_object())
                    return {std::nullopt, fileName + ": " + Index("form", e) + ".change." + c.key() +
                                              ": must be fields for a track of that name in section \"" +
                                              entry.part.section + "\""};
            }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = "sections." + entry.part.section + "." + Index("tracks", i);
            // A copy, since merge_patch edits in place and the section must be unchanged the next
            // time the form plays it.
            json t = list[i];
            if (entry.change && t.is_object()) {
                auto c = entry.change->find(t.value("name", ""));
                // By the merge patch rules a given field replaces the old one, null removes it,
                // and a list such as "notes" is replaced whole. ParseTrack then checks the merged
                // track in full.
                if (c != entry.change->end()) t.merge_patch(*c);
            }
            Track track;
            Placement at{entry.part.startBeat, entry.part.transpose, &patterns};
            if (!ParseTrack(r, t, path, at, track) ||
                !NotesEndBefore(r, track, entry.part.startBeat + entry.part.beats, path,
                                entry.part.startBeat))
                return {std::nullopt, r.error()};
            // Comes after ParseTrack, which sets the plain name; "bass" in section A becomes
            // "A/bass".
            track.name = entry.part.section + "/" + track.name;
            // Index into recipe.form, which is filled in the same order at the end of each round
            // of this loop.
            track.formPart = int(e);
            recipe.tracks.push_back(std::move(track));
        }
        recipe.form.push_back(entry.part);
    }
    return {std::move(recipe), {}};
}

// The path also heads the error messages. Binary mode leaves line ends as they are, so the byte
// position in a JSON error fits the file.
RecipeResult LoadRecipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path + ": cannot be read"};
    std::ostringstream s;
    s << in.rdbuf();
    return ParseRecipe(s.str(), path);
}

}  // namespace synth
