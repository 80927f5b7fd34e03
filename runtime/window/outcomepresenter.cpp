// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/outcomepresenter.h"

#include "runtime/window/accessibility.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <optional>

namespace runtime {

namespace {

// What a box held before the results written into it in a row: a child of the box, which
// counts as holding its last result as long as its text is that result.
class TextBeforeResults : public QObject {
    Q_OBJECT // found among the box's children by its type

public:
    explicit TextBeforeResults(QLineEdit& box) : QObject(&box) {}

    static TextBeforeResults& of(QLineEdit& box)
    {
        auto* found = box.findChild<TextBeforeResults*>(QString(), Qt::FindDirectChildrenOnly);
        return found ? *found : *new TextBeforeResults(box);
    }

    // The text that Ctrl+Z is to give back once `result` is written: the one before the
    // first of the results in a row, so that pressing a button twice does not lose what
    // was typed to the first result.
    const QString& beforeWriting(const QString& text, const QString& result)
    {
        if (!m_result || text != *m_result)
            m_typed = text;
        m_result = result;
        return m_typed;
    }

private:
    QString m_typed;
    std::optional<QString> m_result;
};

// Replaces the whole text of `box` as one edit that Ctrl+Z takes back to the text the box
// held before its results, so that a press of the wrong button does not destroy what was
// typed there. The history is emptied first (setText does that) because QLineEdit never
// trims it: it would otherwise grow with every result. What is left is the one step from
// that text to the result.
// The box then shows the result from its first digit: left at its end, a result longer
// than the box would show only its last digits, and read as another number.
void writeResult(QLineEdit& box, const QString& result)
{
    box.setText(TextBeforeResults::of(box).beforeWriting(box.text(), result));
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
        writeResult(target, result);
        // With the box's name, so that a person who cannot see the window knows where it went.
        m_announcer.announce(target.accessibleName() + u' ' + result);
    } else {
        m_showMessage(&m_owner, m_messages.error);
    }
}

} // namespace runtime

#include "outcomepresenter.moc"
