// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;

namespace runtime {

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

// What a screen reader is told an announcer is: a notification.
QAccessibleInterface* announcerInterface(Announcer& announcer);

} // namespace runtime
