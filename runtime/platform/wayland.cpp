// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/platform/wayland.h"

#include "runtime/platform/localsocket.h"

namespace runtime::wayland {

bool displayAnswers(const QByteArray& name)
{
    if (name.startsWith('/'))
        return localSocketAnswers(name);
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    return !folder.isEmpty() && localSocketAnswers(folder + '/' + name);
}

} // namespace runtime::wayland
