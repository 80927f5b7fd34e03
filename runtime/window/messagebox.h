// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace runtime {

// What a message box shows beside its prompt.
enum class MessageStyle {
    Plain, // no icon
    Stop,  // the stop (critical) icon
};

struct Message {
    QString prompt;
    MessageStyle style = MessageStyle::Plain;
    QString title; // empty: the program's title (its application name)

    friend bool operator==(const Message&, const Message&) = default;
};

// Shows `message` in a modal box with one OK button over `owner`, and returns when it is
// dismissed.
void showMessage(QWidget* owner, const Message& message);

// How a window shows its messages: showMessage() in the programs, a recorder in tests.
using ShowMessage = std::function<void(QWidget* owner, const Message& message)>;

} // namespace runtime
