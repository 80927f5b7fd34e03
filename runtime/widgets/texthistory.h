// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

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
// Undo gives the text before, redo the text after; a new change ends the way forward. Undo
// of typing over a selection gives back the replaced characters selected.
class TextHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kStepCharacters = 4u << 20;

    enum class Change {
        Typed, // one character put in at `at`, nothing selected
        TypedOverSelection, // one character typed over the `removed` characters from `at`
        Deleted, // one character, `removed` UTF-16 units, taken out at `at` (Backspace or Delete)
        Result, // a button's result
        Whole, // anything else, a step of its own
    };

    // The text is now `text`, changed so from the last one known. `at`: where the
    // character went in or out, for Typed, TypedOverSelection and Deleted; `removed`: how
    // many UTF-16 units it took out there. Gives how many characters the change took out
    // and put in, at most.
    std::size_t record(const QString& text, Change change, int at = 0, int removed = 1);

    // What a key did, as the box that took it tells it: at `at`, it took `removed` out of
    // the text before and put `inserted` in.
    struct KeyEdit {
        int at;
        QString removed;
        QString inserted;
    };

    // The same for an edit made with a key: one character typed, over a selection or not,
    // or one taken out, is a step of the rules above; any other edit a step of its own.
    std::size_t record(const QString& text, const KeyEdit& edit);

    // The text the box holds, as the history knows it.
    const QString& current() const { return m_current; }

    // Where typing replaced a part of a text: its start and length.
    using Replaced = std::optional<std::pair<int, int>>;

    // A step walked to: the text, and the part of it to select, where undo gives back what
    // typing replaced.
    struct Step {
        QString text;
        Replaced selected;
    };

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // One step back or forward, or nothing where there is no step.
    std::optional<Step> undo();
    std::optional<Step> redo();

private:
    enum class Run { Nothing, Typing, Deleting, Results };

    // A text of the history, and the part of the text before the edit that follows it
    // (in undo, the edit away from this text; in redo, the edit to it) that typing replaced.
    struct Kept {
        QString text;
        Replaced replaced;
    };

    // The change's step, with `inserted` UTF-16 units put in at `at` by a typed character.
    void step(const QString& text, Change change, int at, int removed, int inserted);
    // One step back or forward: the latest of `from` becomes the text, and the text it
    // replaces the latest of `to`. Gives what the step names as replaced; nothing where
    // `from` is empty.
    std::optional<Replaced> walk(std::deque<Kept>& from, std::deque<Kept>& to);
    void push(std::deque<Kept>& steps, Kept kept);
    void trim(const std::deque<Kept>& pushed);

    std::deque<Kept> m_undo; // the texts before, the latest last
    std::deque<Kept> m_redo; // the texts undone, the latest last
    QString m_current;
    Run m_run = Run::Nothing;
    qsizetype m_runEnd = 0; // where the run's last character went in or out
};

} // namespace runtime
