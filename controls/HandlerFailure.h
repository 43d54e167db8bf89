#pragma once

#include <exception>
#include <functional>

namespace suporte {

// A failure inside a control's own event handling must not travel through Qt's event loop,
// which does not unwind cleanly (events and state it holds on the way are lost). The control
// hands it here instead; the program shows it as its default error box does.
using HandlerFailureReporter = std::function<void(const std::exception& failure)>;

// Replaces the reporter; the default one writes a warning.
void SetHandlerFailureReporter(HandlerFailureReporter reporter);
void ReportHandlerFailure(const std::exception& failure);

} // namespace suporte
