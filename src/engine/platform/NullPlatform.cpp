/*
 * Stores links and vibrations in memory and reports every link as opened.
 */
#include "engine/platform/NullPlatform.h"

namespace engine {

bool NullPlatform::OpenWebLink(const std::string& url) {
    links_.push_back(url);
    return true;
}

void NullPlatform::Vibrate(int ms) {
    vibrations_.push_back(ms);
}

}  // namespace engine
