// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/application/orderedinputapplication.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace runtime {
namespace {

HeldKeys::Key keyOf(const QKeyEvent& event)
{
    return {event.type(), event.key(), event.nativeScanCode()};
}

bool isKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

bool isMouseButton(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
}

} // namespace

void HeldKeys::held(Key key, Clock::time_point when)
{
    m_keys.push_back(std::move(key));
    m_lastHeld = when;
}

void HeldKeys::handedBack(const Key& key)
{
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    if (found != m_keys.end())
        m_keys.erase(m_keys.begin(), found + 1);
}

bool HeldKeys::pending(Clock::time_point now)
{
    if (now >= settledBy())
        m_keys.clear();
    return !m_keys.empty();
}

OrderedInputApplication::OrderedInputApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrderedInputApplication::notify(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (isKey(type) && event == m_windowKey && receiver->isWidgetType())
        m_windowKeyReachedWidget = true;
    if (type == QEvent::Show && receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isModal())
        ++m_modalBoxesShown;
    if (receiver->isWindowType()) {
        if (isKey(type))
            return notifyWindowKey(receiver, static_cast<QKeyEvent*>(event));
        if (isMouseButton(type) && event->spontaneous() && !waitForHeldKeys())
            return true;
    }
    return QApplication::notify(receiver, event);
}

// A key comes from the window system to its window, which hands it to the focused widget.
// One that does not get there was held by the accessibility bridge, which hands it back
// later as a key of its own making, no longer spontaneous.
bool OrderedInputApplication::notifyWindowKey(QObject* window, QKeyEvent* key)
{
    if (!key->spontaneous()) {
        const bool handled = QApplication::notify(window, key);
        m_heldKeys.handedBack(keyOf(*key));
        if (m_waitingLoop && !m_heldKeys.pending(HeldKeys::Clock::now()))
            m_waitingLoop->quit();
        return handled;
    }
    // A key may open a message box, whose loop delivers keys of its own before this returns.
    const QEvent* outerKey = m_windowKey;
    const bool outerReached = m_windowKeyReachedWidget;
    m_windowKey = key;
    m_windowKeyReachedWidget = false;
    const bool handled = QApplication::notify(window, key);
    // (A key that a modal box keeps from its window never gets here: Qt drops it first.)
    if (!m_windowKeyReachedWidget)
        m_heldKeys.held(keyOf(*key), HeldKeys::Clock::now());
    m_windowKey = outerKey;
    m_windowKeyReachedWidget = outerReached;
    return handled;
}

bool OrderedInputApplication::waitForHeldKeys()
{
    const auto now = HeldKeys::Clock::now();
    if (m_waitingLoop || !m_heldKeys.pending(now))
        return true;
    // Input that came after this button waits too, in the window system's queue.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(std::chrono::ceil<std::chrono::milliseconds>(m_heldKeys.settledBy() - now));
    const unsigned boxesBefore = m_modalBoxesShown;
    m_waitingLoop = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_waitingLoop = nullptr;
    return m_modalBoxesShown == boxesBefore;
}

} // namespace runtime
