// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/widgets/texthistory.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include <cstddef>
#include <optional>

namespace runtime {

// The one-line box that holds the text of one quantity, and the only store of it.
//
// Every write of its text passes through here: what a person types, pastes (Ctrl+V,
// Shift+Insert, a middle click), drops, cuts or deletes; a result; an accessibility
// client's edit; undo and redo. Each is a step of the box's own history of whole texts
// (TextHistory, whose steps are as a person makes them), which Ctrl+Z, Ctrl+Y,
// Ctrl+Shift+Z and the context menu's 撤消 and 重做 walk. (QLineEdit's own history keeps a
// command for every character inserted, never trimmed: ten pastes of a megabyte cost some
// 330 MB. It is emptied as it grows, and the steps here are a hundred and a few megabytes
// at most.)
//
// A number is read from its first character: whenever the box is not being edited, its
// start is in view, the sign included, so that a long result is not read from its end nor
// -1666.666667 as 1666.666667. That holds while the window is inactive too, the moment a
// person reads a copied result from another window; once the window is active again, the
// person's cursor and selection come back as they were. A double click takes the whole
// number under the pointer.
//
// While an input method's composition is open, undo and redo leave the box alone: to
// change the text they would have to reset the input method, which may commit the
// composition's raw letters. The person ends the composition, then undoes.
//
// A box holds at most kMaxLength characters, and never a part of a text: an insert that
// would pass the bound, by any route, is refused whole with the platform's beep, as a cut
// number would read as another.
//
// What is drawn is in the order it is read: the controls of direction (isDirectionControl)
// are taken out of what comes in, by every route, as the readings take them as not there,
// so that a number is drawn left to right. The rest of what came in goes in, as one step.
class QuantityBox : public QLineEdit {
    Q_OBJECT

public:
    // In UTF-16 units, as QString counts (a character beyond the BMP is two): far past any
    // number, and short enough that a window with a box this full answers its window
    // manager's ping within 100 ms, at scale 2 too. (QLineEdit draws every glyph of its
    // line at each blink of the cursor: with 1 Mi characters, 160 ms.)
    static constexpr int kMaxLength = 1 << 18;

    explicit QuantityBox(QWidget* parent = nullptr);

    // Replaces the whole text with a result, shown from its start. Results in a row are one
    // step, from the text before the first of them.
    void writeResult(const QString& result);

    // Replaces the characters from `start` to `end` (either way round, each clamped to the
    // text) with `replacement`, as one step: an accessibility client's insert, delete,
    // replace or set.
    void edit(int start, int end, const QString& replacement);

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // One step back or forward; the text then shows from its start, all of it selected, as
    // when the focus comes in by Tab. The undo of typing over a selection selects instead
    // what the typing replaced, as a bare line edit does.
    void undoStep();
    void redoStep();

    // Where the character at `offset` is drawn, in the box's own coordinates, following
    // its scrolling; empty past the text.
    QRect characterRect(int offset) const;

signals:
    // An insert was refused, as it would have made the text longer than kMaxLength.
    void refused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // While one lives, each edit is a whole step of its own however long it is: a paste of
    // one character does not join the typing before it.
    class WholeSteps;

    // Refuses an insert that would pass the bound: a beep, and the box as it was.
    void refuse();
    // Whether `inserted` may replace the selection, or join the `kept` characters; refused
    // with a beep if not.
    bool takes(const QString& inserted);
    bool takes(qsizetype kept, const QString& inserted);
    void pasteFrom(QClipboard::Mode mode);

    void edited(const QString& text);
    void changed(const QString& text);
    // Shows a text undo or redo gave back: the part it names selected, or else all of it,
    // selected from its start.
    void showStep(const std::optional<TextHistory::Step>& step);
    // Sets the text, which also empties Qt's own history, as no step.
    void setShownText(const QString& text);
    void showFromTheStart(bool selected);
    // Whether the whole text is in view, wherever the cursor is.
    bool fitsTheBox() const;
    TextHistory m_history;
    bool m_wholeSteps = false;
    bool m_showing = false;
    std::size_t m_sinceQtCleared = 0; // characters Qt's own history may hold
    bool m_composing = false; // an input method's preedit is open
    int m_refusedKey = 0; // the key whose press was refused, while it is held

    // The box as a key or an input method's character found it, while Qt applies it: what
    // that edit replaced is told to the history from here, not guessed from the texts.
    struct Before {
        QString text;
        int selectionStart = 0;
        int selectionLength = 0;
    };
    std::optional<Before> m_before;
    std::optional<Before> placeBefore() const;
    std::optional<TextHistory::KeyEdit> editFrom(const Before& before, const QString& after) const;

    // The person's cursor and selection as the window went inactive, and the text they
    // were in.
    struct Place {
        QString text;
        int cursor = 0;
        int anchor = 0;
    };
    std::optional<Place> m_placeWhileInactive;
};

} // namespace runtime
