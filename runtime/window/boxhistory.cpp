// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/boxhistory.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace runtime {
namespace {

// What the steps may hold in all, in characters (two bytes each), and what Qt's own history
// may hold before it is emptied: enough for any text typed or pasted by hand, far below
// what megabyte pastes would pile up.
constexpr std::size_t kStepCharacters = 4u << 20;
constexpr std::size_t kQtHistoryCharacters = 4096;

// How many characters longer `after` is than `before`.
long long grownBy(const QString& before, const QString& after)
{
    return static_cast<long long>(after.size()) - static_cast<long long>(before.size());
}

} // namespace

BoxHistory::BoxHistory(QLineEdit& box) : QObject(&box), m_box(box), m_current(box.text())
{
    connect(&box, &QLineEdit::textEdited, this, &BoxHistory::edited);
    box.installEventFilter(this);
}

BoxHistory& BoxHistory::of(QLineEdit& box)
{
    auto* history = box.findChild<BoxHistory*>(QString(), Qt::FindDirectChildrenOnly);
    return history ? *history : *new BoxHistory(box);
}

void BoxHistory::edited(const QString& text)
{
    // A run of characters typed one by one is one step, and so is a run of them deleted.
    const long long grown = grownBy(m_current, text);
    const Last now = grown == 1 ? Last::Typing : grown == -1 ? Last::Deleting : Last::Nothing;
    if (now == Last::Nothing || now != m_last)
        push(m_undo, m_current);
    m_redo.clear();
    m_sinceQtCleared += static_cast<std::size_t>(std::max(text.size(), m_current.size()));
    m_current = text;
    m_last = now;
    if (m_sinceQtCleared > kQtHistoryCharacters)
        show(text, m_box.cursorPosition()); // empties Qt's own history, the cursor left where it was
}

void BoxHistory::writeResult(const QString& result)
{
    // Results in a row are one step, from the text before the first of them, as long as
    // the box still shows the last.
    if (!(m_last == Last::Result && m_box.text() == m_current))
        push(m_undo, m_box.text());
    m_redo.clear();
    m_current = result;
    m_last = Last::Result;
    // Shown from its first digit: left at its end, a result longer than the box would show
    // only its last digits, and read as another number.
    show(result, 0);
}

void BoxHistory::undo()
{
    step(m_undo, m_redo);
}

void BoxHistory::redo()
{
    step(m_redo, m_undo);
}

void BoxHistory::step(std::deque<QString>& from, std::deque<QString>& to)
{
    if (from.empty())
        return;
    push(to, m_current);
    m_current = std::move(from.back());
    from.pop_back();
    m_last = Last::Nothing;
    show(m_current, static_cast<int>(m_current.size()));
}

void BoxHistory::show(const QString& text, int cursor)
{
    // setText empties QLineEdit's own history, which this one stands in for; and, being no
    // edit of the person's, it is no step either (it emits no textEdited).
    m_box.setText(text);
    m_box.setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    m_sinceQtCleared = 0;
}

void BoxHistory::push(std::deque<QString>& steps, QString text)
{
    steps.push_back(std::move(text));
    trim();
}

void BoxHistory::trim()
{
    std::size_t held = 0;
    for (const QString& step : m_undo)
        held += static_cast<std::size_t>(step.size());
    for (const QString& step : m_redo)
        held += static_cast<std::size_t>(step.size());
    // The oldest steps go first; the latest undo step stays, whatever its size.
    while (held > kStepCharacters && (m_undo.size() > 1 || !m_redo.empty())) {
        std::deque<QString>& from = m_undo.size() > 1 ? m_undo : m_redo;
        held -= static_cast<std::size_t>(from.front().size());
        from.pop_front();
    }
}

bool BoxHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_box)
        return false;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool isUndo = key->matches(QKeySequence::Undo);
        const bool isRedo = key->matches(QKeySequence::Redo);
        if (!isUndo && !isRedo)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the box's own key, not a window shortcut
            return true;
        }
        if (isUndo)
            undo();
        else
            redo();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const std::unique_ptr<QMenu> menu(m_box.createStandardContextMenu());
        // Qt's own undo and redo entries, known by their shortcuts, follow this history instead.
        const QString undoKeys = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
        const QString redoKeys = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            const QString keys = action->text().section(u'\t', 1);
            const bool isUndo = keys == undoKeys;
            if (!isUndo && keys != redoKeys)
                continue;
            QObject::disconnect(action, &QAction::triggered, &m_box, nullptr);
            action->setEnabled(isUndo ? canUndo() : canRedo());
            connect(action, &QAction::triggered, this, isUndo ? &BoxHistory::undo : &BoxHistory::redo);
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

} // namespace runtime
