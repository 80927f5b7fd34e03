// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A quantity box as a person and an accessibility client meet it: every write is a step
// that Ctrl+Z and Ctrl+Y walk, whoever made it; the history stays bounded; a number shows
// from its start when the box is not being edited; a double click takes the whole number;
// and any text query, with any offset and boundary, answers at once and within the text,
// which is the text the box draws.
#include "runtime/widgets/quantitybox.h"

#include "runtime/application/accessibility.h"
#include "tests/support/watchdog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using Boundary = QAccessible::TextBoundaryType;
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

using Writer = std::function<void(runtime::QuantityBox&)>;
Q_DECLARE_METATYPE(Writer)

namespace {

const Boundary kBoundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

const char* nameOf(Boundary boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary: return "char";
    case QAccessible::WordBoundary: return "word";
    case QAccessible::SentenceBoundary: return "sentence";
    case QAccessible::ParagraphBoundary: return "paragraph";
    case QAccessible::LineBoundary: return "line";
    case QAccessible::NoBoundary: return "none";
    }
    return "?";
}

void key(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(&box, key, modifiers);
}

void paste(QWidget& box, const QString& text, QKeySequence::StandardKey how = QKeySequence::Paste)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(&box, how);
}

// Drags `text` from elsewhere onto the box at `at` and drops it there.
void drop(QWidget& box, const QString& text, QPoint at)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &dropped);
}

// Types `text` a character at a time, each as one key whose text is the whole character, as
// a keyboard layout or xdotool sends it (QTest::keyClicks sends Latin-1 only).
void typeEach(QWidget& box, const QString& text)
{
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype units = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, units);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&box, &release);
        at += units;
    }
}

// How many presses of Ctrl+Z change the box's text, `atMost` of them tried.
int stepsBack(QLineEdit& box, int atMost)
{
    int steps = 0;
    for (QString before = box.text(); steps < atMost; ++steps) {
        key(box, Qt::Key_Z);
        if (box.text() == before)
            break;
        before = box.text();
    }
    return steps;
}

QAccessibleInterface& accessibleOf(QWidget& box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    if (!accessible || !accessible->textInterface() || !accessible->editableTextInterface())
        qFatal("the box has no editable text interface");
    return *accessible;
}

QAccessibleEditableTextInterface& editableOf(QWidget& box)
{
    QAccessibleEditableTextInterface* editable = accessibleOf(box).editableTextInterface();
    if (!editable)
        qFatal("the box has no editable text interface");
    return *editable;
}

QAccessibleTextInterface& textOf(QWidget& box)
{
    QAccessibleTextInterface* text = accessibleOf(box).textInterface();
    if (!text)
        qFatal("the box has no text interface");
    return *text;
}

