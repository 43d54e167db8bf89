#pragma once

#include "controls/PictureData.h"

#include <QIcon>
#include <string_view>

namespace suporte {

// The pictures the program carries, by the names the layout gives them (":/artwork/…"). They
// are embedded already decoded, in the format they are drawn in, so nothing is decoded at start.

// Bitmaps as bitmaps, the JPEG logo as a JPEG picture; an empty picture for an unknown name.
PictureData LoadPicture(std::string_view name);
// Every size the named picture comes in; an empty icon for an unknown name.
QIcon LoadIcon(std::string_view name);

} // namespace suporte
