// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QWidget>

// What the window layer asks of X11, in plain terms: the one place that speaks it.
namespace runtime::x11 {

// Whether the programs run on an X server (Qt's xcb platform).
bool isPlatform();

// Whether an X server takes connections on the local socket of the display `name` (":0",
// "unix:0.0"), in the file system or in the abstract namespace, as libxcb tries them. A
// display on another host is not looked for.
bool serverListens(const QByteArray& name);

// Whether the X server of the display `name` accepts a connection from this program: a
// connection is made, and closed at once.
bool displayAnswers(const QByteArray& name);

// Whether the X server has given `window` the input focus; false off X11.
bool hasInputFocus(const QWidget& window);

// The window that a native event of Qt's (`eventType`, `message`, as a native event filter
// gets them) says was destroyed; 0 for any other event.
WId destroyedWindow(const QByteArray& eventType, const void* message);

} // namespace runtime::x11
