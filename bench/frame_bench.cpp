// What a frame of the real game costs on its first planet.

#include <benchmark/benchmark.h>

#include "app/simulation.h"
#include "engine/render/window.h"

namespace {

void Simulate(benchmark::State& state, Simulation* game) {
    for (auto _ : state) game->Step();
}

void Draw(benchmark::State& state, Window* window) {
    for (auto _ : state) window->DrawFrame();
    state.counters["draws"] = window->Stats().draws;
    state.counters["triangles"] = window->Stats().triangles;
}

}  // namespace

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    Window window({.title = "bench", .offscreen = true});
    Simulation game({.remote = R"({"mainMenuActive": 0})"});
    if (!game.RunUntilStarted()) return 1;
    game.Advance(3);

    benchmark::RegisterBenchmark("Frame/Simulate", Simulate, &game)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Frame/Draw", Draw, &window)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
