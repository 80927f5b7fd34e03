// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/commandbutton.h"

#include "runtime/widgets/focusframe.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace runtime {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const bool sunken = isDown();
    // Light and Midlight above and left, Shadow and Dark below and right; swapped when sunken.
    qDrawWinButton(&painter, rect(), colours, sunken, &colours.brush(QPalette::Button));

    // The caption moves with the face, one pixel down and right when pressed.
    const QRect face = sunken ? rect().translated(1, 1) : rect();
    style()->drawItemText(&painter, face, Qt::AlignCenter, colours, isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus())
        drawFocusFrame(painter, rect().adjusted(4, 4, -5, -5), colours.color(QPalette::ButtonText));
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // On the press, not the release: the Return that closes a message box this press opens
    // is released over the button again, and must not press it a second time.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace runtime
