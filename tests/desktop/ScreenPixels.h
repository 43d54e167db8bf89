#pragma once

// Pixel questions the desktop tests ask of screenshots, as plain functions over images.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace suporte {

namespace screen_pixels {

// How many pixels have exactly this colour.
int CountColour(const QImage& image, QRgb colour);

// The share (0 to 1) of pixels of two equally sized images whose channels differ by at most
// tolerance each; 0 when the sizes differ.
double MatchingShare(const QImage& a, const QImage& b, int tolerance);

// How many pixels of two equally sized images differ by more than tolerance in some channel;
// every pixel when the sizes differ.
qint64 DifferingPixels(const QImage& a, const QImage& b, int tolerance);

// Text drawn over background the way a plain, transparent label of the window draws its caption:
// from the top-left corner, in font and colour, wrapped at words when wordWrap.
QImage DrawLabelText(const QImage& background, const QString& text, const QFont& font, QColor colour, bool wordWrap);

} // namespace screen_pixels

} // namespace suporte
