// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messages/outcomepresenter.h"

#include "runtime/messages/announcer.h"
#include "runtime/widgets/quantitybox.h"

#include <QScopedValueRollback>

namespace runtime {

OutcomePresenter::OutcomePresenter(QWidget& owner, OutcomeMessages messages, ShowMessage showMessage)
    : m_owner(owner), m_messages(std::move(messages)), m_showMessage(std::move(showMessage)),
      m_announcer(*new Announcer(owner))
{
}

void OutcomePresenter::present(const SolveOutcome& outcome, QuantityBox& target) const
{
    // One press at a time: a press that comes while this one's box is open is dropped, not
    // run inside it. The box holds the mouse and the keys itself, but a screen reader's
    // press action and click() from code get through; run, such a press would write a
    // result behind the box, or show its box over it, or the same box again.
    if (m_pressing)
        return;
    const QScopedValueRollback pressing(m_pressing, true);
    if (outcome.warning && m_messages.warning)
        m_showMessage(&m_owner, *m_messages.warning);
    if (outcome.text) {
        const QString result = QString::fromStdString(*outcome.text);
        // One step that Ctrl+Z takes back to what was typed, so that a press of the wrong
        // button does not destroy it.
        target.writeResult(result);
        // With the box's name, so that a person who cannot see the window knows where it went.
        m_announcer.announce(target.accessibleName() + u' ' + result);
    } else {
        m_showMessage(&m_owner, m_messages.error);
    }
}

} // namespace runtime
