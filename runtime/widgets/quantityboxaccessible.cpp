// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/quantityboxaccessible.h"

#include "runtime/widgets/quantitybox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace runtime {
namespace {

// The text as the box draws it: a control character (NUL, tab, a line break, DEL, a C1
// control) is drawn as a blank, and is one here too. Sent as it is, a NUL ends the text a
// screen reader gets over D-Bus, which then hears less than the box shows, or nothing.
QString drawnText(const QString& text)
{
    QString drawn = text;
    for (QChar& c : drawn) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return drawn;
}

// Mends Qt's own face of a line edit (QAccessibleLineEdit with the default queries of
// QAccessibleTextInterface), the same in Qt 6.4 and 6.8, where it
// - loops for good on some text queries, such as a word at the end or an offset of -1
//   (quantitybox_test everyQueryAnswersWithinTheText, under a watchdog);
// - pads the text with blanks to any offset an insert names, and replaces the text
//   whole, a change Ctrl+Z cannot take back (editsStayWithinTheText);
// - reports a run of attributes of no length at every offset, so that a screen reader
//   that speaks a text run by run drops its last character, "7" for 75 (the window
//   suite's checkScreenReaderHearsTheForm).
// Here every query answers at once from the box's text, every offset is clamped to it, the
// text is one run of attributes, and each edit is one of the box's steps. Besides, what
// the box draws as a blank is a blank here (drawnText). It acts only where a screen reader
// asks: Qt makes a face only while accessibility is active.
class QuantityBoxInterface : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit QuantityBoxInterface(QuantityBox& box) : QAccessibleWidget(&box, QAccessible::EditableText) {}

    QuantityBox& box() const { return static_cast<QuantityBox&>(*widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return drawnText(box().text());
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            box().edit(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box().isReadOnly();
        state.readOnly = box().isReadOnly();
        state.selectableText = true;
        state.passwordEdit = box().echoMode() != QLineEdit::Normal;
        return state;
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box().hasSelectedText()) {
            *start = box().selectionStart();
            *end = *start + static_cast<int>(box().selectedText().size());
        }
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box().deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        start = clamped(start);
        end = clamped(end);
        box().setSelection(start, end - start);
    }
    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(clamped(position)); }
    QString text(int start, int end) const override
    {
        start = clamped(start);
        end = std::max(start, clamped(end));
        return drawnText(box().text().mid(start, end - start));
    }
    int characterCount() const override { return static_cast<int>(box().text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect character = box().characterRect(offset);
        return character.isEmpty() ? character : QRect(box().mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return box().cursorPositionAt(box().mapFromGlobal(point)); }
    void scrollToSubstring(int start, int end) override
    {
        // QLineEdit scrolls to show its cursor: to the end of the part, then its start,
        // where the cursor stays (put back, it would scroll back).
        box().setCursorPosition(clamped(end));
        box().setCursorPosition(clamped(start));
    }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return answer(unitAround(offset, type, 0), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return answer(unitAround(offset, type, -1), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return answer(unitAround(offset, type, +1), start, end);
    }

    // The editable text interface: each edit is one of the box's steps, which Ctrl+Z takes back.
    void deleteText(int start, int end) override { box().edit(start, end, QString()); }
    void insertText(int offset, const QString& text) override { box().edit(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { box().edit(start, end, text); }

private:
    struct Unit {
        int start;
        int end;
    };

    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    QString answer(Unit unit, int* start, int* end) const
    {
        *start = unit.start;
        *end = unit.end;
        return text(unit.start, unit.end);
    }

    // The unit of `type` that holds `offset` (-1: the end, -2: the cursor), or the one
    // `step` units before or after it. Where there is none, an empty unit at the offset
    // clamped to the text.
    Unit unitAround(int offset, QAccessible::TextBoundaryType type, int step) const;
};

QuantityBoxInterface::Unit QuantityBoxInterface::unitAround(
    int offset, QAccessible::TextBoundaryType type, int step) const
{
    const QString text = drawnText(box().text());
    const int length = static_cast<int>(text.size());
    if (offset == -1)
        offset = length;
    else if (offset == -2)
        offset = box().cursorPosition();
    const Unit none{std::clamp(offset, 0, length), std::clamp(offset, 0, length)};
    if (offset < 0 || offset > length)
        return none;

    // A box shows one line: for a line, a paragraph or no boundary, its whole text is the
    // one unit, which holds its end too.
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary || type == QAccessible::NoBoundary)
        return step == 0 ? Unit{0, length} : none;

    // The units between successive boundaries of characters (as a person sees them), words
    // or sentences; no unit holds the end.
    const auto kind = type == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
        : type == QAccessible::WordBoundary             ? QTextBoundaryFinder::Word
                                                        : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, text);
    std::vector<int> boundaries{0};
    finder.toStart();
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        boundaries.push_back(static_cast<int>(at));
    if (boundaries.back() != length)
        boundaries.push_back(length);
    // The unit holding the offset, as an index into the boundaries; the end is held by the
    // unit after the last.
    const auto holding = std::upper_bound(boundaries.begin(), boundaries.end(), offset) - boundaries.begin() - 1;
    const auto wanted = holding + step;
    if (wanted < 0 || wanted + 1 >= static_cast<qsizetype>(boundaries.size()))
        return none;
    return {boundaries[static_cast<std::size_t>(wanted)], boundaries[static_cast<std::size_t>(wanted) + 1]};
}

} // namespace

QAccessibleInterface* quantityBoxInterface(QuantityBox& box)
{
    return new QuantityBoxInterface(box);
}

} // namespace runtime
