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

namespace {

// One character: one UTF-16 unit, or the two of a character beyond the BMP.
bool isOneCharacter(const QString& text)
{
    return text.size() == 1 || (text.size() == 2 && text.front().isHighSurrogate() && text.back().isLowSurrogate());
}

} // namespace

std::size_t TextHistory::record(const QString& text, const KeyEdit& edit)
{
    if (text == m_current)
        return 0;
    const int removed = static_cast<int>(edit.removed.size());
    const Change change = isOneCharacter(edit.inserted) && removed == 0 ? Change::Typed
        : isOneCharacter(edit.inserted)                                 ? Change::TypedOverSelection
        : edit.inserted.isEmpty() && isOneCharacter(edit.removed)       ? Change::Deleted
                                                                        : Change::Whole;
    step(text, change, edit.at, removed, static_cast<int>(edit.inserted.size()));
    return static_cast<std::size_t>(removed) + static_cast<std::size_t>(edit.inserted.size());
}

std::size_t TextHistory::record(const QString& text, Change change, int at, int removed)
{
    if (text == m_current)
        return 0;
    const auto [removedAtMost, inserted] = editBetween(m_current, text);
    step(text, change, at, removed, 1);
    return static_cast<std::size_t>(removedAtMost + inserted);
}

void TextHistory::step(const QString& text, Change change, int at, int removed, int inserted)
{
    // Places in the texts, whatever was given, before any arithmetic on them.
    const qsizetype place = std::clamp<qsizetype>(at, 0, std::max(text.size(), m_current.size()));
    const qsizetype taken = std::clamp<qsizetype>(removed, 0, m_current.size() - std::min(place, m_current.size()));
    Replaced replaced;
    bool goesOn = false;
    switch (change) {
    case Change::Typed:
        goesOn = m_run == Run::Typing && place == m_runEnd;
        m_run = Run::Typing;
        m_runEnd = place + inserted;
        break;
    case Change::TypedOverSelection:
        replaced = std::pair{static_cast<int>(place), static_cast<int>(taken)};
        m_run = Run::Typing;
        m_runEnd = place + inserted;
        break;
    case Change::Deleted:
        // Backspace takes the character before the place it leaves, Delete the one after it.
        goesOn = m_run == Run::Deleting && (place + taken == m_runEnd || place == m_runEnd);
        m_run = Run::Deleting;
        m_runEnd = place;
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
        push(m_undo, {m_current, replaced});
    m_current = text;
}

std::optional<TextHistory::Step> TextHistory::undo()
{
    const std::optional<Replaced> replaced = walk(m_undo, m_redo);
    return replaced ? std::optional<Step>(Step{m_current, *replaced}) : std::nullopt;
}

std::optional<TextHistory::Step> TextHistory::redo()
{
    return walk(m_redo, m_undo) ? std::optional<Step>(Step{m_current, std::nullopt}) : std::nullopt;
}

std::optional<TextHistory::Replaced> TextHistory::walk(std::deque<Kept>& from, std::deque<Kept>& to)
{
    if (from.empty())
        return std::nullopt;
    // Taken before the text it replaces is pushed, so that a full history keeps its steps.
    Kept walked = std::move(from.back());
    from.pop_back();
    push(to, {std::exchange(m_current, std::move(walked.text)), walked.replaced});
    m_run = Run::Nothing;
    return walked.replaced;
}

void TextHistory::push(std::deque<Kept>& steps, Kept kept)
{
    steps.push_back(std::move(kept));
    trim(steps);
}

void TextHistory::trim(const std::deque<Kept>& pushed)
{
    // The oldest steps go first: the undo steps but the latest, then the steps furthest
    // forward. The latest undo step stays, whatever its size, and so does the step just
    // undone, so that Ctrl+Y always gives back what Ctrl+Z took.
    const auto oldest = [&]() -> std::deque<Kept>* {
        if (m_undo.size() > 1)
            return &m_undo;
        const std::size_t kept = &pushed == &m_redo ? 1 : 0;
        return m_redo.size() > kept ? &m_redo : nullptr;
    };
    while (m_undo.size() + m_redo.size() > kMaxSteps) {
        std::deque<Kept>* from = oldest();
        if (!from)
            break;
        from->pop_front();
    }
    std::size_t held = 0;
    for (const Kept& step : m_undo)
        held += static_cast<std::size_t>(step.text.size());
    for (const Kept& step : m_redo)
        held += static_cast<std::size_t>(step.text.size());
    while (held > kStepCharacters) {
        std::deque<Kept>* from = oldest();
        if (!from)
            break;
        held -= static_cast<std::size_t>(from->front().text.size());
        from->pop_front();
    }
}

} // namespace runtime
