// The picture control under the shaped form: where it draws its picture, what transparency leaves
// out, and the picture type it holds.
#include "controls/ControlError.h"
#include "controls/PictureView.h"
#include "controls/QtPixels.h"
#include "controls/shaped_window_pictures.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace suporte {

// Prints a rectangle as "[left,top - right,bottom)" so a failing placement case shows readable
// numbers; the expected values treat right and bottom as one past the last pixel, so a 20x10
// picture at the origin is {0, 0, 20, 10}.
std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
    return os << "[" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
}

namespace {

using shaped_window_pictures::kBlue;
using shaped_window_pictures::Picture;

// One placement case: the picture's size pw by ph, the control's size cw by ch, the three flags
// handed to PictureDestRect, and the rectangle it must return; the name also becomes the generated
// test's name.
struct DestCase {
    const char* name;
    int pw, ph, cw, ch;
    bool center, stretch, proportional;
    PixelRect expected;
};

// Lets gtest print a failing parameter by its case name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const DestCase& c) {
    return os << c.name;
}

class PictureDestRectTest : public ::testing::TestWithParam<DestCase> {};

TEST_P(PictureDestRectTest, PlacesThePicture) {
    const DestCase& c = GetParam();
    EXPECT_EQ(PictureDestRect(c.pw, c.ph, c.cw, c.ch, c.center, c.stretch, c.proportional), c.expected);
}

