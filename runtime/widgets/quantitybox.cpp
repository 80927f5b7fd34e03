// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/quantitybox.h"

#include "runtime/core/numbertext.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

// What Qt's own history may hold before it is emptied: enough for any text typed by hand,
// far below what megabyte pastes would pile up.
constexpr std::size_t kQtHistoryCharacters = 4096;

// The keys of undo and redo: the platform's own, and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on
// every platform, which the documentation promises (Qt's xcb platform knows no Ctrl+Y).
bool isUndoKey(const QKeyEvent& key)
{
    const auto pressed = key.modifiers() & ~Qt::KeypadModifier;
    return key.matches(QKeySequence::Undo) || (key.key() == Qt::Key_Z && pressed == Qt::ControlModifier);
}

bool isRedoKey(const QKeyEvent& key)
{
    const auto pressed = key.modifiers() & ~Qt::KeypadModifier;
    return key.matches(QKeySequence::Redo) || (key.key() == Qt::Key_Y && pressed == Qt::ControlModifier)
        || (key.key() == Qt::Key_Z && pressed == (Qt::ControlModifier | Qt::ShiftModifier));
}

// Whether QLineEdit puts the key's text in, by Qt's own rule of what a key types: a format
// character (a joiner) with any modifiers; else, unless Ctrl or Ctrl+Shift is held, a
// printable or private-use character, or one beyond the BMP, given as its two units.
bool typesText(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const auto held = key.modifiers();
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

bool isNumberAt(const QString& text, qsizetype at)
{
    return isNumberCharacter(text.at(at).unicode());
}

// What comes into a box, by any route, without the controls that would reorder what is
// drawn: the readings take the text as if they were not there, so the box holds it so. All
// of them are single UTF-16 units.
QString withoutDirectionControls(QString text)
{
    text.removeIf([](QChar c) { return isDirectionControl(c.unicode()); });
    return text;
}

bool hasDirectionControls(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isDirectionControl(c.unicode()); });
}

// Runs `move`, a move of the view that is no edit or selection of the person's, without
// telling a screen reader of it: the start of a long text put in view as its window goes
// inactive, and the person's place given back as it comes back. Mends Orca 43 (Debian 12),
// which, told, speaks the selection again each time ("3197.27891156463 selected"), for a
// window nobody is in; Orca 48 (Debian 13) says nothing of it either way, and the program
// cannot tell one Orca from the other. It acts only while a screen reader listens
// (screenreader_test check_inactive_window fails without it on Debian 12).
template <typename Move>
void unannounced(Move&& move)
{
    if (!QAccessible::isActive()) {
        move();
        return;
    }
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    move();
    QAccessible::installUpdateHandler(previous);
}

} // namespace

class QuantityBox::WholeSteps {
public:
    explicit WholeSteps(QuantityBox& box) : m_rollback(box.m_wholeSteps, true) {}

private:
    QScopedValueRollback<bool> m_rollback;
};

QuantityBox::QuantityBox(QWidget* parent) : QLineEdit(parent)
{
    // QLineEdit's default bound, 32767 characters, would cut a longer paste to fit without a
    // word. Every route that inserts asks the one gate, takes(), first, so that an insert
    // past the bound is refused whole, on every release, and Qt never reaches its own bound
    // (where Qt 6.4 cuts slowly, copying the kept part once for every character cut;
    // quantitybox_test aHugePasteIsRefusedAtOnce, under a watchdog).
    setMaxLength(kMaxLength);
    connect(this, &QLineEdit::textEdited, this, &QuantityBox::edited);
    connect(this, &QLineEdit::textChanged, this, &QuantityBox::changed);
}

void QuantityBox::writeResult(const QString& result)
{
    m_history.record(result, TextHistory::Change::Result);
    setShownText(result);
    showFromTheStart(false);
}

void QuantityBox::edit(int start, int end, const QString& replacement)
{
    if (isReadOnly())
        return;
    const QString inserted = withoutDirectionControls(replacement);
    const int length = static_cast<int>(text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (!takes(length - std::abs(end - start), inserted))
        return;
    const WholeSteps whole(*this);
    setSelection(std::min(start, end), std::abs(end - start));
    insert(inserted);
}

void QuantityBox::refuse()
{
    QApplication::beep();
    emit refused();
}

bool QuantityBox::takes(const QString& inserted)
{
    return takes(text().size() - selectionLength(), inserted);
}

// The one gate of the bound: every route that inserts text (a typed key, both pastes and
// the middle click, the menu's paste, a drop, an input method's commit, an accessible edit)
// asks it before Qt inserts anything, so that an insert past the bound is refused whole,
// with one beep (QLineEdit::inputRejected would not do: Qt 6 sends it for a cut too).
bool QuantityBox::takes(qsizetype kept, const QString& inserted)
{
    if (kept + inserted.size() <= kMaxLength)
        return true;
    refuse();
    return false;
}

void QuantityBox::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    if (mode == QClipboard::Selection)
        deselect(); // as Qt's middle click: at the cursor, not over the selection
    const QString pasted = withoutDirectionControls(QGuiApplication::clipboard()->text(mode));
    if (!takes(pasted))
        return;
    const WholeSteps whole(*this);
    insert(pasted);
}

