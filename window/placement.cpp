#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <thread>

// Asking the window manager for the frame beforehand needs Qt's xcb
// platform and libxcb; without either, the correction at the first expose
// centres the window alone.
#if defined(MIREVANTA_HAVE_XCB) && QT_CONFIG(xcb)
#define MIREVANTA_FRAME_REQUEST 1
#include <xcb/xcb.h>
#endif

namespace {

QPoint centred_corner(QSize frame, const QScreen& screen) {
    QRect place(QPoint(), frame);
    place.moveCenter(screen.availableGeometry().center());
    return place.topLeft();
}

#ifdef MIREVANTA_FRAME_REQUEST
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// A window manager that takes the request answers within a round trip or
// two (about 1 ms under openbox); 200 ms leaves room for a loaded machine or
// a remote display, and is still a short wait before the window appears
// when a window manager lists the request but never answers it.
constexpr std::chrono::milliseconds answer_time{200};

// The window's frame extents, once the window manager has set them. Read
// by round trips on Qt's own connection: their replies come back to this
// caller, while the property's change event goes to Qt's event reader as
// any other of its events.
Reply<xcb_get_property_reply_t> wait_for_extents(xcb_connection_t* connection, xcb_window_t window,
                                                 xcb_atom_t extents) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + answer_time;
    for (;;) {
        Reply<xcb_get_property_reply_t> answer{xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr)};
        if (!answer || (answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16))
            return answer;
        if (steady_clock::now() >= deadline) return nullptr;
        // A round trip costs far less; this keeps the wait from flooding
        // the server while the window manager works.
        std::this_thread::sleep_for(100us);
    }
}

// The frame an EWMH window manager will give `window` (left, top, right,
// bottom, in X pixels), asked for before the window is mapped; nothing when
// the window manager does not take the request or does not answer in time.
std::optional<QMargins> requested_frame_extents(xcb_connection_t* connection, xcb_window_t window) {
    const char* names[] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
    xcb_atom_t atoms[3];
    for (int i = 0; i < 3; ++i) {
        const Reply<xcb_intern_atom_reply_t> atom{
            xcb_intern_atom_reply(connection, cookies[i], nullptr)};
        if (!atom) return std::nullopt;
        atoms[i] = atom->atom;
    }
    const auto [supported, request, extents] = atoms;

    const Reply<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr)};
    if (!geometry) return std::nullopt;
    const xcb_window_t root = geometry->root;

    // Without a window manager, or with one that does not list the request,
    // nothing would answer: no wait.
    const Reply<xcb_get_property_reply_t> list{xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024),
        nullptr)};
    if (!list || list->format != 32) return std::nullopt;
    const std::span listed(static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get())),
                           xcb_get_property_value_length(list.get()) / sizeof(xcb_atom_t));
    if (std::ranges::find(listed, request) == listed.end()) return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    const Reply<xcb_get_property_reply_t> answer = wait_for_extents(connection, window, extents);
    if (!answer) return std::nullopt;
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
    return QMargins(sides[0], sides[2], sides[1], sides[3]);
}

// On X11, the frame `window` will have, in the window's own pixels: it
// creates the native window for the window manager to look at.
std::optional<QMargins> frame_extents(QWidget& window) {
    // Only xcb's windows are X windows: the offscreen platform offers the
    // X11 interface too, with no connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* qt_connection = x11 ? x11->connection() : nullptr;
    if (!qt_connection) return std::nullopt;
    // Creates the native window; its requests go before ours on the same
    // connection, so the window manager sees its hints when it is asked.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::optional<QMargins> extents = requested_frame_extents(qt_connection, id);
    if (!extents) return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(qRound(extents->left() / ratio), qRound(extents->top() / ratio),
                    qRound(extents->right() / ratio), qRound(extents->bottom() / ratio));
}
#else
std::optional<QMargins> frame_extents(QWidget&) { return std::nullopt; }
#endif

// Where the window manager gave no frame size beforehand, the frame exists
// only once it has reparented the mapped window. The first expose comes
// after that and before the first paint, so the window is moved there,
// while nothing of it has been drawn; when the frame stands centred
// already, or without a window manager (the frame is the window itself),
// nothing moves.
class CentreOnceFramed : public QObject {
public:
    explicit CentreOnceFramed(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            if (const QScreen* screen = window_.screen()) {
                const QRect frame = window_.frameGeometry();
                const QPoint corner = centred_corner(frame.size(), *screen);
                if (corner != frame.topLeft()) window_.move(corner);
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void show_centred(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        // Before it is shown the frame is taken to be the window itself; the
        // window manager places that frame's corner here.
        window.move(centred_corner(window.size(), *screen));
        if (const std::optional<QMargins> extents = frame_extents(window)) {
            // The window exists now, so a move places its client area, and
            // the window manager frames it where it stands.
            window.move(centred_corner(window.size().grownBy(*extents), *screen) +
                        QPoint(extents->left(), extents->top()));
        }
    }
    window.show();
    if (QWindow* handle = window.windowHandle()) handle->installEventFilter(new CentreOnceFramed(window));
}
