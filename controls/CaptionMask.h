#pragma once

#include "LabelAlignment.h"
#include "OutlinedTextPixels.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace suporte {

// Where the outlined label's caption meets Qt's text engine.

// The text flags of every copy of the caption: the horizontal alignment, always from the top,
// tabs expanded, wrapped at word boundaries when asked, and with the accelerator marks read
// ("&x" underlines x, "&&" is a literal "&") unless turned off.
int CaptionTextFlags(TextAlignment alignment, bool wordWrap, bool showAccelChar);

// Renders the caption once, laid out in the rectangle (0, 0, size) with flags and clipped to it,
// into a mask of the pixels its glyphs set. The font is used without anti-aliasing, so a pixel is
// either text or not. dpi is that of the surface the label sits on, so point sizes come out as
// they do in the label's own font metrics.
GlyphMask RenderCaptionMask(const QString& caption, const QFont& font, QSize size, int flags, int dpiX, int dpiY);

} // namespace suporte
