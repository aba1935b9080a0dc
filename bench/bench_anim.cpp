// Frame cost of animation: a town's worth of animators (walk cycles with sprite frames, a bobbing
// position, a fading tint and a footstep event) advanced one frame at a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

const char* kWalker = R"({
  "parameters": { "isWalk": true, "isTop": false },
  "states": [ { "name": "idle", "clip": "idle" }, { "name": "walk", "clip": "walk" } ],
  "transitions": [
    { "from": "idle", "to": "walk", "conditions": [ { "parameter": "isWalk", "equals": true } ] },
    { "from": "walk", "to": "idle", "conditions": [ { "parameter": "isWalk", "equals": false } ] }
  ],
  "clips": {
    "idle": { "length": 1, "loop": true, "tracks": [ { "property": "sprite", "keys": [ [0, "idle"] ] } ] },
    "walk": { "length": 0.4, "loop": true,
      "tracks": [
        { "property": "sprite", "keys": [ [0, "w0"], [0.1, "w1"], [0.2, "w2"], [0.3, "w3"] ] },
        { "property": "position", "path": "body", "keys": [ [0, [0, 0]], [0.2, [0, 0.05]], [0.4, [0, 0]] ] },
        { "property": "alpha", "keys": [ [0, 1], [0.4, 0.8] ] }
      ],
      "events": [ { "time": 0.2, "name": "Step" } ] }
  }
})";

struct Town {
    Runtime rt;
    std::vector<Animator*> animators;
    int steps = 0;

    explicit Town(int count) {
        PictureResolver pictures = [](const std::string& n) {
            return Picture::FromImage(n, Image{4, 4, std::vector<uint8_t>(64, 255)});
        };
        auto controller = AnimatorController::LoadText(kWalker, "walker.json", pictures).controller;
        for (int i = 0; i < count; ++i) {
            GameObject* go = rt.CreateObject("walker");
            go->CreateChild("body");
            go->AddComponent<SpriteRenderer>();
            auto* a = go->AddComponent<Animator>(controller);
            a->RegisterEvent("Step", [this](const AnimationEvent&) { ++steps; });
            // Spread the walkers over the cycle so events fire on different frames.
            a->Advance(0.4f * float(i) / float(count));
            animators.push_back(a);
        }
        rt.Frame(1.0 / 60.0);  // Start everything once
    }
};

// The whole frame as the game runs it: the runtime's Update pass over 1,000 animators.
void BM_AnimatorsFrame(benchmark::State& state) {
    Town town(int(state.range(0)));
    for (auto _ : state) town.rt.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(town.steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsFrame)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The animators alone, without the runtime around them.
void BM_AnimatorsAdvance(benchmark::State& state) {
    Town town(int(state.range(0)));
    for (auto _ : state)
        for (Animator* a : town.animators) a->Advance(1.0f / 60.0f);
    benchmark::DoNotOptimize(town.steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsAdvance)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
