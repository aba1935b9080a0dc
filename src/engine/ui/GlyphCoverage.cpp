#include "engine/ui/GlyphCoverage.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine::ui {

std::vector<GlyphProblem> GlyphCoverage::Check(FontLibrary& fonts, FontId font, std::string_view where, std::string_view text) {
    std::vector<GlyphProblem> out;
    for (char32_t cp : fonts.MissingGlyphs(font, text)) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", unsigned(cp));
        out.push_back({std::string(where), cp, std::string(where) + ": " + fonts.face(font).name + " has no glyph for " + hex});
    }
    return out;
}

std::vector<GlyphProblem> GlyphCoverage::CheckFile(FontLibrary& fonts, const std::string& path, std::string_view lang) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{path, 0, path + ": cannot be read"}};
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) return {{path, 0, path + ": not valid JSON"}};
    FontId font = fonts.ForLanguage(lang);
    std::vector<GlyphProblem> out;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& v, const std::string& id) {
        if (v.is_string()) {
            auto p = Check(fonts, font, path + " " + id, v.get_ref<const std::string&>());
            out.insert(out.end(), p.begin(), p.end());
        } else if (v.is_object()) {
            for (auto& [k, child] : v.items()) walk(child, id.empty() ? k : id + "." + k);
        } else if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) walk(v[i], id + "[" + std::to_string(i) + "]");
        }
    };
    walk(j, "");
    return out;
}

}  // namespace engine::ui
