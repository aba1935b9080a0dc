#pragma once
// Small pictures and scenes shared by the render suites.
#include <cstdio>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace rtest {

// A solid rectangle of `fill`, w×h px, as our art files are written (width/height and a viewBox).
inline std::string SolidSvg(int w, int h, const char* fill) {
    char buf[512];
    std::snprintf(
        buf, sizeof buf,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
        "<rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"%s\"/></svg>",
        w, h, w, h, w, h, fill);
    return buf;
}

inline engine::PicturePtr Solid(const std::string& name, int w = 100, int h = 100,
                                const char* fill = "#ff0000") {
    return engine::Picture::FromSvg(name, SolidSvg(w, h, fill));
}

inline std::string TempPath(const std::string& file) {
    return std::string(ALLEYPAW_BINARY_DIR) + "/render_test_" + file;
}

// A runtime with a render system on a headless backend and one camera at the origin.
struct Scene {
    engine::Runtime rt;
    engine::RenderSystem* rs;
    engine::Camera* cam;
    explicit Scene(engine::IntSize size = {1920, 1080}) {
        rs = &rt.AddSystem<engine::RenderSystem>(engine::CreateHeadlessBackend(size));
        cam = rt.CreateObject("camera")->AddComponent<engine::Camera>();
    }
    engine::HeadlessBackend& headless() { return static_cast<engine::HeadlessBackend&>(rs->backend()); }
    engine::SpriteRenderer* Sprite(const std::string& name, engine::Vec2 pos,
                                   engine::PicturePtr pic = nullptr) {
        engine::GameObject* go = rt.CreateObject(name);
        go->SetPosition({pos.x, pos.y, 0});
        return go->AddComponent<engine::SpriteRenderer>(pic ? pic : Solid(name));
    }
    void Frame() { rt.Frame(1.0 / 60); }
    std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (auto& r : headless().lastFrame())
            out.push_back(r.kind == engine::DrawRecord::Kind::Fill ? "<fill>" : r.picture);
        return out;
    }
};

}  // namespace rtest
