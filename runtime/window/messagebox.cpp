// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/messagebox.h"

#include "runtime/window/x11.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace runtime {
namespace {

QString titleOf(const Message& message)
{
    return message.title.isEmpty() ? QCoreApplication::applicationName() : message.title;
}

QMessageBox::Icon iconOf(const Message& message)
{
    return message.style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::NoIcon;
}

// The owner's box for `message`, if it has shown it before.
QMessageBox* shownBefore(QWidget& owner, const Message& message)
{
    for (QMessageBox* box : owner.findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->text() == message.prompt && box->windowTitle() == titleOf(message) && box->icon() == iconOf(message))
            return box;
    }
    return nullptr;
}

// Qt centres a dialog over its owner, in its show event, by placing its frame. A new box's
// frame is not known yet, so its client area goes where the frame was to go; a box shown
// again knows its frame and would open that frame's border and title bar lower and to the
// right. Each showing therefore puts the client area where Qt placed the frame, before the
// box is mapped (Qt sends the show event first): where a new box opens, every time.
class PlacedAsANewBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        setGeometry(QRect(pos(), size()));
    }
};

std::unique_ptr<QMessageBox> makeBox(QWidget* owner, const Message& message)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<PlacedAsANewBox>(owner);
    box->setText(message.prompt);
    box->setWindowTitle(titleOf(message));
    box->setIcon(iconOf(message));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48, the screen reader beside Qt 6.8 on Debian 13, reads an alert by its
    // description, and of its labels only those of three or more words, which a Chinese
    // sentence is not; Orca 43, beside Qt 6.4 on Debian 12, reads the label, and would say
    // the prompt twice with a description too.
    box->setAccessibleDescription(message.prompt);
#endif
    box->setStandardButtons(QMessageBox::Ok);
    // The programs speak Chinese whatever the system's locale, so the button does too.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    return box;
}

// When the last box over a window closed, and over which window.
struct LastClosed {
    QPointer<QWidget> window;
    QElapsedTimer since;
};
LastClosed g_lastClosed;

// Before a box that follows another over the same window in one press (an error after a
// warning), on X11 with a screen reader listening: waits, taking no input, until the window
// manager has given the window the focus back and the screen reader has had a moment to
// hear that, 0.3 s from the first box's closing, a second at most. Shown at once, the
// second box was read by Orca 48 beside Qt 6.8 (Debian 13) as it opened, and again when
// the focus came to it from the window; Orca 43 beside Qt 6.4 (Debian 12) reads it once
// without the wait. The screen-reader test hears each box once on both. With no screen
// reader, nothing waits (messagebox_test on X11).
void settleAfterTheLastBox([[maybe_unused]] QWidget& window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    constexpr qint64 kSettleMs = 300;
    constexpr qint64 kAtMostMs = 1000;
    if (!x11::isPlatform() || !QAccessible::isActive() || g_lastClosed.window != &window || !g_lastClosed.since.isValid()
        || g_lastClosed.since.elapsed() >= kSettleMs)
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const qint64 elapsed = g_lastClosed.since.elapsed();
        if ((elapsed >= kSettleMs && x11::hasInputFocus(window)) || elapsed >= kAtMostMs)
            loop.quit();
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
#endif
}

} // namespace

void showMessage(QWidget* owner, const Message& message)
{
    // One box per owner and message, made when first needed, kept as the owner's child and
    // shown again each time: a box made anew for every press leaves the heap a little more
    // scattered each time (some 1.9 KiB a box, never given back), though nothing leaks.
    if (!owner) {
        makeBox(nullptr, message)->exec(); // no window to keep it: gone once dismissed
        return;
    }
    QMessageBox* box = shownBefore(*owner, message);
    if (!box)
        box = makeBox(owner, message).release(); // the owner's child from now on
    // Placed afresh over its owner each time, as a new box would be, wherever it was moved.
    box->setAttribute(Qt::WA_Moved, false);
    settleAfterTheLastBox(*owner->window());
    box->exec();
    g_lastClosed.window = owner->window();
    g_lastClosed.since.start();
}

} // namespace runtime
