#include "tools/content/TextSweep.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "game/data/LocalizationData.h"

namespace content {

namespace fs = std::filesystem;

namespace {

// The files in the order the settings list them; a copy is reported at the later of the two.
constexpr const char* FILES[] = {"ko.json", "en.json", "jp.json", "es.json", "pt.json", "ru.json", "fr.json"};

// True when `value` has a letter outside its placeholders ("{0}", "{0:00}"): a number or a mark alone
// is the same in every language and needs no allowing.
bool HasLetters(const std::string& value) {
    int depth = 0;
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '{') {
            ++depth;
        } else if (c == '}' && depth > 0) {
            --depth;
        } else if (depth == 0 && (c >= 0x80 || std::isalpha(c))) {
            // Every byte past ASCII belongs to a letter of some script (accents, Hangul, kana, Cyrillic);
            // the few non-ASCII marks ("…", "♥") next to no letter are rare enough to allow by value.
            return true;
        }
    }
    return false;
}

}  // namespace

SameTextAllowList SameTextAllowList::Load(const std::string& path, ProblemList& problems) {
    SameTextAllowList list;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.Add(path, {}, {}, "missing or unreadable");
        return list;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        problems.Add(path, {}, {}, "not a JSON object of \"keys\" and \"values\"");
        return list;
    }
    for (const char* member : {"keys", "values"}) {
        auto it = j.find(member);
        if (it == j.end()) continue;
        if (!it->is_array()) {
            problems.Add(path, {}, member, "must be an array of strings");
            continue;
        }
        for (const auto& v : *it) {
            if (!v.is_string()) {
                problems.Add(path, {}, member, "holds a non-string: " + v.dump());
                continue;
            }
            (std::string(member) == "keys" ? list.keys : list.values).insert(v.get<std::string>());
        }
    }
    return list;
}

void TextSweep::Check(const std::string& folder, const SameTextAllowList& allowed, ProblemList& problems) {
    struct Language {
        std::string file;
        std::map<std::string, std::string> texts;
    };
    std::vector<Language> languages;
    std::map<std::string, bool> keys;  // every identifier any language has, sorted
    for (const char* name : FILES) {
        const fs::path path = fs::path(folder) / name;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problems.Add(name, {}, {}, "missing or unreadable (looked for " + path.string() + ")");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = game::LocalizationData::Parse(text.str(), name);
        if (!parsed.ok()) {
            problems.AddText(parsed.error);
            continue;
        }
        Language language{name, {}};
        for (const auto& item : parsed.table->items) {
            language.texts.emplace(item.key, item.value);
            keys.emplace(item.key, true);
        }
        languages.push_back(std::move(language));
    }
    for (const auto& entry : keys) {
        const std::string& key = entry.first;
        for (size_t b = 0; b < languages.size(); ++b) {
            auto it = languages[b].texts.find(key);
            if (it == languages[b].texts.end()) {
                problems.Add(languages[b].file, {}, key,
                             "no text: the game shows \"Localized text not found\"");
                continue;
            }
            const std::string& value = it->second;
            if (allowed.keys.count(key) || allowed.values.count(value) || !HasLetters(value)) continue;
            for (size_t a = 0; a < b; ++a) {
                auto other = languages[a].texts.find(key);
                if (other == languages[a].texts.end() || other->second != value) continue;
                problems.Add(
                    languages[b].file, {}, key,
                    "the same as " + languages[a].file + "'s text, left untranslated: \"" + value + "\"");
                break;
            }
        }
    }
}

}  // namespace content
