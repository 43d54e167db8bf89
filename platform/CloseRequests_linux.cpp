#include "CloseRequests.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <xcb/xcb.h>

namespace suporte {

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

class CloseRequestFilter final : public QAbstractNativeEventFilter {
public:
    CloseRequestFilter(QWindow* window, std::function<void()> onClose, xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : window_(window), onClose_(std::move(onClose)), protocols_(protocols), deleteWindow_(deleteWindow) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || window_.isNull() || QGuiApplication::modalWindow() == nullptr)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->type != protocols_ || client->data.data32[0] != deleteWindow_ ||
            client->window != static_cast<xcb_window_t>(window_->winId()))
            return false;
        onClose_();
        return true;
    }

private:
    QPointer<QWindow> window_;
    std::function<void()> onClose_;
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

} // namespace

void DeliverCloseRequestsWhileModal(QWindow* window, std::function<void()> onClose) {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || window == nullptr)
        return; // not on X11: nothing to route
    xcb_connection_t* connection = x11->connection();
    // Lives as long as the application: the filter is removed with it.
    auto* filter = new CloseRequestFilter(window, std::move(onClose), InternAtom(connection, "WM_PROTOCOLS"),
                                          InternAtom(connection, "WM_DELETE_WINDOW"));
    qGuiApp->installNativeEventFilter(filter);
    QObject::connect(qGuiApp, &QObject::destroyed, [filter] { delete filter; });
}

} // namespace suporte
