// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// What a window says, as data: a description names its messages with these, and the
// message boxes and the end of a press show them.
namespace runtime {

// What a message box shows beside its prompt.
enum class MessageStyle {
    Plain, // no icon
    Stop, // the stop (critical) icon
};

struct Message {
    QString prompt;
    MessageStyle style = MessageStyle::Plain;
    QString title; // empty: the program's title (its application name)

    friend bool operator==(const Message&, const Message&) = default;
};

// What a window says about outcomes: its one error message, and the warning for the
// outcomes that carry one.
struct OutcomeMessages {
    Message error;
    std::optional<Message> warning;
};

} // namespace runtime
