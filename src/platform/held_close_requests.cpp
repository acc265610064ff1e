/*
 * Filters the raw xcb events for the close message of one window and, when a handler has waited on
 * the database, swallows it and lets CSettledCheck run the close later. The constructor fetches
 * the two atoms that the filter compares with; without an X11 connection it installs nothing.
 */
#include "platform/held_close_requests.h"

#include "platform/db_busy_wait.h"
#include "platform/settled_check.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// Waits for the server's answer. The reply is heap memory that xcb hands over, so it is freed
// here; a failed request gives 0.
unsigned Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const unsigned atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

} // namespace

CHeldCloseRequests::CHeldCloseRequests(QWidget& window) : window(window) {
    // Platforms without a window system of their own (offscreen, minimal) may still present
    // themselves as X11 ones, without a connection.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    protocolsAtom = Atom(connection, "WM_PROTOCOLS");
    deleteWindowAtom = Atom(connection, "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CHeldCloseRequests::~CHeldCloseRequests() {
    // Qt ignores this call when the constructor returned early and installed no filter.
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CHeldCloseRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !CDbBusyWait::HandlerHasWaited())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off: 0xa1 becomes
    // 0x21, which is XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->type != protocolsAtom ||
        request->data.data32[0] != deleteWindowAtom || !window.isWindow() ||
        request->window != window.winId())
        return false;
    // A request repeated before the first is answered asks nothing more.
    if (!closePending) {
        closePending = true;
        CSettledCheck::WhenSettled(&window, [this] {
            // Cleared before the close, so that a window that refuses to close can be asked again.
            closePending = false;
            window.close();
        });
    }
    return true;
}
