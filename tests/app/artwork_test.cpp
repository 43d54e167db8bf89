// The committed artwork, read as the program and Windows read it: the bitmaps' headers and key
// colours that the shaped window and the picture buttons build their outlines from, the logo's
// JPEG form, the icon's directory, and the menu pictures' 1-bit masks.
#include <QImage>
#include <QImageReader>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace suporte {

namespace {

const std::string kArtwork = SUPPORT_SOURCE_DIR "/app/artwork/";

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U16(const std::vector<unsigned char>& d, size_t at) {
    return d.at(at) | (d.at(at + 1) << 8);
}

uint32_t U32(const std::vector<unsigned char>& d, size_t at) {
    return U16(d, at) | (U16(d, at + 2) << 16);
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "RGB(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPanel{83, 91, 114};
constexpr Rgb kButtonSurround{82, 92, 114};

// A BMP as its headers state it, with its pixels in top-down order.
struct Bitmap {
    uint32_t fileSize = 0, dataOffset = 0, infoSize = 0, compression = 0, colorsUsed = 0;
    int32_t width = 0, height = 0;
    int planes = 0, bitsPerPixel = 0;
    std::vector<Rgb> pixels;

    Rgb At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
};

std::optional<Bitmap> ReadBitmap(const std::string& path) {
    const auto d = ReadFile(path);
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M')
        return std::nullopt;
    Bitmap bmp;
    bmp.fileSize = U32(d, 2);
    bmp.dataOffset = U32(d, 10);
    bmp.infoSize = U32(d, 14);
    bmp.width = static_cast<int32_t>(U32(d, 18));
    bmp.height = static_cast<int32_t>(U32(d, 22));
    bmp.planes = static_cast<int>(U16(d, 26));
    bmp.bitsPerPixel = static_cast<int>(U16(d, 28));
    bmp.compression = U32(d, 30);
    bmp.colorsUsed = U32(d, 46);
    if (bmp.bitsPerPixel != 24 || bmp.width <= 0 || bmp.height <= 0)
        return bmp;
    const size_t stride = (static_cast<size_t>(bmp.width) * 3 + 3) / 4 * 4;
    if (d.size() < bmp.dataOffset + stride * bmp.height)
        return bmp;
    for (int y = 0; y < bmp.height; ++y) {
        // Rows are stored bottom-up.
        const size_t row = bmp.dataOffset + stride * (bmp.height - 1 - y);
        for (int x = 0; x < bmp.width; ++x) {
            const size_t p = row + 3 * static_cast<size_t>(x);
            bmp.pixels.push_back({d[p + 2], d[p + 1], d[p]});
        }
    }
    return bmp;
}

// Stretches of pixels that are not the key colour, per row: what the outlines are built from.
struct Stretch {
    int first, last;
};

std::vector<Stretch> StretchesOfRow(const Bitmap& bmp, int y, Rgb key) {
    std::vector<Stretch> out;
    for (int x = 0; x < bmp.width; ++x) {
        if (bmp.At(x, y) == key)
            continue;
        if (!out.empty() && out.back().last == x - 1)
            out.back().last = x;
        else
            out.push_back({x, x});
    }
    return out;
}

// --- Bitmap format ---------------------------------------------------------------------------

struct BitmapCase {
    const char* file;
    int width, height;
};

std::ostream& operator<<(std::ostream& os, const BitmapCase& c) {
    return os << c.file;
}

class BitmapFormatTest : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFormatTest, IsAnUncompressedBottomUp24BitBitmapWithoutPalette) {
    const BitmapCase& c = GetParam();
    const auto bmp = ReadBitmap(kArtwork + c.file);
    ASSERT_TRUE(bmp) << "not a BMP file";
    EXPECT_EQ(bmp->infoSize, 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(bmp->width, c.width);
    EXPECT_EQ(bmp->height, c.height) << "a positive height is a bottom-up bitmap";
    EXPECT_EQ(bmp->planes, 1);
    EXPECT_EQ(bmp->bitsPerPixel, 24);
    EXPECT_EQ(bmp->compression, 0u) << "BI_RGB";
    EXPECT_EQ(bmp->colorsUsed, 0u);
    EXPECT_EQ(bmp->dataOffset, 14u + 40u) << "no colour table between the headers and the pixels";
    const uint32_t stride = (c.width * 3 + 3) / 4 * 4;
    EXPECT_EQ(bmp->fileSize, bmp->dataOffset + stride * c.height);
    EXPECT_EQ(bmp->pixels.size(), static_cast<size_t>(c.width) * c.height);
}

INSTANTIATE_TEST_SUITE_P(Artwork, BitmapFormatTest,
                         ::testing::Values(BitmapCase{"background.bmp", 600, 412},
                                           BitmapCase{"button_up_green.bmp", 77, 41},
                                           BitmapCase{"button_down_green.bmp", 80, 45},
                                           BitmapCase{"button_down_red.bmp", 80, 45}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// --- The window's skin -----------------------------------------------------------------------

class SkinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { skin = ReadBitmap(kArtwork + "background.bmp"); }
    void SetUp() override { ASSERT_TRUE(skin && skin->pixels.size() == 600u * 412u) << "background.bmp unreadable"; }
    static std::optional<Bitmap> skin;
};

std::optional<Bitmap> SkinTest::skin;

TEST_F(SkinTest, KeyColourSurroundsTheFrame) {
    const Bitmap& bmp = *skin;
    // The shaped window keys on the top-left pixel, transparent drawing on the bottom-left one.
    EXPECT_EQ(bmp.At(0, 0), kWhite);
    EXPECT_EQ(bmp.At(599, 0), kWhite);
    EXPECT_EQ(bmp.At(0, 411), kWhite);
    EXPECT_EQ(bmp.At(599, 411), kWhite);
    for (int y = 0; y < bmp.height; ++y) {
        EXPECT_EQ(bmp.At(599, y), kWhite) << "last column, row " << y;
        if (y < 16 || y > 393) {
            EXPECT_TRUE(StretchesOfRow(bmp, y, kWhite).empty()) << "row " << y << " should be all key colour";
        }
    }
}

TEST_F(SkinTest, EveryFrameRowIsOneStretchWithoutHoles) {
    int runs = 0;
    for (int y = 16; y <= 393; ++y) {
        const auto stretches = StretchesOfRow(*skin, y, kWhite);
        EXPECT_EQ(stretches.size(), 1u) << "row " << y << " has " << stretches.size() << " stretches";
        runs += static_cast<int>(stretches.size());
    }
    EXPECT_EQ(runs, 378);
}

struct OutlineCase {
    int firstRow, lastRow, left, right;
};

TEST_F(SkinTest, OutlineReachesItsColumns) {
    const OutlineCase cases[] = {
        {16, 16, 31, 570},   // top edge between the bosses
        {33, 40, 13, 587},   // widest, around the bosses
        {55, 381, 21, 580},  // the body
        {393, 393, 27, 573}, // bottom edge after the rounded corners
    };
    for (const auto& c : cases) {
        for (int y = c.firstRow; y <= c.lastRow; ++y) {
            const auto stretches = StretchesOfRow(*skin, y, kWhite);
            ASSERT_FALSE(stretches.empty()) << "row " << y;
            EXPECT_EQ(stretches.front().first, c.left) << "row " << y;
            EXPECT_EQ(stretches.back().last, c.right) << "row " << y;
        }
    }
    for (int y = 16; y <= 393; ++y) {
        if (y >= 33 && y <= 40)
            continue;
        const auto stretches = StretchesOfRow(*skin, y, kWhite);
        EXPECT_GT(stretches.front().first, 13) << "row " << y << " is as wide as the boss rows";
        EXPECT_LT(stretches.back().last, 587) << "row " << y << " is as wide as the boss rows";
    }
    // The bottom corners are rounded: each row from 382 on is no wider than the one above.
    for (int y = 382; y <= 393; ++y) {
        const auto above = StretchesOfRow(*skin, y - 1, kWhite);
        const auto row = StretchesOfRow(*skin, y, kWhite);
        EXPECT_GE(row.front().first, above.front().first) << "row " << y;
        EXPECT_LE(row.back().last, above.back().last) << "row " << y;
    }
}

TEST_F(SkinTest, PanelIsFlatSlate) {
    int off = 0;
    for (int y = 43; y <= 368; ++y)
        for (int x = 42; x <= 559; ++x)
            if (skin->At(x, y) != kPanel && off++ < 5)
                ADD_FAILURE() << "panel pixel " << x << "," << y << " is " << skin->At(x, y);
    EXPECT_EQ(off, 0) << "panel pixels off the slate colour";
    // The frame around the panel is drawn: the panel does not simply run on.
    EXPECT_NE(skin->At(41, 200), kPanel);
    EXPECT_NE(skin->At(560, 200), kPanel);
    EXPECT_NE(skin->At(300, 42), kPanel);
    EXPECT_NE(skin->At(300, 369), kPanel);
}

// --- Button pictures -------------------------------------------------------------------------

struct ButtonCase {
    const char* file;
    int left, top, right, bottom; // the oval's box
};

std::ostream& operator<<(std::ostream& os, const ButtonCase& c) {
    return os << c.file;
}

class ButtonPictureTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPictureTest, OvalOnAFlatKeyedSurround) {
    const ButtonCase& c = GetParam();
    const auto bmp = ReadBitmap(kArtwork + c.file);
    ASSERT_TRUE(bmp && !bmp->pixels.empty()) << c.file << " unreadable";
    EXPECT_EQ(c.right - c.left + 1, 72);
    EXPECT_EQ(c.bottom - c.top + 1, 37);
    // The picture button keys on the top-left pixel.
    EXPECT_EQ(bmp->At(0, 0), kButtonSurround);
    int left = bmp->width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < bmp->height; ++y) {
        EXPECT_EQ(bmp->At(bmp->width - 1, y), kButtonSurround) << "last column, row " << y;
        // Everything but the one stretch per row is the flat surround, so stretches are the oval.
        const auto stretches = StretchesOfRow(*bmp, y, kButtonSurround);
        if (stretches.empty())
            continue;
        EXPECT_EQ(stretches.size(), 1u) << "row " << y;
        if (top < 0)
            top = y;
        else
            EXPECT_EQ(bottom, y - 1) << "the oval skips row " << y - 1;
        bottom = y;
        left = std::min(left, stretches.front().first);
        right = std::max(right, stretches.back().last);
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
}

TEST(ButtonPictures, PressedPicturesShareTheBezelAndDifferInTheLens) {
    const auto green = ReadBitmap(kArtwork + "button_down_green.bmp");
    const auto red = ReadBitmap(kArtwork + "button_down_red.bmp");
    ASSERT_TRUE(green && red && green->pixels.size() == red->pixels.size());
    // The centre of the oval is lens: green in one, red in the other.
    const Rgb g = green->At(40, 22), r = red->At(40, 22);
    EXPECT_GT(g.g, g.r + 40) << g;
    EXPECT_GT(r.r, r.g + 40) << r;
    // The bezel's far left is the same metal in both.
    EXPECT_EQ(green->At(6, 22), red->At(6, 22));
}

INSTANTIATE_TEST_SUITE_P(Artwork, ButtonPictureTest,
                         ::testing::Values(ButtonCase{"button_up_green.bmp", 2, 2, 73, 38},
                                           ButtonCase{"button_down_green.bmp", 4, 4, 75, 40},
                                           ButtonCase{"button_down_red.bmp", 4, 4, 75, 40}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// --- The logo --------------------------------------------------------------------------------

struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

struct JpegFacts {
    bool ok = false, progressive = true;
    int width = 0, height = 0, components = 0;
    std::vector<unsigned char> rgb;
};

JpegFacts DecodeWithLibjpeg(const std::vector<unsigned char>& data) {
    JpegFacts facts;
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = JumpOnError;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return JpegFacts{};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    facts.progressive = info.progressive_mode != 0;
    facts.width = static_cast<int>(info.image_width);
    facts.height = static_cast<int>(info.image_height);
    facts.components = info.num_components;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    facts.rgb.resize(static_cast<size_t>(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = facts.rgb.data() + static_cast<size_t>(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    facts.ok = true;
    return facts;
}

TEST(Logo, IsABaselineThreeComponentJpegOnTheFlatBackground) {
    const JpegFacts logo = DecodeWithLibjpeg(ReadFile(kArtwork + "logo.jpg"));
    ASSERT_TRUE(logo.ok) << "libjpeg cannot read logo.jpg";
    EXPECT_FALSE(logo.progressive);
    EXPECT_EQ(logo.width, 166);
    EXPECT_EQ(logo.height, 154);
    EXPECT_EQ(logo.components, 3);
    // The corners are the flat background, close to the panel, within what JPEG keeps.
    const Rgb background{82, 93, 115};
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{164, 1}, std::pair{1, 152}, std::pair{164, 152}}) {
        const size_t p = (static_cast<size_t>(y) * 166 + x) * 3;
        const Rgb c{logo.rgb[p], logo.rgb[p + 1], logo.rgb[p + 2]};
        EXPECT_NEAR(c.r, background.r, 3) << x << "," << y << " " << c;
        EXPECT_NEAR(c.g, background.g, 3) << x << "," << y << " " << c;
        EXPECT_NEAR(c.b, background.b, 3) << x << "," << y << " " << c;
    }
}

// --- The application icon --------------------------------------------------------------------

TEST(ApplicationIcon, HoldsFiveSizesOf32BitsWithAlpha) {
    const auto d = ReadFile(kArtwork + "suporte.ico");
    ASSERT_GE(d.size(), 6u);
    EXPECT_EQ(U16(d, 0), 0u);
    EXPECT_EQ(U16(d, 2), 1u) << "an icon, not a cursor";
    ASSERT_EQ(U16(d, 4), 5u);
    const int sizes[] = {64, 48, 32, 24, 16};
    for (int i = 0; i < 5; ++i) {
        const size_t entry = 6 + 16 * static_cast<size_t>(i);
        const int n = sizes[i];
        SCOPED_TRACE("icon of " + std::to_string(n) + " pixels");
        EXPECT_EQ(d.at(entry), n);
        EXPECT_EQ(d.at(entry + 1), n);
        EXPECT_EQ(U16(d, entry + 4), 1u) << "planes";
        EXPECT_EQ(U16(d, entry + 6), 32u) << "bits per pixel";
        const uint32_t bytes = U32(d, entry + 8), offset = U32(d, entry + 12);
        ASSERT_LE(static_cast<size_t>(offset) + bytes, d.size());
        // A DIB entry: BITMAPINFOHEADER of double height (colour plus AND mask), BGRA rows bottom-up.
        EXPECT_EQ(U32(d, offset), 40u);
        EXPECT_EQ(U32(d, offset + 4), static_cast<uint32_t>(n));
        EXPECT_EQ(U32(d, offset + 8), static_cast<uint32_t>(2 * n));
        EXPECT_EQ(U16(d, offset + 14), 32u);
        const uint32_t maskStride = (n + 31) / 32 * 4;
        EXPECT_EQ(bytes, 40u + static_cast<uint32_t>(n * n * 4) + maskStride * n);
        int transparent = 0, opaque = 0;
        for (int p = 0; p < n * n; ++p) {
            const unsigned char alpha = d.at(offset + 40 + 4 * static_cast<size_t>(p) + 3);
            transparent += alpha == 0;
            opaque += alpha == 255;
        }
        EXPECT_EQ(d.at(offset + 40 + 3), 0) << "the corner is transparent";
        EXPECT_GT(transparent, n * n / 5);
        EXPECT_GT(opaque, n * n / 10);
    }
}

// The window and tray icon are loaded through Qt's ICO reader: it must see every size.
TEST(ApplicationIcon, QtReadsEverySize) {
    QImageReader reader(QString::fromStdString(kArtwork + "suporte.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    ASSERT_EQ(reader.imageCount(), 5);
    for (int n : {64, 48, 32, 24, 16}) {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << n << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(n, n));
        EXPECT_TRUE(image.hasAlphaChannel()) << n;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << n;
        int opaque = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, n * n / 10) << n;
        reader.jumpToNextImage();
    }
}

TEST(ApplicationIcon, DesktopCopiesMatchTheirFolders) {
    for (int n : {16, 24, 32, 48, 64}) {
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        const QImage icon(QString::fromStdString(kArtwork + "icons/hicolor/" + size + "/apps/suporte.png"));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.width(), n);
        EXPECT_EQ(icon.height(), n);
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size << ": the corner is transparent";
    }
}

// --- Menu pictures ---------------------------------------------------------------------------

TEST(MenuPictures, Are16By16WithAOneBitMask) {
    for (int i = 0; i < 5; ++i) {
        const std::string file = "menu" + std::to_string(i) + ".png";
        const QImage image(QString::fromStdString(kArtwork + file));
        ASSERT_FALSE(image.isNull()) << file;
        EXPECT_EQ(image.size(), QSize(16, 16)) << file;
        ASSERT_TRUE(image.hasAlphaChannel()) << file;
        int opaque = 0, partial = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int a = qAlpha(image.pixel(x, y));
                opaque += a == 255;
                partial += a != 0 && a != 255;
            }
        EXPECT_EQ(partial, 0) << file << ": alpha other than 0 and 255";
        EXPECT_GT(opaque, 16 * 16 / 3) << file << " is almost empty";
        EXPECT_LT(opaque, 16 * 16) << file << " has no transparent pixel";
    }
}

// --- Resource lists --------------------------------------------------------------------------

// Every file the resource lists name must exist, or the build embeds nothing in its place.
TEST(ResourceLists, NameExistingFiles) {
    struct List {
        std::string path, pattern, base;
    };
    const List lists[] = {
        {kArtwork + "artwork.list", R"(\n:/artwork/\S+ +(\S+))", kArtwork},
        {SUPPORT_SOURCE_DIR "/app/resources/suporte.rc", R"rx(ICON\s+"([^"]+)")rx",
         SUPPORT_SOURCE_DIR "/app/resources/"},
    };
    for (const auto& list : lists) {
        const auto bytes = ReadFile(list.path);
        ASSERT_FALSE(bytes.empty()) << list.path;
        const std::string text(bytes.begin(), bytes.end());
        int named = 0;
        const std::regex pattern(list.pattern);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
            ++named;
            const std::string file = list.base + (*it)[1].str();
            EXPECT_FALSE(ReadFile(file).empty()) << list.path << " names a missing file: " << file;
        }
        EXPECT_GT(named, 0) << list.path;
    }
}

TEST(ResourceLists, WindowsResourceScriptIsPlainAscii) {
    // A resource compiler reads the script in the Windows code page; ASCII reads the same in any.
    const auto bytes = ReadFile(SUPPORT_SOURCE_DIR "/app/resources/suporte.rc");
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i)
        ASSERT_LT(bytes[i], 0x80) << "byte " << i;
}

} // namespace

} // namespace suporte