// Worked examples: Centred puts 20x10 inside 50x40 at ((50-20)/2, (40-10)/2) = (15, 15).
// CentredLargerPicture gives (50-60)/2 = -5, so a wider picture overhangs both sides.
// StretchedProportionally scales by 2.5, the smaller of 50/20 and 40/10, giving 50x25. TallPicture
// scales 10x20 by 1.5 to 15x30 and centres it at (50-15)/2 = 17. Proportional without stretch
// shrinks a 100x50 picture to 50x25 but leaves a smaller 20x10 one at its natural size.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureDestRectTest,
    ::testing::Values(DestCase{"NaturalSizeAtTopLeft", 20, 10, 50, 40, false, false, false, {0, 0, 20, 10}},
                      DestCase{"Centred", 20, 10, 50, 40, true, false, false, {15, 15, 35, 25}},
                      DestCase{"CentredLargerPicture", 60, 10, 50, 40, true, false, false, {-5, 15, 55, 25}},
                      DestCase{"Stretched", 20, 10, 50, 40, false, true, false, {0, 0, 50, 40}},
                      DestCase{"StretchedProportionally", 20, 10, 50, 40, false, true, true, {0, 0, 50, 25}},
                      DestCase{"TallPictureStretchedProportionally", 10, 20, 50, 30, true, true, true, {17, 0, 32, 30}},
                      DestCase{
                          "ProportionalShrinksWithoutStretch", 100, 50, 50, 40, false, false, true, {0, 0, 50, 25}},
                      DestCase{"ProportionalLeavesASmallPicture", 20, 10, 50, 40, false, false, true, {0, 0, 20, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A form with a green background holding one picture control at (2, 3).
class ImageDrawingTest : public ::testing::Test {
protected:
    // The 20x12 form fills itself with green, so any control pixel the picture leaves undrawn
    // reads back as kGreen; auto size makes the control take each picture's size.
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->resize(20, 12);
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, QColor(0, 128, 0));
        form->setPalette(palette);
        form->setAutoFillBackground(true);
        image = new PictureView(form.get());
        image->move(2, 3);
        image->setAutoSize(true);
    }

    // The control's area of the drawn form, as picture colours.
    PixelImage Drawn() const {
        // Renders the whole form and copies out only the control's rectangle, shifted by its
        // position, so the result is in picture coordinates.
        const PixelImage all = PixelImageFromQImage(form->grab().toImage());
        PixelImage out(image->width(), image->height());
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.At(x, y) = all.At(image->x() + x, image->y() + y);
        return out;
    }

    std::unique_ptr<QWidget> form;
    PictureView* image = nullptr;
};

// Same colour as the form's background: a pixel of this colour in Drawn() was left out by
// transparency.
const PixelColor kGreen = RgbColor(0, 128, 0);

// The bottom-left pixel is the 'r' in the last row, so both red pixels become green, while white
// ('.'), black ('#') and blue ('b') draw as they are.
TEST_F(ImageDrawingTest, TransparentBitmapLeavesOutItsBottomLeftColour) {
    image->setTransparent(true);
    image->SetPicture(PictureData::FromBitmap(Picture({"..r", "#b.", "r.#"})));
    EXPECT_EQ(image->size(), QSize(3, 3));
    EXPECT_EQ(Drawn().pixels, (std::vector<PixelColor>{colors::White, colors::White, kGreen, colors::Black, kBlue,
                                                       colors::White, kGreen, colors::White, colors::Black}));
}

// Turning transparency on and then off again must bring back full drawing, with no pixel replaced
// by the background.
TEST_F(ImageDrawingTest, OpaqueBitmapDrawsEveryPixel) {
    const PixelImage pixels = Picture({"..r", "#b.", "r.#"});
    image->SetPicture(PictureData::FromBitmap(pixels));
    EXPECT_EQ(Drawn(), pixels);
    image->setTransparent(true);
    image->setTransparent(false);
    EXPECT_EQ(Drawn(), pixels);
}

// A fixed white key replaces the automatic bottom-left one: every white pixel turns green and the
// reds now draw.
TEST_F(ImageDrawingTest, FixedTransparentColourOverridesTheBottomLeftPixel) {
    PictureData picture = PictureData::FromBitmap(Picture({"..r", "#b.", "r.#"}));
    picture.SetTransparentColor(colors::White);
    image->setTransparent(true);
    image->SetPicture(picture);
    EXPECT_EQ(Drawn().pixels, (std::vector<PixelColor>{kGreen, kGreen, colors::Red, colors::Black, kBlue, kGreen,
                                                       colors::Red, kGreen, colors::Black}));
}

// A JPEG ignores the control's transparent setting; even its red bottom-left pixel draws.
TEST_F(ImageDrawingTest, JpegIsDrawnOpaqueEvenWhenTransparent) {
    const PixelImage pixels = Picture({"..r", "#b.", "r.#"});
    image->setTransparent(true);
    image->SetPicture(PictureData::FromJpeg(QImageFromPixelImage(pixels)));
    EXPECT_EQ(Drawn(), pixels);
}

// An empty picture leaves the size at 7x4; with auto size off a 9x2 picture does not resize the
// control, and turning auto size back on resizes to the held picture at once.
TEST_F(ImageDrawingTest, AutoSizeFollowsEachPictureButNotAnEmptyOne) {
    image->SetPicture(PictureData::FromBitmap(PixelImage(7, 4)));
    EXPECT_EQ(image->size(), QSize(7, 4));
    image->SetPicture(PictureData());
    EXPECT_EQ(image->size(), QSize(7, 4));
    image->setAutoSize(false);
    image->SetPicture(PictureData::FromBitmap(PixelImage(9, 2)));
    EXPECT_EQ(image->size(), QSize(7, 4));
    image->setAutoSize(true);
    EXPECT_EQ(image->size(), QSize(9, 2));
}

// In "..", "b." the bottom-left pixel is 'b', so the automatic key is kBlue; after fixing a colour
// and setting the flag, a copy carries the mode, colour, flag and pixels.
TEST(PictureDataTest, TransparentColourIsTheBottomLeftPixelUnlessFixed) {
    PictureData picture = PictureData::FromBitmap(Picture({"..", "b."}));
    EXPECT_EQ(picture.TransparentMode(), TransparentColorMode::Auto);
    EXPECT_EQ(picture.TransparentColor(), kBlue);
    picture.SetTransparentColor(colors::Red);
    picture.SetTransparent(true);
    const PictureData copy = picture;
    EXPECT_EQ(copy.TransparentMode(), TransparentColorMode::Fixed);
    EXPECT_EQ(copy.TransparentColor(), colors::Red);
    EXPECT_TRUE(copy.Transparent());
    EXPECT_EQ(copy.Pixels(), picture.Pixels());
}

// "#." is 2x1, so (2, 0) and (-1, 0) lie outside and give nullopt, as does an empty picture; JPEG
// and icon pictures are not empty yet report NoColor as key and throw ControlError on Pixel.
TEST(PictureDataTest, OnlyABitmapCanBeReadPixelByPixel) {
    const QImage decoded = QImageFromPixelImage(Picture({"#."}));
    const PictureData bitmap = PictureData::FromBitmap(decoded);
    EXPECT_EQ(bitmap.Pixel(0, 0), colors::Black);
    EXPECT_EQ(bitmap.Pixel(2, 0), std::nullopt);
    EXPECT_EQ(bitmap.Pixel(-1, 0), std::nullopt);
    EXPECT_EQ(PictureData().Pixel(0, 0), std::nullopt);
    for (const PictureData& other : {PictureData::FromJpeg(decoded), PictureData::FromIcon(decoded)}) {
        EXPECT_FALSE(other.IsBitmap());
        EXPECT_FALSE(other.Empty());
        EXPECT_EQ(other.TransparentColor(), colors::NoColor);
        try {
            (void)other.Pixel(0, 0);
            // Reached only if Pixel returned instead of throwing.
            ADD_FAILURE() << "read a pixel of a picture that is not a bitmap";
        } catch (const ControlError& e) {
            EXPECT_STREQ(e.what(), "Can only modify an image if it contains a bitmap");
        }
    }
}

// The artwork comes in the form it is drawn in; a bitmap made from it keeps those very pixels, and
// its plain pixels, made when first read, are the same colours.
TEST(PictureDataTest, BitmapOfAnRgbImageHoldsThatImagesPixels) {
    // Equal constBits shows the bitmap holds the given image's own data rather than a converted
    // copy, and BitmapRows starts at that same memory.
    const PixelImage pixels = Picture({"..r", "#b.", "r.#"});
    const QImage image = QImageFromPixelImage(pixels);
    const PictureData bitmap = PictureData::FromBitmap(image);
    EXPECT_EQ(bitmap.Image().constBits(), image.constBits());
    EXPECT_EQ(bitmap.BitmapRows().first, reinterpret_cast<const std::uint32_t*>(image.constBits()));
    const PictureData copy = bitmap;
    // Comparing addresses checks that a copy and its source hand out the very same Pixels object.
    EXPECT_EQ(&copy.Pixels(), &bitmap.Pixels()) << "copies share the plain pixels";
    EXPECT_EQ(bitmap.Pixels(), pixels);
    EXPECT_EQ(bitmap.Pixel(1, 1), kBlue);
}

// Alpha 0 on the input still reads back as the opaque colour with the same red, green and blue.
TEST(PictureDataTest, BitmapDropsAlpha) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    EXPECT_EQ(PictureData::FromBitmap(image).Pixel(0, 0), RgbColor(10, 20, 30));
}

} // namespace

} // namespace suporte
