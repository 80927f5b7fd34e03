// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/outcomepresenter.h"

#include "runtime/window/accessibility.h"

#include <QLineEdit>

namespace runtime {

namespace {

// Replaces the whole text of `box` as one edit that Ctrl+Z takes back, so that a press of the
// wrong button does not destroy what was typed there. The history is emptied first (setText
// does that) because QLineEdit never trims it: it would otherwise grow with every result.
// What is left is the one step from the text the result replaced to the result.
// The box then shows the result from its first digit: left at its end, a result longer
// than the box would show only its last digits, and read as another number.
void writeResult(QLineEdit& box, const QString& result)
{
    box.setText(box.text());
    box.selectAll();
    box.insert(result);
    box.home(false);
}

} // namespace

OutcomePresenter::OutcomePresenter(QWidget& owner, OutcomeMessages messages, ShowMessage showMessage)
    : m_owner(owner), m_messages(std::move(messages)), m_showMessage(std::move(showMessage)),
      m_announcer(*new Announcer(owner))
{
}

void OutcomePresenter::present(const SolveOutcome& outcome, QLineEdit& target) const
{
    if (outcome.warning && m_messages.warning)
        m_showMessage(&m_owner, *m_messages.warning);
    if (outcome.text) {
        const QString result = QString::fromStdString(*outcome.text);
        writeResult(target, result);
        m_announcer.announce(result);
    } else {
        m_showMessage(&m_owner, m_messages.error);
    }
}

} // namespace runtime
