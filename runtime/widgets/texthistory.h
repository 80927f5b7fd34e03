// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <deque>
#include <optional>

namespace runtime {

// The undo history of one box, as whole texts, with steps as a person makes them:
//
//   - a run of typing is one step, and so is a run of deleting, only while the person goes
//     on where the last character went in or out: a cursor moved or a click elsewhere, a
//     change between typing and deleting, and typing over a selection each start a step
//     (typing over a selection is undone with what is typed after it, back to the text
//     before it, in one step);
//   - results in a row are one step, from the text before the first of them;
//   - any other change (a paste, a drop, a cut, an accessible edit, what a composition
//     commits, a write from elsewhere) is a step of its own.
//
// It keeps at most kMaxSteps steps, undone ones included, and about kStepCharacters
// characters in all, the oldest going first; the latest undo step stays, whatever its size,
// and so does the step just undone. A place out of the text counts as its nearest end.
// Undo gives the text before, redo the text after; a new change ends the way forward.
class TextHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kStepCharacters = 4u << 20;

    enum class Change {
        Typed, // one character put in at `at`, nothing selected
        TypedOverSelection, // one character typed over a selection starting at `at`
        Deleted, // one character taken out at `at` (Backspace or Delete)
        Result, // a button's result
        Whole, // anything else, a step of its own
    };

    // The text is now `text`, changed so from the last one known. `at`: where the
    // character went in or out, for Typed, TypedOverSelection and Deleted. Gives how many
    // characters the change took out and put in, at most.
    std::size_t record(const QString& text, Change change, int at = 0);

    // The same for an edit made with a key, told apart by what it took out and put in, with
    // `cursor` where the cursor is after it: after what it put in, or where it took a
    // character out.
    std::size_t recordEdit(const QString& text, int cursor);

    // The text the box holds, as the history knows it.
    const QString& current() const { return m_current; }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // One step back or forward: the text to show, or nothing where there is no step.
    std::optional<QString> undo();
    std::optional<QString> redo();

private:
    enum class Run { Nothing, Typing, Deleting, Results };

    std::optional<QString> step(std::deque<QString>& from, std::deque<QString>& to);
    void push(std::deque<QString>& steps, QString text);
    void trim(const std::deque<QString>& pushed);

    std::deque<QString> m_undo; // the texts before, the latest last
    std::deque<QString> m_redo; // the texts undone, the latest last
    QString m_current;
    Run m_run = Run::Nothing;
    int m_runEnd = 0; // where the run's last character went in or out
};

} // namespace runtime
