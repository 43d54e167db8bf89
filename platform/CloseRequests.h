#pragma once

#include <functional>

class QWindow;

namespace suporte {

// Another program asks a window of ours to close (the hand-over to a later instance does). Qt
// drops such a request while a message box of ours is open, as the box blocks the window; here it
// reaches onClose all the same, so the program still ends as the request asks.
void DeliverCloseRequestsWhileModal(QWindow* window, std::function<void()> onClose);

} // namespace suporte
