// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"
#include "runtime/messages/message.h"
#include "runtime/messages/messagebox.h"

class QWidget;

namespace runtime {

class Announcer;
class QuantityBox;

// Ends a button press: the warning first when the outcome carries one, then the result
// into the button's own box, shown from its start and announced to a screen reader, or the
// error message with every box left as it was.
class OutcomePresenter {
public:
    OutcomePresenter(QWidget& owner, OutcomeMessages messages, ShowMessage showMessage);

    void present(const SolveOutcome& outcome, QuantityBox& target) const;

private:
    QWidget& m_owner;
    OutcomeMessages m_messages;
    ShowMessage m_showMessage;
    Announcer& m_announcer; // a child of the owner
    mutable bool m_pressing = false; // while a press is presented, its boxes included
};

} // namespace runtime