// Where a character's ink is in the box as drawn: the first and last columns, in
// device-independent pixels, that hold a dark pixel between `from` and `to`.
std::pair<qreal, qreal> inkBetween(QWidget& box, int from, int to)
{
    const QImage image = box.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    qreal first = -1;
    qreal last = -1;
    for (int x = static_cast<int>(from * ratio); x < static_cast<int>(to * ratio) && x < image.width(); ++x) {
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x / ratio;
                last = (x + 1) / ratio;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class QuantityBoxTest : public QObject {
    Q_OBJECT

private:
    // Two boxes in a window, so that the focus can come and go by Tab.
    std::unique_ptr<QWidget> m_window;
    runtime::QuantityBox* m_box = nullptr;
    runtime::QuantityBox* m_other = nullptr;

    QAccessibleTextInterface& text() { return textOf(*m_box); }
    QAccessibleEditableTextInterface& editable() { return editableOf(*m_box); }

    // Opens the box's context menu and triggers its entry `index` (0 undo, 1 redo, as Qt
    // orders them); gives whether the entry was enabled.
    bool fromTheMenu(int index)
    {
        bool enabled = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* action = menu->actions().value(index);
            enabled = action && action->isEnabled();
            menu->close();
            if (enabled)
                action->trigger();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_box, &event);
        return enabled;
    }

    // The box as drawn, the focus elsewhere, with a steady cursor.
    QImage unfocusedPicture()
    {
        Q_ASSERT(!m_box->hasFocus());
        return m_box->grab().toImage();
    }

    // Whether the box, as last drawn, shows its first character, or the one at `offset`.
    bool startIsInView(int offset = 0)
    {
        m_box->repaint(); // QLineEdit scrolls as it paints
        return m_box->characterRect(offset).left() >= m_box->contentsRect().left();
    }

    QImage pictureFromTheStart()
    {
        const int cursor = m_box->cursorPosition();
        m_box->setCursorPosition(0);
        QImage picture = unfocusedPicture();
        m_box->setCursorPosition(cursor);
        return picture;
    }

private slots:
    void initTestCase()
    {
        runtime::installAccessibleInterfaces();
        QApplication::setCursorFlashTime(0);
    }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(m_window.get());
        m_box = new runtime::QuantityBox;
        m_other = new runtime::QuantityBox;
        layout->addWidget(m_box);
        layout->addWidget(m_other);
        m_box->setFixedWidth(120);
        m_window->show();
        m_window->activateWindow(); // with no window manager on an X server, nobody else does
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_box->setFocus();
    }
    void cleanup()
    {
        m_window.reset();
        QApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
    }

    // After a run of typing, each writer's text is one step of its own: Ctrl+Z gives back
    // the text before it, and Ctrl+Y the text after it.
    void everyWriteIsAStep_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("after");
        QTest::newRow("Ctrl+V") << Writer([](auto& box) { paste(box, "45"); }) << "1245";
        QTest::newRow("Shift+Insert of one character")
            << Writer([](auto& box) { QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier, 0); }) << "125";
        QTest::newRow("a drop") << Writer([](auto& box) { drop(box, "9", QPoint(1, box.height() / 2)); }) << "912";
        QTest::newRow("Ctrl+X of one character") << Writer([](auto& box) {
            box.setSelection(1, 1);
            key(box, Qt::Key_X);
        }) << "1";
        QTest::newRow("Backspace") << Writer([](auto& box) { key(box, Qt::Key_Backspace, Qt::NoModifier); }) << "1";
        QTest::newRow("a result") << Writer([](auto& box) { box.writeResult("9"); }) << "9";
        QTest::newRow("an accessible insert") << Writer([](auto& box) { editableOf(box).insertText(2, "3"); }) << "123";
        QTest::newRow("an accessible delete") << Writer([](auto& box) { editableOf(box).deleteText(1, 2); }) << "1";
        QTest::newRow("an accessible set")
            << Writer([](auto& box) { accessibleOf(box).setText(QAccessible::Value, "123"); }) << "123";
        QTest::newRow("setText from elsewhere") << Writer([](auto& box) { box.setText("55"); }) << "55";
    }

    void everyWriteIsAStep()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, after);
        QGuiApplication::clipboard()->setText(QStringLiteral("5")); // what Shift+Insert pastes
        QTest::keyClicks(m_box, QStringLiteral("12"));
        writer(*m_box);
        QCOMPARE(m_box->text(), after);
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("12"));
        key(*m_box, Qt::Key_Y);
        QCOMPARE(m_box->text(), after);
        key(*m_box, Qt::Key_Z);
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QString()); // the typing before it, one step
    }

    void typingPastingAndResultsAreSteps()
    {
        QTest::keyClicks(m_box, QStringLiteral("12"));
        paste(*m_box, QStringLiteral("345"));
        QCOMPARE(m_box->text(), QStringLiteral("12345"));
        m_box->writeResult(QStringLiteral("9"));
        m_box->writeResult(QStringLiteral("9"));
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("12345")); // the results in a row, one step
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("12")); // the paste
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QString()); // the typing, one step
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QString()); // nothing before it
        key(*m_box, Qt::Key_Y);
        QCOMPARE(m_box->text(), QStringLiteral("12"));
        key(*m_box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_box->text(), QStringLiteral("12345"));
        key(*m_box, Qt::Key_End, Qt::NoModifier);
        QTest::keyClicks(m_box, QStringLiteral("6")); // a new edit ends the way forward
        key(*m_box, Qt::Key_Y);
        QCOMPARE(m_box->text(), QStringLiteral("123456"));
    }

    // Whether or not the platform theme shows shortcuts in menus, the menu's entries are
    // found and follow the history.
    void theContextMenuFollowsTheHistory_data()
    {
        QTest::addColumn<bool>("shortcutsHidden");
        QTest::newRow("shortcuts shown") << false;
        QTest::newRow("shortcuts hidden after start-up") << true;
    }

    void theContextMenuFollowsTheHistory()
    {
        QFETCH(bool, shortcutsHidden);
        QApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, shortcutsHidden);
        QVERIFY(!fromTheMenu(0)); // nothing to undo yet
        paste(*m_box, QStringLiteral("42"));
        m_box->writeResult(QStringLiteral("9")); // Qt's own history empty
        QVERIFY(fromTheMenu(0));
        QCOMPARE(m_box->text(), QStringLiteral("42"));
        QVERIFY(fromTheMenu(1));
        QCOMPARE(m_box->text(), QStringLiteral("9"));
        QVERIFY(!fromTheMenu(1)); // nothing more to redo
    }

    // Twenty pastes that fill the box: Qt's own history holds none of them, and the steps
    // kept hold at most 4 Mi characters (sixteen full boxes), the latest first.
    // A text that fits the box keeps its cursor when the focus leaves by Tab: moved to the
    // start, it would tell a screen reader of a move nobody made, which Orca 43 speaks
    // ("Text unselected") as the focus reaches the next control.
    void aTextThatFitsKeepsItsCursorWhenTheFocusLeaves()
    {
        QTest::keyClicks(m_box, QStringLiteral("100"));
        QTest::keyClick(m_box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_other);
        QCOMPARE(m_box->cursorPosition(), 3);
    }

    // The keys a person presses reach the history as the steps they make (the history's
    // own table has the rules): a cursor move and typing over a selection start a step.
    void stepsAreAsAPersonMakesThem_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QStringList>("undone");
        QTestEventList moved;
        moved.addKeyClicks(QStringLiteral("12"));
        moved.addKeyClick(Qt::Key_Left);
        moved.addKeyClick(Qt::Key_3);
        QTest::newRow("12, Left, 3") << moved << QStringList{"132", "12", ""};
        QTestEventList overtyped;
        overtyped.addKeyClicks(QStringLiteral("100"));
        overtyped.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        overtyped.addKeyClicks(QStringLiteral("200"));
        QTest::newRow("100, Ctrl+A, 200") << overtyped << QStringList{"200", "100", ""};
        QTestEventList replaced;
        replaced.addKeyClicks(QStringLiteral("12345"));
        replaced.addKeyClick(Qt::Key_Backspace);
        replaced.addKeyClick(Qt::Key_Home);
        replaced.addKeyClick(Qt::Key_Right);
        replaced.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        replaced.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        replaced.addKeyClick(Qt::Key_9);
        QTest::newRow("12345, BackSpace, 9 over 23") << replaced << QStringList{"194", "1234", "12345", ""};
        QTestEventList afterTheRun;
        afterTheRun.addKeyClick(Qt::Key_3);
        afterTheRun.addKeyClick(Qt::Key_4);
        afterTheRun.addKeyClick(Qt::Key_Home);
        afterTheRun.addKeyClicks(QStringLiteral("12"));
        afterTheRun.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        afterTheRun.addKeyClick(Qt::Key_9);
        QTest::newRow("34, Home, 12, 9 over 3") << afterTheRun << QStringList{"1294", "1234", "34", ""};
    }

    void stepsAreAsAPersonMakesThem()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QStringList, undone);
        keys.simulate(m_box);
        QStringList walked{m_box->text()};
        for (int i = 0; i < 10 && m_box->canUndo(); ++i) {
            key(*m_box, Qt::Key_Z);
            walked << m_box->text();
        }
        QCOMPARE(walked, undone);
    }

    // Undo and redo, by key or by the menu, leave an open composition alone: resetting
    // the input method to change the text would commit its raw letters. What the
    // composition commits is then a step of its own.
    void undoLeavesAnOpenCompositionAlone()
    {
        paste(*m_box, QStringLiteral("7"));
        QTest::keyClicks(m_box, QStringLiteral("100"));
        QInputMethodEvent composing(QStringLiteral("shi"), {});
        QApplication::sendEvent(m_box, &composing);
        key(*m_box, Qt::Key_Z);
        key(*m_box, Qt::Key_Y);
        QCOMPARE(m_box->text(), QStringLiteral("7100"));
        QVERIFY2(!fromTheMenu(0), "the menu's undo is enabled while a composition is open");
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("是"));
        QApplication::sendEvent(m_box, &committed);
        QCOMPARE(m_box->text(), QStringLiteral("7100是"));
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("7100"));
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("7"));
    }

    // While the person looks at another window, a long text shows from its start: the
    // moment they read, or paste, a result they copied. Back in the window, the cursor
    // and the selection are as they were. A text that fits is not moved.
    // While its window is inactive a long text shows its start, sign and all, whatever
    // was selected; a selection from the first character shows, any other is set aside.
    // Back in the window, the cursor and the selection are as they were, and neither the
    // clipboard nor the primary selection has changed.
    void anInactiveWindowShowsTheStart_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("selectionShown");
        const QString result = QStringLiteral("-16666666666666666666.6666667");
        QTest::newRow("all of it selected from the start") << result << 0 << 29 << true;
        QTest::newRow("the cursor at the end") << result << 29 << 29 << true;
        QTest::newRow("a selection from its middle to the end") << result << 12 << 29 << false;
        QTest::newRow("the last three characters, from the end") << result << 29 << 26 << false;
        QTest::newRow("a selection in its middle") << result << 5 << 12 << false;
        QTest::newRow("the cursor in its middle") << result << 12 << 12 << true;
        QTest::newRow("a text that fits") << QStringLiteral("-4.5") << 4 << 4 << true;
    }

    void anInactiveWindowShowsTheStart()
    {
        QFETCH(QString, content);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(bool, selectionShown);
        m_box->writeResult(content);
        m_box->setSelection(anchor, cursor - anchor);
        const QString selected = m_box->selectedText();
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString copied = clipboard->text();
        const QString primary = clipboard->text(QClipboard::Selection);
        QWidget another;
        another.show();
        another.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&another));
        QVERIFY2(startIsInView(), "the window is inactive and the start is out of view");
        QCOMPARE(m_box->selectedText(), selectionShown ? selected : QString());
        if (content.size() < 5)
            QCOMPARE(m_box->cursorPosition(), cursor);

        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(QApplication::focusWidget(), m_box);
        QCOMPARE(m_box->cursorPosition(), cursor);
        QCOMPARE(m_box->selectedText(), selected);
        QCOMPARE(clipboard->text(), copied);
        QCOMPARE(clipboard->text(QClipboard::Selection), primary);
    }

    // Typing over a whole selection is one step, whatever the typed text shares with the
    // text it replaced: one Ctrl+Z gives that text back, as in a bare line edit.
    void typingOverASelectionIsOneStep_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::newRow("1000 typed over with 100") << QStringLiteral("1000") << QStringLiteral("100");
        QTest::newRow("12 typed over with 13") << QStringLiteral("12") << QStringLiteral("13");
        QTest::newRow("45 typed over with 456") << QStringLiteral("45") << QStringLiteral("456");
        QTest::newRow("1000 typed over with 05") << QStringLiteral("1000") << QStringLiteral("05");
        QTest::newRow("1234 typed over with 45") << QStringLiteral("1234") << QStringLiteral("45");
    }

    void typingOverASelectionIsOneStep()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QTest::keyClicks(m_box, before);
        key(*m_box, Qt::Key_A);
        QTest::keyClicks(m_box, typed);
        QCOMPARE(m_box->text(), typed);
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), before);
    }

    // Undo of typing over a selection gives the replaced characters back selected, so that
    // the next key replaces what the person had replaced; the rest is as it was.
    void undoOfOvertypingSelectsWhatWasReplaced()
    {
        QTest::keyClicks(m_box, QStringLiteral("12345"));
        QTest::keyClick(m_box, Qt::Key_Left);
        QTest::keyClick(m_box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(m_box, QStringLiteral("9"));
        QCOMPARE(m_box->text(), QStringLiteral("95"));
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QStringLiteral("12345"));
        QCOMPARE(m_box->selectedText(), QStringLiteral("1234"));
        QTest::keyClicks(m_box, QStringLiteral("7"));
        QCOMPARE(m_box->text(), QStringLiteral("75"));
    }

    // Every character a key types asks the bound's gate, whatever its class or its length
    // in UTF-16 units: at the bound, each is refused with one beep.
    void aTypedCharacterAtTheBoundIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a digit") << QStringLiteral("3");
        QTest::newRow("an emoji, two units") << QStringLiteral("\U0001F600");
        QTest::newRow("a mathematical digit, two units") << QStringLiteral("\U0001D7CF");
        QTest::newRow("a zero-width joiner") << QStringLiteral("\u200D");
        QTest::newRow("a private-use character") << QStringLiteral("\uE000");
    }

    void aTypedCharacterAtTheBoundIsRefused()
    {
        QFETCH(QString, typed);
        constexpr int kFull = runtime::QuantityBox::kMaxLength;
        paste(*m_box, QString(kFull, u'1'));
        QSignalSpy refusals(m_box, &runtime::QuantityBox::refused);
        typeEach(*m_box, typed);
        QCOMPARE(m_box->text().size(), kFull);
        QCOMPARE(refusals.size(), 1);
    }

    // Short steps are bounded by their number: a day of presses would otherwise keep
    // every text the box ever held.
    void historyKeepsAHundredSteps()
    {
        for (int i = 0; i < 150; ++i) {
            key(*m_box, Qt::Key_A);
            paste(*m_box, QString::number(i));
        }
        const int steps = stepsBack(*m_box, 200);
        QCOMPARE(steps, 100);
        QCOMPARE(m_box->text(), QStringLiteral("49")); // the oldest steps went first
    }

    void historyStaysBounded()
    {
        constexpr int kFull = runtime::QuantityBox::kMaxLength;
        for (int i = 0; i < 20; ++i) {
            key(*m_box, Qt::Key_A); // all of it, replaced by the paste
            paste(*m_box, QString(kFull, QChar(u'0' + i)));
            QCOMPARE(m_box->text().size(), kFull);
        }
        QVERIFY(!m_box->isUndoAvailable());
        const int steps = stepsBack(*m_box, 30);
        QVERIFY2(steps >= 1 && steps <= 16, qPrintable(QStringLiteral("%1 steps back").arg(steps)));
        QCOMPARE(m_box->text().size(), kFull); // a few full texts back, not the empty box
    }

    // By every route, an insert that would pass the bound is refused whole, with a beep,
    // and leaves the box and its history as they were; one that reaches the bound is
    // taken.
