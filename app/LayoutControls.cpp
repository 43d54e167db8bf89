#include "LayoutControls.h"

#include "LayoutFonts.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"

#include <QString>

namespace suporte {

void Place(QWidget& widget, const ComponentEntry& entry) {
    if (entry.placed)
        widget.setGeometry(entry.left, entry.top, entry.width, entry.height);
}

void SetUpOutlinedLabel(OutlinedLabel& label, const ComponentEntry& entry, const OutlinedLabelEntry& o,
                        const QFont& windowFont) {
    label.setObjectName(QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    label.SetAutoSize(entry.autoSize);
    Place(label, entry);
    label.setFont(FontOf(entry.font, windowFont));
    label.SetFontColor(entry.font.color);
    label.SetCaption(QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size())));
    label.SetColor(o.color);
    label.SetTransparent(o.transparent);
    label.SetAlignment(entry.alignment);
    label.setCursor(Qt::PointingHandCursor);
    label.SetBorderColor(o.borderColor);
    label.SetBorderWidth(static_cast<std::uint8_t>(o.borderWidth));
    label.SetOnMouseBorderColor(o.onMouseBorderColor);
    label.SetOnMouseBorderWidth(static_cast<std::uint8_t>(o.onMouseBorderWidth));
    label.SetTextStyle(o.textStyle);
    label.SetOnMouseTextStyle(o.onMouseTextStyle);
    label.SetShadowColor(o.shadowColor);
    label.SetShadowWidth(static_cast<std::uint8_t>(o.shadowWidth));
    label.SetOnMouseShadowColor(o.onMouseShadowColor);
    label.SetOnMouseShadowWidth(static_cast<std::uint8_t>(o.onMouseShadowWidth));
    label.SetPaintOnClick(o.paintOnClick);
    label.Loaded();
}

void SetUpPictureButton(PictureButton& button, const ComponentEntry& entry, const PictureButtonEntry& b) {
    button.setObjectName(QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    Place(button, entry);
    button.setCursor(Qt::PointingHandCursor);
    button.setFocusPolicy(b.tabStop ? Qt::TabFocus : Qt::NoFocus);
    button.SetGroupIndex(b.groupIndex);
    button.SetStyle(b.style);
    button.Dither().SetStyle(b.ditherStyle);
    button.Dither().SetColor(b.ditherColor);
    button.SetAllowAllUp(b.allowAllUp);
    button.Loaded();
}

} // namespace suporte
