// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/texthistory.h"

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

// How many characters an edit from `before` to `after` took out and put in, at most.
struct Edit {
    qsizetype removed;
    qsizetype inserted;
};

Edit editBetween(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    return {before.size() - prefix - suffix, after.size() - prefix - suffix};
}

} // namespace

std::size_t TextHistory::recordEdit(const QString& text, int cursor)
{
    const auto [removed, inserted] = editBetween(m_current, text);
    const Change change = inserted == 1 && removed == 0 ? Change::Typed
        : inserted == 0 && removed == 1                 ? Change::Deleted
        : inserted == 1                                 ? Change::TypedOverSelection
                                                        : Change::Whole;
    return record(text, change, change == Change::Deleted ? cursor : cursor - 1);
}

std::size_t TextHistory::record(const QString& text, Change change, int at)
{
    if (text == m_current)
        return 0;
    const auto [removed, inserted] = editBetween(m_current, text);
    bool goesOn = false;
    switch (change) {
    case Change::Typed:
        goesOn = m_run == Run::Typing && at == m_runEnd;
        m_run = Run::Typing;
        m_runEnd = at + 1;
        break;
    case Change::TypedOverSelection:
        m_run = Run::Typing;
        m_runEnd = at + 1;
        break;
    case Change::Deleted:
        // Backspace takes the character before the place, Delete the one after it.
        goesOn = m_run == Run::Deleting && (at == m_runEnd - 1 || at == m_runEnd);
        m_run = Run::Deleting;
        m_runEnd = at;
        break;
    case Change::Result:
        goesOn = m_run == Run::Results;
        m_run = Run::Results;
        break;
    case Change::Whole: m_run = Run::Nothing; break;
    }
    if (!goesOn)
        push(m_undo, m_current);
    m_redo.clear();
    m_current = text;
    return static_cast<std::size_t>(removed + inserted);
}

std::optional<QString> TextHistory::undo()
{
    return step(m_undo, m_redo);
}

std::optional<QString> TextHistory::redo()
{
    return step(m_redo, m_undo);
}

std::optional<QString> TextHistory::step(std::deque<QString>& from, std::deque<QString>& to)
{
    if (from.empty())
        return std::nullopt;
    // Taken before the text it replaces is pushed, so that a full history keeps its steps.
    QString replaced = std::exchange(m_current, std::move(from.back()));
    from.pop_back();
    push(to, std::move(replaced));
    m_run = Run::Nothing;
    return m_current;
}

void TextHistory::push(std::deque<QString>& steps, QString text)
{
    steps.push_back(std::move(text));
    trim();
}

void TextHistory::trim()
{
    while (m_undo.size() + m_redo.size() > kMaxSteps)
        (m_undo.size() > 1 ? m_undo : m_redo).pop_front();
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

} // namespace runtime