private:
    using Inserter = std::function<void(runtime::QuantityBox&, const QString&)>;

    // Every route by which text comes into a box, each inserting at the end.
    std::vector<std::pair<const char*, Inserter>> insertRoutes()
    {
        return {
            {"typed", [](auto& box, const QString& text) { typeEach(box, text); }},
            {"Ctrl+V", [](auto& box, const QString& text) { paste(box, text); }},
            {"Shift+Insert",
                [](auto& box, const QString& text) {
                    QGuiApplication::clipboard()->setText(text);
                    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
                }},
            {"a middle click",
                [](auto& box, const QString& text) {
                    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
                    QTest::mouseClick(&box, Qt::MiddleButton, {}, QPoint(box.width() - 2, box.height() / 2));
                }},
            {"the menu's paste",
                [this](auto&, const QString& text) {
                    QGuiApplication::clipboard()->setText(text);
                    QVERIFY(fromTheMenu(5));
                }},
            {"a drop",
                [](auto& box, const QString& text) { drop(box, text, QPoint(box.width() - 2, box.height() / 2)); }},
            {"an input method",
                [](auto& box, const QString& text) {
                    QInputMethodEvent commit;
                    commit.setCommitString(text);
                    QApplication::sendEvent(&box, &commit);
                }},
            {"an accessible insert",
                [](auto& box, const QString& text) {
                    editableOf(box).insertText(static_cast<int>(box.text().size()), text);
                }},
            {"an accessible set",
                [](auto& box, const QString& text) {
                    accessibleOf(box).setText(QAccessible::Value, box.text() + text);
                }},
        };
    }

    static bool skipsHere(const char* route)
    {
        return QByteArray(route) == "a middle click" && !QGuiApplication::clipboard()->supportsSelection();
    }

