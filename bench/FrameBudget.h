// Times whole frames of the running scene (a director tick, then a draw) for the frame benchmarks and
// reports milliseconds a frame and the share of the 60 fps budget they take.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// `beforeFrame` runs inside the timing, before each tick (a clock the scene reads, for instance).
inline void timeFrames(benchmark::State& state, engine::Renderer& renderer, const std::function<void()>& beforeFrame = {}) {
    engine::Director* director = engine::Director::getInstance();
    director->drawScene(renderer);  // the first frame uploads textures and rasterises labels
    double totalMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (beforeFrame) beforeFrame();
        director->tick(1.0f / 60);
        director->drawScene(renderer);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double msPerFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["share_of_60fps_budget"] = msPerFrame / kFrameBudgetMs;
}
