#include "WindowManagerMove.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace suporte {

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&free)>;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
                              nullptr),
        &free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Whether the running window manager lists the atom among the hints it supports.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t hint) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, root, InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
            nullptr),
        &free);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, hint) != atoms + count;
}

constexpr uint32_t kMoveResizeMove = 8; // _NET_WM_MOVERESIZE_MOVE
constexpr uint32_t kSourceApplication = 1;

} // namespace

bool StartWindowManagerMove(QWindow* window, QPoint grip) {
    // Only Qt's X11 platform hands out a connection of its own; the offscreen one may answer the
    // same interface without any.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || window == nullptr || !window->handle())
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &free);
    if (!geometry)
        return false;
    const xcb_window_t root = geometry->root;
    const xcb_atom_t moveResize = InternAtom(connection, "_NET_WM_MOVERESIZE");
    if (moveResize == XCB_ATOM_NONE || !Supported(connection, root, moveResize))
        return false;
    // Where the grip lies on the screen as the X server counts, not as Qt's scaled coordinates do.
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &free);
    if (!origin)
        return false;
    const qreal scale = window->devicePixelRatio();

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = moveResize;
    message.data.data32[0] = static_cast<uint32_t>(origin->dst_x + std::lround(grip.x() * scale));
    message.data.data32[1] = static_cast<uint32_t>(origin->dst_y + std::lround(grip.y() * scale));
    message.data.data32[2] = kMoveResizeMove;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = kSourceApplication;
    // The pointer is ours while the button is held; the window manager needs it for the move.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

} // namespace suporte
