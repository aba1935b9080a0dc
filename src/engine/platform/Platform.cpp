/*
 * Checks links, normalises folder paths and tracks full screen, leaving the device's part to the
 * virtual methods.
 */
#include "engine/platform/Platform.h"

#include <cctype>

namespace engine {

namespace {
std::string WithSlash(std::string p) {
    // An empty path stays empty; adding a slash would turn "no folder" into the root.
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}
}  // namespace

bool Platform::IsWebLink(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    std::string_view rest = url.substr(colon + 1);
    bool web = scheme == "http" || scheme == "https";
    if (web ? !(rest.size() > 2 && rest.substr(0, 2) == "//") : scheme != "mailto" || rest.empty())
        return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

void Platform::SetPaths(std::string dataPath, std::string preferencePath) {
    dataPath_ = WithSlash(std::move(dataPath));
    preferencePath_ = WithSlash(std::move(preferencePath));
}

bool Platform::SetFullScreen(bool on) {
    if (on == fullScreen_) return true;
    if (!ApplyFullScreen(on)) return false;
    // Stored before the callback, so a listener that reads fullScreen() sees the new state.
    fullScreen_ = on;
    if (onFullScreenChanged) onFullScreenChanged(on);
    return true;
}

}  // namespace engine
