// The interface gallery at 1920 × 1080 on the offscreen (software) backend: building the scene, its
// first frame (every label laid out and rasterised, every picture uploaded) and a steady frame of the
// same unchanged screen (also headless, for the toolkit's own share); and what opening the two font
// files costs in resident memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "app/UiGalleryScene.h"
#include "engine/core/Runtime.h"
#include "engine/render/Backends.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr double kFrame = 1.0 / 60;

long ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// A library of its own, so the process-wide one (already open after the gallery runs) does not hide
// the cost: both files opened at the sizes the gallery uses, then the seven sample sentences drawn.
void BM_FontMemory(benchmark::State& state) {
    using namespace engine::ui;
    long opened = 0, drawn = 0;
    for (auto _ : state) {
        long base = ResidentBytes();
        auto lib = std::make_unique<FontLibrary>();
        FontId jp = lib->Add({"NotoSansCJK-JP", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0});
        FontId ko = lib->Add({"NotoSansCJK-KR", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1});
        FontId ru = lib->Add({"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0});
        for (FontId f : {jp, ko, ru})
            for (int px : {22, 26, 28, 30, 34, 40, 44, 48}) lib->Metrics(f, px);
        opened = ResidentBytes() - base;
        const char* samples[] = {"작은 고양이가 햇살 아래에서 낮잠을 자요.",
                                 "小さな猫がひなたで昼寝をしています。",
                                 "A little cat naps in the sunshine.",
                                 "¡Que tengas un buen día!",
                                 "Tenha um ótimo dia!",
                                 "Маленький котёнок дремлет на солнышке.",
                                 "Bonne journée ! 结局 · 完"};
        for (int i = 0; i < 7; ++i) {
            FontId f = i == 0 ? ko : i == 5 ? ru : jp;
            benchmark::DoNotOptimize(lib->RenderLine(f, 28, samples[i], engine::Color::White()));
        }
        drawn = ResidentBytes() - base;
        state.counters["handles"] = double(lib->openHandles());
    }
    state.counters["rss_open_MiB"] = double(opened) / (1024.0 * 1024.0);
    state.counters["rss_drawn_MiB"] = double(drawn) / (1024.0 * 1024.0);
}
// Registered first, so it runs before the gallery has opened and dropped anything.
BENCHMARK(BM_FontMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

struct Gallery {
    engine::Runtime rt;
    app::EngineParts parts;
    explicit Gallery(bool pixels = true) {
        app::EngineSetupDef def;
        if (pixels) def.backend = engine::CreateOffscreenBackend({1920, 1080});
        def.dataPath = ALLEYPAW_DATA_DIR;
        def.storePath = ":memory:";
        parts = app::SetUpEngine(rt, std::move(def));
    }
};

void Report(benchmark::State& state, engine::ui::TextCache& text) {
    state.counters["texts"] = double(text.size());
    state.counters["rasterised"] = double(text.rasterisations());
}

void BM_GalleryBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Gallery>();
        state.ResumeTiming();
        BuildUiGalleryScene(g->rt);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GalleryBuild)->Unit(benchmark::kMillisecond);

void BM_GalleryFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Gallery>();
        BuildUiGalleryScene(g->rt);
        state.ResumeTiming();
        g->rt.Frame(kFrame);
        state.PauseTiming();
        Report(state, g->parts.ui->text());
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GalleryFirstFrame)->Unit(benchmark::kMillisecond);

void BM_GallerySteadyFrame(benchmark::State& state) {
    Gallery g;
    BuildUiGalleryScene(g.rt);
    g.rt.Frame(kFrame);
    g.rt.Frame(kFrame);
    uint64_t before = g.parts.ui->text().rasterisations();
    for (auto _ : state) g.rt.Frame(kFrame);
    Report(state, g.parts.ui->text());
    // A static screen renders no text again; say so loudly if that ever changes.
    if (g.parts.ui->text().rasterisations() != before)
        state.SkipWithError("steady frames rendered text again");
}
BENCHMARK(BM_GallerySteadyFrame)->Unit(benchmark::kMillisecond);

// The same frame on the headless backend: the toolkit's own share (input routing, layout, draw
// calls), without the software rasteriser that dominates the offscreen figure.
void BM_GallerySteadyFrameHeadless(benchmark::State& state) {
    Gallery g(false);
    BuildUiGalleryScene(g.rt);
    g.rt.Frame(kFrame);
    for (auto _ : state) g.rt.Frame(kFrame);
    Report(state, g.parts.ui->text());
}
BENCHMARK(BM_GallerySteadyFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
