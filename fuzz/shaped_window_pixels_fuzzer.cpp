// The shaped window's run scan on random pictures: every pixel not of the key colour lies in
// exactly one run, key pixels in none, and the runs come in order without touching.
#include "FuzzPictures.h"
#include "controls/ShapedWindowPixels.h"

using namespace suporte;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const Origin origin{in.Range(-100000, 100000), in.Range(-100000, 100000)};
    const PixelImage picture = ConsumePicture(in, 40, 24, in.Range(2, 4));

    const std::vector<PixelRect> runs = ShapeRuns(picture, origin);
    if (picture.Empty()) {
        FUZZ_CHECK(runs.empty());
        return 0;
    }
    const PixelColor key = picture.At(0, 0);
    std::vector<int> cover(picture.pixels.size(), 0);
    for (size_t i = 0; i < runs.size(); ++i) {
        const PixelRect r{runs[i].left - origin.x, runs[i].top - origin.y, runs[i].right - origin.x,
                          runs[i].bottom - origin.y};
        FUZZ_CHECK(r.left >= 0 && r.left < r.right && r.right <= picture.width);
        FUZZ_CHECK(r.top >= 0 && r.bottom == r.top + 1 && r.bottom <= picture.height);
        if (i > 0) {
            const PixelRect& p = runs[i - 1];
            // A key pixel lies between two runs of a row.
            FUZZ_CHECK(p.top < runs[i].top || (p.top == runs[i].top && p.right < runs[i].left));
        }
        for (int x = r.left; x < r.right; ++x)
            ++cover[static_cast<size_t>(r.top) * picture.width + x];
    }
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        FUZZ_CHECK(cover[i] == (picture.pixels[i] == key ? 0 : 1));
    return 0;
}
