// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <chrono>
#include <deque>

class QEventLoop;
class QKeyEvent;

namespace runtime {

// The keys a screen reader's registry has been asked about and not yet answered for, in
// the order they were typed. The answers come in that order too, so a key handed back
// settles the oldest key held like it and every key held before that one: those the
// screen reader kept for itself never come back.
class HeldKeys {
public:
    using Clock = std::chrono::steady_clock;

    // A key as the bridge hands it back, told by its type, code and scan code. Mends Qt 6.4
    // and 6.8 alike: QKeyEvent::modifiers() flips a modifier key's own bit, and the bridge
    // copies a key it holds from that value (QSpiApplicationAdaptor::copyKeyEvent), so that
    // the copy's modifiers() flips it back: a Ctrl press reads Ctrl on the key typed and
    // nothing on its copy, which would then never match it, and a click after Ctrl+V would
    // wait for it until the keys are given up. Modifiers are therefore left out. It acts
    // only on keys the bridge held, which it does only while a screen reader listens
    // (orderedinputapplication_test clickAfterModifierKeysIsNotHeld fails without it).
    struct Key {
        int type;
        int code;
        unsigned scanCode;

        friend bool operator==(const Key&, const Key&) = default;
    };

    // Qt waits 100 ms for each answer, then hands back every key it holds. Past this, a key
    // still counted was kept by the screen reader, or never held at all.
    static constexpr std::chrono::milliseconds settledWithin{500};

    void held(Key key, Clock::time_point when);
    void handedBack(const Key& key);
    // Whether keys may still come back at `now`. Forgets them all once they are settled.
    bool pending(Clock::time_point now);
    Clock::time_point settledBy() const { return m_lastHeld + settledWithin; }

private:
    std::deque<Key> m_keys;
    Clock::time_point m_lastHeld;
};

// The programs' application: it keeps a person's input in the order it was made while a
// screen reader listens. Mends Qt's accessibility bridge (QSpiApplicationAdaptor, the same
// in Qt 6.4 and 6.8), which then holds each key typed until the registry has answered for
// it, up to 100 ms a key, but lets mouse buttons through at once: a click on a button
// would come before the last digits typed, which would then go to whatever took the focus
// with the click. Here a mouse button waits until the keys held before it are back in
// their box. A message box opened by those keys meanwhile holds the window as it would
// have, had the keys not been held: the click is then dropped. It acts only on keys the
// bridge held: with no screen reader listening, every key reaches its widget, and nothing
// here waits (orderedinputapplication_test, and keyorder_test with a registry that answers
// late, fail without it).
class OrderedInputApplication : public QApplication {
public:
    OrderedInputApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Whether a mouse button made now would wait for keys still held.
    bool holdsKeys() { return m_heldKeys.pending(HeldKeys::Clock::now()); }

private:
    bool notifyWindowKey(QObject* window, QKeyEvent* key);
    // Whether the mouse button may go on: after the held keys, and no box opened meanwhile.
    bool waitForHeldKeys();

    HeldKeys m_heldKeys;
    const QEvent* m_windowKey = nullptr; // a key on its way from the window to its widget
    bool m_windowKeyReachedWidget = false;
    QEventLoop* m_waitingLoop = nullptr;
    unsigned m_modalBoxesShown = 0;
};

} // namespace runtime
