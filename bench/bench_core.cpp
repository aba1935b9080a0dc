// Frame costs of the runtime core: one Update pass and one pass of waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

struct Counter : Behaviour {
    int n = 0;
    void Update() override { ++n; }
};

void BM_UpdatePass(benchmark::State& state) {
    Runtime rt;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) rt.CreateObject("b")->AddComponent<Counter>();
    rt.Frame(0);  // Start everything once
    for (auto _ : state) rt.Frame(0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdatePass)->Arg(10000)->Unit(benchmark::kMicrosecond);

Routine Loop(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame();
    }
}

void BM_ResumeWaitingRoutines(benchmark::State& state) {
    Runtime rt;
    const int count = int(state.range(0));
    int n = 0;
    auto* host = rt.CreateObject("host")->AddComponent<Behaviour>();
    host->SetEnabled(false);  // only the routines cost anything
    for (int i = 0; i < count; ++i) host->StartRoutine(Loop(&n));
    for (auto _ : state) rt.Frame(0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
