#include "engine/platform/Platform.h"

namespace engine {

namespace {
std::string WithSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}
}  // namespace

void Platform::SetPaths(std::string dataPath, std::string preferencePath) {
    dataPath_ = WithSlash(std::move(dataPath));
    preferencePath_ = WithSlash(std::move(preferencePath));
}

}  // namespace engine
