// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/messages/message.h"

#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <vector>

class QDialog;
class QMessageBox;
class QWidget;

class QAccessibleInterface;

namespace runtime {

// How a window shows its messages, each returning once it is dismissed: messageBoxes() in
// the programs, a recorder in tests.
using ShowMessage = std::function<void(QWidget* owner, const Message& message)>;

// The message boxes of one window. Each message's box is made when the message is first
// shown, kept as a child of its owner and shown again each time: a box made anew for every
// press leaves the heap a little more scattered each time (some 1.9 KiB a box, never given
// back), though nothing leaks. A box gone meanwhile (its window destroyed by another
// client) is made anew.
class MessageBoxes {
public:
    // Shows `message` in a modal box with one OK button over `owner`, and returns when it is
    // dismissed.
    void show(QWidget& owner, const Message& message);

private:
    struct Kept {
        Message message;
        QPointer<QMessageBox> box;
    };

    QMessageBox& boxFor(QWidget& owner, const Message& message);
    void settleAfterTheLastBox(QWidget& window) const;

    std::vector<Kept> m_kept;
    QElapsedTimer m_lastClosed; // since the last of these boxes closed
};

// A window's own MessageBoxes, as its way of showing messages.
ShowMessage messageBoxes();

// Dismisses a box whose native window another client destroyed, as OK would: Qt would
// wait for it for good, and its window would take no input. It lets go of its window at
// once, before anything deferred runs: the window manager's focus for the window may come
// in the same batch of events, and Qt on X11 hands the focus of a window that a modal box
// holds to that box, here gone, which left the window inactive (Qt 6.8: a screen reader
// never heard it come back; messagebox_test aDestroyedBoxIsDismissedAtOnce). Then the box
// goes, as its native window has, and the next press that needs it makes it anew (x11_test
// check_box_destroyed: no box opens again without it).
void dismissDestroyedBox(QDialog& box);

// The face of a message box's label for a screen reader: not read, as the box's
// description carries its text. Mends Orca 48 (Debian 13), which reads an alert's labels
// only if they have three words or more, which a Chinese sentence, without blanks, has
// not, and Orca 43 (Debian 12), which reads the label and the description both. It acts
// only where a screen reader asks (Qt makes a face only while accessibility is active),
// and only on the label, found by the name Qt gives it, the one place that matches a name
// private to Qt: screenreader_test.py hears the text once on each release, and twice on
// Debian 12 with the label read. Asked for as the label is made, when it has its name and
// no parent yet. Null for any other object.
QAccessibleInterface* messageBoxLabelInterface(QObject* object);

} // namespace runtime
