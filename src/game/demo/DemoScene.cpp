#include "game/demo/DemoScene.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/demo/DemoCat.h"

namespace game {

namespace {

engine::PicturePtr LoadArt(engine::Runtime& rt, const std::string& relative, std::string* error) {
    auto* platform = rt.GetSystem<engine::Platform>();
    std::string path = (platform ? platform->dataPath() : std::string("data/")) + relative;
    std::string why;
    auto pic = engine::Picture::Load(path, &why);
    if (!pic && error) *error = why.empty() ? path + ": cannot be loaded" : why;
    return pic;
}

}  // namespace

bool BuildDemoScene(engine::Runtime& rt, std::string* error) {
    auto tile = LoadArt(rt, "art/town/demo_ground_tile.svg", error);
    if (!tile) return false;
    auto cat = LoadArt(rt, "art/cat/demo_cat.svg", error);
    if (!cat) return false;
    tile->pivot = {0.5f, 0.5f};
    cat->pivot = {0.5f, 0.08f};  // the middle of the shadow is where the paws touch the ground

    engine::GameObject* ground = rt.CreateObject("ground");
    for (int i = -DEMO_GROUND_RADIUS; i <= DEMO_GROUND_RADIUS; ++i) {
        for (int j = -DEMO_GROUND_RADIUS; j <= DEMO_GROUND_RADIUS; ++j) {
            engine::GameObject* t = ground->CreateChild("tile");
            t->SetLocalPosition({float(i - j), float(i + j) * 0.5f});
            auto* s = t->AddComponent<engine::SpriteRenderer>(tile);
            s->sortingLayer = -10;
            // A gentle checker keeps the eye on the ground's lie without a second picture.
            if ((i + j) % 2 != 0) s->color = {0.92f, 0.95f, 0.9f, 1};
        }
    }

    engine::GameObject* player = rt.CreateObject("demoCat");
    player->AddComponent<engine::SpriteRenderer>(cat);
    auto* walker = player->AddComponent<DemoCat>();
    walker->groundRadius = DEMO_GROUND_RADIUS;

    // The camera rides on the cat, a little above its paws so the cat sits in the middle of the view.
    engine::GameObject* camObj = player->CreateChild("gameCamera");
    camObj->SetLocalPosition({0, 0.45f, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->clearColor = engine::Color::FromHex("#9fd3e6");
    return true;
}

}  // namespace game
