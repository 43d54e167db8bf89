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
    // Named by the family that stands in for it: asked for a family the machine lacks, Qt first
    // has fontconfig look for it and list fallbacks, and only then tries the substitutes.
    QFont font(QFont::substitute(QString::fromUtf8(entry.family.data(), static_cast<qsizetype>(entry.family.size()))));
    font.setPixelSize(entry.pixelHeight);
    font.setBold(entry.bold);
    return font;
}

} // namespace suporte
