// One frame of a busy street: 2,000 sprites of a dozen pictures, all in view, through the render
// system. Headless measures sorting and the draw list; offscreen adds software rasterising at 1080p.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;

PicturePtr Art(int i) {
    static const char* fills[] = {"#c96f53", "#7fb069", "#f0a050", "#5b6c8f", "#e85d75", "#f2d7a6"};
    int w = 80 + (i % 5) * 20, h = 90 + (i % 4) * 25;
    char svg[640];
    std::snprintf(
        svg, sizeof svg,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
        "<rect x=\"2\" y=\"2\" width=\"%d\" height=\"%d\" rx=\"14\" fill=\"%s\" stroke=\"#3d2c2e\" "
        "stroke-width=\"4\"/><circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"#fff4e0\"/></svg>",
        w, h, w, h, w - 4, h - 4, fills[i % 6], w / 2, h / 3, w / 5);
    return Picture::FromSvg("art" + std::to_string(i), svg);
}

struct Street {
    Runtime rt;
    RenderSystem* rs;
    explicit Street(std::unique_ptr<RenderBackend> backend) {
        rs = &rt.AddSystem<RenderSystem>(std::move(backend));
        rt.CreateObject("camera")->AddComponent<Camera>();
        std::vector<PicturePtr> art;
        for (int i = 0; i < 12; ++i) art.push_back(Art(i));
        Random& rnd = rt.random();
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = rt.CreateObject("s");
            go->SetPosition({rnd.Range(-9.0f, 9.0f), rnd.Range(-5.0f, 4.0f), 0});
            auto* sr = go->AddComponent<SpriteRenderer>(art[size_t(i) % art.size()]);
            sr->sortingLayer = rnd.Range(0, 3);
            sr->orderInLayer = rnd.Range(0, 4);
            sr->flipX = (i % 3) == 0;  // a third face the other way, as walkers do
        }
        rs->Render();  // rasterise and upload once, as the first frame of a scene would
    }
};

void BM_FrameHeadless(benchmark::State& state) {
    Street street(CreateHeadlessBackend({1920, 1080}));
    for (auto _ : state) street.rs->Render();
    state.counters["sprites"] = street.rs->spritesDrawnLastFrame;
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_FrameOffscreen1080(benchmark::State& state) {
    Street street(CreateOffscreenBackend({1920, 1080}));
    for (auto _ : state) street.rs->Render();
    state.counters["sprites"] = street.rs->spritesDrawnLastFrame;
}
BENCHMARK(BM_FrameOffscreen1080)->Unit(benchmark::kMillisecond);

// Writing one 1080p frame to PNG, the part of a screenshot that is not drawing (SDL_image's libpng
// at its fixed compression level).
void BM_SavePng1080(benchmark::State& state) {
    Street street(CreateOffscreenBackend({1920, 1080}));
    street.rs->Render();
    const std::string path =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_render_frame.png";
    std::string error;
    for (auto _ : state)
        if (!street.rs->backend().SavePng(path, &error)) state.SkipWithError(error.c_str());
    std::remove(path.c_str());
}
BENCHMARK(BM_SavePng1080)->Unit(benchmark::kMillisecond);

// Rain over the street: one emitter of 600 live streaks on top of the sprites, stepped each frame.
void BM_FrameHeadlessWithRain(benchmark::State& state) {
    Street street(CreateHeadlessBackend({1920, 1080}));
    ParticleEmitterDef rain;
    rain.rate = 600;
    rain.lifetimeMin = rain.lifetimeMax = 1.0f;
    rain.velocityMin = {-1, -12};
    rain.velocityMax = {-0.5f, -10};
    rain.area = {20, 12};
    rain.startSize = rain.endSize = 0.3f;
    rain.aspect = 0.05f;
    rain.maxParticles = 1000;
    rain.sortingLayer = 10;
    GameObject* sky = street.rt.CreateObject("rain");
    sky->SetPosition({0, 5, 0});
    sky->AddComponent<ParticleEmitter>(rain);
    for (int i = 0; i < 60; ++i) street.rt.Frame(1.0 / 60);
    for (auto _ : state) street.rt.Frame(1.0 / 60);
}
BENCHMARK(BM_FrameHeadlessWithRain)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
