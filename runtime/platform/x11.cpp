// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/platform/x11.h"

#include "runtime/platform/localsocket.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace runtime::x11 {
namespace {

// The X11 connection, or null on any other platform.
xcb_connection_t* connection()
{
    // Null before the application object exists as well as on another platform; hasInputFocus
    // relies on that null to answer false.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool isPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool serverListens(const QByteArray& name)
{
    // Split at the last colon, with any screen number dropped: "unix:0.0" gives host "unix" and
    // number "0", hence the path /tmp/.X11-unix/X0. A name with no colon or no number is refused.
    const qsizetype colon = name.lastIndexOf(':');
    const QByteArray host = colon < 0 ? QByteArray() : name.left(colon);
    const QByteArray number = name.mid(colon + 1).split('.').value(0);
    if (colon < 0 || (!host.isEmpty() && host != "unix") || number.isEmpty())
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    return localSocketAnswers(path) || localSocketAnswers(path, true);
}

bool displayAnswers(const QByteArray& name)
{
    // What libxcb says of a refusal goes to stderr, where Qt's own attempt has said it
    // once already: this one is kept from the person.
    std::fflush(stderr);
    // A copy of stderr, so that it can be put back after the attempt. If either descriptor cannot
    // be had, the redirection is skipped and the connection is still tried.
    const int kept = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0)
        ::dup2(nowhere, STDERR_FILENO);
    xcb_connection_t* x = xcb_connect(name.constData(), nullptr);
    // xcb_connect never returns null: a failure is a connection in an error state, which must be
    // disconnected too.
    const bool connected = xcb_connection_has_error(x) == 0;
    xcb_disconnect(x);
    if (kept >= 0 && nowhere >= 0)
        ::dup2(kept, STDERR_FILENO);
    for (const int descriptor : {kept, nowhere}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    return connected;
}

bool hasInputFocus(const QWidget& window)
{
    xcb_connection_t* x = connection();
    if (!x)
        return false;
    // Waits for the server's answer. The reply is null on an error, and otherwise belongs to the
    // caller, who frees it.
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    const bool focused = reply && reply->focus == window.winId();
    std::free(reply);
    return focused;
}

WId destroyedWindow(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return 0;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client with SendEvent; masked off, such an event
    // counts the same.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return 0;
    return static_cast<const xcb_destroy_notify_event_t*>(message)->window;
}

} // namespace runtime::x11

namespace runtime {

bool localSocketAnswers(const QByteArray& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a NUL
    // The strict bound leaves at least one zero byte after the name, as a terminator.
    if (offset + static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Only the bytes in use are counted, since in an abstract name trailing zeros would be part of
    // the name and match another socket.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + static_cast<std::size_t>(path.size()));
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return connected;
}

} // namespace runtime
