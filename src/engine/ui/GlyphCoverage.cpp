/*
 * Turns the code points a font lacks into readable problems for one string, one JSON file or a
 * folder of files. CheckFolder pairs each language file it finds with its code and calls
 * CheckFile, which parses the file, walks it recursively and passes its strings to Check. A file
 * that cannot be opened or parsed is reported in the same list, so callers have one result to look
 * at.
 */
#include "engine/ui/GlyphCoverage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/ui/Utf8.h"

namespace engine::ui {

const std::vector<std::string>& GlyphCoverage::LanguageCodes() {
    static const std::vector<std::string> codes{"ko", "en", "jp", "ja", "es", "pt", "ru", "fr"};
    return codes;
}

std::vector<GlyphProblem> GlyphCoverage::Check(FontLibrary& fonts, FontId font, std::string_view where,
                                               std::string_view text) {
    std::vector<GlyphProblem> out;
    for (char32_t cp : fonts.MissingGlyphs(font, text)) {
        char hex[16];
        // At least four digits: 0x41 prints as U+0041, 0x1F600 as U+1F600. Even eight hex digits
        // fit in the 16 bytes.
        std::snprintf(hex, sizeof hex, "U+%04X", unsigned(cp));
        std::string ch;
        Utf8::Append(ch, cp);
        out.push_back({std::string(where), cp,
                       std::string(where) + ": " + fonts.face(font).name + " has no glyph for " + hex + " '" +
                           ch + "'"});
    }
    return out;
}

std::vector<GlyphProblem> GlyphCoverage::CheckFile(FontLibrary& fonts, const std::string& path,
                                                   std::string_view lang) {
    std::ifstream in(path, std::ios::binary);
    // Code point 0 marks a problem with the file itself rather than with a character.
    if (!in) return {{path, 0, path + ": cannot be read"}};
    std::stringstream ss;
    ss << in.rdbuf();
    // The last argument turns exceptions off: bad input gives a discarded value, tested on the
    // next line.
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) return {{path, 0, path + ": not valid JSON"}};
    FontId font = fonts.ForLanguage(lang);
    std::vector<GlyphProblem> out;
    auto check = [&](const std::string& id, const std::string& text) {
        auto p = Check(fonts, font, path + " " + id, text);
        out.insert(out.end(), p.begin(), p.end());
    };
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& v,
                                                                              const std::string& id) {
        if (v.is_string()) {
            check(id, v.get_ref<const std::string&>());
        } else if (v.is_object()) {
            // A text record: the identifier is what a translator searches for, not its array index.
            auto key = v.find("key");
            // {"key": "play", "value": "Go", "hint": "Tap"} reports "Go" under play and "Tap"
            // under play.hint. The path leading to the record is dropped, and the key's own text
            // is not checked.
            if (key != v.end() && key->is_string()) {
                const std::string& name = key->get_ref<const std::string&>();
                for (auto& [k, child] : v.items())
                    if (k != "key") walk(child, k == "value" ? name : name + "." + k);
                return;
            }
            for (auto& [k, child] : v.items()) walk(child, id.empty() ? k : id + "." + k);
        } else if (v.is_array()) {
            // {"a": {"b": ["x"]}} names its string a.b[0]. Numbers, booleans and null match no
            // branch and are passed over.
            for (size_t i = 0; i < v.size(); ++i) walk(v[i], id + "[" + std::to_string(i) + "]");
        }
    };
    walk(j, "");
    return out;
}

std::vector<GlyphProblem> GlyphCoverage::CheckFolder(FontLibrary& fonts, const std::string& dir,
                                                     std::vector<std::string>* checked) {
    namespace fs = std::filesystem;
    std::vector<GlyphProblem> out;
    for (const std::string& lang : LanguageCodes()) {
        fs::path file = fs::path(dir) / (lang + ".json");
        std::error_code ec;
        // The error_code overload does not throw. A language without a file is no problem here;
        // only `checked` shows the caller that it was absent.
        if (!fs::is_regular_file(file, ec)) continue;
        if (checked) checked->push_back(file.string());
        auto p = CheckFile(fonts, file.string(), lang);
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

}  // namespace engine::ui
