#pragma once

#include <QPoint>

class QWindow;

namespace suporte {

// Hands the move of a top-level window over to the window manager, as a drag on its title bar
// would: from now until the left button comes up the window manager moves the window so that the
// point `grip` of it (in the window's own coordinates) stays under the pointer; if the pointer is
// elsewhere already, the window catches up at the pointer's next motion. To be called while the
// left button is held. False, and nothing done, where no window manager offers such moves.
bool StartWindowManagerMove(QWindow* window, QPoint grip);

} // namespace suporte
