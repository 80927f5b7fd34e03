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
    // Clamped first: a place from outside the text must not overflow on the way.
    const int place = static_cast<int>(std::clamp<qsizetype>(cursor, 0, text.size()));
    return record(text, change, change == Change::Deleted ? place : std::max(place - 1, 0));
}

std::size_t TextHistory::record(const QString& text, Change change, int at)
{
    if (text == m_current)
        return 0;
    const auto [removed, inserted] = editBetween(m_current, text);
    // A place in the text, whatever was given, before any arithmetic on it.
    at = static_cast<int>(std::clamp<qsizetype>(at, 0, text.size()));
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
    // The way forward ends first, so that the bound is taken of the steps that stay.
    m_redo.clear();
    if (!goesOn)
        push(m_undo, m_current);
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
    trim(steps);
}

void TextHistory::trim(const std::deque<QString>& pushed)
{
    // The oldest steps go first: the undo steps but the latest, then the steps furthest
    // forward. The latest undo step stays, whatever its size, and so does the step just
    // undone, so that Ctrl+Y always gives back what Ctrl+Z took.
    const auto oldest = [&]() -> std::deque<QString>* {
        if (m_undo.size() > 1)
            return &m_undo;
        const std::size_t kept = &pushed == &m_redo ? 1 : 0;
        return m_redo.size() > kept ? &m_redo : nullptr;
    };
    while (m_undo.size() + m_redo.size() > kMaxSteps) {
        std::deque<QString>* from = oldest();
        if (!from)
            break;
        from->pop_front();
    }
    std::size_t held = 0;
    for (const QString& step : m_undo)
        held += static_cast<std::size_t>(step.size());
    for (const QString& step : m_redo)
        held += static_cast<std::size_t>(step.size());
    while (held > kStepCharacters) {
        std::deque<QString>* from = oldest();
        if (!from)
            break;
        held -= static_cast<std::size_t>(from->front().size());
        from->pop_front();
    }
}

} // namespace runtime
