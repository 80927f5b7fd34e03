// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// What start-up asks of a Wayland display, when Qt could not open one (or, on Qt 6.4, may
// have lost it while it started).
namespace runtime::wayland {

// Whether a compositor answers on the socket of the display `name`, as libwayland-client
// finds it: `name` itself when it is a path, or else in XDG_RUNTIME_DIR. Waits two seconds
// at most for its answer.
bool displayAnswers(const QByteArray& name);

} // namespace runtime::wayland
