// The outline of the main window's background (600 x 412, one run per row on 378 rows) and of a
// checkered picture of the same size (one run every other pixel), the worst a picture can do.
#include "controls/QtPixels.h"
#include "controls/ShapedWindowPixels.h"
#include "controls/shaped_window_pictures.h"

#include <benchmark/benchmark.h>

using namespace suporte;

namespace {

PixelImage Checkered() {
    PixelImage picture(600, 412, colors::White);
    for (int y = 0; y < picture.height; ++y)
        for (int x = (y & 1); x < picture.width; x += 2)
            picture.At(x, y) = colors::Black;
    return picture;
}

void ScanRuns(benchmark::State& state, const PixelImage& picture) {
    for (auto _ : state) {
        auto runs = ShapeRuns(picture, {0, 1});
        benchmark::DoNotOptimize(runs.data());
    }
    state.counters["runs"] = static_cast<double>(ShapeRuns(picture).size());
}

void ScanRunsAndRegion(benchmark::State& state, const PixelImage& picture) {
    for (auto _ : state) {
        const QRegion region = RegionFromRects(ShapeRuns(picture, {0, 1}));
        benchmark::DoNotOptimize(region.rectCount());
    }
}

void BM_BackgroundRuns(benchmark::State& state) {
    ScanRuns(state, shaped_window_pictures::outline::Background());
}
void BM_BackgroundRunsAndRegion(benchmark::State& state) {
    ScanRunsAndRegion(state, shaped_window_pictures::outline::Background());
}
void BM_CheckeredRuns(benchmark::State& state) {
    ScanRuns(state, Checkered());
}
void BM_CheckeredRunsAndRegion(benchmark::State& state) {
    ScanRunsAndRegion(state, Checkered());
}

BENCHMARK(BM_BackgroundRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackgroundRunsAndRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckeredRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckeredRunsAndRegion)->Unit(benchmark::kMicrosecond);

} // namespace
