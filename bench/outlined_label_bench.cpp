// The cost of painting the outlined connect label: "Desconectar" in Arial 16 px bold, 102 x 19,
// transparent on colors::Gray, with a one-pixel outline as the main window has it and with a nine-pixel
// one (324 copies of the caption).
#include "controls/CaptionMask.h"
#include "controls/KeyedCopy.h"
#include "controls/OutlinedLabel.h"
#include "controls/OutlinedTextPixels.h"
#include "controls/QtPixels.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace suporte;

namespace {

constexpr PixelColor kSkin = RgbColor(30, 90, 200);

QFont LabelFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "outlined_label_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: destroyed with the other statics it would outlive the
    // font and platform state it depends on.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// The immediate full redraw the connection controller asks for: the skin under the label, then
// the label's paint (caption rendered once, copies stamped, keyed onto the surface).
void BM_RepaintConnectLabel(benchmark::State& state) {
    EnsureApplication();
    QWidget skin;
    skin.resize(150, 50);
    QPalette palette = skin.palette();
    palette.setColor(QPalette::Window, QColorFromPixelColor(kSkin));
    skin.setPalette(palette);
    skin.setAutoFillBackground(true);
    auto* label = new OutlinedLabel(&skin);
    label->setColor(colors::Gray);
    label->setBorderColor(colors::Maroon);
    label->setBorderWidth(static_cast<std::uint8_t>(state.range(0)));
    label->setFont(LabelFont());
    label->setAutoSize(false);
    label->setAlignment(TextAlignment::Center);
    label->setGeometry(20, 15, 102, 19);
    label->setCaption(QStringLiteral("Desconectar"));
    skin.show();
    QApplication::processEvents();
    for (auto _ : state)
        label->RepaintNow();
}
BENCHMARK(BM_RepaintConnectLabel)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

// The pixel work of one paint without Qt: stamping the copies and the keyed copy to the surface.
// 255, the widest outline, is 260 100 copies of the caption.
void BM_ComposeAndKeyConnectLabel(benchmark::State& state) {
    EnsureApplication();
    const auto mask = RenderCaptionMask(QStringLiteral("Desconectar"), LabelFont(), {102, 19},
                                        CaptionTextFlags(TextAlignment::Center, false, true), 96, 96);
    const OutlineLook look{TextEffect::None, static_cast<std::uint8_t>(state.range(0)), colors::Maroon, 1,
                           colors::Green};
    PixelImage surface(102, 19, kSkin);
    for (auto _ : state) {
        const auto copies = PaintCopies(look, true, colors::WindowText);
        const PixelImage picture = PaintOutlinedText(mask, colors::Gray, copies);
        DrawBitmapKeyed(surface, 0, 0, picture, colors::Gray);
        benchmark::DoNotOptimize(surface.pixels.data());
    }
}
BENCHMARK(BM_ComposeAndKeyConnectLabel)->Arg(1)->Arg(9)->Arg(255)->Unit(benchmark::kMicrosecond);

// Rendering the caption into its glyph mask, once per paint.
void BM_RenderCaptionMask(benchmark::State& state) {
    EnsureApplication();
    const QFont font = LabelFont();
    for (auto _ : state) {
        auto mask = RenderCaptionMask(QStringLiteral("Desconectar"), font, {102, 19},
                                      CaptionTextFlags(TextAlignment::Center, false, true), 96, 96);
        benchmark::DoNotOptimize(mask.bits.data());
    }
}
BENCHMARK(BM_RenderCaptionMask)->Unit(benchmark::kMicrosecond);

} // namespace