private slots:

    void aTextPastTheBoundIsRefusedWhole_data()
    {
        QTest::addColumn<Inserter>("insert");
        for (const auto& [route, insert] : insertRoutes())
            QTest::newRow(route) << insert;
    }

    void aTextPastTheBoundIsRefusedWhole()
    {
        QFETCH(Inserter, insert);
        if (skipsHere(QTest::currentDataTag()))
            QSKIP("this platform has no primary selection");
        constexpr int kFull = runtime::QuantityBox::kMaxLength;
        paste(*m_box, QString(kFull - 1, u'1'));
        m_box->end(false);
        QSignalSpy refusals(m_box, &runtime::QuantityBox::refused);

        insert(*m_box, QStringLiteral("2"));
        QCOMPARE(m_box->text().size(), kFull); // the bound itself: taken
        QCOMPARE(refusals.size(), 0);
        insert(*m_box, QStringLiteral("3"));
        QCOMPARE(m_box->text().size(), kFull); // one past it: refused
        QCOMPARE(refusals.size(), 1);
        key(*m_box, Qt::Key_Z); // the refusal was no step
        QCOMPARE(m_box->text().size(), kFull - 1);

        // Typing takes a character at a time; every other route inserts its text whole.
        if (QByteArray(QTest::currentDataTag()) != "typed") {
            m_box->end(false);
            insert(*m_box, QStringLiteral("45"));
            QCOMPARE(m_box->text().size(), kFull - 1);
            QCOMPARE(refusals.size(), 2);
        }
    }

    // A paste a hundred times the bound is refused whole as well, and a selection
    // replaced at the bound is taken.
    // A key held at the bound is one refused press: one beep for the hold, and its repeats
    // are dropped without a word, nothing of them inserted.
    void aKeyHeldAtTheBoundBeepsOnce()
    {
        paste(*m_box, QString(runtime::QuantityBox::kMaxLength - 1, u'0'));
        QSignalSpy refusals(m_box, &runtime::QuantityBox::refused);
        for (const bool repeat : {false, false, true, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), repeat);
            QApplication::sendEvent(m_box, &press);
        }
        QCOMPARE(m_box->text().size(), runtime::QuantityBox::kMaxLength); // the first 5 fitted
        QCOMPARE(refusals.size(), 1);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), false);
        QApplication::sendEvent(m_box, &again); // pressed anew, refused anew
        QCOMPARE(refusals.size(), 2);
    }

    void aHugePasteIsRefusedAtOnce()
    {
        constexpr int kFull = runtime::QuantityBox::kMaxLength;
        paste(*m_box, QString(kFull, u'1'));
        QSignalSpy refusals(m_box, &runtime::QuantityBox::refused);
        const QString huge(100 * qsizetype{kFull}, u'9');
        m_box->clear();
        // Refused at once, this takes milliseconds; cut to the bound by Qt 6.4, seconds or more.
        testsupport::Watchdog watchdog(std::chrono::seconds(20));
        watchdog.watch("the paste of " + std::to_string(huge.size()) + " characters");
        paste(*m_box, huge);
        watchdog.watch("the rest of the test");
        QCOMPARE(m_box->text(), QString());
        QCOMPARE(refusals.size(), 1);
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text().size(), kFull);
        m_box->setSelection(0, 1);
        QTest::keyClicks(m_box, QStringLiteral("5"));
        QCOMPARE(m_box->text().size(), kFull);
        QVERIFY(m_box->text().startsWith(u'5'));
        QCOMPARE(refusals.size(), 1);
    }

    // A result too long for the box, and negative, keeps its start in view through Tab in
    // and out, undo and redo: its picture is the one right after it was written.
    void theStartStaysInView()
    {
        const QString result = QStringLiteral("-16666666666666666666.6666667");
        m_other->setFocus();
        m_box->writeResult(result);
        const QImage written = unfocusedPicture();
        QVERIFY2(written == pictureFromTheStart(), "the result is not shown from its start");
        m_box->setCursorPosition(static_cast<int>(result.size()));
        QVERIFY2(written != unfocusedPicture(), "the result fits the box: nothing to show");
        m_box->setCursorPosition(0);

        key(*m_other, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_box);
        QCOMPARE(m_box->selectedText(), result); // all of it, for Ctrl+C or a key
        QVERIFY2(startIsInView(), "the sign is out of view after Tab");
        key(*m_box, Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), m_other);
        QVERIFY2(written == unfocusedPicture(), "Tab in and out left another view");

        // Undone and redone in the box, then left: the same picture again.
        m_box->setFocus(Qt::MouseFocusReason);
        key(*m_box, Qt::Key_Z);
        key(*m_box, Qt::Key_Y);
        QCOMPARE(m_box->text(), result);
        QVERIFY2(startIsInView(), "the sign is out of view after redo");
        m_other->setFocus(Qt::MouseFocusReason);
        QVERIFY2(written == unfocusedPicture(), "undo and redo left another view");

        // Once the person moves the cursor, the view follows it.
        m_box->setFocus(Qt::MouseFocusReason);
        key(*m_box, Qt::Key_End, Qt::NoModifier);
        QVERIFY2(!startIsInView(), "the view did not follow End");
        // Left for another control, the box is not being edited: its start is in view again.
        key(*m_box, Qt::Key_Tab, Qt::NoModifier);
        QVERIFY2(written == unfocusedPicture(), "left after End, the box shows another view");
    }

    // A double click takes the run of number characters under the pointer; off a number,
    // what a plain QLineEdit takes.
    void aDoubleClickTakesTheWholeNumber_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("selected"); // empty: as a plain QLineEdit
        QTest::newRow("negative, on its digits") << "-1666.666667" << 3 << "-1666.666667";
        QTest::newRow("negative, on its point") << "-1666.666667" << 5 << "-1666.666667";
        QTest::newRow("negative, on its sign") << "-1666.666667" << 0 << "-1666.666667";
        QTest::newRow("after its point") << "3197.27891156463" << 9 << "3197.27891156463";
        QTest::newRow("an exponent") << "1.5e-3" << 4 << "1.5e-3";
        QTest::newRow("in blanks") << "  -12  " << 4 << "-12";
        QTest::newRow("full-width, with the ideographic point") << "４。７" << 0 << "４。７";
        QTest::newRow("before a unit") << "10k" << 0 << "10";
        QTest::newRow("a word") << "abc def" << 1 << "";
        QTest::newRow("an e in a word") << "Tessel" << 1 << "";
        QTest::newRow("a blank between numbers") << "12   34" << 3 << "";
        // Marks the readings pass over, inside a number that so reads as 1000.
        QTest::newRow("a zero-width space inside") << "1\u200B000" << 0 << "1\u200B000";
        QTest::newRow("a word joiner inside") << "1\u2060000" << 3 << "1\u2060000";
        QTest::newRow("a soft hyphen inside") << "1\u00AD000" << 3 << "1\u00AD000";
        QTest::newRow("the minus sign") << "\u2212300" << 2 << "\u2212300";
    }

    void aDoubleClickTakesTheWholeNumber()
    {
        QFETCH(QString, content);
        QFETCH(int, at);
        QFETCH(QString, selected);
        m_box->setText(content);
        m_box->setCursorPosition(0);
        const QPoint point = m_box->characterRect(at).center();
        if (selected.isEmpty()) {
            // A plain box's choice at the same spot of the same text.
            QLineEdit reference(m_window.get());
            reference.setGeometry(m_box->geometry());
            reference.setText(content);
            reference.setCursorPosition(0);
            reference.show();
            QTest::mouseDClick(&reference, Qt::LeftButton, Qt::NoModifier, point);
            selected = reference.selectedText();
        }
        QTest::mouseDClick(m_box, Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(m_box->selectedText(), selected);
        // A third click still takes the whole text.
        QTest::mouseClick(m_box, Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(m_box->selectedText(), content);
    }

    // The controls of direction are taken out of what comes in, by every route, and the rest
    // goes in: the box holds the number as it reads, drawn as a box given that text is
    // drawn, each character where a screen reader is told it is.
    void directionControlsAreTakenOut_data()
    {
        QTest::addColumn<Inserter>("insert");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("held");
        const std::pair<const char*, std::pair<QString, QString>> texts[] = {
            {"an override before 001", {QStringLiteral("\u202E001"), QStringLiteral("001")}},
            {"an override before 1.5e3", {QStringLiteral("\u202E1.5e3"), QStringLiteral("1.5e3")}},
            {"a right-to-left mark before -25", {QStringLiteral("\u200F-25"), QStringLiteral("-25")}},
            {"a right-to-left isolate around -5", {QStringLiteral("\u2067-5\u2069"), QStringLiteral("-5")}},
            {"an override in the middle of 1.5e3", {QStringLiteral("1.\u202E5e3"), QStringLiteral("1.5e3")}},
            {"an embedding before -１００", {QStringLiteral("\u202B-１００"), QStringLiteral("-１００")}},
        };
        for (const auto& [route, insert] : insertRoutes()) {
            for (const auto& [name, text] : texts)
                QTest::addRow("%s, %s", route, name) << insert << text.first << text.second;
        }
    }

    void directionControlsAreTakenOut()
    {
        QFETCH(Inserter, insert);
        QFETCH(QString, given);
        QFETCH(QString, held);
        if (skipsHere(QByteArray(QTest::currentDataTag()).split(',').constFirst()))
            QSKIP("this platform has no primary selection");
        insert(*m_box, given);
        QCOMPARE(m_box->text(), held);
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), QString()); // what came in is one step

        // Drawn as the same text given directly, the cursor away in another box.
        key(*m_box, Qt::Key_Y);
        m_other->setFocus();
        const QImage drawn = m_box->grab().toImage();
        m_box->setText(held);
        QCOMPARE(m_box->grab().toImage(), drawn);
        // Each character told where ink is, in the order it is read, left to right.
        int end = 0;
        for (int offset = 0; offset < held.size(); ++offset) {
            const QRect rect = m_box->characterRect(offset);
            const qreal ink = inkBetween(*m_box, rect.left(), rect.right() + 1).first;
            QVERIFY2(ink >= 0 && rect.left() >= end - 1,
                qPrintable(QStringLiteral("the character at %1 is told from %2 to %3, after %4, with ink from %5")
                               .arg(offset)
                               .arg(rect.left())
                               .arg(rect.right() + 1)
                               .arg(end)
                               .arg(ink)));
            end = rect.right() + 1;
        }
    }

    // Where a screen reader is told a character is, is where it is drawn, also in a
    // scrolled box.
    void characterRectFollowsTheDrawing_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("cursor");
        QTest::newRow("at the start") << QStringLiteral("8 1") << 0;
        QTest::newRow("scrolled to the end") << QString(60, u'1') + QStringLiteral(" 8") << 62;
        // A text that starts with a right-to-left letter is drawn right to left: the 8, read
        // last, at the left.
        QTest::newRow("a line drawn right to left") << QStringLiteral("\u05D0\u05D1 8") << 0;
    }

    void characterRectFollowsTheDrawing()
    {
        QFETCH(QString, content);
        QFETCH(int, cursor);
        m_other->setFocus();
        m_box->setText(content);
        m_box->setCursorPosition(cursor);
        m_box->repaint(); // QLineEdit scrolls as it paints
        const int eight = static_cast<int>(content.indexOf(u'8'));
        const QRect rect = m_box->characterRect(eight);
        QVERIFY2(m_box->contentsRect().contains(rect),
            qPrintable(QStringLiteral("the 8 at %1,%2 %3x%4, outside the box")
                           .arg(rect.x())
                           .arg(rect.y())
                           .arg(rect.width())
                           .arg(rect.height())));
        // The 8's ink, between the blanks beside it.
        const int blank = m_box->fontMetrics().horizontalAdvance(u' ');
        const auto [first, last] = inkBetween(*m_box, rect.left() - blank + 1, rect.right() + blank);
        const QString what = QStringLiteral("the 8 is drawn from %1 to %2, told from %3 to %4")
                                 .arg(first)
                                 .arg(last)
                                 .arg(rect.left())
                                 .arg(rect.right() + 1);
        QVERIFY2(first >= 0, qPrintable(what));
        QVERIFY2(first >= rect.left() - 2 && last <= rect.right() + 1 + 2, qPrintable(what));
    }

    // At, before and after every offset from -2 to the length + 2, with every boundary: an
    // answer at once, the text between its start and end, within the text; an empty one at
    // the offset clamped to the text; and a unit at an offset holds it.
    void everyQueryAnswersWithinTheText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("cursor");
        QTest::newRow("a number") << QStringLiteral("100") << 3;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("words in blanks") << QStringLiteral("  100  200 ") << 4;
        QTest::newRow("sentences") << QStringLiteral("1.5e3. Two! 三。") << 0;
        QTest::newRow("full-width and astral") << QStringLiteral("１００\U0001F600x") << 2;
        QTest::newRow("line break") << QStringLiteral("100\n200") << 7;
        QTest::newRow("NULs and controls") << QString(QChar(0)) + QStringLiteral("1\t0\u00850\x7f") + QChar(0) << 3;
    }

    void everyQueryAnswersWithinTheText()
    {
        QFETCH(QString, content);
        QFETCH(int, cursor);
        m_box->setText(content);
        m_box->setCursorPosition(cursor);
        QAccessibleTextInterface& box = text();
        const int length = static_cast<int>(content.size());
        QCOMPARE(box.characterCount(), length);
        const QString drawn = box.text(0, length);
        testsupport::Watchdog watchdog(std::chrono::seconds(10));
        const struct {
            const char* name;
            QString (QAccessibleTextInterface::*query)(int, Boundary, int*, int*) const;
        } queries[] = {{"textAtOffset", &QAccessibleTextInterface::textAtOffset},
            {"textBeforeOffset", &QAccessibleTextInterface::textBeforeOffset},
            {"textAfterOffset", &QAccessibleTextInterface::textAfterOffset}};
        for (const auto& query : queries) {
            for (const Boundary boundary : kBoundaries) {
                for (int offset = -2; offset <= length + 2; ++offset) {
                    const QString call = QStringLiteral("%1(%2, %3) of \"%4\"")
                                             .arg(QLatin1String(query.name))
                                             .arg(offset)
                                             .arg(QLatin1String(nameOf(boundary)), content);
                    watchdog.watch(call.toStdString());
                    int start = -100;
                    int end = -100;
                    const QString answer = (box.*query.query)(offset, boundary, &start, &end);
                    const QByteArray what = call.toUtf8() + " gave \"" + answer.toUtf8() + "\" from "
                        + QByteArray::number(start) + " to " + QByteArray::number(end);
                    QVERIFY2(0 <= start && start <= end && end <= length, what);
                    QVERIFY2(answer == drawn.mid(start, end - start), what);
                    const int at = offset == -1 ? length : offset == -2 ? cursor : offset;
                    if (answer.isEmpty())
                        QVERIFY2(start == std::clamp(at, 0, length), what);
                    else if (query.query == &QAccessibleTextInterface::textAtOffset)
                        QVERIFY2(start <= at && (at < end || (at == end && boundary >= QAccessible::ParagraphBoundary)),
                            what);
                    else if (query.query == &QAccessibleTextInterface::textBeforeOffset)
                        QVERIFY2(end <= at, what);
                    else
                        QVERIFY2(start > at || (start == at && at == 0), what);
                }
            }
        }
    }

    // A control character is drawn as a blank, and a screen reader is told a blank: a NUL
    // sent as it is would end the text it hears.
    void aScreenReaderIsToldTheDrawnText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("told");
        // clang-format off
        QTest::newRow("NULs around a number") << QString(QChar(0)) + "100" + QChar(0) << " 100 ";
        QTest::newRow("a NUL inside") << "1" + QString(QChar(0)) + "00" << "1 00";
        QTest::newRow("tab, C1 control and DEL") << QStringLiteral("\t1\u00852\x7f") << " 1 2 ";
        QTest::newRow("a no-break space stays") << QStringLiteral("1\u00A0000") << QStringLiteral("1\u00A0000");
        // clang-format on
    }

    void aScreenReaderIsToldTheDrawnText()
    {
        QFETCH(QString, content);
        QFETCH(QString, told);
        m_box->setText(content);
        QAccessibleInterface& box = accessibleOf(*m_box);
        QCOMPARE(box.text(QAccessible::Value), told);
        QCOMPARE(textOf(*m_box).characterCount(), static_cast<int>(told.size()));
        int start = -1;
        int end = -1;
        QCOMPARE(textOf(*m_box).textAtOffset(0, QAccessible::LineBoundary, &start, &end), told);
    }

    void queriesGiveTheirUnit_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("offset");
        QTest::addColumn<Boundary>("boundary");
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString two = QStringLiteral("100 200");
        // clang-format off
        QTest::newRow("a word") << two << 1 << QAccessible::WordBoundary << "100" << 0 << "" << " ";
        QTest::newRow("the blank between") << two << 3 << QAccessible::WordBoundary << " " << 3 << "100" << "200";
        QTest::newRow("the last word") << two << 4 << QAccessible::WordBoundary << "200" << 4 << " " << "";
        QTest::newRow("a word at the end") << two << 7 << QAccessible::WordBoundary << "" << 7 << "200" << "";
        QTest::newRow("the end as -1") << two << -1 << QAccessible::WordBoundary << "" << 7 << "200" << "";
        QTest::newRow("the cursor as -2") << two << -2 << QAccessible::WordBoundary << "100" << 0 << "" << " ";
        QTest::newRow("past the end") << two << 9 << QAccessible::WordBoundary << "" << 7 << "" << "";
        QTest::newRow("before the start") << two << -5 << QAccessible::CharBoundary << "" << 0 << "" << "";
        QTest::newRow("a character") << two << 2 << QAccessible::CharBoundary << "0" << 2 << "0" << " ";
        QTest::newRow("an astral character whole") << QStringLiteral("1\U0001F6002") << 2 << QAccessible::CharBoundary
                                                   << QStringLiteral("\U0001F600") << 1 << "1" << "2";
        QTest::newRow("a sentence at the end") << two << 7 << QAccessible::SentenceBoundary << "" << 7 << two << "";
        QTest::newRow("the line at the end") << two << 7 << QAccessible::LineBoundary << two << 0 << "" << "";
        QTest::newRow("a blank at the start") << QStringLiteral(" 5") << 0 << QAccessible::WordBoundary << " " << 0 << ""
                                              << "5";
        // clang-format on
    }

    void queriesGiveTheirUnit()
    {
        QFETCH(QString, content);
        QFETCH(int, offset);
        QFETCH(Boundary, boundary);
        QFETCH(QString, at);
        QFETCH(int, start);
        QFETCH(QString, before);
        QFETCH(QString, after);
        m_box->setText(content);
        m_box->setCursorPosition(1);
        QAccessibleTextInterface& box = text();
        int from = -1;
        int to = -1;
        QCOMPARE(box.textAtOffset(offset, boundary, &from, &to), at);
        QCOMPARE(from, start);
        QCOMPARE(to, start + static_cast<int>(at.size()));
        QCOMPARE(box.textBeforeOffset(offset, boundary, &from, &to), before);
        QCOMPARE(box.textAfterOffset(offset, boundary, &from, &to), after);
    }

    // Offsets anywhere are clamped to the text: nothing is padded to reach them, and each
    // edit is one step that Ctrl+Z takes back.
    void editsStayWithinTheText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("edited");
        const int far = std::numeric_limits<int>::max();
        const int before = std::numeric_limits<int>::min();
        // clang-format off
        QTest::newRow("insert far past the end") << QString() << "insert 3" << far << far << "3";
        QTest::newRow("insert before the start") << "12" << "insert x" << -7 << -7 << "x12";
        QTest::newRow("insert inside") << "12" << "insert x" << 1 << 1 << "1x2";
        QTest::newRow("delete past both ends") << "12345" << "delete" << before << far << "";
        QTest::newRow("delete backwards") << "12345" << "delete" << 4 << 1 << "15";
        QTest::newRow("replace past the end") << "12345" << "replace ab" << 3 << far << "123ab";
        // clang-format on
    }

    void editsStayWithinTheText()
    {
        QFETCH(QString, content);
        QFETCH(QString, edit);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, edited);
        m_box->setText(content);
        QAccessibleEditableTextInterface& box = editable();
        const QString inserted = edit.section(u' ', 1);
        testsupport::Watchdog watchdog(std::chrono::seconds(10));
        watchdog.watch(edit.toStdString() + " at " + std::to_string(start) + " to " + std::to_string(end));
        if (edit.startsWith(QLatin1String("insert")))
            box.insertText(start, inserted);
        else if (edit.startsWith(QLatin1String("delete")))
            box.deleteText(start, end);
        else
            box.replaceText(start, end, inserted);
        QCOMPARE(m_box->text(), edited);
        key(*m_box, Qt::Key_Z);
        QCOMPARE(m_box->text(), content);
    }

    // A part past the box's right edge is brought into view.
    void scrollingToAPartShowsIt()
    {
        m_box->setText(QString(100, u'1') + QString(20, u'2'));
        m_box->setCursorPosition(0);
        const QImage atTheStart = m_box->grab().toImage();
        text().scrollToSubstring(110, 115);
        QVERIFY2(m_box->grab().toImage() != atTheStart, "the box still shows its start");
    }

    void selectionAndCursorStayWithinTheText()
    {
        m_box->setText(QStringLiteral("12345"));
        QAccessibleTextInterface& box = text();
        box.setSelection(0, -4, 99);
        QCOMPARE(m_box->selectedText(), QStringLiteral("12345"));
        int start = -1;
        int end = -1;
        box.selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 5);
        QCOMPARE(box.selectionCount(), 1);
        box.removeSelection(0);
        QCOMPARE(box.selectionCount(), 0);
        box.setCursorPosition(-3);
        QCOMPARE(box.cursorPosition(), 0);
        box.setCursorPosition(1000);
        QCOMPARE(box.cursorPosition(), 5);
        QCOMPARE(box.text(-10, 1000), QStringLiteral("12345"));
        QCOMPARE(box.text(4, 2), QString());
    }
};

QTEST_MAIN(QuantityBoxTest)
#include "quantitybox_test.moc"
