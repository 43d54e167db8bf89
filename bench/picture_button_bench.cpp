// The picture button rebuilds its outline and its images at every glyph assignment; the main
// window assigns one at every press and release, with the 80 x 45 pressed picture or the
// 77 x 41 idle one. Budget: far below a frame, under 50 microseconds.
#include "controls/PictureButtonPixels.h"
#include "controls/QtPixels.h"
#include "controls/picture_button_glyphs.h"

#include <benchmark/benchmark.h>

using namespace suporte;

namespace {

using namespace picture_button_test;

const StateImageSettings kSettings{ButtonStyle::Highlight, DitherStyle::Fill, colors::NoColor, kBackground};

// The pixel work alone: outline rectangles, edge points, up and down image.
void BM_RebuildPressedGlyph(benchmark::State& state) {
    const PixelImage glyph = PressedGlyph();
    for (auto _ : state) {
        auto outline = BuildOutline(glyph, true);
        auto images = BuildStateImages(glyph, outline.keyColor, kSettings);
        benchmark::DoNotOptimize(outline);
        benchmark::DoNotOptimize(images);
    }
}
BENCHMARK(BM_RebuildPressedGlyph)->Unit(benchmark::kMicrosecond);

// What the widget adds around it: the picture in, the mask region and the two images out.
void BM_RebuildPressedGlyphWithQtTypes(benchmark::State& state) {
    const QImage picture = QImageFromPixelImage(PressedGlyph());
    for (auto _ : state) {
        const PixelImage glyph = PixelImageFromQImage(picture);
        const auto outline = BuildOutline(glyph, true);
        QRegion mask = RegionFromRects(outline.rects);
        const auto images = BuildStateImages(glyph, outline.keyColor, kSettings);
        QImage up = QImageFromPixelImage(images.up);
        QImage down = QImageFromPixelImage(images.down);
        benchmark::DoNotOptimize(mask);
        benchmark::DoNotOptimize(up);
        benchmark::DoNotOptimize(down);
    }
}
BENCHMARK(BM_RebuildPressedGlyphWithQtTypes)->Unit(benchmark::kMicrosecond);

} // namespace
