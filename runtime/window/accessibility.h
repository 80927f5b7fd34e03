// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// What a screen reader is told about the forms, beyond what Qt tells it by itself.
namespace runtime {

// Installs, once per process, the accessible interfaces of the forms: a form's window is
// a window (not a filler), a picture box is an image, a quantity box is the editable text
// of quantityboxaccessible.h, and an Announcer is a notification. Qt keeps the interface it
// first makes for a widget, so this must run before any of a form's widgets is made.
void installAccessibleInterfaces();

// Exposes `window` to a screen reader with the role of a top-level window.
void exposeAsWindow(QWidget& window);

// A hidden child of a window through which a screen reader hears a text at once, wherever
// the focus is: results are written into a box that does not have the focus, and a screen
// reader speaks changes only of the object that has it. With Qt 6.8 on, the text goes as
// one of Qt's announcements; before, as a notification that appears. Nothing changes for a
// person who uses no screen reader: it takes no focus and is never seen.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget& window);

    void announce(const QString& text);
};

} // namespace runtime
