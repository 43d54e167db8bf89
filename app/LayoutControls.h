#pragma once

#include "MainWindowLayout.h"

#include <QFont>

class QWidget;
class TdxfPictureButton;
class TQuorSoftLabel;

// Layout values onto the skinned controls, in the order their classes declare the properties;
// shared by every window built from a layout table.
void Place(QWidget& widget, const ComponentSpec& entry);
void SetUpOutlinedLabel(TQuorSoftLabel& label, const ComponentSpec& entry, const OutlinedLabelSpec& looks,
                        const QFont& windowFont);
void SetUpPictureButton(TdxfPictureButton& button, const ComponentSpec& entry, const PictureButtonSpec& looks);
