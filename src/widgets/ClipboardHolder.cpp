// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClipboardHolder.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <poll.h>
#include <xcb/xcb.h>
// Xlib only for the name of Qt's display; after Qt's headers, as its macros clash with them.
#include <X11/Xlib.h>

namespace {

// The display Qt is connected to: Qt's own name for it, $DISPLAY where Qt has no Xlib display.
QByteArray displayName() {
#if QT_CONFIG(xcb)
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (Display* display = x11->display()) {
            return QByteArray(DisplayString(display));
        }
    }
#endif
    return qgetenv("DISPLAY");
}

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_screen_t* screenOf(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; it.rem > 0; --number, xcb_screen_next(&it)) {
        if (number == 0) {
            return it.data;
        }
    }
    return nullptr;
}

// Waits for the holder's answer to a conversion asked for `window`; false when none came by
// `deadline`. A broken connection tells nothing about the holder and counts as an answer.
bool answerArrives(xcb_connection_t* connection, xcb_window_t window,
                   std::chrono::steady_clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool answer =
                (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == window;
            std::free(event);
            if (answer) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, int(left.count()) + 1) < 0 && errno != EINTR) {
            return true;
        }
    }
}

}  // namespace

bool clipboardHolderAnswers(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QGuiApplication::clipboard()->ownsClipboard()) {
        return true;
    }
    int screenNumber = 0;
    const QByteArray name = displayName();
    const Connection connection(
        xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c) != 0) {
        return true;
    }
    xcb_screen_t* screen = screenOf(c, screenNumber);
    if (screen == nullptr) {
        return true;
    }
    const xcb_intern_atom_cookie_t clipboardCookie = askAtom(c, "CLIPBOARD");
    const xcb_intern_atom_cookie_t targetsCookie = askAtom(c, "TARGETS");
    const xcb_intern_atom_cookie_t propertyCookie = askAtom(c, "ZOFOGRAF_CLIPBOARD_TARGETS");
    const xcb_atom_t clipboard = atomOf(c, clipboardCookie);
    const xcb_atom_t targets = atomOf(c, targetsCookie);
    const xcb_atom_t property = atomOf(c, propertyCookie);
    if (clipboard == XCB_ATOM_NONE || targets == XCB_ATOM_NONE || property == XCB_ATOM_NONE) {
        return true;
    }
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_NONE) {
        return true;
    }
    // The answer goes to a window of this connection that is never shown; it goes with the
    // connection, and so does whatever a late answer writes into its property.
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(c, window, clipboard, targets, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    return answerArrives(c, window, deadline);
}