void QuantityBox::undoStep()
{
    if (!m_composing)
        showStep(m_history.undo());
}

void QuantityBox::redoStep()
{
    if (!m_composing)
        showStep(m_history.redo());
}

QRect QuantityBox::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    // The line laid out as the box lays it out, in the direction its first letter of a
    // direction gives (QLineEdit's own rule: left to right for a number, whose controls of
    // direction never come in), so that a character's place is where its glyph is drawn,
    // also in a run of letters drawn the other way round.
    QTextLayout layout(shown, font(), this);
    QTextOption option;
    option.setTextDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QRectF glyphs;
    for (const QGlyphRun& run : layout.glyphRuns(offset, 1))
        glyphs |= run.boundingRect();
    // The drawn text's origin, from where the cursor is drawn: cursorRect() is centred on
    // it, and, unlike a guess from the margins, follows the box's scrolling.
    const qreal origin = cursorRect().center().x() - line.cursorToX(cursorPosition());
    const qreal left = origin + (glyphs.isNull() ? line.cursorToX(offset) : glyphs.left());
    const QFontMetrics metrics = fontMetrics();
    const QRect contents = contentsRect().marginsRemoved(textMargins());
    return {qRound(left), contents.top() + (contents.height() - metrics.height()) / 2,
        qRound(left + glyphs.width()) - qRound(left), metrics.height()};
}

void QuantityBox::edited(const QString& text)
{
    const int cursor = cursorPosition();
    const std::optional<TextHistory::KeyEdit> keyEdit =
        m_before && !m_wholeSteps ? editFrom(*m_before, text) : std::nullopt;
    // Qt's own history keeps a command for each character put in or taken out.
    m_sinceQtCleared += keyEdit ? m_history.record(text, *keyEdit) : m_history.record(text, TextHistory::Change::Whole);
    if (m_sinceQtCleared > kQtHistoryCharacters) {
        setShownText(text); // empties Qt's own history
        setCursorPosition(cursor);
    }
}

void QuantityBox::changed(const QString& text)
{
    // A write that came past every route above (QLineEdit::setText from elsewhere) is a
    // step too, so that the history never skips a text the box held.
    if (!m_showing)
        m_history.record(text, TextHistory::Change::Whole);
}

std::optional<QuantityBox::Before> QuantityBox::placeBefore() const
{
    return Before{text(), hasSelectedText() ? selectionStart() : cursorPosition(), selectionLength()};
}

std::optional<TextHistory::KeyEdit> QuantityBox::editFrom(const Before& before, const QString& after) const
{
    qsizetype at = before.selectionStart;
    qsizetype removed = before.selectionLength;
    if (removed == 0 && after.size() < before.text.size()) {
        // Taken out with nothing selected: before the cursor (Backspace) or after it
        // (Delete), and the cursor is left where it went.
        removed = before.text.size() - after.size();
        at = cursorPosition();
    }
    const qsizetype inserted = after.size() - (before.text.size() - removed);
    // Anything else a key did (a word taken out, a selection moved) is no key edit: a step
    // of its own.
    if (at < 0 || inserted < 0 || at + removed > before.text.size()
        || QStringView(after).left(at) != QStringView(before.text).left(at)
        || QStringView(after).mid(at + inserted) != QStringView(before.text).mid(at + removed))
        return std::nullopt;
    return TextHistory::KeyEdit{static_cast<int>(at), before.text.mid(at, removed), after.mid(at, inserted)};
}

void QuantityBox::showStep(const std::optional<TextHistory::Step>& step)
{
    if (!step)
        return;
    setShownText(step->text);
    if (step->selected)
        setSelection(step->selected->first, step->selected->second);
    else
        showFromTheStart(true);
}

void QuantityBox::setShownText(const QString& text)
{
    // setText empties QLineEdit's own history, which this one stands in for.
    const QScopedValueRollback showing(m_showing, true);
    setText(text);
    m_sinceQtCleared = 0;
}

