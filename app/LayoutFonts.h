#pragma once

#include "MainWindowLayout.h"

#include <QFont>

namespace suporte {

// The fonts the layout names are Windows fonts; Liberation Sans has Arial's metrics and stands in
// for both. Installs the substitutions once; harmless to call again.
void InstallFontSubstitutes();

// The font a layout entry asks for, under the family that stands in for the one named (after
// InstallFontSubstitutes); an entry without a family takes the window's font.
QFont FontOf(const FontEntry& entry, const QFont& windowFont);

} // namespace suporte
