#include "HandlerFailure.h"

#include <QtGlobal>

namespace suporte {

namespace {
HandlerFailureReporter& Reporter() {
    static HandlerFailureReporter reporter;
    return reporter;
}
} // namespace

void SetHandlerFailureReporter(HandlerFailureReporter reporter) {
    Reporter() = std::move(reporter);
}

void ReportHandlerFailure(const std::exception& failure) {
    if (Reporter())
        Reporter()(failure);
    else
        qWarning("%s", failure.what());
}

} // namespace suporte
