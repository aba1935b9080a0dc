/*
 * Builds the backends behind the RenderBackend interface, so a caller needs none of the concrete
 * headers: the two sized ones are constructed directly, while the window goes through a factory
 * taking `error`.
 */
#include "engine/render/Backends.h"

#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/WindowBackend.h"

namespace engine {

std::unique_ptr<RenderBackend> CreateHeadlessBackend(IntSize size) {
    return std::make_unique<HeadlessBackend>(size);
}

std::unique_ptr<RenderBackend> CreateOffscreenBackend(IntSize size) {
    return std::make_unique<OffscreenBackend>(size);
}

std::unique_ptr<RenderBackend> CreateWindowBackend(const WindowDef& def, std::string* error) {
    return WindowBackend::Create(def, error);
}

}  // namespace engine
