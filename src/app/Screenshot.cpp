#include "app/Screenshot.h"

#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/RenderSystem.h"

namespace app {

bool SaveScreenshot(engine::Runtime& runtime, const std::string& path, std::string* error) {
    auto* render = runtime.GetSystem<engine::RenderSystem>();
    if (!render) {
        if (error) *error = path + ": nothing renders in this run";
        return false;
    }
    if (render->backend().drawsPixels()) {
        // A held frame left the one before on the backend; the picture asked for is of this frame.
        if (render->lastFrameHeld()) render->RenderInto(render->backend());
        return render->backend().SavePng(path, error);
    }
    auto offscreen = engine::CreateOffscreenBackend(render->screenSize());
    render->RenderInto(*offscreen);
    return offscreen->SavePng(path, error);
}

}  // namespace app
