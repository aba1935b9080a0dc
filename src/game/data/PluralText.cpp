/*
 * Finds the plural groups in a text and either swaps them for the words that fit a number or lists
 * what is wrong with them. Choose and Check share one path: Groups scans for a "{", GroupHead
 * decides whether a group starts there, and ReadVariants collects its forms. A malformed group
 * comes back with its error filled in instead of being dropped, so Choose can leave it as written
 * while Check reports it.
 */
#include "game/data/PluralText.h"

#include <cctype>

namespace game {

namespace {

struct Variant {
    std::string form;
    std::string words;
};

struct Group {
    size_t begin = 0, end = 0;  // [begin, end) in the text: "{" to its closing "}"
    std::string selector;
    std::vector<Variant> variants;
    std::string error;  // empty when well-formed
};

bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void SkipSpace(std::string_view t, size_t& i) {
    while (i < t.size() && Space(t[i])) ++i;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Space(s.front())) s.remove_prefix(1);
    while (!s.empty() && Space(s.back())) s.remove_suffix(1);
    return s;
}

// When a group starts at `open` (a "{"), the index just after its ", plural,"; npos otherwise.
size_t GroupHead(std::string_view t, size_t open, std::string& selector) {
    // The first comma has to end the selector. In "{%NAME%} came, saw" the text before the comma
    // holds a "}", so the brace is an ordinary placeholder and is refused below.
    const size_t comma = t.find(',', open + 1);
    if (comma == std::string_view::npos) return std::string_view::npos;
    const std::string_view name = t.substr(open + 1, comma - open - 1);
    if (name.find_first_of("{}") != std::string_view::npos || Trim(name).empty())
        return std::string_view::npos;
    size_t i = comma + 1;
    SkipSpace(t, i);
    if (t.substr(i, 6) != "plural") return std::string_view::npos;
    i += 6;
    SkipSpace(t, i);
    // For "{%DAY%, plural, one {a}}" the commas stand at 6 and 14, so the result is 15, where the
    // forms begin.
    if (i >= t.size() || t[i] != ',') return std::string_view::npos;
    selector = std::string(Trim(name));
    return i + 1;
}

// Reads the variants from `i` up to the group's "}"; sets group.end, or group.error.
void ReadVariants(std::string_view t, size_t i, Group& group) {
    for (;;) {
        SkipSpace(t, i);
        if (i >= t.size()) {
            group.error = "the plural group of " + group.selector + " does not close";
            return;
        }
        // A group with no forms is an error but still gets its end, so Groups can go on scanning
        // after it. The other errors leave end at 0.
        if (t[i] == '}') {
            if (group.variants.empty())
                group.error = "the plural group of " + group.selector + " has no forms";
            group.end = i + 1;
            return;
        }
        const size_t formStart = i;
        while (i < t.size() && !Space(t[i]) && t[i] != '{' && t[i] != '}') ++i;
        Variant v{std::string(t.substr(formStart, i - formStart)), {}};
        SkipSpace(t, i);
        // Space between the form and its "{" is optional. An empty form means the words came
        // without a name before them.
        if (v.form.empty() || i >= t.size() || t[i] != '{') {
            group.error = "the plural group of " + group.selector + ": the form \"" + v.form +
                          "\" is not followed by its words in braces";
            return;
        }
        // Counting depth lets the words hold placeholders: in "{%DAY% {x} left}" the inner pair
        // goes to 2 and back to 1, and only the last brace reaches 0.
        int depth = 1;
        const size_t wordsStart = ++i;
        while (i < t.size() && depth > 0) {
            if (t[i] == '{') ++depth;
            if (t[i] == '}') --depth;
            ++i;
        }
        if (depth > 0) {
            group.error = "the plural group of " + group.selector + " does not close";
            return;
        }
        // The index already stands past the closing brace, hence the - 1 that keeps that brace out
        // of the words.
        v.words = std::string(t.substr(wordsStart, i - 1 - wordsStart));
        group.variants.push_back(std::move(v));
    }
}

std::vector<Group> Groups(std::string_view t) {
    std::vector<Group> groups;
    size_t at = 0;
    while ((at = t.find('{', at)) != std::string_view::npos) {
        Group group;
        const size_t body = GroupHead(t, at, group.selector);
        if (body == std::string_view::npos) {
            // Only this brace is passed over, so a group that sits inside other braces is still
            // found.
            ++at;
            continue;
        }
        group.begin = at;
        ReadVariants(t, body, group);
        // A real end is never 0, because a group is at least its braces long.
        const bool closed = group.end != 0;
        at = closed ? group.end : at + 1;
        groups.push_back(std::move(group));
        if (!closed) break;  // the rest is part of a group that never ends
    }
    return groups;
}

// The first match wins when a form is given twice; Check reports the repeat.
const Variant* Find(const Group& group, std::string_view form) {
    for (const Variant& v : group.variants)
        if (v.form == form) return &v;
    return nullptr;
}

}  // namespace

std::string PluralText::Choose(std::string_view text, std::string_view selector, long long n,
                               const PluralRule& rule) {
    std::string out;
    // Everything before this index is already in the output. For "In {N, plural, one {a day} other
    // {days}}!" and a number that takes "one", "In " and "a day" are appended, the index moves
    // past the group, and the last append adds "!".
    size_t written = 0;
    for (const Group& group : Groups(text)) {
        // A skipped group leaves the index alone, so the next append copies it unchanged.
        if (!group.error.empty() || group.selector != selector) continue;
        const Variant* v = Find(group, PluralRule::Name(rule.Select(n)));
        if (!v) v = Find(group, "other");
        if (!v) continue;
        out.append(text.substr(written, group.begin - written));
        out += v->words;
        written = group.end;
    }
    out.append(text.substr(written));
    return out;
}

std::vector<std::string> PluralText::Check(std::string_view text, const PluralRule& rule) {
    std::vector<std::string> faults;
    for (const Group& group : Groups(text)) {
        if (!group.error.empty()) {
            faults.push_back(group.error);
            // The variants of a malformed group may be incomplete, so checking them would add
            // misleading faults.
            continue;
        }
        const std::string of = "the plural group of " + group.selector + ": ";
        for (size_t i = 0; i < group.variants.size(); ++i) {
            const std::string& form = group.variants[i].form;
            PluralCategory category;
            if (!PluralRule::FromName(form, category))
                faults.push_back(of + "\"" + form +
                                 "\" is not a plural form (zero, one, two, few, many, other)");
            else if (!rule.Uses(category))
                faults.push_back(of + "this language has no \"" + form + "\" form");
            // Comparing only with earlier variants reports each equal pair once.
            for (size_t j = 0; j < i; ++j)
                if (group.variants[j].form == form)
                    faults.push_back(of + "the form \"" + form + "\" is given twice");
        }
        for (PluralCategory needed : rule.Everyday()) {
            const std::string_view name = PluralRule::Name(needed);
            if (!Find(group, name))
                faults.push_back(of + "the \"" + std::string(name) + "\" form is missing");
        }
    }
    return faults;
}

}  // namespace game
