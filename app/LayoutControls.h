#pragma once

#include "MainWindowLayout.h"

#include <QFont>

class QWidget;

namespace suporte {

class PictureButton;
class OutlinedLabel;

// Layout values onto the skinned controls, in the order their classes declare the properties;
// shared by every window built from a layout table.
void Place(QWidget& widget, const ComponentEntry& entry);
void SetUpOutlinedLabel(OutlinedLabel& label, const ComponentEntry& entry, const OutlinedLabelEntry& looks,
                        const QFont& windowFont);
void SetUpPictureButton(PictureButton& button, const ComponentEntry& entry, const PictureButtonEntry& looks);

} // namespace suporte