void QuantityBox::showFromTheStart(bool selected)
{
    // QLineEdit scrolls to keep its cursor in view: with the cursor at the start, the start
    // is in view; selected from the end, the whole text is still taken by Ctrl+C or a key.
    const int length = static_cast<int>(text().size());
    if (selected)
        setSelection(length, -length);
    else
        setCursorPosition(0);
}

bool QuantityBox::fitsTheBox() const
{
    // A text that fits is in view wherever the cursor is: moving the cursor then would only
    // tell a screen reader of a move nobody made, which Orca 43 speaks ("Text unselected")
    // as the focus leaves for the button just pressed (quantitybox_test
    // aTextThatFitsKeepsItsCursorWhenTheFocusLeaves).
    constexpr int kQtInnerMargins = 2 * 2; // QLineEdit's own margin on either side
    const int room = contentsRect().marginsRemoved(textMargins()).width() - kQtInnerMargins;
    return fontMetrics().horizontalAdvance(text()) <= room;
}

bool QuantityBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isUndoKey(key) || isRedoKey(key)) {
            event->accept(); // the box's own key, not a window shortcut
            return true;
        }
    }
    return QLineEdit::event(event);
}

void QuantityBox::keyPressEvent(QKeyEvent* event)
{
    if (isUndoKey(*event)) {
        undoStep();
        return;
    }
    if (isRedoKey(*event)) {
        redoStep();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        return;
    }
    // A key that types a character, as QLineEdit takes one, passes the gate first. A key
    // held at the bound is one refused press, one beep: its repeats are dropped before Qt
    // inserts or lays out anything, so that nothing is left to do once it is released.
    if (hasDirectionControls(event->text())) {
        const QString typed = withoutDirectionControls(event->text());
        if (typed.isEmpty()) {
            event->accept(); // a key that types only a control types nothing
            return;
        }
        QKeyEvent cleaned(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
            event->nativeVirtualKey(), event->nativeModifiers(), typed, event->isAutoRepeat(),
            static_cast<quint16>(event->count()));
        keyPressEvent(&cleaned);
        event->setAccepted(cleaned.isAccepted());
        return;
    }
    if (typesText(*event)) {
        const bool heldAtTheBound = event->isAutoRepeat() && event->key() == m_refusedKey;
        if (heldAtTheBound || !takes(event->text())) {
            m_refusedKey = event->key();
            return;
        }
    }
    m_refusedKey = 0;
    if (event->matches(QKeySequence::Cut)) {
        const WholeSteps whole(*this);
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QScopedValueRollback before(m_before, placeBefore());
    QLineEdit::keyPressEvent(event);
}

void QuantityBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const std::optional<Place> place = std::exchange(m_placeWhileInactive, std::nullopt);
    if (event->reason() == Qt::ActiveWindowFocusReason && place && place->text == text()) {
        unannounced([&] { setSelection(place->anchor, place->cursor - place->anchor); });
        return;
    }
    // Qt selects the whole text when the focus comes by Tab or a shortcut, with the cursor
    // at its end, and so scrolls the end into view: the same selection taken from the end
    // keeps the start in view.
    const auto reason = event->reason();
    const bool selectsAll =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (selectsAll && !fitsTheBox() && selectedText().size() == text().size())
        showFromTheStart(true);
}

void QuantityBox::focusOutEvent(QFocusEvent* event)
{
    const auto reason = event->reason();
    // The window is inactive, and the person reads the box from elsewhere: its start in
    // view, sign and all, whatever was selected. A selection from the first character is
    // kept, anchored so that the cursor, and so the view, is at its start; any other would
    // hide the start (the last digits of "-61728394.5" selected show "8394.5", a positive
    // number), so it is kept aside and given back with the window, as are the cursor and
    // every selection. The clipboard and the primary selection keep what they held.
    // Moved before Qt's own handling, which hides the cursor: a move after it would draw
    // the cursor again in the inactive window. An open composition stays as it is, as a
    // move of the cursor would commit it.
    if (reason == Qt::ActiveWindowFocusReason && !m_composing && !fitsTheBox()) {
        const int cursor = cursorPosition();
        const int start = hasSelectedText() ? selectionStart() : cursor;
        const int end = start + static_cast<int>(selectedText().size());
        m_placeWhileInactive = Place{text(), cursor, cursor == start ? end : start};
        unannounced([&] {
            if (start == 0 && end > 0)
                setSelection(end, -end);
            else
                setCursorPosition(0);
        });
    }
    QLineEdit::focusOutEvent(event);
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return; // a popup such as the context menu keeps the cursor and the view as they were
    m_composing = false; // the input method commits or drops it as the focus goes
    if (!fitsTheBox())
        showFromTheStart(false); // left for another control: not being edited any more
}

void QuantityBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's own double click selects a word, which splits "-1666.666667" at its sign and its
    // point, and starts the wait for a triple click, which selects the whole text.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QString shown = text();
    const qsizetype at = cursorPositionAt(event->position().toPoint());
    qsizetype start = at;
    qsizetype end = at;
    while (start > 0 && isNumberAt(shown, start - 1))
        --start;
    while (end < shown.size() && isNumberAt(shown, end))
        ++end;
    // Off a number, such as on a blank or in a word, a word as anywhere else.
    const bool hasDigit = std::any_of(shown.begin() + start, shown.begin() + end, [](QChar c) { return c.isDigit(); });
    if (hasDigit)
        setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

void QuantityBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle click pastes the primary selection when the button is released.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void QuantityBox::dropEvent(QDropEvent* event)
{
    if (hasDirectionControls(event->mimeData()->text())) {
        QMimeData cleanedData;
        cleanedData.setText(withoutDirectionControls(event->mimeData()->text()));
        QDropEvent cleaned(event->position(), event->possibleActions(), &cleanedData, event->buttons(),
            event->modifiers(), event->type());
        cleaned.setDropAction(event->dropAction());
        dropEvent(&cleaned);
        event->setDropAction(cleaned.dropAction());
        event->setAccepted(cleaned.isAccepted());
        return;
    }
    // Qt inserts a drop at the pointer without taking the selection away first.
    const QString dropped = event->mimeData()->text();
    if (!isReadOnly() && !dropped.isNull() && !takes(text().size(), dropped)) {
        event->ignore();
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave); // the drop cursor away
        return;
    }
    const WholeSteps whole(*this);
    QLineEdit::dropEvent(event);
}

void QuantityBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (hasDirectionControls(event->commitString())) {
        QInputMethodEvent cleaned(event->preeditString(), event->attributes());
        cleaned.setCommitString(
            withoutDirectionControls(event->commitString()), event->replacementStart(), event->replacementLength());
        inputMethodEvent(&cleaned);
        event->setAccepted(cleaned.isAccepted());
        return;
    }
    const bool composed = std::exchange(m_composing, !event->preeditString().isEmpty());
    if (!event->commitString().isEmpty() && !takes(event->commitString())) {
        QInputMethodEvent cleared; // the composition ends, and nothing is committed
        QLineEdit::inputMethodEvent(&cleared);
        return;
    }
    // What a composition commits is a step of its own, as a paste is; a character that an
    // input method commits at once, such as a full-width digit, is typed as a key types it.
    std::optional<WholeSteps> whole;
    if (composed)
        whole.emplace(*this);
    const QScopedValueRollback before(m_before, placeBefore());
    QLineEdit::inputMethodEvent(event);
}

void QuantityBox::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt's own menu, but its undo and redo would walk Qt's history, and its entries can be
    // told apart only by their texts. The same entries, in Qt's words (and so in its
    // translations) and order, are made here; cut, paste and delete are steps of their own.
    QMenu menu(this);
    const auto add = [&](const char* text, const char* icon, QKeySequence::StandardKey keys, bool enabled, auto slot) {
        QString label = QLineEdit::tr(text);
        if (keys != QKeySequence::UnknownKey && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            label += u'\t' + QKeySequence(keys).toString(QKeySequence::NativeText);
        QAction* action = menu.addAction(QIcon::fromTheme(QLatin1String(icon)), label);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    add("&Undo", "edit-undo", QKeySequence::Undo, editable && canUndo() && !m_composing, &QuantityBox::undoStep);
    add("&Redo", "edit-redo", QKeySequence::Redo, editable && canRedo() && !m_composing, &QuantityBox::redoStep);
    menu.addSeparator();
    add("Cu&t", "edit-cut", QKeySequence::Cut, editable && selected, &QLineEdit::cut);
    add("&Copy", "edit-copy", QKeySequence::Copy, selected, &QLineEdit::copy);
    add("&Paste", "edit-paste", QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { pasteFrom(QClipboard::Clipboard); });
    add("Delete", "edit-delete", QKeySequence::UnknownKey, editable && hasSelectedText(), &QLineEdit::del);
    menu.addSeparator();
    add("Select All", "edit-select-all", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
        &QLineEdit::selectAll);
    const WholeSteps whole(*this);
    menu.exec(event->globalPos());
}

} // namespace runtime
