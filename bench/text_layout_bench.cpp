// Line breaking of long Chinese texts with the real font at the alert's width and size (24 points,
// 220 wide): the time grows with the length of the text, and a five-line cap makes a megabyte cheap.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

constexpr int kWidth = 220;

std::string message(size_t characters) {
    const std::string sentence = "伺服器暫時無法處理你的要求，請稍後再試。";  // 20 characters
    std::string out;
    while (out.size() < characters * 3) out += sentence;
    out.resize(characters * 3);
    return out;
}

const Font& alertFont() { return *FontCache::getInstance()->font("Arial", 24); }

void BM_BreakWholeText(benchmark::State& state) {
    const std::string text = message(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::breakLines(text, alertFont(), kWidth));
    state.SetComplexityN(state.range(0));
}

void BM_BreakFiveLinesOfAMegabyte(benchmark::State& state) {
    const std::string text = message(350000);
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::breakLines(text, alertFont(), kWidth, 5));
}

}  // namespace

BENCHMARK(BM_BreakWholeText)->RangeMultiplier(10)->Range(400, 40000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakFiveLinesOfAMegabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
