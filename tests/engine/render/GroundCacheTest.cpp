#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// A 200 × 100 ground diamond with a soft edge, in one colour.
PicturePtr Diamond(const char* name, uint8_t r, uint8_t g, uint8_t b) {
    Image img{200, 100, std::vector<uint8_t>(200 * 100 * 4)};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const float d = std::fabs(x + 0.5f - 100) / 100 + std::fabs(y + 0.5f - 50) / 50;  // 1 on the edge
            const float a = std::clamp((1 - d) * 60, 0.0f, 1.0f);
            uint8_t* p = &img.rgba[(size_t(y) * 200 + x) * 4];
            p[0] = uint8_t(r + x % 7);  // a little texture, so a mirrored tile differs from a plain one
            p[1] = g;
            p[2] = b;
            p[3] = uint8_t(std::lround(a * 255));
        }
    return Picture::FromImage(name, std::move(img));
}

// A small town at 1:1 (100 px a unit, pictures at their own size): diamonds on the ground layer,
// one walker and a static sign on a layer above the walker's.
struct Town {
    static constexpr IntSize kScreen{480, 216};
    Runtime rt;
    RenderSystem* rs;
    OffscreenBackend* off;
    Camera* cam;
    std::vector<SpriteRenderer*> tiles;
    explicit Town() {
        auto backend = std::make_unique<OffscreenBackend>(kScreen);
        off = backend.get();
        rs = &rt.AddSystem<RenderSystem>(std::move(backend));
        cam = rt.CreateObject("camera")->AddComponent<Camera>();
        cam->orthographicSize = kScreen.h / 200.0f;
        PicturePtr kinds[] = {Diamond("grass", 0x7f, 0xb0, 0x69), Diamond("plaza", 0xf2, 0xd7, 0xa6),
                              Diamond("road", 0x6b, 0x65, 0x70)};
        for (int row = -8; row <= 8; ++row)
            for (int col = -6; col <= 6; ++col) {
                GameObject* go = rt.CreateObject("tile");
                go->SetPosition({col * 2.0f + (row & 1 ? 1.0f : 0.0f), row * 0.5f, 0});
                auto* s = go->AddComponent<SpriteRenderer>(kinds[size_t(std::abs(row * 3 + col)) % 3]);
                s->sortingLayer = -10;
                s->orderInLayer = row & 1;
                s->flipX = (col & 1) != 0;
                s->isStatic = true;
                tiles.push_back(s);
            }
        GameObject* walker = rt.CreateObject("walker");
        walker->SetPosition({0.3f, -0.2f, 0});
        walker->AddComponent<SpriteRenderer>(Diamond("cat", 0xf0, 0xa0, 0x50))->sortingLayer = 0;
        GameObject* sign = rt.CreateObject("sign");
        sign->SetPosition({0.8f, -0.4f, 0});
        auto* s = sign->AddComponent<SpriteRenderer>(Diamond("sign", 0x5b, 0x6c, 0x8f));
        s->sortingLayer = 5;
        s->isStatic = true;  // static, but above the walker: drawn in its place, not with the ground
    }
    std::vector<Color> Frame(bool cached) {
        rs->cacheGround = cached;
        rt.Frame(1.0 / 60);
        return Pixels(*off);
    }
    static std::vector<Color> Pixels(const OffscreenBackend& b) {
        std::vector<Color> px;
        for (int y = 0; y < kScreen.h; ++y)
            for (int x = 0; x < kScreen.w; ++x) px.push_back(b.PixelAt(x, y));
        return px;
    }
};

int Differing(const std::vector<Color>& a, const std::vector<Color>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a;
    return n;
}

TEST(GroundCache, FramesFromKeptGroundMatchFramesDrawnTileByTile) {
    Town town;
    // Around the middle, half a chunk off, and past the town's edge (the clear colour shows there).
    for (Vec2 at : {Vec2{0, 0}, Vec2{3.37f, -1.21f}, Vec2{-7.93f, 4.41f}, Vec2{14.2f, 0.7f}}) {
        SCOPED_TRACE(testing::Message() << "camera at " << at.x << "," << at.y);
        town.cam->gameObject()->SetPosition({at.x, at.y, -10});
        const std::vector<Color> kept = town.Frame(true), direct = town.Frame(false);
        EXPECT_EQ(Differing(kept, direct), 0);
    }
    EXPECT_GT(town.rs->groundCache().chunksComposed(), 0);

    // A still camera readies the ring around its view, a chunk a frame, and then composes nothing more;
    // a walk into the ring finds it ready. A changed tile is noticed and the ground composed again.
    town.cam->gameObject()->SetPosition({0.4f, 0.2f, -10});
    for (int i = 0; i < 30; ++i) town.Frame(true);
    const int ready = town.rs->groundCache().chunksComposed();
    town.Frame(true);
    EXPECT_EQ(town.rs->groundCache().chunksComposed(), ready);
    town.cam->gameObject()->SetPosition({0.4f, -6.28f, -10});  // a view no frame has shown yet
    town.Frame(true);
    EXPECT_LE(town.rs->groundCache().chunksComposed(), ready + 1);  // only the next ring's first chunk
    const int composed = town.rs->groundCache().chunksComposed();
    town.tiles[100]->gameObject()->SetPosition({0.5f, 0.25f, 0});
    town.tiles[101]->color = Color::FromHex("#e85d75");
    const std::vector<Color> kept = town.Frame(true);
    EXPECT_GT(town.rs->groundCache().chunksComposed(), composed);
    EXPECT_EQ(Differing(kept, town.Frame(false)), 0);

    // A screenshot into another backend draws the tiles directly and leaves our kept ground alone.
    const std::vector<Color> own = town.Frame(true);
    const int before = town.rs->groundCache().chunksComposed();
    OffscreenBackend shot(Town::kScreen);
    town.rs->RenderInto(shot);
    EXPECT_EQ(Differing(Town::Pixels(shot), own), 0);
    town.Frame(true);
    EXPECT_LE(town.rs->groundCache().chunksComposed(), before + 1);  // at most a ring chunk
}

}  // namespace
