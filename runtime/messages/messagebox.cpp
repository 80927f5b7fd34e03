// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messages/messagebox.h"

#include "runtime/platform/x11.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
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

// Mends Qt's xcb platform (6.4 and 6.8): Qt centres a dialog over its owner, in its show
// event, by placing its frame. A new box's frame is not known yet, so its client area goes
// where the frame was to go; a box shown again knows its frame and would open that frame's
// border and title bar lower and to the right. Each showing therefore puts the client area
// where Qt placed the frame, before the box is mapped (Qt sends the show event first):
// where a new box opens, every time. Only on X11, where a program places its windows
// (x11_test check_box_placement: 20 px lower each time under openbox without it).
class PlacedAsANewBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (x11::isPlatform())
            setGeometry(QRect(pos(), size()));
    }
};

// A box for `message`, a child of `owner`.
QMessageBox* makeBox(QWidget& owner, const Message& message)
{
    auto* box = new PlacedAsANewBox(&owner);
    box->setText(message.prompt);
    box->setWindowTitle(titleOf(message));
    box->setIcon(iconOf(message));
    // What a screen reader reads of the box, its label kept from it (messageBoxLabelInterface).
    box->setAccessibleDescription(message.prompt);
    box->setStandardButtons(QMessageBox::Ok);
    // The programs speak Chinese whatever the system's locale, so the button does too.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    return box;
}

} // namespace

// Mends Orca 48 (Debian 13), which reads a box that opens over a window still without the
// focus as it opens, and again when the focus comes to it from the window. Before a box
// that follows another over the same window in one press (an error after a warning), it
// waits, taking no input, until the window manager has given the window the focus back and
// the screen reader has had a moment to hear that: 0.3 s from the first box's closing, a
// second at most. Orca 43 (Debian 12) reads the box once either way, and the program
// cannot tell one Orca from the other, so both wait. Only on X11 with a screen reader
// listening: otherwise nothing waits (messagebox_test; screenreader_test hears the second
// box twice on Debian 13 without it).
void MessageBoxes::settleAfterTheLastBox(QWidget& window) const
{
    constexpr qint64 kSettleMs = 300;
    constexpr qint64 kAtMostMs = 1000;
    if (!x11::isPlatform() || !QAccessible::isActive() || !m_lastClosed.isValid()
        || m_lastClosed.elapsed() >= kSettleMs)
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const qint64 elapsed = m_lastClosed.elapsed();
        if ((elapsed >= kSettleMs && x11::hasInputFocus(window)) || elapsed >= kAtMostMs)
            loop.quit();
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QMessageBox& MessageBoxes::boxFor(QWidget& owner, const Message& message)
{
    auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.message == message; });
    if (kept == m_kept.end())
        kept = m_kept.insert(m_kept.end(), {message, nullptr});
    if (!kept->box)
        kept->box = makeBox(owner, message);
    return *kept->box;
}

void MessageBoxes::show(QWidget& owner, const Message& message)
{
    QMessageBox& box = boxFor(owner, message);
    // Placed afresh over its owner each time, as a new box would be, wherever it was moved:
    // Qt centres only a dialog that was never moved, and the geometry set as it is shown
    // counts as a move (check_box_placement: 20 px higher each time without this).
    box.setAttribute(Qt::WA_Moved, false);
    settleAfterTheLastBox(*owner.window());
    box.exec();
    m_lastClosed.start();
}

void dismissDestroyedBox(QDialog& box)
{
    box.reject();
    box.deleteLater();
}

ShowMessage messageBoxes()
{
    return [boxes = std::make_shared<MessageBoxes>()](
               QWidget* owner, const Message& message) { boxes->show(*owner, message); };
}

namespace {

// A label a screen reader is not to read: present, but never showing.
class UnreadLabel : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

} // namespace

QAccessibleInterface* messageBoxLabelInterface(QObject* object)
{
    if (!object || !object->isWidgetType() || object->objectName() != QLatin1String("qt_msgbox_label"))
        return nullptr;
    return new UnreadLabel(static_cast<QWidget*>(object), QAccessible::StaticText);
}

} // namespace runtime
