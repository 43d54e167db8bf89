#include "LayoutFonts.h"

#include <QString>

namespace suporte {

void InstallFontSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
}

QFont FontOf(const FontEntry& entry, const QFont& windowFont) {
    if (entry.family.empty())
        return windowFont;
    QFont font(QString::fromUtf8(entry.family.data(), static_cast<qsizetype>(entry.family.size())));
    font.setPixelSize(entry.pixelHeight);
    font.setBold(entry.bold);
    return font;
}

} // namespace suporte
