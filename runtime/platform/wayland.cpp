// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/platform/wayland.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace runtime::wayland {
namespace {

// How long a compositor has to answer: a working one answers at once.
constexpr int kAnswerMilliseconds = 2000;

// Whether a compositor on `path` answers a wl_display.sync, the first request of every
// client: the socket taking the connection is not enough, as one that accepts and closes
// at once takes it too.
bool compositorAnswers(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // The display (object 1), request 0, sync, with the new callback object 2: the header
    // holds the object, then the message's size in bytes over its opcode, in the host's order.
    const std::array<std::uint32_t, 3> sync{1, 12u << 16, 2};
    bool answered = false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::send(socket, sync.data(), sizeof sync, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof sync)) {
        pollfd reply{socket, POLLIN, 0};
        char byte = 0;
        answered = ::poll(&reply, 1, kAnswerMilliseconds) == 1 && ::recv(socket, &byte, 1, MSG_PEEK) == 1;
    }
    ::close(socket);
    return answered;
}

} // namespace

bool displayAnswers(const QByteArray& name)
{
    if (name.startsWith('/'))
        return compositorAnswers(name);
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    return !folder.isEmpty() && compositorAnswers(folder + '/' + name);
}

} // namespace runtime::wayland
