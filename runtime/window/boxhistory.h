// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <deque>

class QEvent;
class QLineEdit;

namespace runtime {

// A box's one undo history, of whole texts, which Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the
// context menu's 撤消 and 重做 follow. QLineEdit keeps a command for every character an edit
// inserts, never trimmed: ten pastes of a megabyte cost some 330 MB. Here each edit, by any
// route (typing, pasting, dropping, an accessibility client), is one step from the text
// before it, a run of typing is one step, the steps together hold at most a few megabytes
// of text, and Qt's own history is emptied as it grows. Results a button writes are steps
// too: however many come in a row, one Ctrl+Z gives back the text from before the first.
class BoxHistory : public QObject {
    Q_OBJECT

public:
    // Becomes the history of `box`, as its child.
    explicit BoxHistory(QLineEdit& box);

    // The history of `box`, which has one once it is made.
    static BoxHistory& of(QLineEdit& box);

    // Replaces the whole text with a result, as one step.
    void writeResult(const QString& result);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    void undo();
    void redo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Last { Nothing, Typing, Deleting, Result };

    void edited(const QString& text);
    // Undoes or redoes one step: from the steps `from` onto the box, its text onto `to`.
    void step(std::deque<QString>& from, std::deque<QString>& to);
    void show(const QString& text, int cursor);
    void push(std::deque<QString>& steps, QString text);
    void trim();

    QLineEdit& m_box;
    std::deque<QString> m_undo; // the texts before, the latest last
    std::deque<QString> m_redo; // the texts undone, the latest last
    QString m_current;          // the text the box holds, as last seen
    Last m_last = Last::Nothing;
    std::size_t m_sinceQtCleared = 0; // characters Qt's own history may hold
};

} // namespace runtime
