// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messages/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace runtime {

Announcer::Announcer(QWidget& window) : QWidget(&window)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString& text)
{
    setAccessibleName(text); // what it says, also to a test
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 has announcements of its own (QAccessibleAnnouncementEvent, which Qt 6.4
    // lacks), which a screen reader speaks as they come, wherever the focus is.
    QAccessibleAnnouncementEvent announcement(parentWidget(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    // A notification that appears is spoken even away from the focus, and again each time.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

QAccessibleInterface* announcerInterface(Announcer& announcer)
{
    return new QAccessibleWidget(&announcer, QAccessible::Notification);
}

} // namespace runtime
